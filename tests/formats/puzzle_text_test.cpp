// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle reader over the layouts players paste and the files they open,
// and over damaged texts: every refusal with its kind and figures.
#include "formats/puzzle_text.h"
#include "solver/model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace numerella {
namespace {

using Kind = PuzzleTextProblem::Kind;

// Everything here derives from one constant, a row-by-row board of 81 digits with '0' for an open
// box, which is also the form the reader returns. Drawn and OneLine render it as text, and the
// tests feed that text, whole or deliberately spoilt, to ReadPuzzleText and compare the result
// with the constant. Because the same board goes out and comes back, an expected column, cell
// count or repeated digit can be worked out from its digits. The last test closes the loop by
// checking the writers PuzzleLine and PuzzleGrid against the same helpers.
constexpr std::string_view kPuzzle =
    "004051060006070430100000079000000000000800300000069000080010006600005000030400907";

// The puzzle drawn row by row: each row's three blocks joined by `bar`, with
// `blank` for an open box and `gap` between the cells; `rule` between the
// bands of blocks, and `frame` above and below when not empty.
std::string Drawn(char blank, std::string_view bar, std::string_view gap, std::string_view rule,
                  std::string_view frame = {}, std::string_view edge = {})
{
    std::string text;
    if (!frame.empty())
        text += std::string(frame) + "\n";
    for (int row = 0; row < 9; ++row) {
        // Fires before rows 3 and 6, so a drawing has two rules and none at the top or bottom,
        // where `frame` goes instead.
        if (row > 0 && row % 3 == 0 && !rule.empty())
            text += std::string(rule) + "\n";
        // `edge` opens and closes each row, outside the cells; the separators below start at the
        // second cell, so the outer border needs its own string.
        text += edge;
        for (int col = 0; col < 9; ++col) {
            const char c = kPuzzle[static_cast<std::size_t>(row * 9 + col)];
            // Columns 3 and 6 start a new block and take `bar`; the other six joins take `gap`.
            // With all separators empty a row is 9 cells and a line feed, 10 bytes, which the
            // offsets in the damaged-text tests rely on.
            if (col > 0)
                text += col % 3 == 0 ? bar : gap;
            text += c == '0' ? blank : c;
        }
        text += edge;
        text += "\n";
    }
    if (!frame.empty())
        text += std::string(frame) + "\n";
    return text;
}

std::string OneLine(char blank)
{
    std::string line(kPuzzle);
    for (char& c : line)
        if (c == '0')
            c = blank;
    return line;
}

struct Layout {
    const char* name;
    std::string text;
};

TEST(PuzzleText, ReadsEveryCommonLayout)
{
    // Each entry must read back as the same board. The [State] grid starts with 7 where the
    // [Puzzle] grid has an open box, so reading the wrong section, or counting both, would fail.
    // In the last entry the two dash rules are as wide as a row: taken as cells they would make 99
    // instead of 81.
    const std::vector<Layout> layouts = {
        {"one line, dots", OneLine('.')},
        {"one line, zeros, line feed", OneLine('0') + "\n"},
        {"one line, dashes", OneLine('-')},
        {"one line, stars, CRLF", OneLine('*') + "\r\n"},
        {"one line, blanks between and around",
         [] {
             std::string spaced = "  ";
             for (char c : OneLine('.'))
                 spaced += std::string(1, c) + " ";
             return spaced;
         }()},
        {"9 lines of 9", Drawn('.', "", "", "")},
        {"9 lines of 9 with a byte-order mark", "\xEF\xBB\xBF" + Drawn('0', "", "", "")},
        {"9 lines, old Mac line ends",
         [] {
             std::string t = Drawn('.', "", "", "");
             for (char& c : t)
                 if (c == '\n')
                     c = '\r';
             return t;
         }()},
        {".sdk with its header lines", "#ARuud\n#DA puzzle\n#B03-08-2006\n#LEasy\n" + Drawn('.', "", "", "")},
        {"[Puzzle] section before a [State] section",
         "[Puzzle]\n" + Drawn('.', "", "", "") + "[State]\n" + Drawn('.', "", "", "").replace(0, 1, "7")},
        {".ss with bars and rules", Drawn('.', "|", "", "-----------")},
        {".ss with exclamation marks", Drawn('.', "!", "", "-----------")},
        {"spaced grid with crosses", Drawn('.', " | ", " ", "------+-------+------")},
        {"printed frame with a title and a program's name",
         "Puzzle\n" + Drawn('.', "|", "", "|---+---+---|", "*-----------*", "|") + "Simple Sudoku Version 4.2n\n"},
        {"grid with equals rules and dashes for open boxes", Drawn('-', " | ", " ", "=======+=======+======")},
        {"no-break spaces and tabs between cells", Drawn('.', "\xC2\xA0|\t", "\xC2\xA0", "")},
        {"rules of 9 dashes between 9-wide rows", Drawn('.', "", "", "---------")},
    };
    for (const Layout& layout : layouts) {
        const PuzzleText read = ReadPuzzleText(layout.text);
        // A non-fatal check, so one failing layout does not hide the results of those after it.
        EXPECT_TRUE(read.ok()) << layout.name << ": kind " << static_cast<int>(read.problem.kind) << ", cells "
                               << read.problem.cells;
        EXPECT_EQ(read.puzzle, kPuzzle) << layout.name;
        EXPECT_EQ(read.puzzles, 1) << layout.name;
    }
}

// '-' is an open box in a row and a rule between bands: an empty row of
// dashes is a row when only so does the text hold 81 cells.
TEST(PuzzleText, EmptyRowsOfDashesAreRows)
{
    // The first row's givens are cleared, leaving a row that can be written entirely in dashes;
    // the other 72 cells stay as they are.
    const std::string emptyFirstRow = "000000000" + std::string(kPuzzle.substr(9));
    std::string ss = "---|---|---\n";
    std::string nine = "---------\n";
    for (int row = 1; row < 9; ++row) {
        const std::string cells(emptyFirstRow.substr(static_cast<std::size_t>(row * 9), 9));
        // These rules of 11 dashes must not count: the dashed first row gives 9 cells and the
        // eight rows below give 72, which makes 81 exactly.
        if (row % 3 == 0)
            ss += "-----------\n";
        ss += cells.substr(0, 3) + "|" + cells.substr(3, 3) + "|" + cells.substr(6) + "\n";
        // No rules in this form, so its opening line of 9 dashes has to be a row, or the text
        // would hold 72 cells.
        nine += cells + "\n";
    }
    for (const std::string& text : {ss, nine}) {
        const PuzzleText read = ReadPuzzleText(text);
        ASSERT_TRUE(read.ok()) << text;
        EXPECT_EQ(read.puzzle, emptyFirstRow);
    }
    // With no other cells at all, 81 dashes are a whole empty board.
    EXPECT_EQ(ReadPuzzleText(std::string(81, '-')).puzzle, std::string(81, '0'));
}

TEST(PuzzleText, CountsTheCollectionAndOpensItsFirst)
{
    std::string second = OneLine('.');
    // The constant has an open box here, so the first character tells the two puzzles apart.
    second[0] = '2';
    const PuzzleText read = ReadPuzzleText("# three puzzles\n" + OneLine('.') + "\n" + second + "\n\n" + OneLine('0')
                                           + "\nnot a puzzle line\n1234\n");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.puzzle, kPuzzle);
    // The third line is the first puzzle again with zeros for dots; it is still counted, so
    // duplicates are not merged.
    EXPECT_EQ(read.puzzles, 3);
    // The word line is skipped as a title; "1234" is counted as no puzzle.
    EXPECT_EQ(read.otherLines, 1);

