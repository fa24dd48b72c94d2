#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a translation (translations/numerella_<language>.ts) does not
# match the game's texts: a text of the sources that the file lacks or
# leaves untranslated, or an entry for a text the sources no longer have.
# The files themselves are left alone; lupdate runs on copies.
#
#   scripts/check_translations.sh [path to lupdate]
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=${1:-/usr/lib/qt6/bin/lupdate}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

count() { grep -c "$1" "$2" || true; }
status=0
for ts in translations/numerella_*.ts; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" -silent -no-obsolete -locations none -source-language it -extensions cpp,h -I . game -ts "$copy"
  before=$(count '<message' "$ts")
  after=$(count '<message' "$copy")
  unfinished=$(count 'type="unfinished"' "$copy")
  if [ "$unfinished" -ne 0 ]; then
    echo "$ts: $unfinished text(s) without a translation; run scripts/update_translations.sh and translate them:" >&2
    grep -B2 'type="unfinished"' "$copy" | grep '<source>' >&2 || true
    status=1
  fi
  if [ "$before" -ne "$after" ]; then
    echo "$ts holds $before entries, the sources $after texts; run scripts/update_translations.sh" >&2
    status=1
  fi
  [ "$unfinished" -eq 0 ] && [ "$before" -eq "$after" ] && echo "$ts: $after texts, every one translated"
done
exit "$status"
