// SPDX-License-Identifier: GPL-3.0-or-later
// numerella-cli's line reader on arbitrary bytes: one line through
// ParsePuzzleLine, the whole input through ReadPuzzles. ReadPuzzles reads in
// bounded pieces; it must split and judge the lines exactly as reading each
// whole line with std::getline and checking it would.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/puzzle_input.h"

namespace {

using numerella::cli::IsSkippedLine;
using numerella::cli::kMaxLineLength;
using numerella::cli::ParsePuzzleLine;

// Tests the form ParsePuzzleLine hands back, not the form it reads: a '.' must already have become
// '0', so one left in the result fails here.
bool IsPuzzle(const std::string& p)
{
    if (p.size() != 81)
        return false;
    for (char ch : p)
        if (ch < '0' || ch > '9')
            return false;
    return true;
}

// Aborts instead of returning a failure, so the fuzzer keeps the input; unlike assert, it still
// works in a build with NDEBUG.
void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "puzzle_line_fuzz: %s\n", what);
        std::abort();
    }
}

// Both lists are in input order, so comparing them with == also catches results that are right but
// reordered.
struct Lines {
    std::vector<std::string> puzzles;
    std::vector<long> errorLines;
};

// The reference: whole lines, however long.
Lines ReadWhole(const std::string& text)
{
    Lines lines;
    std::istringstream in(text);
    std::string line;
    long number = 0;
    // A last line without LF still counts, while an LF at the very end adds no empty line after
    // it.
    while (std::getline(in, line)) {
        ++number;
        // Tested before the length, so a comment of 2000 characters is skipped and not reported;
        // its number has been counted already.
        if (IsSkippedLine(line))
            continue;
        std::string error;
        // A line of exactly 1024 characters is still parsed and one of 1025 is bad. A trailing CR
        // counts towards the length here.
        if (line.size() > kMaxLineLength)
            lines.errorLines.push_back(number);
        else if (auto puzzle = ParsePuzzleLine(line, error))
            lines.puzzles.push_back(*puzzle);
        else
            lines.errorLines.push_back(number);
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    std::string error;
    const auto one = ParsePuzzleLine(bytes, error);
    // The whole input counts as one line here, LFs included. Accepted means a well-formed puzzle
    // from a line not also classed as skipped; refused means a reason was given.
    Check(one ? IsPuzzle(*one) && !IsSkippedLine(bytes) : !error.empty(), "ParsePuzzleLine");

    const std::string text(bytes);
    std::istringstream in(text);
    Lines got;
    const int bad = numerella::cli::ReadPuzzles(
        in,
        [&](const std::string& p) {
            Check(IsPuzzle(p), "ReadPuzzles passed on a line that is no puzzle");
            got.puzzles.push_back(p);
        },
        [&](long line, const std::string& reason) {
            Check(!reason.empty(), "a bad line without a reason");
            got.errorLines.push_back(line);
        });
    Check(bad == static_cast<int>(got.errorLines.size()), "ReadPuzzles miscounted its bad lines");

    const Lines want = ReadWhole(text);
    Check(got.puzzles == want.puzzles, "ReadPuzzles and whole lines disagree on the puzzles");
    Check(got.errorLines == want.errorLines, "ReadPuzzles and whole lines disagree on the bad lines");
    return 0;
}
