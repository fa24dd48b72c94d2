// SPDX-License-Identifier: GPL-3.0-or-later
// One puzzle read from text as players pass puzzles around: pasted from a
// web page or a forum, or read from a puzzle file. Plain C++, so that the
// game and the tool can share it.
//
// The layouts read:
//   - 81 cells on one line: '1'-'9' a given, '0', '.', '-' or '*' an open
//     box; blanks between the cells are allowed;
//   - 9 lines of 9 cells (the .sdk layout), or any other split of the 81
//     cells over lines;
//   - grids drawn with '|' or '!' between the blocks and lines of '-', '=',
//     '+' or '*' between them (the .ss layout and the common printed frames);
//   - several puzzles one to a line (a collection: its first line is a
//     whole puzzle, or two of its lines are): the first puzzle is read, the
//     others and the lines that are none counted.
// Skipped: blank lines, '#' comment lines (the .sdk file's #A author, #D
// description and the like), a line that starts with a word ("Puzzle",
// "Grid 01", a program's name under its grid), and section headers in
// brackets; when a "[Puzzle]" section is present only its lines count.
//
// '-' is both an open box and a rule between blocks. A line that holds only
// rule characters is a rule, unless the text is one puzzle only when such
// lines with exactly 9 (or 81) open boxes are rows: an empty row written
// "---|---|---" or "---------".
//
// A problem is reported as one kind with its figures, in the order a reader
// finds them: the first character that is not a cell, then the count of
// cells, then the first digit that repeats in a row, a column or a block.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace numerella {

// Longer texts are refused before they are read: no puzzle file comes near,
// and a collection of a hundred thousand puzzles still fits.
inline constexpr std::size_t kMaxPuzzleTextBytes = 8 * 1024 * 1024;
inline constexpr int kPuzzleCells = 81;

// The first digit that repeats in a unit: rows top to bottom, then columns,
// then blocks.
struct RepeatedDigit {
    int digit = 0;
    char unit = 0;      // kUnitRow, kUnitColumn or kUnitBlock
    int unitNumber = 0; // counted from 1
};
// board: 81 characters, '1'-'9' for a digit; any other character is an
// empty cell.
std::optional<RepeatedDigit> FindRepeatedDigit(std::string_view board);

struct PuzzleTextProblem {
    enum class Kind {
        None,
        Empty,        // no cell at all
        TooLong,      // more than kMaxPuzzleTextBytes
        TooFewCells,  // `cells`
        TooManyCells, // `cells`
        NotACell,     // `character` at `line`, `column`
        Repeated,     // `repeat`
    };
    Kind kind = Kind::None;
    int cells = 0;
    // The character as UTF-8; for a byte that is not UTF-8, empty, with the
    // byte in `byte`. `codePoint` is the character's Unicode number.
    std::string character;
    unsigned codePoint = 0;
    unsigned byte = 0;
    // Where it stands, counted from 1 in characters; `oneLine` when the
    // text has a single line, where the line number says nothing.
    long line = 0;
    long column = 0;
    bool oneLine = false;
    RepeatedDigit repeat;
};

struct PuzzleText {
    // 81 characters, '0' for an open box, when the text was read.
    std::string puzzle;
    // How many puzzles a collection holds (1 for a single puzzle), and how
    // many of its lines are no puzzle.
    int puzzles = 0;
    int otherLines = 0;
    PuzzleTextProblem problem;
    bool ok() const { return problem.kind == PuzzleTextProblem::Kind::None; }
};

// Reads any bytes; never throws for what the bytes hold.
PuzzleText ReadPuzzleText(std::string_view text);

// The puzzle as one line: '.' for an open box. board: 81 characters, '0'
// (or anything but a digit) for an open box.
std::string PuzzleLine(std::string_view board);
// The puzzle as 9 lines of 9, each ended by a line feed.
std::string PuzzleGrid(std::string_view board);

} // namespace numerella
