#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a tracked source file does not begin with the licence line:
#   // SPDX-License-Identifier: GPL-3.0-or-later   in C++ sources and headers
#   # SPDX-License-Identifier: GPL-3.0-or-later    in scripts and CMake files
# (in a script, on the line after its #! line). Lists the files without it.
set -euo pipefail
cd "$(dirname "$0")/.."
readonly spdx="SPDX-License-Identifier: GPL-3.0-or-later"

mapfile -t files < <(git ls-files)
bad=()
checked=0
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  case "$f" in
    *.cpp | *.h | *.h.in) want="// $spdx" ;;
    *.sh | *.cmake | */CMakeLists.txt | CMakeLists.txt) want="# $spdx" ;;
    *)
      # Scripts without an extension, such as .ci/run.
      if [ "$(head -c 2 "$f")" = "#!" ]; then want="# $spdx"; else continue; fi
      ;;
  esac
  checked=$((checked + 1))
  first=$(head -n 1 "$f")
  if [[ "$first" == "#!"* ]]; then
    first=$(sed -n 2p "$f")
  fi
  [ "$first" = "$want" ] || bad+=("$f")
done

if [ ${#bad[@]} -ne 0 ]; then
  echo "No licence line ($spdx) at the top of:" >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
echo "licence: $checked files carry the licence line"
