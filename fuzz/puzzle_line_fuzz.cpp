// numerella-cli's line reader on arbitrary bytes: one line through
// ParsePuzzleLine, the whole input through ReadPuzzles. Whatever comes in,
// an accepted puzzle is 81 digits and every other line is reported once.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/puzzle_input.h"

namespace {

bool IsPuzzle(const std::string& p)
{
    if (p.size() != 81)
        return false;
    for (char ch : p)
        if (ch < '0' || ch > '9')
            return false;
    return true;
}

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    std::string error;
    const auto one = numerella::cli::ParsePuzzleLine(bytes, error);
    Check(one ? IsPuzzle(*one) : !error.empty());
    if (one)
        Check(!numerella::cli::IsSkippedLine(bytes));

    std::istringstream in{std::string(bytes)};
    long puzzles = 0;
    long errors = 0;
    long lastErrorLine = 0;
    const int bad = numerella::cli::ReadPuzzles(
        in,
        [&](const std::string& p) {
            Check(IsPuzzle(p));
            ++puzzles;
        },
        [&](long line, const std::string& reason) {
            Check(line > lastErrorLine && !reason.empty());
            lastErrorLine = line;
            ++errors;
        });
    Check(bad == errors);
    // Every line holds at least its line break, except possibly the last.
    long lines = 0;
    for (char ch : bytes)
        lines += ch == '\n';
    if (!bytes.empty() && bytes.back() != '\n')
        ++lines;
    Check(puzzles + errors <= lines && lastErrorLine <= lines);
    return 0;
}
