// What each numerella-cli command prints for one puzzle.
#pragma once

#include <string>

#include "puzzles/random_source.h"
#include "solver/model.h"

namespace numerella::cli {

// `puzzle` is 81 characters, '0' for an open cell. Each call starts from a
// freshly reset model.
std::string SolveOne(Model& model, const std::string& puzzle, bool useGuessing, bool json);
std::string HintOne(Model& model, const std::string& puzzle, bool json);
// Grades a transformed copy drawn from `rng`, or the puzzle as given when
// `rng` is null.
std::string GradeOne(Model& model, const std::string& puzzle, RandomSource* rng, bool json);
std::string TransformOne(const std::string& puzzle, RandomSource& rng, bool json);
// Generates one puzzle of `level` (0-6) and says how long it took.
std::string GenerateOne(Model& model, int level, RandomSource& rng, bool json);

} // namespace numerella::cli
