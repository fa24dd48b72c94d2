// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_line.h"

namespace numerella::cli {

namespace {

// Builds the text of a record recursively: objects and arrays are walked here to place the
// separators, while keys and scalars go through the library's dump, which escapes non-ASCII
// characters. WithInputLine edits finished text instead of parsing it again.
void Write(const nlohmann::ordered_json& value, std::string& out)
{
    if (value.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : value.items()) {
            if (!first)
                out += ", ";
            first = false;
            out += nlohmann::ordered_json(key).dump(-1, ' ', true);
            out += ": ";
            Write(item, out);
        }
        out += '}';
    } else if (value.is_array()) {
        out += '[';
        bool first = true;
        for (const auto& item : value) {
            if (!first)
                out += ", ";
            first = false;
            Write(item, out);
        }
        out += ']';
    } else {
        out += value.dump(-1, ' ', true);
    }
}

} // namespace

std::string JsonLine(const nlohmann::ordered_json& value)
{
    std::string out;
    Write(value, out);
    return out;
}

std::string WithInputLine(std::string record, long line)
{
    const std::size_t close = record.rfind('}');
    if (close != std::string::npos)
        record.insert(close, ", \"line\": " + std::to_string(line));
    return record;
}

} // namespace numerella::cli
