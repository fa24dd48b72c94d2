// SPDX-License-Identifier: GPL-3.0-or-later
// What the grid tints for a hint, checked against the board by the rules of
// Sudoku worked out here: every box tinted as a cause really holds, or
// leaves room for, the digit the words give it, and every box tinted as
// losing candidates really had them to lose. Hints are asked of the game in
// play, in their two steps; then every hint of thirty puzzles followed to
// the end meets the rules that hold whatever earlier steps took away.
#include "game/session/hint_tints.h"
#include "game/session/hint_wording.h"
#include "game/session/session.h"
#include "puzzles/solution_count.h"
#include "worker_test_support.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <bit>
#include <set>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using numerella::Advice;
using numerella::HintKind;
using numerella::HintTints;
using numerella::HintUnit;
using numerella::HintUnitKind;

namespace {

// The grid's rules, without the engine's help.
int Row(int k) { return (k - 1) / 9; }
int Col(int k) { return (k - 1) % 9; }
int Block(int k) { return Row(k) / 3 * 3 + Col(k) / 3; }
bool Sees(int a, int b) { return a != b && (Row(a) == Row(b) || Col(a) == Col(b) || Block(a) == Block(b)); }

bool InUnit(HintUnit unit, int k)
{
    switch (unit.kind) {
    case HintUnitKind::kRow:
        return Row(k) + 1 == unit.number;
    case HintUnitKind::kColumn:
        return Col(k) + 1 == unit.number;
    case HintUnitKind::kBlock:
        return Block(k) + 1 == unit.number;
    case HintUnitKind::kNone:
        break;
    }
    return false;
}

std::vector<int> CellsOf(HintUnit unit)
{
    std::vector<int> cells;
    for (int k = 1; k <= 81; ++k)
        if (InUnit(unit, k))
            cells.push_back(k);
    return cells;
}

// The units of a cell, as HintUnits.
std::vector<HintUnit> UnitsOf(int k)
{
    return {
        {HintUnitKind::kRow, Row(k) + 1}, {HintUnitKind::kColumn, Col(k) + 1}, {HintUnitKind::kBlock, Block(k) + 1}};
}

unsigned Bit(int digit) { return 1u << digit; }

struct Board {
    std::string cells; // '0' for an open box

