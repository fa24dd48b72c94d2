// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/puzzle_input.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>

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
    // Dots and digits come in no order a machine can foretell: every
    // character is taken without a branch, and only a line that holds
    // something else is looked at again for its first such character.
    std::string puzzle(line);
    bool other = false;
    for (char& ch : puzzle) {
        ch = static_cast<char>(ch + ('0' - '.') * (ch == '.'));
        other |= ch < '0' || ch > '9';
    }
    if (!other)
        return puzzle;
    for (std::size_t i = 0; i < puzzle.size(); ++i) {
        const char ch = puzzle[i];
        if (ch < '0' || ch > '9') {
            error =
                "character " + std::to_string(i + 1) + " is " + Printable(ch) + ", expected a digit 1-9, '0' or '.'";
            return std::nullopt;
        }
    }
    return puzzle;
}

namespace {

// One line as read: at most kMaxLineLength characters of it, its full
// length, and the first character beyond the head that is not a blank.
struct BoundedLine {
    std::string head;
    std::uintmax_t length = 0;
    bool textBeyondHead = false;
    char firstTextBeyondHead = '\0';
    bool carriageReturnPending = false;
};

// Reads the part of a line beyond its head as IsSkippedLine reads a line:
// spaces and tabs are blank, and so is a carriage return at the very end.
void ScanBeyondHead(BoundedLine& line, const char* text, std::size_t size)
{
    for (std::size_t i = 0; i < size && !line.textBeyondHead; ++i) {
        const char ch = text[i];
        if (line.carriageReturnPending) {
            line.textBeyondHead = true;
            line.firstTextBeyondHead = '\r';
        } else if (ch == '\r') {
            line.carriageReturnPending = true;
        } else if (ch != ' ' && ch != '\t') {
            line.textBeyondHead = true;
            line.firstTextBeyondHead = ch;
        }
    }
}

// Reads the next line of `in` in fixed-size pieces so that memory stays
// bounded whatever the line's length. Returns false at the end of the input
// or on a read error (the stream's state tells which), with `errorNumber`
// holding errno as the failing read left it.
bool ReadBoundedLine(std::istream& in, BoundedLine& line, int& errorNumber)
{
    line.head.clear();
    line.length = 0;
    line.textBeyondHead = false;
    line.firstTextBeyondHead = '\0';
    line.carriageReturnPending = false;
    char piece[4096];
    bool anything = false;
    for (;;) {
        errno = 0;
        in.getline(piece, sizeof piece);
        errorNumber = errno;
        const std::streamsize extracted = in.gcount();
        // A piece ends at the newline (extracted but not stored), at the end
        // of the input, or with the buffer full (failbit without eofbit).
        const bool full =
            in.fail() && !in.eof() && !in.bad() && extracted == static_cast<std::streamsize>(sizeof piece) - 1;
        const bool sawNewline = !in.fail() && !in.eof();
        const auto stored = static_cast<std::size_t>(sawNewline ? extracted - 1 : extracted);
        if (extracted > 0)
            anything = true;
        const std::size_t room = kMaxLineLength - line.head.size();
        line.head.append(piece, std::min(stored, room));
        if (stored > room)
            ScanBeyondHead(line, piece + room, stored - room);
        line.length += stored;
        if (full) {
            in.clear(in.rdstate() & ~std::ios::failbit);
            continue;
        }
        if (in.bad())
            return false;
        if (!anything) // nothing at all before the end of the input
            return false;
        if (in.fail()) // the line ended exactly at the end of the input
            in.clear(in.rdstate() & ~std::ios::failbit);
        return true;
    }
}

// A line that kMaxLineLength did not hold is still skipped when it is a
// comment or all blank, however far in its first text comes; otherwise it is
// reported without being stored.
bool IsSkippedLongLine(const BoundedLine& line)
{
    const auto first = line.head.find_first_not_of(" \t");
    if (first != std::string::npos)
        return line.head[first] == '#';
    return !line.textBeyondHead || line.firstTextBeyondHead == '#';
}

bool ReadsStandardInput(const std::istream& in) { return in.rdbuf() == std::cin.rdbuf(); }

} // namespace

int ReadPuzzles(std::istream& in, const std::function<void(const std::string&)>& onPuzzle,
                const std::function<void(long, const std::string&)>& onError)
{
    const NumberedPuzzle numbered = [&](long, const std::string& puzzle) { onPuzzle(puzzle); };
    return ReadPuzzles(in, numbered, onError);
}

int ReadPuzzles(std::istream& in, const NumberedPuzzle& onPuzzle,
                const std::function<void(long, const std::string&)>& onError)
{
    int bad = 0;
    long number = 0;
    BoundedLine line;
    int errorNumber = 0;
    while (ReadBoundedLine(in, line, errorNumber)) {
        ++number;
        std::string error;
        if (line.length > kMaxLineLength) {
            if (IsSkippedLongLine(line))
                continue;
            error = "line too long: " + std::to_string(line.length) + " characters, expected 81";
        } else if (IsSkippedLine(line.head)) {
            continue;
        } else if (auto puzzle = ParsePuzzleLine(line.head, error)) {
            onPuzzle(number, *puzzle);
            continue;
        }
        // Saturates rather than overflow on an input of billions of bad lines.
        if (bad < std::numeric_limits<int>::max())
            ++bad;
        onError(number, error);
    }
    // With standard input shared with C stdio, a failed read shows only as
    // an end of input; the C stream's error flag tells the two apart.
    if (in.bad() || (ReadsStandardInput(in) && std::ferror(stdin))) {
        std::string message = "cannot read the input after line " + std::to_string(number);
        if (errorNumber != 0)
            message += std::string(": ") + std::strerror(errorNumber);
        throw InputError(message);
    }
    return bad;
}

int ReadPuzzleFile(const std::string& path, const std::function<void(const std::string&)>& onPuzzle,
                   const std::function<void(long, const std::string&)>& onError)
{
    const NumberedPuzzle numbered = [&](long, const std::string& puzzle) { onPuzzle(puzzle); };
    return ReadPuzzleFile(path, numbered, onError);
}

int ReadPuzzleFile(const std::string& path, const NumberedPuzzle& onPuzzle,
                   const std::function<void(long, const std::string&)>& onError)
{
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored))
        throw InputError("cannot read " + path + ": it is a directory");
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const int errorNumber = errno;
        throw InputError("cannot open " + path + ": "
                         + (errorNumber != 0 ? std::strerror(errorNumber) : "unknown error"));
    }
    try {
        return ReadPuzzles(in, onPuzzle, onError);
    } catch (const InputError& e) {
        throw InputError(path + ": " + e.what());
    }
}

} // namespace numerella::cli
