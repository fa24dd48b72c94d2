#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game started with a puzzle file on its command line, as the desktop
# starts it for a file: with a puzzle, with a file that holds none and with
# a pipe that no one writes to, the window comes up and answers SIGTERM by
# ending with status 0 (a pipe opened for reading would hold it up before
# its event loop ran). Then one game per user: a later start, with a file
# or without, is taken by the running game and ends with status 0 at once,
# and a game killed outright leaves nothing that stops the next start.
#
#   start_with_file.sh NUMERELLA
set -euo pipefail
game=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
export XDG_DATA_HOME="$root/data" XDG_RUNTIME_DIR="$root/run" QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf '..4.51.6...6.7.43.1......79............8..3......69....8..1...66....5....3.4..9.7\n' >"$root/puzzle.sdm"
printf 'not a puzzle\n1234\n' >"$root/broken.sdk"
mkfifo "$root/pipe.ss"

failures=0
for file in puzzle.sdm broken.sdk pipe.ss; do
  "$game" --lang en "$root/$file" &
  pid=$!
  sleep 1
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: numerella $file ended by itself" >&2
    failures=$((failures + 1))
    continue
  fi
  kill -TERM "$pid"
  status=0
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: numerella $file does not answer SIGTERM" >&2
    kill -KILL "$pid"
    failures=$((failures + 1))
    continue
  fi
  wait "$pid" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL: numerella $file ended with status $status" >&2
    failures=$((failures + 1))
  fi
done

# Starts the game in the background; its pid in $pid, failing when it ends
# by itself within a second.
start_first() {
  "$game" --lang en "$@" &
  pid=$!
  sleep 1
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: numerella $* ended by itself" >&2
    exit 1
  fi
}

start_first
for later in "$root/puzzle.sdm" ""; do
  status=0
  timeout 10 "$game" ${later:+"$later"} || status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL: a later start (${later:-no file}) ended with status $status" >&2
    failures=$((failures + 1))
  fi
done
kill -0 "$pid" 2>/dev/null || { echo "FAIL: the running game ended on a later start" >&2; exit 1; }
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
start_first "$root/puzzle.sdm"
kill -TERM "$pid"
wait "$pid" || { echo "FAIL: the game started over a dead copy's socket did not end well" >&2; exit 1; }

[ "$failures" -eq 0 ] || exit 1
echo "started with a puzzle, a broken file and a pipe; each ended on SIGTERM; later starts handed over"
