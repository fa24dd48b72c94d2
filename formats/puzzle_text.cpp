// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/puzzle_text.h"

#include "solver/grid_geometry.h"
#include "solver/model.h"

#include <cstdlib>
#include <vector>

namespace numerella {

// Turns pasted bytes into one 81-character board or a refusal with a typed reason, and writes a
// board back as text. Reading runs in stages: the text is split into lines that may hold cells,
// each is decoded into cells plus flags, and the list is tried first as a collection, then as one
// puzzle spread over lines. Both readings end in the same check for repeated digits, so no board
// leaves with one. Each stage hands its result on by value or const reference, and nothing is
// remembered between calls.
std::optional<RepeatedDigit> FindRepeatedDigit(std::string_view board)
{
    // The order here decides which repeat is reported: two equal digits that share both a row and
    // a block are reported as the row.
    constexpr struct {
        char unit;
        int first; // in kUnitCells
    } kFamilies[] = {{kUnitRow, kRowUnits}, {kUnitColumn, kColumnUnits}, {kUnitBlock, kBlockUnits}};
    for (const auto& family : kFamilies)
        for (int u = 0; u < kSide; ++u) {
            // One bit per digit, cleared for each unit: '1' is bit 0, '9' is bit 8.
            unsigned seen = 0;
            for (const int cell : kUnitCells[family.first + u]) {
                // Cells in kUnitCells count from 1, the board from 0. A short board reads as open
                // past its end instead of being indexed out of range.
                const auto at = static_cast<std::size_t>(cell - 1);
                const char c = at < board.size() ? board[at] : '0';
                if (c < '1' || c > '9')
                    continue;
                const unsigned bit = 1u << (c - '1');
                if (seen & bit)
                    return RepeatedDigit{c - '0', family.unit, u + 1};
                seen |= bit;
            }
        }
    return std::nullopt;
}

namespace {

using Kind = PuzzleTextProblem::Kind;

// One character of UTF-8; a byte that starts no valid sequence is taken
// alone.
struct Character {
    unsigned codePoint = 0;
    std::size_t length = 1;
    bool valid = true;
};

// Every failure returns length 1, so the caller always moves on and tries again at the very next
// byte.
Character Decode(std::string_view s, std::size_t i)
{
    // Where char is signed, bytes from 0x80 up would be negative and fail the range tests below.
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80)
        return {lead, 1, true};
    std::size_t length = 0;
    unsigned value = 0;
    // The smallest code point that needs this many bytes. It catches overlong forms: C0 AF decodes
    // to 0x2F, which is below 0x80.
    unsigned least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, least = 0x10000;
    } else {
        return {lead, 1, false};
    }
    if (i + length > s.size())
        return {lead, 1, false};
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if ((next & 0xC0) != 0x80)
            return {lead, 1, false};
        // Each continuation byte adds six bits: E2 80 89 goes 0x2, 0x80, 0x2009, a thin space that
        // IsBlank accepts.
        value = value << 6 | (next & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return {lead, 1, false};
    return {value, length, true};
}

// Blanks, the ASCII ones and those a web page brings (no-break and the
// typographic spaces), separate cells and mean nothing.
bool IsBlank(unsigned c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == 0xA0 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F
           || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

// Drawn between blocks, never a cell.
bool IsSeparator(unsigned c) { return c == '|' || c == '!' || c == '+' || c == '='; }

// Open boxes that also draw rules.
bool IsRuleCell(unsigned c) { return c == '-' || c == '*'; }

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Strips spaces and tabs only. A line of no-break spaces therefore stays non-empty and goes on to
// ReadLine, which finds no cells in it.
std::string_view Trimmed(std::string_view line)
{
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    return line;
}

bool IsSectionHeader(std::string_view trimmed)
{
    return trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']';
}

bool IsPuzzleSection(std::string_view trimmed)
{
    constexpr std::string_view kName = "[puzzle]";
    if (trimmed.size() != kName.size())
        return false;
    for (std::size_t i = 0; i < kName.size(); ++i) {
        const char c = trimmed[i];
        // Folds ASCII capitals by hand, so "[PUZZLE]" matches whatever the locale.
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != kName[i])
            return false;
    }
    return true;
}

// A line that carries no cells: blank, a comment, or one that starts with a
// word.
bool IsSkipped(std::string_view trimmed)
{
    // Two letters are needed to pass a line over. With a single stray letter, as in "x53..7", the
    // line is still read and the letter reported.
    return trimmed.empty() || trimmed.front() == '#' || IsSectionHeader(trimmed)
           || (trimmed.size() >= 2 && IsLetter(trimmed[0]) && IsLetter(trimmed[1]));
}

// One line that may hold cells, as read.
struct Line {
    long number = 0;
    std::string cells; // '0'-'9'
    // Only open boxes that draw rules, and blanks or separators: a rule, or
    // a row of open boxes.
    bool ruleOnly = true;
    // '+' or '=', which no row holds.
    bool ruled = false;
    bool bad = false;
    PuzzleTextProblem badCharacter;
    // May be a row of open boxes rather than a rule.
    bool MayBeRow() const { return ruleOnly && !ruled && (cells.size() == kSide || cells.size() == kPuzzleCells); }
};

// Reads to the end even after a bad character, but keeps only the first one. The flags it sets
// decide later whether the line counts as cells, a rule or damage.
Line ReadLine(std::string_view text, long number)
{
    Line line;
    line.number = number;
    // Counts characters, not bytes: a two-byte letter moves it by one.
    long column = 0;
    for (std::size_t i = 0; i < text.size();) {
        const Character ch = Decode(text, i);
        ++column;
        const unsigned c = ch.codePoint;
        if (ch.valid && c >= '0' && c <= '9') {
            line.cells += static_cast<char>(c);
            line.ruleOnly = false;
        } else if (ch.valid && c == '.') {
            line.cells += '0';
            line.ruleOnly = false;
        } else if (ch.valid && IsRuleCell(c)) {
            // Adds a cell but leaves ruleOnly set, so the choice waits for the whole text:
            // "---|---|---" has 9 cells and may be a row, while "---+---+---" is ruled and may
            // not.
            line.cells += '0';
        } else if (ch.valid && IsSeparator(c)) {
            line.ruled = line.ruled || c == '+' || c == '=';
        } else if (!(ch.valid && IsBlank(c))) {
            if (!line.bad) {
                line.bad = true;
                PuzzleTextProblem& p = line.badCharacter;
                p.kind = Kind::NotACell;
                p.line = number;
                p.column = column;
                if (ch.valid) {
                    p.character = std::string(text.substr(i, ch.length));
                    p.codePoint = c;
                } else {
                    p.byte = c;
                }
            }
            // A damaged line must not pass for a rule, or a collection would leave it out of its
            // count of other lines.
            line.ruleOnly = false;
        }
        i += ch.length;
    }
    return line;
}

// The lines of the text that may hold cells, in order.
struct Lines {
    std::vector<Line> lines;
    long textLines = 0;
};

Lines SplitLines(std::string_view text)
{
    std::vector<std::string_view> raw;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        raw.push_back(text.substr(start, end - start));
        if (end == text.size())
            break;
        // CR LF is one line break, and a lone CR or LF is one too, so line numbers match for all
        // three endings.
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
        // A final line break opens no extra empty line.
        if (start == text.size())
            break;
    }
    // This needs its own pass: a "[Puzzle]" header further down also shuts out the lines before
    // it.
    bool sections = false;
    for (std::string_view r : raw)
        sections = sections || IsPuzzleSection(Trimmed(r));
    Lines result;
    bool inPuzzle = !sections;
    long number = 0;
    for (std::string_view r : raw) {
        ++number;
        const std::string_view trimmed = Trimmed(r);
        // Comments and headers count too, so a text counts as a single line only when nothing else
        // is written in it.
        if (!trimmed.empty())
            ++result.textLines;
        if (IsSectionHeader(trimmed)) {
            inPuzzle = !sections || IsPuzzleSection(trimmed);
            continue;
        }
        // Passes the untrimmed line, so that columns include leading blanks. The number likewise
        // counts skipped lines.
        if (inPuzzle && !IsSkipped(trimmed))
            result.lines.push_back(ReadLine(r, number));
    }
    return result;
}

