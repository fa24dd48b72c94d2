// Reading puzzle lines for numerella-cli: 81 characters, '0' or '.' for an
// open cell, '1'-'9' for a filled one; blank lines and '#' comments skipped.
#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace numerella::cli {

// Checks one line (a trailing CR is accepted and dropped). Returns the
// puzzle with '.' written as '0', or nullopt with the reason in `error`.
std::optional<std::string> ParsePuzzleLine(std::string_view line, std::string& error);

// True for a line that carries no puzzle (blank or a comment).
bool IsSkippedLine(std::string_view line);

// Reads every line of `in`; calls onPuzzle for each good one and onError
// with the 1-based line number and reason for each bad one. Returns the
// number of bad lines.
int ReadPuzzles(std::istream& in, const std::function<void(const std::string&)>& onPuzzle,
                const std::function<void(long, const std::string&)>& onError);

} // namespace numerella::cli
