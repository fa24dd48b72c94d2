// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle generator: empties cells of one of ten built-in solved grids,
// grading after every change, until a grading equals the requested level.
// On request it makes only puzzles with one solution, or with givens
// symmetric under a half turn of the grid, or both.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "puzzles/grading.h"
#include "puzzles/random_source.h"
#include "solver/model.h"

namespace numerella {

extern const std::array<std::string_view, 10> SeedGrids;

struct GeneratedPuzzle {
    std::string puzzle;   // PuzzleString, '0' for an emptied cell
    std::string solution; // the grid the puzzle was thinned from
    int gradings = 0;     // how many gradings it took
};

struct GenerationOptions {
    // Off, the generator works as it always has: the solution is one of the
    // seed grids, and a puzzle may have other solutions besides. On, the
    // grid to thin is a random equivalent of the seed grid (TransformGrid,
    // then the nine digits relabelled), and a removal that would give the
    // puzzle a second solution is put back before it is graded, as a grade
    // that is too high is put back: every puzzle returned has one solution.
    bool uniqueSolution = false;
    // On, cells are emptied and put back in pairs that a half turn of the
    // grid maps onto each other: cell k with cell 82 - k, the centre (41)
    // alone. Every puzzle graded or returned then has symmetric givens.
    // The draws are those of the plain generator, made on pairs:
    // - phase 1 draws a cell as always (Int(u x 81) + 1, drawn again while
    //   it is open) and empties it with its mirror, so a draw lands on a
    //   pair with chance 2/81 and on the centre with 1/81;
    // - the position list holds each pair once, by its lower cell (the
    //   filled cells 1-41 in increasing order), and is shuffled the same
    //   way (m swaps of two entries drawn from 0..m);
    // - phases 2 and 3 empty, grade, toss coins and put back whole pairs
    //   exactly as they do single cells.
    // The grid to thin and the grading rules are those of the other
    // options, so a level is met just as it is without symmetry, and with
    // uniqueSolution every pair removal that would allow a second solution
    // is put back before it is graded.
    bool symmetric = false;
};

// Level 0-6 of a puzzle; the generator calls it after every change.
using Grader = std::function<int(const std::string& puzzle)>;

// All the generator asks of a grading is how the level compares with the
// one it is after: whether a puzzle is at level 0 in its first two phases,
// and then whether it is below, at or above the level asked for. A grader
// that can answer that for less gives the level when it is at most
// `ceiling` and any level above `ceiling` otherwise; it must make the
// draws the whole grading would.
using BoundedGrader = std::function<int(const std::string& puzzle, int ceiling)>;

// The generator proper, with the grader passed in. Never gives up: it
// returns only when a grading equals `level` (or, for level 0 or less, at
// the end of the second phase), so `level` must be one the grader can give
// (0-6 for GradePuzzle); a level above 6 would never be met.
GeneratedPuzzle NewPuzzle(int level, RandomSource& rng, const Grader& grade);
GeneratedPuzzle NewPuzzle(int level, const UniformDraw& draw, const Grader& grade);
GeneratedPuzzle NewPuzzle(int level, RandomSource& rng, const Grader& grade, const GenerationOptions& options);
GeneratedPuzzle NewPuzzle(int level, const UniformDraw& draw, const Grader& grade, const GenerationOptions& options);
// The same with every grading asked of `bounded`, for the same puzzles and
// the same count of gradings as with a grader that always tells the level.
GeneratedPuzzle NewPuzzle(int level, const UniformDraw& draw, const BoundedGrader& bounded,
                          const GenerationOptions& options);
GeneratedPuzzle NewPuzzle(int level, RandomSource& rng, const BoundedGrader& bounded, const GenerationOptions& options);

// Index of the seed grid for one draw u: u x 10 rounded to the nearest
// integer, a half going to the even neighbour; may be 10, which the
// generator draws again.
int SeedIndexOf(double u);

// The game's generator: grades with GradePuzzle on `model`, drawing the
// transforms from the same `rng`.
GeneratedPuzzle NewPuzzle(Model& model, int level, RandomSource& rng);
GeneratedPuzzle NewPuzzle(Model& model, int level, RandomSource& rng, const GenerationOptions& options);

// The grid the unique mode thins: TransformGrid of `grid`, then its digits
// relabelled by a shuffle of the nine (eight draws, Fisher-Yates from the
// top), every draw from `draw`.
std::string RandomEquivalentGrid(std::string_view grid, const UniformDraw& draw);

} // namespace numerella
