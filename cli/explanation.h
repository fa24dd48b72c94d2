// SPDX-License-Identifier: GPL-3.0-or-later
// A hint's explanation as numerella-cli prints it: a JSON object for
// `hint --explain --json`, one English line for `hint --explain`.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "solver/hint.h"

namespace numerella::cli {

// null without a hint.
nlohmann::ordered_json ExplanationJson(const HintResult& hint);
// "Why: ..." without a line break; empty without a hint.
std::string ExplanationLine(const HintResult& hint);

} // namespace numerella::cli
