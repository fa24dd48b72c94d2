// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzles offered only as HTML, as pages and programs lay them out: the
// text drawn from the HTML reads as the puzzle, and HTML that holds none is
// refused as text would be.
#include "formats/puzzle_html.h"
#include "formats/puzzle_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace numerella {
namespace {

using Kind = PuzzleTextProblem::Kind;

constexpr std::string_view kPuzzle =
    "004051060006070430100000079000000000000800300000069000080010006600005000030400907";

// The puzzle's row as the page writes it: `blank` for an open box.
std::string Row(int row, char blank)
{
    std::string cells(kPuzzle.substr(static_cast<std::size_t>(row) * 9, 9));
    std::replace(cells.begin(), cells.end(), '0', blank);
    return cells;
}

std::string PreGrid(std::string_view lineEnd)
{
    std::string html = "<meta charset=\"utf-8\"><pre style=\"font-family: monospace\">";
    for (int row = 0; row < 9; ++row)
        html += Row(row, '.') + std::string(lineEnd);
    return html + "</pre>";
}

// One <td> for each box, empty (or a hard blank) for an open one.
std::string Table(std::string_view open)
{
    std::string html = "<html><head><style>td { width: 2em }</style><title>Sudoku 12</title></head><body>"
                       "<!-- <td>9</td> --><table border=\"1\">\n";
    for (int row = 0; row < 9; ++row) {
        html += "  <TR>\n";
        for (char c : Row(row, '0'))
            html += c == '0' ? "<td class=\"open\">" + std::string(open) + "</td>" : std::string("<td>") + c + "</td>";
        html += "\n  </TR>\n";
    }
    return html + "</table></body></html>";
}

struct HtmlCase {
    const char* name;
    std::string html;
};

TEST(PuzzleHtml, LayoutsReadAsThePuzzle)
{
    std::string rows;
    for (int row = 0; row < 9; ++row)
        rows += "<p>" + Row(row, '0') + "</p>";
    const std::vector<HtmlCase> cases = {
        {"a <pre> grid", PreGrid("\n")},
        {"a <pre> grid with CR LF", PreGrid("\r\n")},
        {"lines broken by <br>", "<div>" +
                                     [] {
                                         std::string lines;
                                         for (int row = 0; row < 9; ++row)
                                             lines += Row(row, '.') + "<br/>\n";
                                         return lines;
                                     }()
                                     + "</div>"},
        {"a paragraph per row", rows},
        {"a table of empty cells", Table("")},
        {"a table of hard blanks", Table("&nbsp;")},
        {"a table of literal hard blanks", Table("\xC2\xA0")},
        {"digits as entities", "<pre>" + std::string(kPuzzle.substr(0, 80)) + "&#55;</pre>"},
    };
    for (const HtmlCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PuzzleText read = ReadPuzzleText(PuzzleTextFromHtml(c.html));
        ASSERT_TRUE(read.ok()) << PuzzleTextFromHtml(c.html);
        EXPECT_EQ(read.puzzle, kPuzzle);
        EXPECT_EQ(read.puzzles, 1);
    }
}

// Line feeds outside <pre> are blanks, so that a line of the page is one
// line of the text; inside they break it.
TEST(PuzzleHtml, LinesAreThoseThePageShows)
{
    EXPECT_EQ(PuzzleTextFromHtml("<b>12\n3</b><br>4&amp;5&lt;6&gt;"), "12 3\n4&5<6>");
    EXPECT_EQ(PuzzleTextFromHtml("<pre>1\n2</pre>3\n4"), "\n1\n2\n3 4");
    EXPECT_EQ(PuzzleTextFromHtml("<script>var a = '<td>1</td>';</script>x"), "x");
}

// What the reader then says, as it would say it of text.
TEST(PuzzleHtml, RefusalsAreTheReaders)
{
    std::string shortTable = Table("");
    shortTable.replace(shortTable.find("<td>4</td>"), 10, "");
    struct Refusal {
        const char* name;
        std::string html;
        Kind kind;
        int cells;
        std::string character;
    };
    const std::vector<Refusal> cases = {
        {"words only", "<p>Il sudoku di oggi</p><p>Buon divertimento!</p>", Kind::Empty, 0, ""},
        {"a table one box short", shortTable, Kind::TooFewCells, 80, ""},
        {"an unknown entity", "<pre>" + std::string(kPuzzle.substr(0, 80)) + "&bogus;</pre>", Kind::NotACell, 0, "&"},
        {"a broken number", "<pre>" + std::string(kPuzzle.substr(0, 80)) + "&#xZZ;</pre>", Kind::NotACell, 0, "&"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        const PuzzleText read = ReadPuzzleText(PuzzleTextFromHtml(c.html));
        EXPECT_EQ(read.problem.kind, c.kind);
        if (c.kind == Kind::TooFewCells) {
            EXPECT_EQ(read.problem.cells, c.cells);
        }
        if (c.kind == Kind::NotACell) {
            EXPECT_EQ(read.problem.character, c.character);
        }
    }
    // Past the reader's limit, the HTML is refused unread.
    const std::string huge(kMaxPuzzleTextBytes + 1, ' ');
    EXPECT_EQ(ReadPuzzleText(PuzzleTextFromHtml(huge)).problem.kind, Kind::TooLong);
}

} // namespace
} // namespace numerella
