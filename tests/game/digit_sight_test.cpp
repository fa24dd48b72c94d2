// SPDX-License-Identifier: GPL-3.0-or-later
// The digit the player looks at and the pad's counts, without a window: one
// script of the player's moves per row and the state it leaves.
#include "game/session/digit_sight.h"
#include "game/session/session.h"
#include "test_puzzles.h"
#include "worker_test_support.h"

#include <QSignalSpy>
#include <QTest>

using namespace gametest;
using namespace Qt::StringLiterals;
using numerella::DigitSight;
using numerella::GameSession;

namespace {

// A made game of kPuzzle on the board.
void StartGame(GameSession& s)
{
    FixedSource source;
    s.maker().setPuzzleSource(source.bind());
    // The spy is set before NewGame so that no signal is missed. The check takes a signal that has
    // already come or waits for one: wait() alone looks only for a new emission and would time out
    // after an early one. Waiting here also keeps source alive until the game is made.
    QSignalSpy made(&s, &GameSession::gameMade);
    s.NewGame(numerella::kUnknownLevel);
    QVERIFY(made.count() == 1 || made.wait(kWorkTimeoutMs));
}

// Moves separated by ";": focus K, pad D (10 the blank), type K D ("-"
// empties), place K, note K D, undo.
void Play(GameSession& s, DigitSight& sight, const QString& script)
{
    // An empty script has no parts and plays no move. simplified() drops the space after each ";":
    // without it " focus 2" would split into an empty word first and end in QFAIL.
    for (const QString& move : script.split(u';', Qt::SkipEmptyParts)) {
        const QStringList w = move.simplified().split(u' ');
        auto number = [&w](int i) { return w.at(i).toInt(); };
        if (w.at(0) == "focus"_L1)
            sight.setFocusedCell(number(1));
        else if (w.at(0) == "pad"_L1)
            s.ChoosePad(number(1));
        else if (w.at(0) == "type"_L1)
            s.Type(number(1), w.at(2) == "-"_L1 ? QString() : w.at(2));
        else if (w.at(0) == "place"_L1)
            s.Place(number(1));
        else if (w.at(0) == "note"_L1)
            s.ToggleNote(number(1), number(2));
        else if (w.at(0) == "undo"_L1)
            s.Undo();
        else
            QFAIL(qPrintable(u"unknown move "_s + move));
    }
}

// Asks the predicate about cells 1 to 81 in rising order, so the result can be compared with a
// plain list such as "3 16 76". No marked cell gives an empty string.
QString Cells(const std::function<bool(int)>& marked)
{
    QStringList cells;
    for (int k = 1; k <= 81; ++k)
        if (marked(k))
            cells << QString::number(k);
    return cells.join(u' ');
}

// One character per digit, digit d at index d - 1. In "696674676" the fourth character is 6:
// kPuzzle holds three 4s, and 9 - 3 are left. This relies on every count having a single figure.
QString Remaining(const DigitSight& sight)
{
    QString counts;
    for (int d = 1; d <= 9; ++d)
        counts += QString::number(sight.remaining(d));
    return counts;
}

} // namespace

