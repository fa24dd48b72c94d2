#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks the formatting of the C++ sources, builds,
# and runs every test: engine, tool and game;
# then builds the engine, the tool, the game and every test again with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs those tests too
# (build-asan/).
#
#   ./test.sh           all of the above
#   ./test.sh --fuzz    and then builds and runs the fuzz targets, about a
#                       minute each (scripts/fuzz.sh, clang, build-fuzz/)
set -euo pipefail
cd "$(dirname "$0")"

fuzz=0
for arg in "$@"; do
  case "$arg" in
    --fuzz) fuzz=1 ;;
    *) echo "usage: $0 [--fuzz]" >&2; exit 2 ;;
  esac
done

scripts/setup.sh
scripts/check_format.sh
scripts/check_licence.sh
scripts/build.sh build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"

scripts/sanitize.sh build-asan

if [ "$fuzz" -eq 1 ]; then
  scripts/fuzz.sh
fi
