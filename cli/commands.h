// What each numerella-cli command prints for one puzzle.
#pragma once

#include <string>

#include "solver/model.h"

namespace numerella::cli {

// `puzzle` is 81 characters, '0' for an open cell. Each call starts from a
// freshly reset model.
std::string SolveOne(Model& model, const std::string& puzzle, bool useGuessing, bool json);
std::string HintOne(Model& model, const std::string& puzzle, bool json);

} // namespace numerella::cli
