#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when translations/numerella_en.ts does not match the game's texts: a
# text of the sources that the file lacks or leaves untranslated, or an
# entry for a text the sources no longer have. The file itself is left
# alone; lupdate runs on a copy.
#
#   scripts/check_translations.sh [path to lupdate]
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=${1:-/usr/lib/qt6/bin/lupdate}
ts=translations/numerella_en.ts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$ts" "$work/numerella_en.ts"
"$lupdate" -silent -no-obsolete -locations none -source-language it -extensions cpp,h -I . game -ts "$work/numerella_en.ts"

count() { grep -c "$1" "$2" || true; }
before=$(count '<message' "$ts")
after=$(count '<message' "$work/numerella_en.ts")
unfinished=$(count 'type="unfinished"' "$work/numerella_en.ts")
status=0
if [ "$unfinished" -ne 0 ]; then
  echo "$unfinished text(s) without a translation; run scripts/update_translations.sh and translate them:" >&2
  grep -B2 'type="unfinished"' "$work/numerella_en.ts" | grep '<source>' >&2 || true
  status=1
fi
if [ "$before" -ne "$after" ]; then
  echo "$ts holds $before entries, the sources $after texts; run scripts/update_translations.sh" >&2
  status=1
fi
[ "$status" -eq 0 ] && echo "translations: $after texts, every one translated"
exit "$status"
