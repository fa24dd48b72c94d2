#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the puzzle files' MIME types as the desktop reads them: the XML is
# well formed, update-mime-database takes it beside the system's database
# without a word, the types it declares are exactly the ones the desktop
# entry opens, and a file manager (GIO) tells a .sdk file, a Sudoku .ss file
# and a Scheme .ss file apart.
#
#   check_mime.sh MIME_XML DESKTOP_ENTRY
set -euo pipefail
xml=$1
desktop=$2
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

xmllint --noout "$xml" || fail "$xml is not well-formed XML"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$root/mime/packages/"
cp "$xml" "$root/mime/packages/"
said=$(XDG_DATA_HOME="$root" XDG_DATA_DIRS="$root" update-mime-database "$root/mime" 2>&1) || fail "update-mime-database failed"
[ -z "$said" ] || fail "update-mime-database complained: $said"

declared=$(grep -o '<mime-type type="[^"]*"' "$xml" | sed 's/.*type="//; s/"$//' | sort)
opened=$(sed -n 's/^MimeType=//p' "$desktop" | tr ';' '\n' | sed '/^$/d' | sort)
[ "$declared" = "$opened" ] || fail "the entry opens '$(echo $opened)', the XML declares '$(echo $declared)'"

printf '2..1.5..3\n.54...71.\n' >"$root/puzzle.sdk"
printf '..4|.51|.6.\n..6|.7.|43.\n' >"$root/puzzle.ss"
printf '..4!.51!.6.\n..6!.7.!43.\n' >"$root/marks.ss"
printf '(define (square x) (* x x))\n' >"$root/scheme.ss"
expect_type() {
  local got
  got=$(XDG_DATA_HOME="$root" XDG_DATA_DIRS="$root" gio info -a standard::content-type "$root/$1" 2>/dev/null \
    | sed -n 's/^ *standard::content-type: //p')
  [ "$got" = "$2" ] || fail "$1 is taken for '$got', expected $2"
}
expect_type puzzle.sdk text/x-sudoku-sdk
expect_type puzzle.ss text/x-sudoku-ss
expect_type marks.ss text/x-sudoku-ss
expect_type scheme.ss text/x-scheme

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "MIME types $(echo $declared) declared, opened by the entry and recognised"