    // A damaged first line: the first whole puzzle after it.
    const PuzzleText damaged = ReadPuzzleText(OneLine('.').substr(1) + "\n" + second + "\n" + OneLine('0') + "\n");
    ASSERT_TRUE(damaged.ok());
    EXPECT_EQ(damaged.puzzle[0], '2');
    // The 80-cell line is not among the puzzles but is reported in otherLines. With two whole
    // lines left the text still passes as a collection; with one, the cells add up to 80 + 81 =
    // 161 and the text is refused.
    EXPECT_EQ(damaged.puzzles, 2);
    EXPECT_EQ(damaged.otherLines, 1);
    // One whole line after a damaged one is no collection: the cells count.
    EXPECT_EQ(ReadPuzzleText(OneLine('.').substr(1) + "\n" + second).problem.kind, Kind::TooManyCells);
}

struct Damaged {
    const char* name;
    std::string text;
    Kind kind;
    // The zeros are expectations too: the loop compares all three figures for every case, so a
    // refusal must leave at 0 those that do not belong to its kind. Line and column count from 1.
    int cells = 0;
    long line = 0;
    long column = 0;
};

TEST(PuzzleText, RefusesDamagedTextsSayingWhy)
{
    const std::string lines = Drawn('.', "", "", "");
    const std::vector<Damaged> cases = {
        {"empty", "", Kind::Empty},
        {"blank lines and comments only", "\n  \n# nothing\n\t\n", Kind::Empty},
        {"rules only", "---+---+---\n-----------\n", Kind::Empty},
        {"one cell short", OneLine('.').substr(1), Kind::TooFewCells, 80},
        {"a row short", lines.substr(10), Kind::TooFewCells, 72},
        {"one cell over", OneLine('.') + ".", Kind::TooManyCells, 82},
        {"two grids", lines + "\n" + lines, Kind::TooManyCells, 162},
        {"a letter in the line", OneLine('.').replace(4, 1, "x"), Kind::NotACell, 0, 1, 5},
        {"a letter in the third row", lines.substr(0, 23) + "a" + lines.substr(24), Kind::NotACell, 0, 3, 4},
        {"a comma in a grid", Drawn('.', ",", "", ""), Kind::NotACell, 0, 1, 4},
    };
    for (const Damaged& c : cases) {
        const PuzzleText read = ReadPuzzleText(c.text);
        EXPECT_FALSE(read.ok()) << c.name;
        // A refused text must not hand back a partly read board.
        EXPECT_TRUE(read.puzzle.empty()) << c.name;
        EXPECT_EQ(read.problem.kind, c.kind) << c.name;
        EXPECT_EQ(read.problem.cells, c.cells) << c.name;
        EXPECT_EQ(read.problem.line, c.line) << c.name;
        EXPECT_EQ(read.problem.column, c.column) << c.name;
    }
}