PuzzleText Refused(Kind kind, int cells = 0)
{
    PuzzleText read;
    read.problem.kind = kind;
    read.problem.cells = cells;
    return read;
}

// On a repeat the board and both counts stay at their defaults, so a refusal never carries a
// puzzle.
PuzzleText Judged(std::string puzzle, int puzzles, int otherLines)
{
    PuzzleText read;
    if (const auto repeat = FindRepeatedDigit(puzzle)) {
        read.problem.kind = Kind::Repeated;
        read.problem.repeat = *repeat;
        return read;
    }
    read.puzzle = std::move(puzzle);
    read.puzzles = puzzles;
    read.otherLines = otherLines;
    return read;
}

// 81 dashes alone do not qualify here; they can still become a board through MayBeRow.
bool IsPuzzleLine(const Line& line) { return !line.bad && !line.ruleOnly && line.cells.size() == kPuzzleCells; }

// A collection, one puzzle to a line: the first line is a whole puzzle, or
// two lines are. Its first puzzle is read, even after a damaged line.
std::optional<PuzzleText> ReadCollection(const std::vector<Line>& lines)
{
    const Line* first = nullptr;
    int puzzles = 0;
    int others = 0;
    for (const Line& line : lines) {
        if (IsPuzzleLine(line)) {
            ++puzzles;
            if (!first)
                first = &line;
        } else if (!line.ruleOnly) {
            ++others;
        }
    }
    // A lone whole puzzle below another line is not enough: "12" above 81 cells falls through and
    // is refused as 83 cells. The null test comes first, so front() is never called on an empty
    // list.
    if (!first || (first != &lines.front() && puzzles < 2))
        return std::nullopt;
    return Judged(first->cells, puzzles, others);
}

} // namespace