class DigitSightTest : public QObject {
    Q_OBJECT
private slots:
    void shownDigitAndCounts_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("cells"); // holding the digit shown
        QTest::addColumn<QString>("notes"); // showing it among their notes
        QTest::addColumn<QString>("remaining");
        // kPuzzle holds 4 at cells 3, 16, 76, 5 at 5 and 69, 7 at 14, 26, 81;
        // cells 1 and 2 are open (solution 7 and 9).
        const QString start = u"696674676"_s;
        // 0 stands for no digit shown; then no cell may be marked, not even the empty ones.
        QTest::newRow("nothing focused, nothing chosen") << u""_s << 0 << u""_s << u""_s << start;
        QTest::newRow("focus on a given") << u"focus 3"_s << 4 << u"3 16 76"_s << u""_s << start;
        // The later focus replaces the earlier one, so the 4 of cell 3 does not linger.
        QTest::newRow("focus on an empty box") << u"focus 3; focus 2"_s << 0 << u""_s << u""_s << start;
        // The typed 7 joins the three givens, and its count falls from 6 to 5, the seventh
        // character of the string.
        QTest::newRow("focus on a player's digit")
            << u"type 1 7; focus 2; focus 1"_s << 7 << u"1 14 26 81"_s << u""_s << u"696674576"_s;
        QTest::newRow("pad choice") << u"pad 5"_s << 5 << u"5 69"_s << u""_s << start;
        QTest::newRow("pad choice after the focus") << u"focus 3; pad 5"_s << 5 << u"5 69"_s << u""_s << start;
        QTest::newRow("focus after the pad choice") << u"pad 5; focus 3"_s << 4 << u"3 16 76"_s << u""_s << start;
        // The pad's 5 is only covered while cell 3 shows its 4. It comes back once the focus is on
        // a box without a digit.
        QTest::newRow("empty box shows the pad's digit")
            << u"pad 5; focus 3; focus 2"_s << 5 << u"5 69"_s << u""_s << start;
        // The blank clears the pad's choice, which leaves the digit of the focused cell.
        QTest::newRow("the blank shows the box's digit")
            << u"pad 5; focus 3; pad 10"_s << 4 << u"3 16 76"_s << u""_s << start;
        // The latest move wins: the pad was chosen after the focus, but the typing came after the
        // pad.
        QTest::newRow("a digit typed into the focused box beats the pad")
            << u"focus 1; pad 5; type 1 7"_s << 7 << u"1 14 26 81"_s << u""_s << u"696674576"_s;
        QTest::newRow("a digit placed from the pad")
            << u"pad 7; focus 1; place 1"_s << 7 << u"1 14 26 81"_s << u""_s << u"696674576"_s;
        // Emptying the box gives its 7 back to the counts and uncovers the pad's 5. The next row,
        // with no pad choice, falls to 0.
        QTest::newRow("the focused digit deleted, back to the pad's")
            << u"pad 5; focus 1; type 1 7; type 1 -"_s << 5 << u"5 69"_s << u""_s << start;
        QTest::newRow("the focused digit taken back") << u"focus 1; type 1 7; undo"_s << 0 << u""_s << u""_s << start;
        // Cells 1 and 2 are marked for their 4. The 5 beside it and the 6 in cell 4 do not count,
        // and notes leave the remaining counts alone.
        QTest::newRow("notes holding the digit")
            << u"note 1 4; note 2 4; note 2 5; note 4 6; focus 3"_s << 4 << u"3 16 76"_s << u"1 2"_s << start;
        // Cell 1 drops out of the marked notes once a 7 stands there, although 4 was noted in it
        // first.
        QTest::newRow("a note under a digit is not shown")
            << u"note 1 4; note 2 4; type 1 7; focus 3"_s << 4 << u"3 16 76"_s << u"2"_s << u"696674576"_s;
        QTest::newRow("a note written after the choice")
            << u"pad 4; note 2 4"_s << 4 << u"3 16 76"_s << u"2"_s << start;
        // The four 6s missing from kPuzzle: 6 is complete. A wrong 2 counts
        // as placed: the counts do not tell mistakes.
        QTest::newRow("a complete digit") << u"type 22 6; type 34 6; type 38 6; type 78 6; pad 6"_s << 6
                                          << u"8 12 22 34 38 50 63 64 78"_s << u""_s << u"696670676"_s;
        QTest::newRow("a wrong digit counts") << u"type 1 2; pad 2"_s << 2 << u"1"_s << u""_s << u"686674676"_s;
        // Neither typing nor placing changes cell 3, so 9 still has 6 left. The 9 shown comes from
        // the pad, chosen after the focus.
        QTest::newRow("a given takes no digit")
            << u"focus 3; type 3 9; pad 9; place 3"_s << 9 << u"27 51 79"_s << u""_s << start;
    }

    void shownDigitAndCounts()
    {
        QFETCH(QString, script);
        QFETCH(int, shown);
        QFETCH(QString, cells);
        QFETCH(QString, notes);
        QFETCH(QString, remaining);
        GameSession s(1);
        // The sight is built on the session before any game exists, so it has to follow the new
        // game by itself.
        DigitSight sight(s);
        StartGame(s);
        Play(s, sight, script);
        QCOMPARE(sight.shownDigit(), shown);
        QCOMPARE(Cells([&](int k) { return sight.holdsShownDigit(k); }), cells);
        QCOMPARE(Cells([&](int k) { return sight.markedNote(k) != 0; }), notes);
        // A marked note is either 0 or the digit shown, never another digit noted in the same
        // cell.
        for (int k = 1; k <= 81; ++k)
            QVERIFY(sight.markedNote(k) == 0 || sight.markedNote(k) == shown);
        QCOMPARE(Remaining(sight), remaining);
        for (int d = 1; d <= 9; ++d)
            QCOMPARE(sight.complete(d), remaining.at(d - 1) == u'0');
    }

    // Each change is announced once, and only a change.
    void changesAreAnnounced()
    {
        GameSession s(1);
        DigitSight sight(s);
        StartGame(s);
        // The spies come after StartGame, so signals from making the game are not counted.
        QSignalSpy shown(&sight, &DigitSight::shownChanged);
        QSignalSpy counts(&sight, &DigitSight::remainingChanged);
        // Cells 3 and 16 both hold 4. The second focus moves the cell but not the digit, hence one
        // signal.
        Play(s, sight, u"focus 3; focus 16"_s);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.front().front().toInt(), 4);
        Play(s, sight, u"focus 1; type 1 7"_s);
        QCOMPARE(shown.count(), 3); // 0 on the empty box, then 7
        QCOMPARE(counts.count(), 1);
        // A note places no digit, so the counts must stay silent.
        Play(s, sight, u"note 2 4"_s);
        QCOMPARE(counts.count(), 1);
        // Taking the 7 out of cell 1 raises its count from 5 to 6, the second announcement. Cell 1
        // is still focused and now empty, and the pad has no choice, so nothing is shown.
        s.ResetToGivens();
        QCOMPARE(counts.count(), 2);
        QCOMPARE(sight.shownDigit(), 0);
        QCOMPARE(Remaining(sight), u"696674676"_s);
    }
};

QTEST_GUILESS_MAIN(DigitSightTest)
#include "digit_sight_test.moc"
