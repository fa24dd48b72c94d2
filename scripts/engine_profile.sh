#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Instruction counts of the engine under callgrind, which repeat exactly
# from run to run, unlike times on a shared machine:
#
#   solve     numerella-cli solve on bench/data/mixed-1000.txt (guessing on)
#   generate  numerella-cli generate --level 4 --seed 1 --count 20
#
#   scripts/engine_profile.sh [OUTDIR]     default OUTDIR: build-prof/callgrind
#
# Builds numerella-cli in Release with debug information into build-prof/,
# writes one callgrind file per scenario to OUTDIR, and prints the total and
# the inclusive counts of the engine's main functions. Read a file further
# with callgrind_annotate (--inclusive=yes for totals per function).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build-prof/callgrind}"
cmake -S "$root" -B "$root/build-prof" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-g \
    -DNUMERELLA_BUILD_GAME=OFF -DNUMERELLA_BUILD_TESTS=OFF -DNUMERELLA_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build-prof" --target numerella-cli -j"$(nproc)" >/dev/null
cli="$root/build-prof/cli/numerella-cli"
mkdir -p "$out"

profile() {
    local name="$1"
    shift
    valgrind --tool=callgrind --callgrind-out-file="$out/$name.out" "$@" >/dev/null 2>"$out/$name.log"
    echo "== $name: $(grep -o 'Collected : [0-9]*' "$out/$name.log" | cut -d' ' -f3) instructions"
    # Inclusive counts of the engine's entry points and methods, names cut
    # down to the function.
    callgrind_annotate --inclusive=yes --threshold=100 "$out/$name.out" 2>/dev/null \
        | grep -E '^ *[0-9,]+ +(\( *[0-9.]+%\) +)?[^ ]*(solver|puzzles)/[^ ]*:numerella::' | grep -v "'[0-9]" \
        | sed -E 's#^ *([0-9,]+) +(\( *[0-9.]+%\) +)?[^:]*:numerella::(\(anonymous namespace\)::)?([A-Za-z:]+).*#\1  \4#' \
        | awk '!seen[$NF]++' | head -n 24
}

profile solve "$cli" solve <"$root/bench/data/mixed-1000.txt"
profile generate "$cli" generate --level 4 --seed 1 --count 20
