// SPDX-License-Identifier: GPL-3.0-or-later
// Grading: a puzzle's level 0-6 from one silent solve, without guessing, of
// a randomly transformed copy.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "puzzles/random_source.h"
#include "solver/model.h"

namespace numerella {

inline constexpr int kLevelCount = 7;

// "Easy", "Mild", "Moderate", "Difficult", "Hard", "Harder", "Hardest";
// nullptr outside 0-6.
const char* LevelName(int level);

// The level whose bound d stays below; a value equal to a bound belongs to
// the next level.
int LevelOf(double d);

// The letter score of a solve: 100000 when it failed, plus position times
// weight for every letter of MethodLetters. 64-bit, so no length overflows.
std::int64_t LetterScore(std::string_view letters, bool solved);

// The points of a solve: its DifficultyScore, plus 1000 when it failed.
std::int64_t PointScore(std::int32_t difficultyScore, bool solved);

// d = P * L / 100 in floating point.
double GradingValue(std::int64_t points, std::int64_t letterScore);

struct Grading {
    int level = 0;
    bool solved = false;
    std::int32_t score = 0; // DifficultyScore of the solve
    std::string letters;    // MethodLetters of the solve
    double d = 0.0;
};

// Grades `puzzle`; with rng == nullptr it grades the puzzle as given,
// without the transform, so that a grade can be reproduced. UseGuessing is
// cleared for the solve and then restored.
Grading GradeDetailed(Model& model, std::string_view puzzle, RandomSource* rng);

// The grader the generator calls after every change: the level of a
// transformed copy of `puzzle`.
int GradePuzzle(Model& model, std::string_view puzzle, RandomSource& rng);

// Whether GradePuzzle(model, puzzle, rng) gives level 0, with the same
// draws from rng, for the generator's first phases, which ask nothing
// else. Level 0 is exactly a solve that the givens' propagation finishes:
// any method after it adds at least 30 points and a letter worth 60, and
// a failed solve is level 6. Whether propagation finishes the grid does
// not depend on where the transform moved the givens (givens that agree
// with a complete grid set the same cells in any order, and givens that
// agree with none cannot end solved), so no copy is made and the solve
// ends after the givens. The model is left part way.
bool GradesLevelZero(Model& model, std::string_view puzzle, RandomSource& rng);

// The level GradePuzzle(model, puzzle, rng) gives when it is at most
// `ceiling`, and some level above `ceiling` when it is not, with the same
// draws: all the generator needs to know. A solve's points and letter
// score only grow as it goes on, so the solve is given up as soon as they
// put the puzzle above `ceiling`; a ceiling of 0 is GradesLevelZero.
int GradePuzzleUpTo(Model& model, std::string_view puzzle, RandomSource& rng, int ceiling);

} // namespace numerella
