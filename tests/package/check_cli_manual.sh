#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the manual page of numerella-cli keeps up with the tool: every
# command its --help lists has a synopsis line in the page, and every option
# of a command (as the command's --help lists it) stands on that line; the
# tool's own options stand in the synopsis too.
#
#   check_cli_manual.sh CLI PAGE
set -euo pipefail
cli=$1
page=$2
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The long options of a help text's "Options:" section, without --help.
options_of() {
  awk '/^Options:/ { on = 1; next } /^[^ ]/ { on = 0 } on' | grep -o -- '--[a-z][a-z-]*' | grep -vx -- '--help' || true
}
# The synopsis in the page, with roff's escaped hyphens made plain; one
# command's line runs from ".B numerella-cli COMMAND" to the next ".br".
synopsis=$(sed -n '/^\.SH SYNOPSIS/,/^\.SH /p' "$page" | sed 's/\\-/-/g')
synopsis_of() {
  awk -v head=".B numerella-cli $1" 'index($0, head) == 1 && (length($0) == length(head) || substr($0, length(head) + 1, 1) == " ") { on = 1 } on && /^\.br/ { exit } on' <<<"$synopsis"
}

help=$("$cli" --help)
for option in $(options_of <<<"$help"); do
  grep -q -- "$option" <<<"$synopsis" || fail "the synopsis lacks the tool's option $option"
done
commands=$(awk '/^Subcommands:/ { on = 1; next } /^[^ ]/ { on = 0 } on && NF { print $1 }' <<<"$help")
[ -n "$commands" ] || fail "no commands found in numerella-cli --help"
count=0
for command in $commands; do
  count=$((count + 1))
  line=$(synopsis_of "$command")
  if [ -z "$line" ]; then
    fail "no synopsis line for the command $command"
    continue
  fi
  for option in $(options_of < <("$cli" "$command" --help)); do
    grep -q -- "$option" <<<"$line" || fail "the synopsis of $command lacks $option"
  done
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failures: $page does not describe $cli as it is" >&2
  exit 1
fi
echo "$page: the synopsis names all $count commands of numerella-cli and their options"
