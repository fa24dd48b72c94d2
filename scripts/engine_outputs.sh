#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes every output of numerella-cli that a change to the engine's speed
# must leave byte for byte the same, one file per command and puzzle set:
#
#   solve --json, solve --no-guess --json, hint --json,
#   grade --no-transform --json, grade --seed S --json, transform --seed S --json,
#   count --json
#     on bench/data/mixed-1000.txt, bench/data/expert-200.txt and on random
#     sparse and contradictory grids (scripts/random_grids.py, made afresh in
#     a temporary folder), count also on the counter's own sets
#     (bench/data/count-*.txt);
#   generate --seed S --count K --level L --json for every level, with and
#     without --unique (which asks the solution counter after every
#     removal), without the "ms" key (a time).
# The "line" key (the input line a record answers, always its last key) is
# left out of every record: it says where a puzzle was read, not what the
# engine made of it, and outputs from before it existed stay comparable.
#
#   scripts/engine_outputs.sh CLI OUTDIR
#
# ENGINE_OUTPUTS_GRIDS sets how many random grids (default 3000).
# scripts/compare_engine_outputs.sh runs this on two builds and compares.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -ne 2 ]; then
    echo "usage: $0 CLI OUTDIR" >&2
    exit 2
fi
cli="$(realpath "$1")"
out="$2"
grids=${ENGINE_OUTPUTS_GRIDS:-3000}
seed=7
mkdir -p "$out"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
python3 "$root/scripts/random_grids.py" "$grids" 1 "$root/bench/data/mixed-1000.txt" \
    "$root/bench/data/expert-200.txt" >"$tmp/random.txt"

declare -A sets=(
    [mixed]="$root/bench/data/mixed-1000.txt"
    [expert]="$root/bench/data/expert-200.txt"
    [random]="$tmp/random.txt"
)
# Runs the tool with its records' "line" key left out.
cli_run() {
    "$cli" "$@" | sed -E 's/, "line": [0-9]+\}$/}/'
}

for set in mixed expert random; do
    input="${sets[$set]}"
    cli_run solve --json <"$input" >"$out/$set.solve.jsonl"
    cli_run solve --no-guess --json <"$input" >"$out/$set.solve-no-guess.jsonl"
    cli_run hint --json <"$input" >"$out/$set.hint.jsonl"
    cli_run grade --no-transform --json <"$input" >"$out/$set.grade-no-transform.jsonl"
    cli_run grade --seed "$seed" --json <"$input" >"$out/$set.grade-seed.jsonl"
    cli_run transform --seed "$seed" --json <"$input" >"$out/$set.transform-seed.jsonl"
    cli_run count --json <"$input" >"$out/$set.count.jsonl"
done
for input in "$root"/bench/data/count-*.txt; do
    [ -e "$input" ] || continue
    cli_run count --json <"$input" >"$out/$(basename "$input" .txt).count.jsonl"
done

# A few runs per level; each run makes several puzzles from one random
# source, so later puzzles start from wherever the earlier ones left it.
for level in 0 1 2 3 4 5 6; do
    for run in 1 2 3 4; do
        "$cli" generate --level "$level" --count 3 --seed "$run" --json
    done | sed -E 's/, "ms": [^,}]*\}$/}/' >"$out/generate-$level.jsonl"
    for run in 1 2 3 4; do
        "$cli" generate --unique --level "$level" --count 3 --seed "$run" --json
    done | sed -E 's/, "ms": [^,}]*\}$/}/' >"$out/generate-unique-$level.jsonl"
done

wc -l "$out"/*.jsonl | tail -n 1
