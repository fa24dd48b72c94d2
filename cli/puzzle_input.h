// SPDX-License-Identifier: GPL-3.0-or-later
// Reading puzzle lines for numerella-cli: 81 characters, '0' or '.' for an
// open cell, '1'-'9' for a filled one; blank lines and '#' comments skipped.
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace numerella::cli {

// At most this many characters of a line are kept in memory; the rest of a
// longer line is read and counted but not stored, so that a file without
// line breaks cannot exhaust memory. A puzzle line is far shorter.
inline constexpr std::size_t kMaxLineLength = 1024;

// The input could not be read or opened; the message says why.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Checks one line (a trailing CR is accepted and dropped). Returns the
// puzzle with '.' written as '0', or nullopt with the reason in `error`.
std::optional<std::string> ParsePuzzleLine(std::string_view line, std::string& error);

// True for a line that carries no puzzle (blank or a comment).
bool IsSkippedLine(std::string_view line);

// Reads every line of `in`, whether it ends in LF, CRLF or at the end of the
// input; calls onPuzzle for each good one and onError with the 1-based line
// number and reason for each bad one, a line longer than kMaxLineLength
// included. Returns the number of bad lines. Throws InputError when reading
// fails (for example standard input redirected from a directory).
int ReadPuzzles(std::istream& in, const std::function<void(const std::string&)>& onPuzzle,
                const std::function<void(long, const std::string&)>& onError);

// ReadPuzzles with each good puzzle's 1-based line number as well.
using NumberedPuzzle = std::function<void(long line, const std::string& puzzle)>;
int ReadPuzzles(std::istream& in, const NumberedPuzzle& onPuzzle,
                const std::function<void(long, const std::string&)>& onError);

// ReadPuzzles on the file at `path`; throws InputError naming the file when
// it cannot be opened or read.
int ReadPuzzleFile(const std::string& path, const std::function<void(const std::string&)>& onPuzzle,
                   const std::function<void(long, const std::string&)>& onError);
int ReadPuzzleFile(const std::string& path, const NumberedPuzzle& onPuzzle,
                   const std::function<void(long, const std::string&)>& onError);

} // namespace numerella::cli
