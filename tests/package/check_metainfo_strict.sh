#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# appstream-util's strict validation of the AppStream description. It may
# report one problem and no other: the missing <url>, which waits for the
# project's public home (and with it the <screenshots> of each language).
#
#   check_metainfo_strict.sh APPSTREAM_UTIL METAINFO
set -euo pipefail
output=$("$1" validate --nonet "$2" 2>&1) && exit 0
problems=$(grep '^•' <<<"$output" | grep -v '^• tag-missing *: <url> is not present$' || true)
if [ -n "$problems" ]; then
  echo "$output" >&2
  exit 1
fi
echo "valid but for the <url> that waits for the project's home"
