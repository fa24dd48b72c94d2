#include "cli/puzzle_input.h"

#include <cstdio>

namespace numerella::cli {

namespace {

constexpr std::size_t kPuzzleLength = 81;

std::string_view WithoutCarriageReturn(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

std::string Printable(char ch)
{
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x20 && byte < 0x7f)
        return std::string("'") + ch + "'";
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "0x%02X", byte);
    return buffer;
}

} // namespace

bool IsSkippedLine(std::string_view line)
{
    line = WithoutCarriageReturn(line);
    const auto first = line.find_first_not_of(" \t");
    return first == std::string_view::npos || line[first] == '#';
}

std::optional<std::string> ParsePuzzleLine(std::string_view line, std::string& error)
{
    line = WithoutCarriageReturn(line);
    if (line.size() != kPuzzleLength) {
        error = "expected 81 characters, found " + std::to_string(line.size());
        return std::nullopt;
    }
    std::string puzzle(line);
    for (std::size_t i = 0; i < puzzle.size(); ++i) {
        char& ch = puzzle[i];
        if (ch == '.')
            ch = '0';
        if (ch < '0' || ch > '9') {
            error = "character " + std::to_string(i + 1) + " is " + Printable(ch)
                + ", expected a digit 1-9, '0' or '.'";
            return std::nullopt;
        }
    }
    return puzzle;
}

int ReadPuzzles(std::istream& in, const std::function<void(const std::string&)>& onPuzzle,
                const std::function<void(long, const std::string&)>& onError)
{
    int bad = 0;
    long number = 0;
    std::string line;
    while (std::getline(in, line)) {
        ++number;
        if (IsSkippedLine(line))
            continue;
        std::string error;
        if (auto puzzle = ParsePuzzleLine(line, error))
            onPuzzle(*puzzle);
        else {
            ++bad;
            onError(number, error);
        }
    }
    return bad;
}

} // namespace numerella::cli
