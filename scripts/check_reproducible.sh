#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages twice from the same sources and fails unless
# every file of the two builds is the same to the byte. The second build
# varies what a reproducible build must not depend on: the build path, the
# time zone, the locale, the umask and the clock's time of the build (the
# packages take their dates from SOURCE_DATE_EPOCH, the last commit's time).
#
#   scripts/check_reproducible.sh [WORK_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
work="${1:-$(mktemp -d)}"
mkdir -p "$work"

"$root/scripts/package.sh" "$work/first" >/dev/null
sleep 1
(umask 0002 && TZ=Pacific/Auckland LC_ALL=C.UTF-8 "$root/scripts/package.sh" "$work/second/deeper/path" >/dev/null)

status=0
for file in "$work"/first/*.deb "$work"/first/*.dsc "$work"/first/*.tar.xz; do
  name=$(basename "$file")
  other="$work/second/deeper/path/$name"
  if ! cmp -s "$file" "$other"; then
    echo "differs: $name" >&2
    status=1
  else
    echo "same: $name $(sha256sum <"$file" | cut -c1-16)"
  fi
done
exit "$status"