PuzzleText ReadPuzzleText(std::string_view text)
{
    if (text.size() > kMaxPuzzleTextBytes)
        return Refused(Kind::TooLong);
    // Trimmed does not remove a byte order mark, so left in place it would hide a '#' or a
    // "[Puzzle]" header on the first line and shift its columns.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    const Lines split = SplitLines(text);
    const std::vector<Line>& lines = split.lines;
    if (lines.empty())
        return Refused(Kind::Empty);
    // Must precede the scan for bad characters, which would refuse a whole collection for one
    // damaged line.
    if (std::optional<PuzzleText> collection = ReadCollection(lines))
        return *std::move(collection);

    int definite = 0;
    int mayBeRows = 0;
    for (const Line& line : lines) {
        if (line.bad) {
            PuzzleText read = Refused(Kind::NotACell);
            read.problem = line.badCharacter;
            // ReadLine sees one line at a time, so this flag can only be filled in here.
            read.problem.oneLine = split.textLines == 1;
            return read;
        }
        if (!line.ruleOnly)
            definite += static_cast<int>(line.cells.size());
        else if (line.MayBeRow())
            mayBeRows += static_cast<int>(line.cells.size());
    }
    // Dashes become rows only when they make the count exact: eight rows of digits and one
    // "---------" give 72 + 9 = 81. If the digits and dots already make 81, such lines are rules.
    const bool rowsOfDashes = definite != kPuzzleCells && definite + mayBeRows == kPuzzleCells;
    if (definite == kPuzzleCells || rowsOfDashes) {
        // Lines are joined in text order, which puts a row of dashes back in its own place.
        std::string puzzle;
        for (const Line& line : lines)
            if (!line.ruleOnly || (rowsOfDashes && line.MayBeRow()))
                puzzle += line.cells;
        return Judged(std::move(puzzle), 1, 0);
    }
    // Of the two readings, the one nearer a puzzle says best what is amiss.
    const int withRows = definite + mayBeRows;
    // With 70 sure cells and one row of dashes, 79 is nearer to 81 than 70, so 79 is reported. On
    // a tie the sure count stands.
    const int cells = std::abs(withRows - kPuzzleCells) < std::abs(definite - kPuzzleCells) ? withRows : definite;
    if (cells == 0)
        return Refused(Kind::Empty);
    // Exactly 81 cannot arrive here, since either count reaching it has returned above.
    return Refused(cells < kPuzzleCells ? Kind::TooFewCells : Kind::TooManyCells, cells);
}

std::string PuzzleLine(std::string_view board)
{
    std::string line;
    for (int k = 0; k < kPuzzleCells; ++k) {
        const char c = static_cast<std::size_t>(k) < board.size() ? board[static_cast<std::size_t>(k)] : '0';
        // Open boxes are written as '.', never '-', so ReadLine cannot mistake an empty row for a
        // rule.
        line += c >= '1' && c <= '9' ? c : '.';
    }
    return line;
}

std::string PuzzleGrid(std::string_view board)
{
    const std::string line = PuzzleLine(board);
    std::string grid;
    for (int row = 0; row < kSide; ++row) {
        // Row 2 starts at character 18. The line always has 81 characters, so substr stays in
        // range even for a short board.
        grid += line.substr(static_cast<std::size_t>(row * kSide), kSide);
        grid += '\n';
    }
    return grid;
}

} // namespace numerella