    int DigitAt(int k) const { return cells[static_cast<std::size_t>(k - 1)] - '0'; }
    bool Open(int k) const { return DigitAt(k) == 0; }
    // The digits no box that sees k holds; 0 for a filled box.
    unsigned Candidates(int k) const
    {
        if (!Open(k))
            return 0;
        unsigned seen = 0;
        for (int other = 1; other <= 81; ++other)
            if (Sees(k, other))
                seen |= Bit(DigitAt(other));
        return 0x3FEu & ~seen;
    }
};

// Naked singles from `board` with `value` written in `cell`, to a fixed
// point; whether a box runs out of digits or a unit loses its last place
// for one, and every box the propagation wrote, emptied or found in such a
// unit.
struct Propagated {
    Board board;
    bool contradiction = false;
    std::set<int> touched;
};

Propagated Propagate(Board board, int cell, int value)
{
    Propagated out;
    board.cells[static_cast<std::size_t>(cell - 1)] = static_cast<char>('0' + value);
    out.touched.insert(cell);
    for (bool changed = true; changed;) {
        changed = false;
        for (int k = 1; k <= 81; ++k) {
            if (!board.Open(k))
                continue;
            const unsigned left = board.Candidates(k);
            if (left == 0) {
                out.contradiction = true;
                out.touched.insert(k);
            } else if (std::has_single_bit(left)) {
                board.cells[static_cast<std::size_t>(k - 1)] = static_cast<char>('0' + std::countr_zero(left));
                out.touched.insert(k);
                changed = true;
            }
        }
    }
    for (int k = 1; k <= 81; ++k)
        for (const HintUnit& unit : UnitsOf(k))
            for (int digit = 1; digit <= 9; ++digit) {
                const std::vector<int> cells = CellsOf(unit);
                const bool placed = std::any_of(cells.begin(), cells.end(), [&](int c) {
                    return board.DigitAt(c) == digit || (board.Candidates(c) & Bit(digit)) != 0;
                });
                if (!placed) {
                    out.contradiction = true;
                    out.touched.insert(cells.begin(), cells.end());
                }
            }
    out.board = board;
    return out;
}

unsigned DigitsOf(const std::string& digits)
{
    unsigned set = 0;
    for (const char c : digits)
        set |= Bit(c - '0');
    return set;
}

QString CellWords(int k) { return u"riga %1 colonna %2"_s.arg(Row(k) + 1).arg(Col(k) + 1); }

// The rules every tint meets. `strict` adds those that hold when no earlier
// step took candidates away that the board does not show.
void ExpectTintsHold(const Advice& advice, const HintTints& tints, bool strict)
{
    const Board board{advice.board};
    const numerella::HintResult& hint = advice.hint;
    const numerella::HintExplanation& why = hint.explanation;
    const QString words = numerella::HintWording(advice);
    const int target = tints.target;
    QCOMPARE(target, hint.target);
    QVERIFY(board.Open(target));
    for (const std::vector<int>* cells : {&tints.causes, &tints.removals})
        QVERIFY(std::find(cells->begin(), cells->end(), target) == cells->end());

    switch (hint.kind) {
    case HintKind::kPropagation: {
        // Each cause holds its own digit, not the answer, and sees the box.
        unsigned held = 0;
        for (int c : tints.causes) {
            QVERIFY(!board.Open(c));
            QVERIFY(Sees(c, target));
            QVERIFY((held & Bit(board.DigitAt(c))) == 0);
            QVERIFY(board.DigitAt(c) != hint.value);
            QVERIFY(words.contains(QString::number(board.DigitAt(c))));
            held |= Bit(board.DigitAt(c));
        }
        QVERIFY(tints.removals.empty());
        if (strict) {
            QCOMPARE(held | Bit(hint.value), 0x3FEu);
            QCOMPARE(board.Candidates(target), Bit(hint.value));
        }
        break;
    }
    case HintKind::kHiddenSingle: {
        // The causes hold the digit, and every other open box of some unit
        // of the target sees one of them.
        const int digit = hint.digits.front() - '0';
        QVERIFY(board.Candidates(target) & Bit(digit));
        for (int c : tints.causes) {
            QCOMPARE(board.DigitAt(c), digit);
            QVERIFY2(words.contains(CellWords(c)), qPrintable(words));
        }
        QVERIFY(tints.removals.empty());
        if (strict) {
            const std::vector<HintUnit> units = UnitsOf(target);
            QVERIFY(std::any_of(units.begin(), units.end(), [&](const HintUnit& unit) {
                const std::vector<int> cells = CellsOf(unit);
                return std::all_of(cells.begin(), cells.end(), [&](int k) {
                    return k == target || !board.Open(k)
                           || std::any_of(tints.causes.begin(), tints.causes.end(), [k](int c) { return Sees(c, k); });
                });
            }));
        }
        break;
    }
    case HintKind::kLineToBlock:
    case HintKind::kBlockToLine: {
        // The causes leave room for the digit and lie where the unit and
        // the unit it is locked to meet; the boxes that lose it lie in the
        // rest of the latter and had room for it.
        const unsigned digit = Bit(why.digit);
        QVERIFY(!tints.causes.empty());
        for (int c : tints.causes) {
            QVERIFY(board.Candidates(c) & digit);
            QVERIFY(InUnit(why.unit, c) && InUnit(why.lockedTo, c));
        }
        for (int k : tints.removals) {
            QVERIFY(board.Candidates(k) & digit);
            QVERIFY(InUnit(why.lockedTo, k) && !InUnit(why.unit, k));
        }
        QVERIFY(board.Candidates(target) & digit);
        QVERIFY(InUnit(why.lockedTo, target) && !InUnit(why.unit, target));
        if (strict) {
            // No other box of the unit has room for the digit.
            for (int k : CellsOf(why.unit))
                if (board.Candidates(k) & digit)
                    QVERIFY(std::find(tints.causes.begin(), tints.causes.end(), k) != tints.causes.end());
            QCOMPARE(board.Candidates(target) & ~digit, DigitsOf(why.remaining));
        }
        break;
    }
    case HintKind::kNakedPair: {
        // Two boxes of one unit with room for the same two digits only; the
        // boxes that lose candidates are of the unit and had some of them.
        QCOMPARE(tints.causes.size(), 2u);
        const std::vector<HintUnit> shared = UnitsOf(tints.causes[0]);
        const auto unit =
            std::find_if(shared.begin(), shared.end(), [&](const HintUnit& u) { return InUnit(u, tints.causes[1]); });
        QVERIFY(unit != shared.end());
        const unsigned pair = DigitsOf(why.causes.front().digits);
        QCOMPARE(std::popcount(pair), 2);
        for (int c : tints.causes) {
            QVERIFY((board.Candidates(c) & pair) == pair);
            if (strict)
                QCOMPARE(board.Candidates(c), pair);
            QVERIFY(words.contains(CellWords(c)));
        }
        for (int k : tints.removals) {
            QVERIFY(InUnit(*unit, k));
            QVERIFY(board.Candidates(k) & pair);
        }
        QVERIFY(InUnit(*unit, target) && (board.Candidates(target) & pair));
        if (strict)
            QCOMPARE(board.Candidates(target) & ~pair, DigitsOf(why.remaining));
        break;
    }
    case HintKind::kForcingByTrial: {
        // The tried box; each box tinted as failing is reached by a value
        // of the tried box that runs into a contradiction.
        QCOMPARE(tints.causes.size(), 1u);
        const int tried = tints.causes.front();
        const unsigned values = board.Candidates(tried);
        QVERIFY(std::popcount(values) >= 2);
        QVERIFY(words.contains(CellWords(tried)));
        std::vector<Propagated> trials;
        for (int v = 1; v <= 9; ++v)
            if (values & Bit(v))
                trials.push_back(Propagate(board, tried, v));
        if (strict) {
            for (int k : tints.removals)
                QVERIFY2(std::any_of(trials.begin(), trials.end(),
                                     [k](const Propagated& p) { return p.contradiction && p.touched.count(k) > 0; }),
                         qPrintable(u"box %1"_s.arg(k)));
            // Every value either fails or gives the target the digit.
            for (const Propagated& p : trials)
                QVERIFY(p.contradiction || p.board.DigitAt(target) == hint.digits.front() - '0');
            QVERIFY(!tints.removals.empty());
        }
        break;
    }
    case HintKind::kNone:
        QFAIL("no hint");
    }
}

// The game in play on a board of givens only.
void StartGame(numerella::GameSession& s, const QString& board)
{
    const numerella::SolutionCount count = numerella::CountSolutions(board.toStdString());
    QCOMPARE(count.count, 1);
    gametest::FixedSource source;
    source.puzzle = board;
    source.solution = QString::fromStdString(count.solution);
    s.maker().setPuzzleSource(source.bind());
    QSignalSpy made(&s, &numerella::GameSession::gameMade);
    s.NewGame(numerella::kUnknownLevel);
    QVERIFY(made.count() == 1 || made.wait(gametest::kWorkTimeoutMs));
}

const char* const kPuzzles[] = {
    ".....31..2..86...96...94..3....56.2.............928........5.3858..1..46..3...91.",
    ".......3.....18.25......8...2.5...6...3..27..17..46.8.8.....3..7......4..3.6.4..1",
    ".......56....2.....29..584..5...36..........7..2..83.5....4...94.3.8....7...5..6.",
    "...84........19.8..29....1...5...6..4.362.5..2..48.1...........13....4...64.3....",
    "1...973....54.379....5.2..1.......4.6.....2..392...5.72.1...9...5.....6...9..4...",
    "...3..48............4..16..4...3.8..1.8..6.9.9.7..2.3..6...3...7..8..91...1.....8",
    "2.37.4.....4.......6...91.....9.67..8......49....8.2..7..........2.3...1.1.....76",
    "..1.76.35......2...7.92...4.....4...2.9..3..............4.9.31.1...35.6...3.....2",
    "...635..2......9...7.21.....2.47.31...7....9..13..2....35..........41...46......5",
    "....16.7..5...76.4......5826.1..5.49..4.69..8..24.....8..9.......6..2.5..........",
    ".5..7.48.........62..4...1.4.97..8....86.927...5.2...97.49.........5.69..........",
    "........5.49....6.5..192.8...........145.....2...76....95..71.4.........87..61...",
    "..8.6....91.......2.4.........2.6.8.74...5.1....9....4.25..9...8.6...9.....5.7.2.",
    "1...8..2.63.4.1.5.9....6.48..5...69.......2...695.4.8....6.......4.............19",
    "..5.26...8....74.5....3.9..3..........7....5...4..8.....6.7.2.8.5.4.3.7..7...9.4.",
    "..3594.2....3....9......8...65.42.9....1.....19.....42....3.218..9...46.....1..53",
    "8..2...9.649.5...3..1....5.9..1.3.85..86.............4..43......3.4....15........",
    ".7...4..95..6........985...9.5....81...4..7............6..3..7.15.......8.4..1.6.",
    ".9.7.5.4...6......43...29..3..4.76..5...8.7...4.259..8.6.............3.77.49.....",
    ".3157....4...69..7..5..4............3...2.7.692.....4.........215673........9....",
    "..1......62.5.1...8.......7.67....91......54.4...9......9.26.5..1....42...6......",
    "...4....54.....29..23.....8..7.......8.9..46..9.6....724..3..7...9....8..7....6.3",
    "...5...2..48.2.1...3......8...1.9.......3.9.4.5.2...3...69...53...46..9......82..",
    "9.8.412....756.........8........9......8.61..47.....9..16.......9......4.4.9.28.7",
    "21..4.......3......7.5.....3.421........735.8.95........1..4.82.4....9...3...8..5",
    "...8.91........2......23..8.3.29...7...3.6512...7.1...5.9.......17....6.8.29..7..",
    "......3........179..9..8..2......43..1......53.85..29...5..2.8.4.781.......9.7..4",
    "..2......7...482....9...74..715......9.47......5.129......6.51..67...8..1.8.9..2.",
    ".71..4.62...........2..5.81.1.8.9....5..67.1...........6....1....9..14.8..7.42.5.",
    "4..89........1.7....8.6...2.2...19.63..48.........9....7....4..23......8........1",
};

} // namespace

