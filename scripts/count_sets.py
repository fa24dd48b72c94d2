#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the puzzle sets of the solution counter's benchmark.

    scripts/count_sets.py CLI [OUTDIR]      (OUTDIR defaults to bench/data)

Writes three files of 200 lines each, the same lines for the same tool and
the same Python:

- count-hard-200.txt: the puzzles of expert-200.txt, the hardest to grade,
  kept apart so that the counter's figures do not move if that set does;
- count-sparse-200.txt: 17 to 20 givens. Three in four are random givens of
  a solved grid (two solutions or more, the counter stops at the second);
  one in four are a 17-given puzzle with one solution, each copy shuffled by
  the moves that keep a grid valid;
- count-contradictory-200.txt: 17 to 20 givens of a solved grid, one of them
  then changed, with no solution left. No unit holds a digit twice, every
  cell keeps a candidate and every digit a place in every unit, and naked
  and hidden singles alone do not show the contradiction: only a search
  finds it. The last three are fixed boards of that kind, found by looking
  for the ones a search over cells with singles alone takes longest on.

CLI is numerella-cli, whose count command says which candidates have no
solution.
"""
import json
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from random_grids import solved_grid  # noqa: E402

SIZE = 200
ALL = (1 << 9) - 1
UNITS = [[r * 9 + c for c in range(9)] for r in range(9)]
UNITS += [[r * 9 + c for r in range(9)] for c in range(9)]
UNITS += [[(b // 3 * 3 + k // 3) * 9 + b % 3 * 3 + k % 3 for k in range(9)] for b in range(9)]
PEERS = [sorted({p for u in UNITS if c in u for p in u} - {c}) for c in range(81)]

# One solution, 17 givens: the fewest a puzzle with one solution can have.
SEVENTEEN = "..............3.85..1.2.......5.7.....4...1...9.......5......73..2.1........4...9"


# No solution, 17 to 19 givens; a search that branches on cells only, with
# naked and hidden singles, takes from a tenth of a second to seconds on
# them, against microseconds for random boards of the same kind.
SLOW_WITHOUT_SOLUTION = [
    "000060807000080001807100305008000000040000000000000009000000080705010030000000090",
    "010900000020000000000000000090574000000000630800693000000000060000800004000006000",
    "000090807000000001807100005008000000010000000000000008000000080705010030000000090",
]


def text(grid):
    return "".join(str(v) for v in grid)


def grid_of(puzzle):
    return [0 if ch in ".0" else int(ch) for ch in puzzle]


def counts(cli, puzzles):
    out = subprocess.run([cli, "count", "--json"], input="".join(p + "\n" for p in puzzles), capture_output=True,
                         text=True, check=True).stdout
    return [json.loads(line)["solutions"] for line in out.splitlines()]


def singles_find_no_contradiction(grid):
    """False when naked and hidden singles, applied until none is left,
    run into a cell or a unit digit with no room."""
    digit = list(grid)
    cand = [0 if digit[c] else ALL for c in range(81)]
    for c in range(81):
        if digit[c]:
            for p in PEERS[c]:
                cand[p] &= ~(1 << (digit[c] - 1))
    progress = True
    while progress:
        progress = False
        for c in range(81):
            if digit[c]:
                continue
            if cand[c] == 0:
                return False
            if cand[c] & (cand[c] - 1) == 0:
                digit[c] = cand[c].bit_length()
                cand[c] = 0
                for p in PEERS[c]:
                    cand[p] &= ~(1 << (digit[c] - 1))
                progress = True
        for unit in UNITS:
            placed = {digit[c] for c in unit if digit[c]}
            for d in range(1, 10):
                if d in placed:
                    continue
                homes = [c for c in unit if cand[c] >> (d - 1) & 1]
                if not homes:
                    return False
                if len(homes) == 1:
                    c = homes[0]
                    digit[c] = d
                    cand[c] = 0
                    for p in PEERS[c]:
                        cand[p] &= ~(1 << (d - 1))
                    progress = True
                    placed.add(d)
    return True


def shuffled(rng, puzzle):
    # Digits relabelled, lines inside a band or stack and whole bands and
    # stacks swapped, and a transpose: the same puzzle to a solver, another
    # text to a search.
    grid = [[0 if ch in ".0" else int(ch) for ch in puzzle[r * 9:r * 9 + 9]] for r in range(9)]
    labels = list(range(1, 10))
    rng.shuffle(labels)

    def order():
        bands = [0, 1, 2]
        rng.shuffle(bands)
        lines = []
        for band in bands:
            inner = [band * 3, band * 3 + 1, band * 3 + 2]
            rng.shuffle(inner)
            lines += inner
        return lines

    rows, cols = order(), order()
    grid = [[grid[r][c] for c in cols] for r in rows]
    if rng.random() < 0.5:
        grid = [list(col) for col in zip(*grid)]
    return text(labels[v - 1] if v else 0 for row in grid for v in row)


def sparse_givens(rng, grid, givens):
    out = [0] * 81
    for cell in rng.sample(range(81), givens):
        out[cell] = grid[cell]
    return out


def sparse_set(rng):
    puzzles = []
    for i in range(SIZE):
        if i % 4 == 3:
            puzzles.append(shuffled(rng, SEVENTEEN))
        else:
            puzzles.append(text(sparse_givens(rng, solved_grid(rng), rng.randint(17, 20))))
    return puzzles


def contradictory_set(rng, cli):
    found = []
    while len(found) < SIZE - len(SLOW_WITHOUT_SOLUTION):
        batch = []
        for _ in range(20000):
            grid = sparse_givens(rng, solved_grid(rng), rng.randint(17, 20))
            cell = rng.choice([c for c in range(81) if grid[c]])
            others = [v for v in range(1, 10) if v != grid[cell] and all(grid[p] != v for p in PEERS[cell])]
            if not others:
                continue
            grid[cell] = rng.choice(others)
            batch.append(text(grid))
        found += [p for p, n in zip(batch, counts(cli, batch)) if n == 0 and singles_find_no_contradiction(grid_of(p))]
    return found[:SIZE - len(SLOW_WITHOUT_SOLUTION)] + SLOW_WITHOUT_SOLUTION


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    cli = sys.argv[1]
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    outdir = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "bench", "data")
    with open(os.path.join(root, "bench", "data", "expert-200.txt")) as f:
        hard = [line[:81] for line in f if len(line.strip()) >= 81]
    sets = {
        "count-hard-200.txt": hard[:SIZE],
        "count-sparse-200.txt": sparse_set(random.Random(17)),
        "count-contradictory-200.txt": contradictory_set(random.Random(20), cli),
    }
    for name, puzzles in sets.items():
        with open(os.path.join(outdir, name), "w") as f:
            f.writelines(p + "\n" for p in puzzles)


if __name__ == "__main__":
    main()
