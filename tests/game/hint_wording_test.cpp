// SPDX-License-Identifier: GPL-3.0-or-later
// The hint as the game words it: in Italian exactly the solver's own text
// for every kind of step, and in English the propagation hint and "no hint"
// worded anew while the other kinds read as they always have.
#include "game/session/hint_wording.h"
#include "game/session/language.h"
#include "solver/model.h"
#include "test_puzzles.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>
#include <QTest>
#include <QTranslator>

#include <memory>
#include <string>

using namespace Qt::StringLiterals;
using numerella::GetHint;
using numerella::HintKind;
using numerella::HintResult;
using numerella::Model;

namespace {

// Puzzles of the benchmark set whose hints, followed to the end, take in
// every kind of step: mostly propagation and hidden singles, and among them
// line-to-block and block-to-line removals, naked pairs and forcing.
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

// Every hint of a puzzle, the player writing the solution's digit into the
// cell each hint names, until the solver has no more to say.
QList<HintResult> HintsThrough(const std::string& puzzle)
{
    Model m;
    m.InitGrid();
    m.ResetModel();
    m.LoadPuzzle(puzzle);
    m.UseGuessing = true;
    if (!m.Solve(true))
        qFatal("a test puzzle without a solution: %s", puzzle.c_str());
    std::string solution;
    for (int k = 1; k <= numerella::kCells; ++k)
        solution += m.CandidateTextOf(k);

    QList<HintResult> hints;
    std::string grid = puzzle;
    for (;;) {
        m.ResetModel();
        m.LoadPuzzle(grid);
        m.HintOffer = false;
        const HintResult hint = GetHint(m);
        hints << hint;
        if (!hint.found)
            return hints;
        grid[hint.target - 1] = solution[hint.target - 1];
    }
}

// A grid with only r5c5 open: its hint is the propagation hint about a 2.
HintResult PropagationHint()
{
    std::string grid = gametest::kSolution;
    grid[40] = '0';
    Model m;
    m.InitGrid();
    m.ResetModel();
    m.LoadPuzzle(grid);
    return GetHint(m);
}

} // namespace

class HintWordingTest : public QObject {
    Q_OBJECT
private slots:
    void italianWordingIsTheSolversText();
    void englishWordsPropagationAndNoHint();
};

void HintWordingTest::italianWordingIsTheSolversText()
{
    QSet<HintKind> kinds;
    int compared = 0;
    for (const char* puzzle : kPuzzles) {
        for (const HintResult& hint : HintsThrough(puzzle)) {
            QCOMPARE(numerella::HintWording(hint).toStdString(), hint.text);
            ++compared;
            if (!hint.found)
                continue;
            kinds << hint.kind;
            // The fields name the cell the hint is about, and the digits
            // the text ends with.
            QCOMPARE((hint.row - 1) * numerella::kSide + hint.column, hint.target);
            QVERIFY(!hint.digits.empty());
            QVERIFY(hint.text.ends_with(" " + hint.digits)
                    || hint.text.ends_with(" " + hint.digits + "\r\nScrivo il numero?"));
            if (hint.kind == HintKind::kPropagation)
                QCOMPARE(hint.digits, std::to_string(hint.value));
            if (hint.kind == HintKind::kPropagation || hint.kind == HintKind::kHiddenSingle
                || hint.kind == HintKind::kNakedPair || hint.kind == HintKind::kForcingByTrial)
                QCOMPARE(hint.digits.size(), 1u);
        }
    }
    qInfo("%d hints compared", compared);
    const QSet<HintKind> every = {HintKind::kPropagation, HintKind::kHiddenSingle, HintKind::kLineToBlock,
                                  HintKind::kBlockToLine, HintKind::kNakedPair,    HintKind::kForcingByTrial};
    QCOMPARE(kinds, every);
}

void HintWordingTest::englishWordsPropagationAndNoHint()
{
    const std::unique_ptr<QTranslator> english(
        numerella::InstallTranslation(*QCoreApplication::instance(), QLocale(u"en_GB"_s)));
    QVERIFY(english);

    const HintResult propagation = PropagationHint();
    QCOMPARE(propagation.kind, HintKind::kPropagation);
    QCOMPARE(numerella::HintWording(propagation), u"The number for row 5, column 5 is 2\r\nShall I write it in?"_s);
    QCOMPARE(numerella::HintWording(HintResult{}), u"No hint available!"_s);

    // The other kinds read in English as the Italian game has always shown
    // them.
    for (const char* puzzle : {kPuzzles[0], kPuzzles[2], kPuzzles[25]})
        for (const HintResult& hint : HintsThrough(puzzle))
            if (hint.found && hint.kind != HintKind::kPropagation)
                QCOMPARE(numerella::HintWording(hint).toStdString(), hint.text);
}

QTEST_GUILESS_MAIN(HintWordingTest)
#include "hint_wording_test.moc"
