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
#include "hint_puzzles.h"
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
        for (const char* text : gametest::kHintPuzzles) {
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
