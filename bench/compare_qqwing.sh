#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The engine's speed beside qqwing's (the Debian package, run as a black box
# for timing only), side by side in one run, as CPU time (user + system) of
# the whole process, best of three runs each:
#
#   solve     numerella-cli solve -j1 over 20,000 puzzles
#             against qqwing --solve --one-line over the same puzzles;
#   generate  numerella-cli generate --level 4 --count N --seed 1
#             against qqwing --generate N --difficulty expert.
#
#   bench/compare_qqwing.sh [CLI] [N] [EARLIER_CLI]
#                                          defaults: build/cli/numerella-cli 300
#
# With EARLIER_CLI (a build of an earlier commit) both builds are timed in
# the same run, so that a speed-up is measured side by side.
#
# The 20,000 puzzles are bench/data/mixed-1000.txt in 20 equivalent copies
# (lines and bands moved, symbols relabelled) made afresh by a seeded Python
# random source, so every run and every machine reads the same file.
# The tool runs on one thread, as qqwing does: its CPU time is then the work
# itself and not the hand-over between threads. qqwing prints solutions on
# one line, its cheapest output; numerella-cli prints its usual text.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cli="$(realpath "${1:-$root/build/cli/numerella-cli}")"
count="${2:-300}"
earlier="${3:+$(realpath "$3")}"
qqwing="$(command -v qqwing)" || { echo "qqwing is not installed (apt-get install qqwing)" >&2; exit 2; }

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
puzzles="$tmp/solve-20000.txt"
python3 - "$root/bench/data/mixed-1000.txt" "$puzzles" <<'EOF'
import random, sys
source = [line.strip()[:81] for line in open(sys.argv[1]) if len(line.strip()) >= 81]
rng = random.Random(20000)
def order():
    bands = [0, 1, 2]
    rng.shuffle(bands)
    lines = []
    for band in bands:
        inside = [band * 3, band * 3 + 1, band * 3 + 2]
        rng.shuffle(inside)
        lines += inside
    return lines
with open(sys.argv[2], "w") as out:
    for copy in range(20):
        for puzzle in source:
            rows, cols = order(), order()
            labels = list("123456789")
            rng.shuffle(labels)
            cells = [puzzle[r * 9 + c] for r in rows for c in cols]
            out.write("".join(labels[int(ch) - 1] if ch in "123456789" else "." for ch in cells) + "\n")
EOF

# Best CPU time (user + system, seconds) of three runs of a command, its
# standard input and output as given.
cpu() {
    local input="$1"
    shift
    python3 - "$input" "$@" <<'EOF'
import resource, subprocess, sys
best = None
for _ in range(3):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    with open(sys.argv[1]) as stdin:
        subprocess.run(sys.argv[2:], stdin=stdin, stdout=subprocess.DEVNULL, check=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    used = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    best = used if best is None else min(best, used)
print(f"{best:.4f}")
EOF
}

ours_solve="$(cpu "$puzzles" "$cli" solve -j1)"
theirs_solve="$(cpu "$puzzles" "$qqwing" --solve --one-line)"
ours_generate="$(cpu /dev/null "$cli" generate --level 4 --count "$count" --seed 1)"
theirs_generate="$(cpu /dev/null "$qqwing" --generate "$count" --difficulty expert)"

earlier_solve=0
earlier_generate=0
if [ -n "$earlier" ]; then
    earlier_solve="$(cpu "$puzzles" "$earlier" solve -j1)"
    earlier_generate="$(cpu /dev/null "$earlier" generate --level 4 --count "$count" --seed 1)"
fi

python3 - "$ours_solve" "$theirs_solve" "$ours_generate" "$theirs_generate" "$count" \
    "$earlier_solve" "$earlier_generate" <<'EOF'
import sys
ours_solve, theirs_solve, ours_generate, theirs_generate = map(float, sys.argv[1:5])
count = int(sys.argv[5])
earlier_solve, earlier_generate = map(float, sys.argv[6:8])
if earlier_solve > 0:
    print(f"earlier build:  solve {earlier_solve:.3f} s ({theirs_solve / earlier_solve:.2f}x qqwing), "
          f"generate {earlier_generate:.3f} s ({theirs_generate / earlier_generate:.2f}x qqwing)")
print(f"solve 20000:    numerella-cli {ours_solve:.3f} s ({ours_solve / 20000 * 1e6:.1f} us a puzzle), "
      f"qqwing {theirs_solve:.3f} s ({theirs_solve / 20000 * 1e6:.1f} us): {theirs_solve / ours_solve:.2f}x")
print(f"generate {count}: numerella-cli level 4 {ours_generate:.3f} s ({ours_generate / count * 1e3:.2f} ms a puzzle), "
      f"qqwing expert {theirs_generate:.3f} s ({theirs_generate / count * 1e3:.2f} ms): "
      f"{theirs_generate / ours_generate:.2f}x")
EOF
