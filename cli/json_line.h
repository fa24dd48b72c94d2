// SPDX-License-Identifier: GPL-3.0-or-later
// One JSON object per line, written with ", " and ": " between items, the
// layout the tool's users compare against.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace numerella::cli {

std::string JsonLine(const nlohmann::ordered_json& value);

// `record`, one JsonLine object, with the key "line" and the number of the
// input line it answers added as its last item: the keys before it keep
// their order, so readers that take them by position are unaffected.
std::string WithInputLine(std::string record, long line);

} // namespace numerella::cli