TEST(PuzzleText, NamesTheCharacterThatIsNoCell)
{
    // The replacement is two bytes in UTF-8 but one character, and it must be reported as one.
    const PuzzleText letter = ReadPuzzleText(OneLine('.').replace(2, 1, "é"));
    EXPECT_EQ(letter.problem.character, "é");
    EXPECT_EQ(letter.problem.codePoint, 0xE9u);
    EXPECT_TRUE(letter.problem.oneLine);
    EXPECT_EQ(letter.problem.column, 3);

    // Counted in characters, not bytes: the é before it is one.
    const PuzzleText after = ReadPuzzleText("é" + OneLine('.'));
    EXPECT_EQ(after.problem.column, 1);

    const PuzzleText control = ReadPuzzleText(OneLine('.').replace(0, 1, "\a"));
    EXPECT_EQ(control.problem.codePoint, 7u);

    // The explicit length 3 keeps the NUL, where a plain C string would end. The leading 5 also
    // repeats the 5 further along row 1, yet the character that is no cell is what gets reported.
    const PuzzleText nul = ReadPuzzleText(std::string("53\0", 3) + OneLine('.').substr(3));
    EXPECT_EQ(nul.problem.kind, Kind::NotACell);
    EXPECT_EQ(nul.problem.column, 3);

    // Latin-1, not UTF-8: the byte itself.
    const PuzzleText byte = ReadPuzzleText(Drawn('.', "", "", "").replace(12, 1, "\xE8"));
    EXPECT_EQ(byte.problem.kind, Kind::NotACell);
    EXPECT_TRUE(byte.problem.character.empty());
    EXPECT_EQ(byte.problem.byte, 0xE8u);
    EXPECT_FALSE(byte.problem.oneLine);
    EXPECT_EQ(byte.problem.line, 2);
    EXPECT_EQ(byte.problem.column, 3);
}

TEST(PuzzleText, RefusesARepeatedDigitWhereItRepeats)
{
    struct Case {
        int cell; // 0-based, given the digit
        char digit;
        char unit;
        int unitNumber;
    };
    // Row 1 holds a 5; column 3 a 4 in row 1, and row 4 and its block are
    // empty; block 1 a 1 in row 3, which row 2 and column 2 lack.
    const Case cases[] = {
        {0, '5', kUnitRow, 1},
        {9 * 3 + 2, '4', kUnitColumn, 3},
        {10, '1', kUnitBlock, 1},
    };
    // Each digit goes into an open box and clashes in just one unit, so the expected answer does
    // not depend on the order in which units are checked. Cell 29, for example, is row 4, column
    // 3, and its 4 meets the one in row 1 of that column.
    for (const Case& c : cases) {
        std::string board(kPuzzle);
        board[static_cast<std::size_t>(c.cell)] = c.digit;
        const PuzzleText read = ReadPuzzleText(board);
        // Fatal, since the repeat figures below mean nothing for another kind of problem.
        ASSERT_EQ(read.problem.kind, Kind::Repeated) << c.cell;
        EXPECT_EQ(read.problem.repeat.digit, c.digit - '0');
        EXPECT_EQ(read.problem.repeat.unit, c.unit);
        EXPECT_EQ(read.problem.repeat.unitNumber, c.unitNumber);
    }
}

TEST(PuzzleText, RefusesTooLongATextUnread)
{
    std::string huge(kMaxPuzzleTextBytes + 1, '.');
    EXPECT_EQ(ReadPuzzleText(huge).problem.kind, Kind::TooLong);
    // Now exactly kMaxPuzzleTextBytes long: the limit itself is allowed, so the text is read and
    // refused for its number of cells instead.
    huge.pop_back();
    EXPECT_EQ(ReadPuzzleText(huge).problem.kind, Kind::TooManyCells);
}

TEST(PuzzleText, WritesTheLineAndTheGridItReads)
{
    EXPECT_EQ(PuzzleLine(kPuzzle), OneLine('.'));
    EXPECT_EQ(PuzzleGrid(kPuzzle), Drawn('.', "", "", ""));
    // What the grid writer produces must be accepted by the reader and give the same board, zeros
    // included, although the grid shows open boxes as dots.
    EXPECT_EQ(ReadPuzzleText(PuzzleGrid(kPuzzle)).puzzle, kPuzzle);
}

} // namespace
} // namespace numerella
