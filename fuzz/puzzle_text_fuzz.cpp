// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle reader of the game's paste and open on arbitrary bytes: it
// never fails for what the bytes hold, a puzzle it reads is one (81 cells,
// no digit repeated), a refusal carries figures that fit its kind, and the
// line and grid the game copies read back as the same puzzle.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "formats/puzzle_text.h"

namespace {

using numerella::PuzzleTextProblem;

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "puzzle_text_fuzz: %s\n", what);
        std::abort();
    }
}

bool IsBoard(const std::string& p)
{
    if (p.size() != static_cast<std::size_t>(numerella::kPuzzleCells))
        return false;
    for (char ch : p)
        if (ch < '0' || ch > '9')
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const numerella::PuzzleText read = numerella::ReadPuzzleText(bytes);
    const PuzzleTextProblem& p = read.problem;
    if (read.ok()) {
        Check(IsBoard(read.puzzle), "a puzzle read is not 81 cells");
        Check(!numerella::FindRepeatedDigit(read.puzzle), "a puzzle read repeats a digit");
        Check(read.puzzles >= 1 && read.otherLines >= 0, "a puzzle read from no puzzle");
        for (const std::string& copied : {numerella::PuzzleLine(read.puzzle), numerella::PuzzleGrid(read.puzzle)}) {
            const numerella::PuzzleText again = numerella::ReadPuzzleText(copied);
            Check(again.ok() && again.puzzle == read.puzzle, "the copied puzzle does not read back");
        }
        return 0;
    }
    Check(read.puzzle.empty(), "a refusal with a puzzle");
    switch (p.kind) {
    case PuzzleTextProblem::Kind::TooFewCells:
        Check(p.cells > 0 && p.cells < numerella::kPuzzleCells, "too few cells, counted wrong");
        break;
    case PuzzleTextProblem::Kind::TooManyCells:
        Check(p.cells > numerella::kPuzzleCells, "too many cells, counted wrong");
        break;
    case PuzzleTextProblem::Kind::NotACell:
        Check(p.line >= 1 && p.column >= 1, "a character that is no cell, nowhere");
        Check(p.character.empty() || p.character.size() <= 4, "a character longer than UTF-8 allows");
        break;
    case PuzzleTextProblem::Kind::Repeated:
        Check(p.repeat.digit >= 1 && p.repeat.digit <= 9 && p.repeat.unitNumber >= 1 && p.repeat.unitNumber <= 9,
              "a repeated digit out of the grid");
        break;
    case PuzzleTextProblem::Kind::TooLong:
        Check(size > numerella::kMaxPuzzleTextBytes, "a short text refused as too long");
        break;
    case PuzzleTextProblem::Kind::Empty:
        break;
    case PuzzleTextProblem::Kind::None:
        Check(false, "a refusal without a kind");
    }
    return 0;
}
