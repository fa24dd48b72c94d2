#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Deterministic random grids for comparing engine outputs.

    scripts/random_grids.py [COUNT] [SEED] [BENCH_FILE...] > grids.txt

Writes COUNT lines of 81 characters ("0" for an open cell), the same lines
for the same arguments and the same Python. The grids are meant to reach the
corners a benchmark set does not:

- sparse: a few givens of a valid solved grid (many solutions; the solver
  guesses, and forcing by trial tries almost every cell);
- partial: most of a valid solved grid, as a board in the middle of a game
  (hints about propagation);
- contradictory: such a grid with a few givens that clash with it;
- noise: givens drawn at random, most of them inconsistent;
- thinned and spoiled: a benchmark puzzle with givens taken away, or with
  a wrong symbol or two added (used only when BENCH_FILE is given).
"""
import random
import sys


def solved_grid(rng):
    # A valid grid from the shifted-rows pattern, then shuffled by the moves
    # that keep it valid: symbols relabelled, lines inside a band or stack
    # and whole bands and stacks swapped, and a transpose.
    grid = [[(r * 3 + r // 3 + c) % 9 + 1 for c in range(9)] for r in range(9)]
    labels = list(range(1, 10))
    rng.shuffle(labels)
    grid = [[labels[v - 1] for v in row] for row in grid]

    def line_order():
        bands = [0, 1, 2]
        rng.shuffle(bands)
        order = []
        for band in bands:
            lines = [band * 3, band * 3 + 1, band * 3 + 2]
            rng.shuffle(lines)
            order += lines
        return order

    rows, cols = line_order(), line_order()
    grid = [[grid[r][c] for c in cols] for r in rows]
    if rng.random() < 0.5:
        grid = [list(col) for col in zip(*grid)]
    return [v for row in grid for v in row]


def keep(rng, grid, givens):
    cells = rng.sample(range(81), givens)
    out = [0] * 81
    for cell in cells:
        out[cell] = grid[cell]
    return out


def sparse(rng):
    return keep(rng, solved_grid(rng), rng.randint(0, 30))


def partial(rng):
    return keep(rng, solved_grid(rng), rng.randint(31, 78))


def contradictory(rng):
    grid = keep(rng, solved_grid(rng), rng.randint(8, 40))
    for _ in range(rng.randint(1, 3)):
        cell = rng.randrange(81)
        grid[cell] = rng.choice([v for v in range(1, 10) if v != grid[cell]])
    return grid


def noise(rng):
    grid = [0] * 81
    for cell in rng.sample(range(81), rng.randint(1, 35)):
        grid[cell] = rng.randint(1, 9)
    return grid


def from_bench(rng, puzzles):
    grid = [0 if ch in "0." else int(ch) for ch in rng.choice(puzzles)]
    filled = [cell for cell in range(81) if grid[cell]]
    if rng.random() < 0.5:
        for cell in rng.sample(filled, rng.randint(1, min(8, len(filled)))):
            grid[cell] = 0
    else:
        empty = [cell for cell in range(81) if not grid[cell]]
        for cell in rng.sample(empty, rng.randint(1, min(2, len(empty)))):
            grid[cell] = rng.randint(1, 9)
    return grid


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 3000
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 1)
    puzzles = []
    for name in sys.argv[3:]:
        with open(name) as f:
            puzzles += [line[:81] for line in f if len(line.strip()) >= 81]
    kinds = [sparse, partial, contradictory, noise]
    if puzzles:
        kinds.append(lambda r: from_bench(r, puzzles))
    for i in range(count):
        grid = kinds[i % len(kinds)](rng)
        print("".join(str(v) for v in grid))


if __name__ == "__main__":
    main()