class HintCauseTest : public QObject {
    Q_OBJECT
private slots:
    void causesOfEachKind_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("kind");
        // The boxes tinted as causes and as losing candidates.
        QTest::addColumn<QList<int>>("causes");
        QTest::addColumn<QList<int>>("removals");
        // The board shows every candidate the step rests on: no earlier
        // step (a pair that left more than one candidate) took any away.
        QTest::addColumn<bool>("shown");
        auto row = [](const char* name, const char* board, HintKind kind, QList<int> causes, QList<int> removals,
                      bool shown = true) {
            QTest::newRow(name) << QString::fromLatin1(board) << static_cast<int>(kind) << causes << removals << shown;
        };
        row("naked single", "025900000400018000700006400006000907007080002180000605509000000000000100000004000",
            HintKind::kPropagation, {2, 3, 10, 14, 15, 19, 30, 57}, {});
        row("hidden single", "025900000403018000700006400356000987947685312182000645509000000000000100000004000",
            HintKind::kHiddenSingle, {10, 25, 78}, {});
        row("line to block", "200719465415386279769002831190275306602930517007160900000601700071023600026897100",
            HintKind::kLineToBlock, {80, 81}, {62, 63, 71});
        row("line to block, the target alone loses",
            "106050097489127635057069081615084073040705160070610540060001024091040756004006010", HintKind::kLineToBlock,
            {61, 79}, {});
        row("block to line", "004000651600000000001000408712958364845300729000427185020500000000002000403100000",
            HintKind::kBlockToLine, {16, 18}, {});
        row("block to line, two boxes lose",
            "000000132000020586012000479068709251200068047000502068000200694026800715000076823", HintKind::kBlockToLine,
            {32, 50}, {5});
        row("naked pair", "020000936609300042300000078003600095290070680000000010900000457004050321030400869",
            HintKind::kNakedPair, {21, 25}, {22, 23, 24});
        row("trial", "182967453359010876746538192073100008061870034408003017835001709014700385007385041",
            HintKind::kForcingByTrial, {13}, {28});
        row("trial of four values", "700064590900510007050789400205090786600070354070056219500627043007945000462138975",
            HintKind::kForcingByTrial, {2}, {3, 11, 19}, false);
    }

    // Asked once, the hint names its box and unit; asked again about the
    // same board, it tints its causes and what loses candidates.
    void causesOfEachKind()
    {
        QFETCH(QString, board);
        QFETCH(int, kind);
        QFETCH(QList<int>, causes);
        QFETCH(QList<int>, removals);
        QFETCH(bool, shown);
        numerella::GameSession s(1);
        StartGame(s, board);

        const HintTints first = numerella::HintTintsOf(s.Hint());
        QVERIFY(s.advice().vague);
        QCOMPARE(static_cast<int>(s.advice().hint.kind), kind);
        QVERIFY(first.causes.empty() && first.removals.empty());
        QCOMPARE(first.pattern, s.advice().hint.pattern);

        const HintTints full = numerella::HintTintsOf(s.Hint());
        QVERIFY(!s.advice().vague);
        QCOMPARE(full.target, first.target);
        QCOMPARE(QList<int>(full.causes.begin(), full.causes.end()), causes);
        QCOMPARE(QList<int>(full.removals.begin(), full.removals.end()), removals);
        ExpectTintsHold(s.advice(), full, shown);
    }

    // The mistake and the box to reveal tint their box alone.
    void mistakeAndRevealTintTheirBox()
    {
        numerella::GameSession s(1);
        StartGame(s, u"025940001403018000700006400356421987947685312182000645509000004004000100000004000"_s);
        HintTints tints = numerella::HintTintsOf(s.Hint());
        QCOMPARE(s.advice().kind, Advice::Kind::Reveal);
        QCOMPARE(tints.target, s.advice().cell);
        QVERIFY(tints.pattern.empty() && tints.causes.empty() && tints.removals.empty());

        QVERIFY(s.Type(s.advice().cell, u"9"_s)); // the solution has 8
        tints = numerella::HintTintsOf(s.Hint());
        QCOMPARE(s.advice().kind, Advice::Kind::Mistake);
        QCOMPARE(tints.target, 1);
        QVERIFY(tints.pattern.empty() && tints.causes.empty() && tints.removals.empty());
    }

    void everyHintOfThePuzzlesHolds()
    {
        int checked = 0;
        for (const char* text : kPuzzles) {
            std::string grid(text);
            std::replace(grid.begin(), grid.end(), '.', '0');
            const std::string solution = numerella::CountSolutions(grid).solution;
            QCOMPARE(solution.size(), 81u);
            numerella::Model m;
            m.InitGrid();
            for (;;) {
                const Advice advice = numerella::Advise(m, grid, grid, solution);
                if (advice.kind != Advice::Kind::Hint)
                    break;
                ExpectTintsHold(advice, numerella::HintTintsOf(advice), false);
                if (QTest::currentTestFailed())
                    qFatal("on the board %s", grid.c_str());
                grid[static_cast<std::size_t>(advice.hint.target - 1)] = solution[advice.hint.target - 1];
                ++checked;
            }
        }
        QVERIFY(checked > 1000);
    }
};

QTEST_GUILESS_MAIN(HintCauseTest)
#include "hint_cause_test.moc"
