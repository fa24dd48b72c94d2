// SPDX-License-Identifier: GPL-3.0-or-later
// What each numerella-cli command prints for one puzzle.
#pragma once

#include <string>
#include <string_view>

#include "puzzles/generator.h"
#include "puzzles/random_source.h"
#include "solver/model.h"

namespace numerella::cli {

// `puzzle` is 81 characters, '0' for an open cell. Each call starts from a
// freshly reset model.
std::string SolveOne(Model& model, const std::string& puzzle, bool useGuessing, bool json);
// With `explain`, the JSON object gains the key "explanation" after the
// others, and the plain form a "Why (...): ..." line after the hint.
std::string HintOne(Model& model, const std::string& puzzle, bool json, bool explain = false);
// Grades `copy`, which is the puzzle itself or a transformed copy of it
// drawn beforehand, and reports the grading as the puzzle's.
std::string GradeOne(Model& model, const std::string& puzzle, std::string_view copy, bool json);
std::string TransformOne(const std::string& puzzle, const std::string& transformed, bool json);
// How many solutions the puzzle has: 0, 1, or 2 for two or more.
std::string CountOne(const std::string& puzzle, bool json);
// Generates one puzzle of `level` (0-6) and says how long it took.
std::string GenerateOne(Model& model, int level, RandomSource& rng, const GenerationOptions& options, bool json);

} // namespace numerella::cli
