#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Generation cost per level: runs `numerella-cli generate` once per seed so
# that every puzzle can be reproduced on its own, then prints the median and
# worst milliseconds and gradings per level, with the seed of the worst.
#
#   scripts/generation_stats.sh [--unique] [--symmetric] [CLI] [COUNT] [FIRST_SEED] [LEVELS...]
#   defaults: build/cli/numerella-cli 200 1 0 2 4 6
#
# --unique measures `generate --unique`, the puzzles with one solution;
# --symmetric measures `generate --symmetric`, the puzzles with mirrored
# givens; together, `generate --unique --symmetric`.
# GENERATION_STATS_KEEP=FILE also writes every seed and JSON line there, for
# checking the puzzles themselves afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
modes=()
while [ "${1:-}" = --unique ] || [ "${1:-}" = --symmetric ]; do
    modes+=("$1")
    shift
done
cli=${1:-build/cli/numerella-cli}
count=${2:-200}
first=${3:-1}
shift $(( $# < 3 ? $# : 3 ))
levels=("$@")
[ ${#levels[@]} -gt 0 ] || levels=(0 2 4 6)

for level in "${levels[@]}"; do
    for ((seed = first; seed < first + count; ++seed)); do
        printf '%s\t' "$seed"
        "$cli" generate "${modes[@]}" --level "$level" --seed "$seed" --json
    done
done | tee "${GENERATION_STATS_KEEP:-/dev/null}" | python3 -c '
import json, statistics, sys
rows = {}
for line in sys.stdin:
    seed, text = line.split("\t", 1)
    item = json.loads(text)
    rows.setdefault(item["level"], []).append((item["ms"], item["gradings"], int(seed)))
def pct(values, q):
    values = sorted(values)
    return values[min(len(values) - 1, int(q * len(values)))]
print("level  puzzles  median_ms  p90_ms  p99_ms  worst_ms  its_seed  median_gradings  p99_gradings  worst_gradings  its_seed  ms_per_grading")
for level in sorted(rows):
    r = rows[level]
    ms = [x[0] for x in r]
    gr = [x[1] for x in r]
    worst = max(r)
    most = max(r, key=lambda x: (x[1], x[0]))
    print(f"{level:5d}  {len(r):7d}  {statistics.median(ms):9.2f}  {pct(ms, 0.9):6.2f}  {pct(ms, 0.99):6.2f}"
          f"  {worst[0]:8.2f}  {worst[2]:8d}"
          f"  {statistics.median(gr):15.0f}  {pct(gr, 0.99):12d}  {most[1]:14d}  {most[2]:8d}  {sum(ms) / sum(gr):14.4f}")
'
