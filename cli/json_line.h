// SPDX-License-Identifier: GPL-3.0-or-later
// One JSON object per line, written with ", " and ": " between items, the
// layout the tool's users compare against.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace numerella::cli {

std::string JsonLine(const nlohmann::ordered_json& value);

} // namespace numerella::cli
