#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lintian on the .deb that build_deb.sh made; fails on any error and
# shows every other tag it reports.
#
#   lintian_deb.sh DEB_DIR VERSION
set -euo pipefail
deb="$1/numerella_${2}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "FAIL: no $deb" >&2; exit 1; }
lintian --fail-on error --display-info --tag-display-limit 0 "$deb"
echo "lintian: no errors in $deb"
