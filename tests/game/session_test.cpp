// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the game in play, without a window: new boards and their
// givens, the validation and colouring of every text, checking, reset, the
// solution, the hint's offer, and undo and redo; then the aids to solving:
// notes, conflict marks, the clock and its records, and what the saved game
// keeps of them.
#include "aid_test_support.h"
#include "game/session/check_wording.h"
#include "game/session/session.h"
#include "game/storage/saved_notes.h"
#include "grid_text.h"
#include "solver/full_grid.h"
#include "test_puzzles.h"
#include "worker_test_support.h"

#include <QMap>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

Q_DECLARE_METATYPE(numerella::EntryColour)
Q_DECLARE_METATYPE(numerella::Message)

using namespace gametest;
using namespace Qt::StringLiterals;
using numerella::EntryColour;
using numerella::GameSession;
using numerella::Message;
using numerella::Phase;

namespace {

const QString kGivenPuzzle = QString::fromLatin1(kPuzzle);
const QString kFullSolution = QString::fromLatin1(kSolution);

// Cells r1c6, r1c9, r2c6 and r2c9 of the solution hold 1 2 / 2 1: swapped,
// they give a second complete grid.
QString SwappedRectangle()
{
    QString grid = kFullSolution;
    std::swap(grid[5], grid[8]);
    std::swap(grid[14], grid[17]);
    return grid;
}

// Every digit 1 turned into 2 and back: the same puzzle with another
// solution.
QString SwapOnesAndTwos(QString grid)
{
    for (QChar& c : grid)
        c = c == QLatin1Char('1') ? QLatin1Char('2') : c == QLatin1Char('2') ? QLatin1Char('1') : c;
    return grid;
}

// A made game on the board, its givens locked, as "Crea!" leaves it.
void StartGame(GameSession& s, const QString& puzzle = kGivenPuzzle, const QString& solution = kFullSolution,
               int level = numerella::kUnknownLevel)
{
    FixedSource source;
    source.puzzle = puzzle;
    source.solution = solution;
    s.maker().setPuzzleSource(source.bind());
    QSignalSpy made(&s, &GameSession::gameMade);
    s.NewGame(level);
    QVERIFY(made.count() == 1 || made.wait(kWorkTimeoutMs));
}

// "Usa schema" and the worker's verdict: whether the typed puzzle became the
// game.
bool UseTypedPuzzle(GameSession& s)
{
    QSignalSpy checked(&s, &GameSession::ownPuzzleChecked);
    s.UseOwnPuzzle();
    return checked.wait(kWorkTimeoutMs) && checked.front().front().toBool();
}

// Types every given of the puzzle into the empty board of an own puzzle.
void TypeGivens(GameSession& s, const QString& puzzle)
{
    for (int k = 1; k <= 81; ++k)
        if (puzzle.at(k - 1) != QLatin1Char('0'))
            QVERIFY(s.Type(k, QString(puzzle.at(k - 1))));
}

// Runs a script of the player's moves, separated by ";":
//   note K D    Shift+digit: toggle note D of cell K
//   type K D    type digit D into cell K ("type K -" empties it)
//   pad D       choose D on the pad (10 for the blank)
//   place K     click cell K with the pad's choice
//   mode on|off note mode
//   clean on|off, marks on|off
//   candidates, reset, undo, redo, pause, resume, hint
void Play(GameSession& s, const QString& script)
{
    for (const QString& move : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList w = move.simplified().split(QLatin1Char(' '));
        const QString& verb = w.at(0);
        auto number = [&w](int i) { return w.at(i).toInt(); };
        if (verb == QLatin1String("note"))
            s.ToggleNote(number(1), number(2));
        else if (verb == QLatin1String("type"))
            s.Type(number(1), w.at(2) == QLatin1String("-") ? QString() : w.at(2));
        else if (verb == QLatin1String("pad"))
            s.ChoosePad(number(1));
        else if (verb == QLatin1String("place"))
            s.Place(number(1));
        else if (verb == QLatin1String("mode"))
            s.setNoteMode(w.at(1) == QLatin1String("on"));
        else if (verb == QLatin1String("clean"))
            s.setAutoClean(w.at(1) == QLatin1String("on"));
        else if (verb == QLatin1String("marks"))
            s.setConflictMarks(w.at(1) == QLatin1String("on"));
        else if (verb == QLatin1String("candidates"))
            s.FillCandidates();
        else if (verb == QLatin1String("reset"))
            s.ResetToGivens();
        else if (verb == QLatin1String("undo"))
            s.Undo();
        else if (verb == QLatin1String("redo"))
            s.Redo();
        else if (verb == QLatin1String("hint"))
            s.Hint();
        else if (verb == QLatin1String("pause") || verb == QLatin1String("resume"))
            s.setPaused(verb == QLatin1String("pause"));
        else
            QFAIL(qPrintable(QStringLiteral("unknown move ") + move));
    }
}

// The cells asked for as "K=text/shown notes/kept notes", "." for an empty
// text and "-" for no notes.
QString CellStates(const GameSession& s, std::initializer_list<int> cells)
{
    QStringList states;
    for (int k : cells)
        states << QStringLiteral("%1=%2/%3/%4")
                      .arg(k)
                      .arg(s.text(k).isEmpty() ? QStringLiteral(".") : s.text(k))
                      .arg(DigitsOf(s.shownNotes(k)), DigitsOf(s.notes(k)));
    return states.join(QLatin1Char(' '));
}

QString ConflictCells(const GameSession& s)
{
    QStringList cells;
    for (int k = 1; k <= 81; ++k)
        if (s.inConflict(k))
            cells << QString::number(k);
    return cells.join(QLatin1Char(' '));
}

// "1" for an open cell, "0" for a given.
QString OpenMask(const GameSession& s)
{
    QString mask;
    for (int k = 1; k <= 81; ++k)
        mask += s.isOpen(k) ? QLatin1Char('1') : QLatin1Char('0');
    return mask;
}

} // namespace

class SessionTest : public QObject {
    Q_OBJECT

private slots:
    void newBoards_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("puzzle");   // GamePuzzle
        QTest::addColumn<QString>("solution"); // GameSolution
        QTest::addColumn<bool>("solved");
        QTest::addColumn<int>("steps"); // left in the history
        const QString spaces100(100, QLatin1Char(' '));
        const QString entries = WithCell(WithCell(kGivenPuzzle, 1, QLatin1Char('7')), 2, QLatin1Char('5'));
        QTest::newRow("made game") << u"made"_s << kGivenPuzzle << OpenMask(kGivenPuzzle)
                                   << kGivenPuzzle + QString(90, QLatin1Char(' ')) << kFullSolution.leftJustified(100)
                                   << true << 0;
        // Beyond one level of guessing: the grid it was made from stands in.
        const QString empty(81, QLatin1Char('0'));
        const QString seedGrid =
            QStringLiteral("752489361649317258381625749913748625264951837875236194538192476496873512127564983");
        QTest::newRow("made game the solver cannot finish")
            << u"made from an empty grid"_s << empty << QString(81, QLatin1Char('1'))
            << empty + QString(90, QLatin1Char(' ')) << seedGrid.leftJustified(100) << false << 0;
        QTest::newRow("loaded game") << u"loaded"_s << entries << OpenMask(kGivenPuzzle)
                                     << kGivenPuzzle.leftJustified(100) << kFullSolution.leftJustified(100) << true
                                     << 0;
        QTest::newRow("own puzzle") << u"own"_s << empty << QString(81, QLatin1Char('1')) << QString()
                                    << kFullSolution.leftJustified(100) << true << 0;
        QTest::newRow("own puzzle accepted")
            << u"own accepted"_s << kGivenPuzzle << OpenMask(kGivenPuzzle)
            << kGivenPuzzle + QString(90, QLatin1Char(' ')) << kFullSolution.leftJustified(100) << true << 0;
        // Two 5s in row 1: it stays on the board, open, to be corrected.
        const QString clash = WithCell(WithCell(empty, 1, QLatin1Char('5')), 9, QLatin1Char('5'));
        QTest::newRow("own puzzle refused") << u"own refused"_s << clash << QString(81, QLatin1Char('1'))
                                            << clash + QString(90, QLatin1Char(' ')) << spaces100 << false << 2;
    }

    void newBoards()
    {
        QFETCH(QString, how);
        QFETCH(QString, board);
        QFETCH(QString, open);
        QFETCH(QString, puzzle);
        QFETCH(QString, solution);
        QFETCH(bool, solved);
        QFETCH(int, steps);
        // A game in play with an entry, a hint and a question pending: none
        // of it may reach the next board.
        GameSession s(1);
        StartGame(s, SwapOnesAndTwos(kGivenPuzzle), SwapOnesAndTwos(kFullSolution));
        QVERIFY(s.Type(1, QStringLiteral("3")));
        s.Hint();
        s.Ask(Message::AskShowSolution);

        if (how.startsWith(QLatin1String("made"))) {
            const QString made = how == QLatin1String("made") ? kGivenPuzzle : board;
            const QString from = how == QLatin1String("made") ? kFullSolution : solution.left(81);
            StartGame(s, made, from);
            QCOMPARE(s.phase(), Phase::Playing);
        } else if (how == QLatin1String("loaded")) {
            s.StartLoadedGame(
                {kGivenPuzzle.leftJustified(100), kFullSolution.leftJustified(100), board.leftJustified(100)});
            QCOMPARE(s.phase(), Phase::Playing);
        } else {
            // Own puzzles follow a game of kPuzzle, whose solution stays until one is accepted.
            StartGame(s);
            s.Ask(Message::AskReset);
            s.BeginOwnPuzzle();
            QCOMPARE(s.phase(), Phase::OwnPuzzleEntry);
            if (how != QLatin1String("own")) {
                TypeGivens(s, board);
                QCOMPARE(UseTypedPuzzle(s), how == QLatin1String("own accepted"));
            }
        }

        QCOMPARE(s.BoardText(), board);
        QCOMPARE(OpenMask(s), open);
        QCOMPARE(s.gamePuzzle(), puzzle);
        QCOMPARE(s.gameSolution(), solution);
        QCOMPARE(s.solved(), solved);
        QCOMPARE(s.messageKind(), Message::None);
        QVERIFY(!s.advice().hint.found);
        QCOMPARE(s.history().count(), steps);
    }

    void everyTextIsValidated_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::newRow("digit") << u"7"_s << u"7"_s;
        QTest::newRow("nine") << u"9"_s << u"9"_s;
        QTest::newRow("zero") << u"0"_s << u""_s;
        QTest::newRow("letter") << u"a"_s << u""_s;
        QTest::newRow("space") << u" "_s << u""_s;
        QTest::newRow("punctuation") << u"."_s << u""_s;
        QTest::newRow("empty") << u""_s << u""_s;
        QTest::newRow("one character only") << u"75"_s << u"7"_s;
    }

    void everyTextIsValidated()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        GameSession s(1);
        StartGame(s);
        const int open = OpenCell(kGivenPuzzle);
        const int given = 3;
        QSignalSpy written(&s, &GameSession::cellWritten);

        QVERIFY(s.Type(open, text));
        QCOMPARE(s.text(open), kept);
        QCOMPARE(written.count(), 1);
        QCOMPARE(written.front().front().toInt(), open);
        QCOMPARE(s.history().count(), kept.isEmpty() ? 0 : 1);

        // A given takes nothing, and the pad does not reach it either.
        QVERIFY(!s.Type(given, text));
        s.ChoosePad(5);
        QVERIFY(!s.Place(given));
        QCOMPARE(s.text(given), QStringLiteral("4"));

        // A command writing the text a cell already holds writes it again:
        // a whole-board change, announced once, as a write.
        written.clear();
        QSignalSpy board(&s, &GameSession::boardChanged);
        s.ResetToGivens();
        QCOMPARE(written.count(), 0);
        QCOMPARE(board.count(), 1);
        QVERIFY(board.front().front().toBool());
    }

    void colourKinds_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("colouring");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<EntryColour>("colour");
        const auto plain = EntryColour::Plain, agrees = EntryColour::Agrees, differs = EntryColour::Differs;
        QTest::newRow("off, right entry") << u"game"_s << u"off"_s << u"right"_s << plain;
        QTest::newRow("off, wrong entry") << u"game"_s << u"off"_s << u"wrong"_s << plain;
        QTest::newRow("on, right entry") << u"game"_s << u"on first"_s << u"right"_s << agrees;
        QTest::newRow("on, wrong entry") << u"game"_s << u"on first"_s << u"wrong"_s << differs;
        QTest::newRow("on, given") << u"game"_s << u"on first"_s << u"given"_s << agrees;
        QTest::newRow("on, empty cell") << u"game"_s << u"on first"_s << u"empty"_s << differs;
        QTest::newRow("turned on, wrong entry") << u"game"_s << u"on later"_s << u"wrong"_s << differs;
        QTest::newRow("turned on, empty cell") << u"game"_s << u"on later"_s << u"empty"_s << differs;
        QTest::newRow("turned off, right entry") << u"game"_s << u"on, then off"_s << u"right"_s << plain;
        QTest::newRow("turned off, wrong entry") << u"game"_s << u"on, then off"_s << u"wrong"_s << plain;
        // The own puzzle has no solution yet; the last game's does not count.
        QTest::newRow("own puzzle, on, last game's digit") << u"own"_s << u"on first"_s << u"right"_s << plain;
        QTest::newRow("own puzzle, on, other digit") << u"own"_s << u"on first"_s << u"wrong"_s << plain;
        QTest::newRow("own puzzle, turned on") << u"own"_s << u"on later"_s << u"wrong"_s << plain;
        QTest::newRow("own puzzle accepted, right entry") << u"own accepted"_s << u"on first"_s << u"right"_s << agrees;
        QTest::newRow("own puzzle accepted, wrong entry")
            << u"own accepted"_s << u"on first"_s << u"wrong"_s << differs;
    }

    void colourKinds()
    {
        QFETCH(QString, board);
        QFETCH(QString, colouring);
        QFETCH(QString, cell);
        QFETCH(EntryColour, colour);
        GameSession s(1);
        StartGame(s);
        if (colouring != QLatin1String("off") && colouring != QLatin1String("on later"))
            s.setColouring(true);
        // The own puzzle is the game's with 1 and 2 swapped, so its solution
        // is too, and the game's right digits are wrong for it.
        const QString puzzle = board == QLatin1String("game") ? kGivenPuzzle : SwapOnesAndTwos(kGivenPuzzle);
        const QString solution = board == QLatin1String("game") ? kFullSolution : SwapOnesAndTwos(kFullSolution);
        if (board != QLatin1String("game")) {
            s.BeginOwnPuzzle();
            TypeGivens(s, puzzle);
            if (board == QLatin1String("own accepted"))
                QVERIFY(UseTypedPuzzle(s));
        }
        // An open cell whose solution is a 1: right for the game's solution
        // and wrong for the own puzzle's, and the other way round for 2.
        int right = 0, wrong = 0;
        for (int k = 1; k <= 81; ++k) {
            if (puzzle.at(k - 1) != QLatin1Char('0'))
                continue;
            if (!right && kFullSolution.at(k - 1) == QLatin1Char('1'))
                right = k;
            if (!wrong && kFullSolution.at(k - 1) == QLatin1Char('2'))
                wrong = k;
        }
        QVERIFY(right && wrong);
        // The own puzzle's right digit while it is typed is the last game's.
        const QChar rightDigit = (board == QLatin1String("own") ? kFullSolution : solution).at(right - 1);
        const QChar wrongDigit = OtherDigit(kFullSolution.at(wrong - 1)); // wrong for both solutions
        QVERIFY(wrongDigit != solution.at(wrong - 1));
        QVERIFY(s.Type(right, QString(rightDigit)));
        QVERIFY(s.Type(wrong, QString(wrongDigit)));
        if (colouring == QLatin1String("on later"))
            s.setColouring(true);
        if (colouring == QLatin1String("on, then off"))
            s.setColouring(false);

        const int k = cell == QLatin1String("right")   ? right
                      : cell == QLatin1String("wrong") ? wrong
                      : cell == QLatin1String("given") ? 3
                                                       : OpenCell(puzzle, std::max(right, wrong) + 1);
        QCOMPARE(s.colour(k), colour);
    }

    void checking_data()
    {
        QTest::addColumn<QString>("puzzle");
        QTest::addColumn<QString>("board");
        QTest::addColumn<bool>("correct");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("empty");
        const QString rectangleOpen = OpenAt(kFullSolution, {6, 9, 15, 18});
        const int open = OpenCell(kGivenPuzzle);
        const QString oneWrong = WithCell(kFullSolution, open, OtherDigit(kFullSolution.at(open - 1)));
        QTest::newRow("the solution") << kGivenPuzzle << kFullSolution << true << 0 << 0;
        QTest::newRow("another grid that keeps the givens") << rectangleOpen << SwappedRectangle() << true << 0 << 0;
        QTest::newRow("one wrong cell") << kGivenPuzzle << oneWrong << false << 1 << 0;
        QTest::newRow("one empty cell") << kGivenPuzzle << WithCell(kFullSolution, open, QLatin1Char('0')) << false << 0
                                        << 1;
        QTest::newRow("the givens alone")
            << kGivenPuzzle << kGivenPuzzle << false << 0 << int(kGivenPuzzle.count(u'0'));
        QTest::newRow("one wrong, two empty")
            << kGivenPuzzle << WithCell(WithCell(oneWrong, 2, u'0'), 4, u'0') << false << 1 << 2;
        QTest::newRow("a complete grid that changes two givens")
            << OpenAt(kFullSolution, {6, 9}) << SwappedRectangle() << false << 2 << 0;
    }

    void checking()
    {
        QFETCH(QString, puzzle);
        QFETCH(QString, board);
        QFETCH(bool, correct);
        QFETCH(int, wrong);
        QFETCH(int, empty);
        GameSession s(1);
        s.StartLoadedGame({puzzle.leftJustified(100), kFullSolution.leftJustified(100), board.leftJustified(100)});
        QCOMPARE(s.BoardText(), board);
        const numerella::CheckOutcome outcome = s.Check();
        QVERIFY(outcome.checked);
        QCOMPARE(outcome.correct, correct);
        QCOMPARE(outcome.wrong, wrong);
        QCOMPARE(outcome.empty, empty);
        QCOMPARE(s.playTime().finished(), correct);
    }

    // The last box filled ends the game as "Controlla" would; a full wrong
    // board is told once, and again only once it is mended.
    void aFullBoardIsNoticed_data()
    {
        QTest::addColumn<QString>("script"); // Play's moves; "solution" shows it
        QTest::addColumn<int>("notices");
        QTest::addColumn<bool>("correct"); // of the last notice
        QTest::addColumn<int>("wrong");    // of the last notice
        QTest::addColumn<bool>("finished");
        // Open boxes r5c4 and r5c5 take 8 and 2.
        QTest::newRow("one box of two") << u"type 40 8"_s << 0 << false << 0 << false;
        QTest::newRow("the last box right") << u"type 40 8; type 41 2"_s << 1 << true << 0 << true;
        QTest::newRow("by the pad") << u"pad 8; place 40; pad 2; place 41"_s << 1 << true << 0 << true;
        QTest::newRow("full but wrong") << u"type 40 2; type 41 8"_s << 1 << false << 2 << false;
        QTest::newRow("one of two wrong boxes mended")
            << u"type 40 2; type 41 8; type 40 8"_s << 1 << false << 2 << false;
        QTest::newRow("a wrong box replaced by another wrong digit")
            << u"type 40 2; type 41 8; type 40 1"_s << 1 << false << 2 << false;
        QTest::newRow("mended at last") << u"type 40 2; type 41 8; type 40 8; type 41 2"_s << 2 << true << 0 << true;
        QTest::newRow("emptied and filled again wrong")
            << u"type 40 8; type 41 9; type 41 -; type 41 7"_s << 2 << false << 1 << false;
        QTest::newRow("filled by redo") << u"type 40 8; type 41 9; undo; redo"_s << 2 << false << 1 << false;
        QTest::newRow("notes do not fill") << u"mode on; type 40 8; type 41 2"_s << 0 << false << 0 << false;
        QTest::newRow("the solution shown stops the clock") << u"solution"_s << 0 << false << 0 << true;
        QTest::newRow("nothing after the end")
            << u"type 40 8; type 41 2; type 41 -; type 41 2"_s << 1 << true << 0 << true;
    }

    void aFullBoardIsNoticed()
    {
        QFETCH(QString, script);
        QFETCH(int, notices);
        QFETCH(bool, correct);
        QFETCH(int, wrong);
        QFETCH(bool, finished);
        FakeTime time;
        GameSession s(1);
        s.playTime().setTimeSource(time.source());
        s.playTime().setShown(true);
        StartGame(s, OpenAt(kFullSolution, {40, 41}), kFullSolution, 2);
        QSignalSpy filled(&s, &GameSession::boardFilled);
        time.now += 42'000;
        if (script == QLatin1String("solution"))
            s.ShowSolution();
        else
            Play(s, script);
        time.now += 1'000;
        QCOMPARE(filled.count(), notices);
        QCOMPARE(s.playTime().finished(), finished);
        QCOMPARE(s.playTime().elapsed(), finished ? 42'000 : 43'000);
        QVERIFY(!s.playTime().recordSet() || correct);
        if (notices == 0)
            return;
        const auto outcome = filled.last().at(0).value<numerella::CheckOutcome>();
        QVERIFY(outcome.checked);
        QCOMPARE(outcome.correct, correct);
        QCOMPARE(outcome.wrong, wrong);
        QCOMPARE(outcome.empty, 0);
        // A first finished game of its level is a record, and says its time.
        QCOMPARE(outcome.record, correct);
        QCOMPARE(outcome.elapsedMs, correct ? 42'000 : 0);
    }

    // What the player reads after a check, and whether it asks something.
    void checkWording_data()
    {
        QTest::addColumn<bool>("correct");
        QTest::addColumn<bool>("record");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("empty");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<Message>("kind");
        QTest::addColumn<QString>("text");
        const QString back = u"\r\nTorno al menù principale?"_s;
        QTest::newRow("won") << true << false << 0 << 0 << qint64(75'000) << Message::AskBackToMenu
                             << u"Complimenti! Hai trovato la soluzione corretta in 01:15!!!"_s + back;
        QTest::newRow("a record") << true << true << 0 << 0 << qint64(75'000) << Message::AskBackToMenu
                                  << u"Complimenti! Nuovo record: hai trovato la soluzione corretta in 01:15!!!"_s
                                         + back;
        QTest::newRow("checked again after the end") << true << false << 0 << 0 << qint64(0) << Message::AskBackToMenu
                                                     << u"Complimenti! Hai trovato la soluzione corretta!!!"_s + back;
        QTest::newRow("full and wrong")
            << false << false << 3 << 0 << qint64(0) << Message::AskMarkWrong
            << u"La griglia è piena, ma le caselle sbagliate sono 3.\r\nLe segno in colore?"_s;
        QTest::newRow("no mistake yet") << false << false << 0 << 12 << qint64(0) << Message::Notice
                                        << u"Nessun errore finora: mancano 12 caselle"_s;
        QTest::newRow("one box to go") << false << false << 0 << 1 << qint64(0) << Message::Notice
                                       << u"Nessun errore finora: manca 1 casella"_s;
        QTest::newRow("mistakes") << false << false << 2 << 5 << qint64(0) << Message::Notice
                                  << u"Errori finora: 2; caselle ancora vuote: 5"_s;
    }

    void checkWording()
    {
        QFETCH(bool, correct);
        QFETCH(bool, record);
        QFETCH(int, wrong);
        QFETCH(int, empty);
        QFETCH(qint64, elapsed);
        QFETCH(Message, kind);
        QFETCH(QString, text);
        numerella::CheckOutcome outcome{true, correct, record, wrong, empty, elapsed};
        const numerella::CheckMessage message = numerella::CheckWording(outcome, u"01:15"_s);
        QCOMPARE(message.kind, kind);
        QCOMPARE(message.text, text);
    }

    void hintOffer_data()
    {
        QTest::addColumn<QString>("puzzle");
        QTest::addColumn<QString>("entry"); // in cell 1, or none
        QTest::addColumn<Message>("kind");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("digit");
        QTest::newRow("one open cell") << OpenAt(kFullSolution, {40}) << u""_s << Message::AskWriteHint << 40 << u"8"_s;
        // r1c1 is 7: a wrong 8 there leaves the board without a completion,
        // and the advice is to clear it.
        QTest::newRow("with a wrong entry") << kGivenPuzzle << u"8"_s << Message::AskClearMistake << 1 << u"0"_s;
        // A hidden single settles its box as well: r2c9 is 1.
        QTest::newRow("hidden single") << kGivenPuzzle << u""_s << Message::AskWriteHint << 18 << u"1"_s;
        QTest::newRow("full grid, no hint") << kFullSolution << u""_s << Message::Notice << 0 << u""_s;
        // Four open boxes of two solutions: no logical step, so the box with
        // the fewest candidates, the first of them, is offered.
        // An empty grid: no logical step, so the box with the fewest
        // candidates, the first of equals, is offered with the digit of the
        // first completion.
        QTest::newRow("no step left") << QString(81, QLatin1Char('0')) << u""_s << Message::AskRevealCell << 1
                                      << u"1"_s;
    }

    void hintOffer()
    {
        QFETCH(QString, puzzle);
        QFETCH(QString, entry);
        QFETCH(Message, kind);
        QFETCH(int, cell);
        QFETCH(QString, digit);
        GameSession s(1);
        StartGame(s, puzzle);
        if (!entry.isEmpty())
            QVERIFY(s.Type(1, entry));
        const QString before = s.BoardText();
        const int steps = s.history().count();

        // A hint's first step offers nothing; asked again, it does.
        if (s.Hint().vague)
            QVERIFY(!s.advice().Offers() && !s.Hint().vague);
        QCOMPARE(s.advice().Offers(), cell != 0);
        QCOMPARE(s.messageKind(), kind);
        QCOMPARE(s.BoardText(), before);
        QCOMPARE(s.playTime().assisted(), s.advice().Helps());

        s.TakeAdvice();
        QCOMPARE(s.BoardText(), cell ? WithCell(before, cell, digit.at(0)) : before);
        QCOMPARE(s.history().count(), steps + (cell ? 1 : 0));
    }

    // A hint builds on every digit on the board: when the board can no
    // longer be completed, the wrong digits of the player's come first.
    // Where the puzzle has several solutions and the board still completes,
    // a digit unlike GameSolution's is no mistake.
    void mistakesComeFirst_data()
    {
        QTest::addColumn<QString>("puzzle");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("mistakes"); // the boxes pointed at, first the one named
        QTest::addColumn<Message>("kind");
        const QString rectangle = OpenAt(kFullSolution, {6, 9, 15, 18}); // two solutions
        const int second = OpenCell(kGivenPuzzle, 2);
        const QString wrongThere = QString(OtherDigit(kFullSolution.at(second - 1)));
        QTest::newRow("one wrong digit") << kGivenPuzzle << u"type 1 8"_s << u"1"_s << Message::AskClearMistake;
        QTest::newRow("two wrong digits") << kGivenPuzzle << u"type %1 %2; type 1 8"_s.arg(second).arg(wrongThere)
                                          << u"1 %1"_s.arg(second) << Message::AskClearMistake;
        QTest::newRow("another solution's digit") << rectangle << u"type 6 2"_s << u""_s << Message::AskWriteHint;
        // A 5 in r1c6 repeats the 5 of r1c5: no solution has it.
        QTest::newRow("several solutions, none left")
            << rectangle << u"type 6 5"_s << u"6"_s << Message::AskClearMistake;
        QTest::newRow("right digits only") << kGivenPuzzle << u"type 1 7"_s << u""_s << Message::AskWriteHint;
    }

    void mistakesComeFirst()
    {
        QFETCH(QString, puzzle);
        QFETCH(QString, moves);
        QFETCH(QString, mistakes);
        QFETCH(Message, kind);
        GameSession s(1);
        StartGame(s, puzzle);
        Play(s, moves);
        const QString before = s.BoardText();

        // The full hint, in its second step; a mistake comes at once.
        const numerella::Advice& advice = s.Hint().vague ? s.Hint() : s.advice();
        QStringList pointed;
        for (int k : advice.mistakes)
            pointed << QString::number(k);
        QCOMPARE(pointed.join(QLatin1Char(' ')), mistakes);
        QCOMPARE(s.messageKind(), kind);
        if (mistakes.isEmpty())
            return;
        QCOMPARE(advice.cell, advice.mistakes.front());
        // "Si" empties the box named, as one step that undo takes back.
        s.TakeAdvice();
        QCOMPARE(s.BoardText(), WithCell(before, advice.mistakes.front(), QLatin1Char('0')));
        s.Undo();
        QCOMPARE(s.BoardText(), before);
    }

    // A hint first names its box and technique; asked again about the same
    // board it gives the digit and the offer to write it. A board that
    // differs starts again with the first step; a mistake and a box to
    // reveal come at once. Every step is help.
    void hintComesInTwoSteps_data()
    {
        QTest::addColumn<QString>("puzzle");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<bool>("vague");
        QTest::addColumn<Message>("kind");
        QTest::addColumn<int>("target"); // the box the advice is about
        const QString single = OpenAt(kFullSolution, {40});
        QTest::newRow("asked once") << single << u"hint"_s << true << Message::Notice << 40;
        QTest::newRow("asked twice") << single << u"hint; hint"_s << false << Message::AskWriteHint << 40;
        QTest::newRow("asked three times") << single << u"hint; hint; hint"_s << false << Message::AskWriteHint << 40;
        // The 9 of r1c2 makes r1c1 the next hint.
        QTest::newRow("a digit between") << kGivenPuzzle << u"hint; type 2 9; hint"_s << true << Message::Notice << 1;
        QTest::newRow("the full hint, then a digit")
            << kGivenPuzzle << u"hint; hint; type 2 9; hint"_s << true << Message::Notice << 1;
        QTest::newRow("a note changes no board")
            << kGivenPuzzle << u"hint; note 2 5; hint"_s << false << Message::AskWriteHint << 18;
        QTest::newRow("a digit undone leaves the same board")
            << kGivenPuzzle << u"hint; type 2 9; undo; hint"_s << false << Message::AskWriteHint << 18;
        QTest::newRow("a mistake at once")
            << kGivenPuzzle << u"type 1 8; hint"_s << false << Message::AskClearMistake << 1;
        QTest::newRow("a box to reveal at once")
            << QString(81, QLatin1Char('0')) << u"hint"_s << false << Message::AskRevealCell << 1;
    }

    void hintComesInTwoSteps()
    {
        QFETCH(QString, puzzle);
        QFETCH(QString, moves);
        QFETCH(bool, vague);
        QFETCH(Message, kind);
        QFETCH(int, target);
        GameSession s(1);
        StartGame(s, puzzle);
        Play(s, moves);
        const numerella::Advice& advice = s.advice();
        QCOMPARE(advice.vague, vague);
        QCOMPARE(s.messageKind(), kind);
        QCOMPARE(advice.kind == numerella::Advice::Kind::Hint ? advice.hint.target : advice.cell, target);
        QVERIFY(s.playTime().assisted());
        // "Si" changes the board only when the advice offers it, as one
        // step that undo takes back.
        const QString before = s.BoardText();
        s.TakeAdvice();
        QCOMPARE(s.BoardText() != before, kind != Message::Notice);
        if (kind != Message::Notice) {
            s.Undo();
            QCOMPARE(s.BoardText(), before);
        }
    }

    void undoAndRedoWalkThroughTheChanges()
    {
        GameSession s(1);
        StartGame(s);
        s.setColouring(true);
        QList<QString> boards{s.BoardText()};
        QList<QList<int>> cells;

        QVERIFY(s.Type(1, QStringLiteral("8"))); // wrong: the solution has 7
        boards << s.BoardText();
        cells << QList<int>{1};
        s.Hint();
        s.TakeAdvice(); // the 8 leaves no solution, and goes
        boards << s.BoardText();
        cells << QList<int>{1};
        s.ChoosePad(5);
        QVERIFY(s.Place(2));
        boards << s.BoardText();
        cells << QList<int>{2};
        s.ResetToGivens();
        boards << s.BoardText();
        cells << QList<int>{2};
        s.ShowSolution();
        boards << s.BoardText();
        QCOMPARE(boards.last(), kFullSolution);
        QCOMPARE(s.history().count(), 5);

        for (int i = boards.size() - 2; i >= 0; --i) {
            const QList<int> undone = s.Undo();
            QCOMPARE(s.BoardText(), boards.at(i));
            QCOMPARE(OpenMask(s), OpenMask(kGivenPuzzle));
            if (i < cells.size())
                QCOMPARE(undone, cells.at(i));
            if (i == 3) // the reset taken back: the wrong 5 is back, and coloured so
                QCOMPARE(s.colour(2), EntryColour::Differs);
        }
        QVERIFY(s.Undo().isEmpty());
        QCOMPARE(s.BoardText(), boards.first());

        for (int i = 1; i < boards.size(); ++i) {
            s.Redo();
            QCOMPARE(s.BoardText(), boards.at(i));
        }
        QVERIFY(s.Redo().isEmpty());
        QCOMPARE(s.colour(1), EntryColour::Agrees);

        // A new change after an undo drops what could have been redone.
        s.Undo();
        QVERIFY(s.Type(4, QStringLiteral("9")));
        QCOMPARE(s.history().count(), 5);
        QVERIFY(s.Redo().isEmpty());
        QCOMPARE(s.BoardText(), WithCell(boards.at(4), 4, QLatin1Char('9')));
    }

    // ---- Notes ------------------------------------------------------------

    // kPuzzle's row 1 is "004051060": r1c1 (cell 1) and r1c2 (cell 2) are
    // open, r1c3 holds the given 4. Cell 10 is r2c1, cell 11 r2c2, cell 37
    // r5c1; cell 4 (r1c4) shares nothing with cell 10.
    void notes_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QList<int>>("cells");
        QTest::addColumn<QString>("states");
        QTest::addColumn<int>("steps");
        QTest::newRow("toggled on and off")
            << u"note 1 3; note 1 5; note 1 9; note 1 3"_s << QList<int>{1} << u"1=./59/59"_s << 4;
        QTest::newRow("a given takes none") << u"note 3 2"_s << QList<int>{3} << u"3=4/-/-"_s << 0;
        QTest::newRow("a digit hides them") << u"note 1 3; note 1 5; type 1 7"_s << QList<int>{1} << u"1=7/-/35"_s << 3;
        QTest::newRow("deleting the digit shows them again")
            << u"note 1 3; note 1 5; type 1 7; type 1 -"_s << QList<int>{1} << u"1=./35/35"_s << 4;
        QTest::newRow("a filled cell takes none") << u"type 1 7; note 1 2"_s << QList<int>{1} << u"1=7/-/-"_s << 1;
        QTest::newRow("placing cleans row, column and block")
            << u"note 1 5; note 1 2; note 11 5; note 37 5; note 4 5; type 10 5"_s << QList<int>{1, 4, 10, 11, 37}
            << u"1=./2/2 4=./5/5 10=5/-/- 11=./-/- 37=./-/-"_s << 6;
        QTest::newRow("placing by the pad cleans too") << u"note 11 5; note 4 5; pad 5; place 10"_s
                                                       << QList<int>{4, 10, 11} << u"4=./5/5 10=5/-/- 11=./-/-"_s << 3;
        QTest::newRow("cleaning reaches hidden notes")
            << u"note 1 5; note 1 8; type 1 7; type 10 5; type 1 -"_s << QList<int>{1} << u"1=./8/8"_s << 5;
        QTest::newRow("placement and cleaning are one step")
            << u"note 1 5; note 11 5; type 10 5; undo"_s << QList<int>{1, 10, 11} << u"1=./5/5 10=./-/- 11=./5/5"_s
            << 3;
        QTest::newRow("and come back as one step") << u"note 1 5; note 11 5; type 10 5; undo; redo"_s
                                                   << QList<int>{1, 10, 11} << u"1=./-/- 10=5/-/- 11=./-/-"_s << 3;
        QTest::newRow("no cleaning when turned off") << u"clean off; note 1 5; note 11 5; type 10 5"_s
                                                     << QList<int>{1, 10, 11} << u"1=./5/5 10=5/-/- 11=./5/5"_s << 3;
        QTest::newRow("a typo gives back what it took") << u"note 1 2; note 11 2; type 10 2; type 10 -"_s
                                                        << QList<int>{1, 10, 11} << u"1=./2/2 10=./-/- 11=./2/2"_s << 4;
        QTest::newRow("a replaced digit gives back, the new one takes")
            << u"note 1 2; note 1 9; note 11 2; note 11 9; type 10 2; type 10 9"_s << QList<int>{1, 10, 11}
            << u"1=./2/2 10=9/-/- 11=./2/2"_s << 6;
        QTest::newRow("a typo by the pad gives back too")
            << u"note 11 5; pad 5; place 10; pad 10; place 10"_s << QList<int>{10, 11} << u"10=./-/- 11=./5/5"_s << 3;
        QTest::newRow("not to notes the player changed since")
            << u"note 1 2; note 1 9; note 11 2; type 10 2; note 1 9; type 10 -"_s << QList<int>{1, 11}
            << u"1=./-/- 11=./2/2"_s << 6;
        QTest::newRow("not where another copy of the digit sees it")
            << u"note 1 2; note 11 2; type 10 2; type 2 2; type 10 -"_s << QList<int>{1, 11} << u"1=./-/- 11=./-/-"_s
            << 5;
        QTest::newRow("a digit typed over a digit is one step")
            << u"type 10 5; type 10 3; undo"_s << QList<int>{10} << u"10=5/-/-"_s << 2;
        QTest::newRow("no pad choice: a click writes nothing")
            << u"type 10 5; place 10; place 11"_s << QList<int>{10, 11} << u"10=5/-/- 11=./-/-"_s << 1;
        QTest::newRow("note mode: a typed digit is a note")
            << u"mode on; type 1 5; type 1 3; type 1 5"_s << QList<int>{1} << u"1=./3/3"_s << 3;
        QTest::newRow("note mode: the pad's digit is a note")
            << u"mode on; pad 5; place 1; place 2; pad 3; place 1"_s << QList<int>{1, 2} << u"1=./35/35 2=./5/5"_s << 3;
        QTest::newRow("note mode: a filled cell keeps its digit")
            << u"type 1 7; mode on; type 1 5; pad 4; place 1"_s << QList<int>{1} << u"1=7/-/-"_s << 1;
        QTest::newRow("note mode: the blank clears the notes")
            << u"note 1 2; note 1 8; mode on; pad 10; place 1"_s << QList<int>{1} << u"1=./-/-"_s << 3;
        QTest::newRow("note mode: letters are still refused")
            << u"mode on; type 1 x"_s << QList<int>{1} << u"1=./-/-"_s << 0;
        QTest::newRow("note mode off again: digits are written")
            << u"mode on; type 1 5; mode off; type 2 9"_s << QList<int>{1, 2} << u"1=./5/5 2=9/-/-"_s << 2;
        QTest::newRow("undo and redo of a note")
            << u"note 1 3; note 1 5; undo; undo; redo"_s << QList<int>{1} << u"1=./3/3"_s << 2;
        // Row 1 holds 4 5 1 6, column 1 holds 1 and 6, block 1 holds 4 6 1;
        // column 2 holds 8 and 3.
        QTest::newRow("candidates") << u"candidates"_s << QList<int>{1, 2, 3}
                                    << u"1=./23789/23789 2=./279/279 3=4/-/-"_s << 1;
        QTest::newRow("candidates see the player's digits")
            << u"type 2 9; candidates"_s << QList<int>{1, 2} << u"1=./2378/2378 2=9/-/-"_s << 2;
        QTest::newRow("candidates replace the notes")
            << u"note 1 1; note 1 2; candidates"_s << QList<int>{1} << u"1=./23789/23789"_s << 3;
        QTest::newRow("candidates are one step")
            << u"note 1 1; candidates; undo"_s << QList<int>{1, 2} << u"1=./1/1 2=./-/-"_s << 2;
        QTest::newRow("reset takes the notes with the entries")
            << u"note 1 5; note 4 3; type 2 9; reset"_s << QList<int>{1, 2, 4} << u"1=./-/- 2=./-/- 4=./-/-"_s << 4;
        QTest::newRow("and its undo brings them back") << u"note 1 5; note 4 3; type 2 9; reset; undo"_s
                                                       << QList<int>{1, 2, 4} << u"1=./5/5 2=9/-/- 4=./3/3"_s << 4;
        QTest::newRow("paused, nothing changes")
            << u"note 1 3; pause; note 1 5; type 2 9; candidates; undo; pad 4; place 7"_s << QList<int>{1, 2, 7}
            << u"1=./3/3 2=./-/- 7=./-/-"_s << 1;
        QTest::newRow("resumed, play goes on")
            << u"pause; resume; note 1 5; type 2 9"_s << QList<int>{1, 2} << u"1=./5/5 2=9/-/-"_s << 2;
    }

    void notes()
    {
        QFETCH(QString, moves);
        QFETCH(QList<int>, cells);
        QFETCH(QString, states);
        QFETCH(int, steps);
        GameSession s(1);
        StartGame(s);
        const QString board = s.BoardText();
        Play(s, moves);

        QStringList got;
        for (int k : cells)
            got << CellStates(s, {k});
        QCOMPARE(got.join(QLatin1Char(' ')), states);
        QCOMPARE(s.history().count(), steps);
        // Notes never reach the text: the board holds only the digits typed.
        QString expected = board;
        for (int k = 1; k <= 81; ++k)
            if (!s.text(k).isEmpty())
                expected[k - 1] = s.text(k).at(0);
        QCOMPARE(s.BoardText(), expected);
        QVERIFY(s.SavedRecord().mid(200, 81) == s.BoardText().toLatin1());
    }

    void notesStayOutOfOwnPuzzlesAndGoWithTheBoard()
    {
        GameSession s(1);
        StartGame(s);
        Play(s, u"note 1 5; mode on"_s);
        // An own puzzle is typed as digits, note mode or not, and has no notes.
        s.BeginOwnPuzzle();
        QCOMPARE(s.notes(1), numerella::NoteSet{0});
        Play(s, u"type 1 5; note 2 3; candidates"_s);
        QCOMPARE(CellStates(s, {1, 2}), u"1=5/-/- 2=./-/-"_s);
        // A new game starts without the last one's notes.
        StartGame(s);
        Play(s, u"mode off; note 1 5"_s);
        StartGame(s);
        QCOMPARE(CellStates(s, {1}), u"1=./-/-"_s);
    }

    // ---- Conflicts -------------------------------------------------------------

    void conflicts_data()
    {
        QTest::addColumn<bool>("ownPuzzle");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("cells");
        // kPuzzle: r1c3 (cell 3) 4, r1c8 (8) 6, r2c3 (12) 6, r3c1 (19) 1,
        // r8c1 (64) 6.
        QTest::newRow("none on a new game") << false << u""_s << u""_s;
        QTest::newRow("with a given in the row and block") << false << u"type 1 4"_s << u"1 3"_s;
        QTest::newRow("with givens in the row, column and block") << false << u"type 1 6"_s << u"1 8 12 64"_s;
        QTest::newRow("with a given in the block only") << false << u"type 11 1"_s << u"11 19"_s;
        QTest::newRow("between two entries") << false << u"type 1 7; type 2 7"_s << u"1 2"_s;
        QTest::newRow("gone with one of them") << false << u"type 1 7; type 2 7; type 2 -"_s << u""_s;
        QTest::newRow("gone with undo") << false << u"type 1 7; type 2 7; undo"_s << u""_s;
        QTest::newRow("not marked when turned off") << false << u"marks off; type 1 4"_s << u""_s;
        QTest::newRow("marked when turned on again") << false << u"marks off; type 1 4; marks on"_s << u"1 3"_s;
        QTest::newRow("while an own puzzle is typed") << true << u"type 1 5; type 9 5; type 40 3"_s << u"1 9"_s;
    }

    void conflicts()
    {
        QFETCH(bool, ownPuzzle);
        QFETCH(QString, moves);
        QFETCH(QString, cells);
        GameSession s(1);
        StartGame(s);
        if (ownPuzzle)
            s.BeginOwnPuzzle();
        QSignalSpy changed(&s, &GameSession::cellChanged);
        QSignalSpy wholeBoard(&s, &GameSession::boardChanged);
        const QString board = s.BoardText();
        Play(s, moves);

        QCOMPARE(ConflictCells(s), cells);
        // A cell whose mark changed was announced, so that its box is
        // repainted: by itself, or with the whole board.
        QSet<int> announced;
        for (const QList<QVariant>& signal : changed)
            announced.insert(signal.front().toInt());
        if (!wholeBoard.isEmpty())
            for (int k = 1; k <= 81; ++k)
                announced.insert(k);
        for (const QString& k : cells.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            QVERIFY2(announced.contains(k.toInt()), qPrintable(k));
        // The marks are no text colour: "Colora numeri" stays off.
        for (int k = 1; k <= 81; ++k)
            QCOMPARE(s.colour(k), EntryColour::Plain);
    }

    // ---- The clock and its records ---------------------------------------------

    void clockRunsOnlyWhileTheGameIsPlayedInSight()
    {
        FakeTime time;
        GameSession s(1);
        s.playTime().setTimeSource(time.source());
        s.playTime().setShown(true);
        QSignalSpy changed(&s.playTime(), &numerella::PlayTime::changed);
        auto after = [&](std::int64_t ms) {
            time.now += ms;
            return s.playTime().elapsed();
        };

        // Not while a game is made, nor while an own puzzle is typed.
        FixedSource held;
        held.gate().Hold();
        s.maker().setPuzzleSource(held.bind());
        s.NewGame(0);
        QCOMPARE(after(5000), 0);
        s.BeginOwnPuzzle();
        QCOMPARE(after(5000), 0);
        s.maker().Cancel();

        StartGame(s);
        QVERIFY(s.playTime().running());
        QVERIFY(!changed.isEmpty());
        QCOMPARE(after(61'000), 61'000);
        s.playTime().setShown(false); // minimised, hidden, or the board left for a menu
        QCOMPARE(after(30'000), 61'000);
        s.playTime().setShown(true);
        QCOMPARE(after(1'000), 62'000);
        QVERIFY(s.setPaused(true));
        QVERIFY(!s.playTime().running());
        QCOMPARE(after(600'000), 62'000);
        QVERIFY(s.setPaused(false));
        QCOMPARE(after(500), 62'500);

        // A wrong board leaves it running; the right one stops it for good.
        QVERIFY(!s.Check().correct);
        QCOMPARE(after(500), 63'000);
        s.ShowSolution();
        QVERIFY(s.Check().correct);
        QVERIFY(s.playTime().finished());
        QCOMPARE(after(10'000), 63'000);
        s.playTime().setShown(false);
        s.playTime().setShown(true);
        QCOMPARE(after(10'000), 63'000);

        // A new game starts from nothing; a new source takes over mid-game.
        StartGame(s);
        QCOMPARE(after(2'000), 2'000);
        FakeTime other;
        s.playTime().setTimeSource(other.source());
        other.now += 3'000;
        QCOMPARE(s.playTime().elapsed(), 5'000);
        // Only a game in play pauses.
        s.BeginOwnPuzzle();
        QVERIFY(!s.setPaused(true));
        QVERIFY(!s.playTime().paused());
    }

    void records_data()
    {
        QTest::addColumn<QString>("game"); // made, own, loaded, loaded with notes
        QTest::addColumn<QString>("help"); // none, hint, mistake, solution, colouring
        QTest::addColumn<qint64>("best");  // the level's best before, -1 for none
        QTest::addColumn<bool>("record");
        QTest::addColumn<qint64>("bestAfter"); // -1 for none
        const qint64 played = 90'000;          // every game takes this long
        QTest::newRow("first game of the level") << u"made"_s << u"none"_s << qint64(-1) << true << played;
        QTest::newRow("faster than the best") << u"made"_s << u"none"_s << qint64(100'000) << true << played;
        QTest::newRow("as fast as the best") << u"made"_s << u"none"_s << played << false << played;
        QTest::newRow("slower than the best") << u"made"_s << u"none"_s << qint64(80'000) << false << qint64(80'000);
        QTest::newRow("a hint used") << u"made"_s << u"hint"_s << qint64(-1) << false << qint64(-1);
        QTest::newRow("a mistake pointed at") << u"made"_s << u"mistake"_s << qint64(-1) << false << qint64(-1);
        QTest::newRow("the solution shown") << u"made"_s << u"solution"_s << qint64(-1) << false << qint64(-1);
        QTest::newRow("the digits coloured") << u"made"_s << u"colouring"_s << qint64(-1) << false << qint64(-1);
        QTest::newRow("the colours left on from the game before")
            << u"made"_s << u"colouring kept on"_s << qint64(-1) << false << qint64(-1);
        QTest::newRow("an own puzzle") << u"own"_s << u"none"_s << qint64(-1) << false << qint64(-1);
        QTest::newRow("loaded without its notes") << u"loaded"_s << u"none"_s << qint64(-1) << false << qint64(-1);
        // Saved after 30 s of play and played 90 s more.
        QTest::newRow("loaded with its notes")
            << u"loaded with notes"_s << u"none"_s << qint64(-1) << true << qint64(120'000);
        QTest::newRow("loaded with a hint used before the save")
            << u"loaded, hint before"_s << u"none"_s << qint64(-1) << false << qint64(-1);
    }

    void records()
    {
        QFETCH(QString, game);
        QFETCH(QString, help);
        QFETCH(qint64, best);
        QFETCH(bool, record);
        QFETCH(qint64, bestAfter);
        constexpr int kLevel = 4;
        FakeTime time;
        GameSession s(1);
        s.playTime().setTimeSource(time.source());
        s.playTime().setShown(true);
        for (int level = 0; level < 7; ++level)
            s.playTime().setBestTime(level,
                                     level == kLevel && best >= 0 ? std::optional<std::int64_t>(best) : std::nullopt);
        // One open cell, r5c4, which takes an 8.
        const QString puzzle = OpenAt(kFullSolution, {40});
        if (help == QLatin1String("colouring kept on"))
            s.setColouring(true);

        if (game == QLatin1String("own")) {
            s.BeginOwnPuzzle();
            TypeGivens(s, puzzle);
            QVERIFY(UseTypedPuzzle(s));
            QCOMPARE(s.playTime().level(), numerella::kOwnPuzzleLevel);
        } else if (game.startsWith(QLatin1String("loaded"))) {
            const numerella::SavedGame saved{puzzle.leftJustified(100), kFullSolution.leftJustified(100),
                                             puzzle.leftJustified(100)};
            s.StartLoadedGame(saved);
            QCOMPARE(s.playTime().level(), numerella::kUnknownLevel);
            if (game != QLatin1String("loaded")) {
                numerella::SavedNotes notes;
                notes.puzzle = puzzle;
                notes.board = puzzle;
                notes.elapsedMs = 30'000;
                notes.level = kLevel;
                notes.assisted = game.contains(QLatin1String("hint"));
                QVERIFY(s.RestoreNotes(notes));
                QCOMPARE(s.playTime().elapsed(), 30'000);
            }
        } else {
            StartGame(s, puzzle, kFullSolution, kLevel);
            QCOMPARE(s.playTime().level(), kLevel);
        }
        time.now += 60'000;
        QSignalSpy timeChanged(&s.playTime(), &numerella::PlayTime::changed);
        if (help == QLatin1String("hint")) {
            QVERIFY(s.Hint().hint.found);
        } else if (help == QLatin1String("mistake")) {
            // A wrong digit fills the board without ending the game; the
            // advice points at it, and that is help.
            QVERIFY(s.Type(40, QStringLiteral("1")));
            QCOMPARE(s.Hint().kind, numerella::Advice::Kind::Mistake);
            QVERIFY(s.Type(40, QString()));
        } else if (help == QLatin1String("solution")) {
            s.ShowSolution();
        } else if (help == QLatin1String("colouring")) {
            s.setColouring(true);
            s.setColouring(false);
        }
        // Help is told as it is given: the game can set no record from then
        // on, when its level keeps one.
        const bool lost = help != QLatin1String("none") || game.contains(QLatin1String("hint before"));
        QCOMPARE(s.playTime().recordLost(), lost);
        if (help != QLatin1String("none") && help != QLatin1String("colouring kept on"))
            QVERIFY(!timeChanged.isEmpty());
        time.now += 30'000;
        QSignalSpy filled(&s, &GameSession::boardFilled);
        QVERIFY(s.Type(40, QStringLiteral("8")));

        // The last box ends the game at once; a board the solution filled
        // ended it already, and "Controlla" tells.
        QCOMPARE(filled.count(), help == QLatin1String("solution") ? 0 : 1);
        const numerella::CheckOutcome outcome =
            filled.isEmpty() ? s.Check() : filled.last().at(0).value<numerella::CheckOutcome>();
        QVERIFY(outcome.correct);
        QCOMPARE(outcome.record, record);
        QCOMPARE(s.playTime().recordSet(), record);
        QCOMPARE(s.playTime().bestTime(kLevel), bestAfter >= 0 ? std::optional<std::int64_t>(bestAfter) : std::nullopt);
        for (int level = 0; level < 7; ++level)
            if (level != kLevel)
                QVERIFY(!s.playTime().bestTime(level));
        // Checking again, even faster on the clock, sets nothing more.
        s.playTime().setBestTime(kLevel, std::nullopt);
        QVERIFY(s.Check().correct);
        QVERIFY(!s.Check().record);
        QVERIFY(!s.playTime().bestTime(kLevel));
    }

    // ---- What the saved game keeps besides its record ---------------------------

    void notesAndTimeGoWithTheSavedGame()
    {
        FakeTime time;
        GameSession s(1);
        s.playTime().setTimeSource(time.source());
        s.playTime().setShown(true);
        StartGame(s, kGivenPuzzle, kFullSolution, 6);
        Play(s, u"candidates; note 1 2; type 2 9; note 4 8; type 1 7; type 7 2"_s);
        s.Hint();
        time.now += 754'321;
        const numerella::SavedNotes saved = s.NotesRecord();
        const QByteArray record = s.SavedRecord();
        const std::optional<numerella::SavedNotes> decoded =
            numerella::DecodeSavedNotes(numerella::EncodeSavedNotes(saved));
        QVERIFY(decoded);

        // A fresh session loads the record and the notes that belong to it.
        FakeTime later;
        GameSession t(2);
        t.playTime().setTimeSource(later.source());
        t.playTime().setShown(true);
        const numerella::SavedGame game{QString::fromLatin1(record.mid(0, 100)),
                                        QString::fromLatin1(record.mid(100, 100)),
                                        QString::fromLatin1(record.mid(200, 100))};
        t.StartLoadedGame(game);
        QVERIFY(t.RestoreNotes(*decoded));
        for (int k = 1; k <= 81; ++k) {
            QCOMPARE(t.notes(k), s.notes(k));
            QCOMPARE(t.shownNotes(k), s.shownNotes(k));
        }
        QCOMPARE(t.BoardText(), s.BoardText());
        QCOMPARE(t.playTime().elapsed(), 754'321);
        QCOMPARE(t.playTime().level(), 6);
        QVERIFY(t.playTime().assisted());
        QVERIFY(!t.playTime().finished());
        later.now += 1'000;
        QCOMPARE(t.playTime().elapsed(), 755'321);

        // Notes written for another board are refused and change nothing.
        numerella::SavedNotes other = saved;
        other.board[40] = QLatin1Char('8');
        GameSession u(3);
        u.StartLoadedGame(game);
        QVERIFY(!u.RestoreNotes(other));
        for (int k = 1; k <= 81; ++k)
            QCOMPARE(u.notes(k), numerella::NoteSet{0});
        QCOMPARE(u.playTime().elapsed(), 0);
        QCOMPARE(u.playTime().level(), numerella::kUnknownLevel);

        // A finished game comes back finished: its clock stays stopped.
        FakeTime third;
        GameSession v(4);
        v.playTime().setTimeSource(third.source());
        v.playTime().setShown(true);
        v.StartLoadedGame(game);
        numerella::SavedNotes done = saved;
        done.finished = true;
        QVERIFY(v.RestoreNotes(done));
        third.now += 5'000;
        QCOMPARE(v.playTime().elapsed(), 754'321);
        QVERIFY(!v.playTime().running());
    }

    // ---- Work on the worker's thread ------------------------------------------

    // What "Usa schema" makes of a typed puzzle, with "Una sola soluzione"
    // off and on: the solver's solution, or the count's where one level of
    // guessing cannot finish; no solution, several when one was asked for,
    // and a solver that fails are refused.
    void ownPuzzleVerdicts_data()
    {
        QTest::addColumn<QString>("puzzle");
        QTest::addColumn<bool>("oneSolutionOnly");
        QTest::addColumn<bool>("solverFails");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("solution"); // when there is only one
        QTest::addColumn<QString>("why");      // the verdict: kind, and for a repeat the digit and unit
        const QString empty(81, QLatin1Char('0'));
        const QString beyond = QString::fromLatin1(kBeyondGuessingPuzzle);
        const QString clash = WithCell(WithCell(empty, 1, QLatin1Char('5')), 9, QLatin1Char('5'));
        // Two 7s in column 2, four rows apart.
        const QString columnClash = WithCell(WithCell(kGivenPuzzle, 2, QLatin1Char('7')), 38, QLatin1Char('7'));
        // Two 3s in the first block, in different rows and columns.
        const QString blockClash = WithCell(WithCell(empty, 1, QLatin1Char('3')), 21, QLatin1Char('3'));
        // 19 givens, no repeated digit, and still no solution.
        const QString contradictory =
            u"000000603004509000081000000000406100700000000050000030006000000020800004000004270"_s;
        // Without the 4 of r1c3, kPuzzle has other solutions; the solver
        // still finishes it.
        const QString several = OpenAt(kGivenPuzzle, {3});
        for (const bool on : {false, true}) {
            const char* box = on ? "one solution only" : "any solution";
            QTest::addRow("one solution, %s", box) << kGivenPuzzle << on << false << true << kFullSolution << u"one"_s;
            QTest::addRow("one solution beyond guessing, %s", box)
                << beyond << on << false << true << QString::fromLatin1(kBeyondGuessingSolution) << u"one"_s;
            QTest::addRow("repeat in a row, %s", box) << clash << on << false << false << QString() << u"5 R1"_s;
            QTest::addRow("repeat in a column, %s", box)
                << columnClash << on << false << false << QString() << u"7 C2"_s;
            QTest::addRow("repeat in a block, %s", box) << blockClash << on << false << false << QString() << u"3 B1"_s;
            QTest::addRow("no solution, %s", box) << contradictory << on << false << false << QString() << u"none"_s;
            QTest::addRow("several solutions the solver finds one of, %s", box)
                << several << on << false << !on << QString() << (on ? u"several"_s : u"several accepted"_s);
            QTest::addRow("several solutions beyond guessing, %s", box)
                << empty << on << false << !on << QString() << (on ? u"too few"_s : u"several accepted"_s);
            QTest::addRow("solver fails, %s", box) << kGivenPuzzle << on << true << false << QString() << u"failed"_s;
        }
    }

    void ownPuzzleVerdicts()
    {
        QFETCH(QString, puzzle);
        QFETCH(bool, oneSolutionOnly);
        QFETCH(bool, solverFails);
        QFETCH(bool, accepted);
        QFETCH(QString, solution);
        QFETCH(QString, why);
        GameSession s(1);
        s.maker().setOneSolutionOnly(oneSolutionOnly);
        if (solverFails)
            s.maker().setBoardSolver(
                [](numerella::Model&, std::string_view, const std::stop_token&) -> numerella::BoardSolution {
                    throw std::runtime_error("solver stopped");
                });
        s.BeginOwnPuzzle();
        TypeGivens(s, puzzle);
        QCOMPARE(UseTypedPuzzle(s), accepted);
        using Kind = numerella::PuzzleVerdict::Kind;
        const numerella::PuzzleVerdict& verdict = s.verdict();
        const QMap<Kind, QString> kinds{
            {Kind::OneSolution, u"one"_s},          {Kind::SeveralAccepted, u"several accepted"_s},
            {Kind::TooFewGivens, u"too few"_s},     {Kind::NoSolution, u"none"_s},
            {Kind::SeveralSolutions, u"several"_s}, {Kind::Failed, u"failed"_s}};
        QCOMPARE(verdict.kind == Kind::Repeated
                     ? u"%1 %2%3"_s.arg(verdict.digit).arg(QChar::fromLatin1(verdict.unit)).arg(verdict.unitNumber)
                     : kinds.value(verdict.kind),
                 why);

        QCOMPARE(s.solved(), accepted);
        QCOMPARE(s.BoardText(), puzzle);
        QCOMPARE(s.phase(), accepted ? Phase::Playing : Phase::OwnPuzzleEntry);
        if (!accepted) {
            QCOMPARE(s.gameSolution(), QString(100, QLatin1Char(' ')));
            return;
        }
        QCOMPARE(OpenMask(s), OpenMask(puzzle));
        const std::string grid = s.gameSolution().left(81).toStdString();
        QVERIFY2(numerella::IsCompleteGrid(grid) && numerella::KeepsGivens(grid, puzzle.toStdString()), grid.c_str());
        if (!solution.isEmpty())
            QCOMPARE(s.gameSolution(), solution.leftJustified(100));
    }

    // A new game is one call: the board empties, and the game comes back
    // from the maker with its givens locked, its clock running from nothing,
    // the next one made ready; the window hears of it in a handful of
    // announcements of the whole board, not cell by cell.
    void aNewGameIsOneUseCase()
    {
        FakeTime time;
        GameSession s(3);
        s.playTime().setTimeSource(time.source());
        s.playTime().setShown(true);
        FixedSource source;
        s.maker().setPuzzleSource(source.bind());
        Play(s, u"pad 5"_s);
        QSignalSpy cells(&s, &GameSession::cellChanged);
        QSignalSpy writes(&s, &GameSession::cellWritten);
        QSignalSpy boards(&s, &GameSession::boardChanged);
        QSignalSpy made(&s, &GameSession::gameMade);
        QSignalSpy working(&s, &GameSession::workingChanged);
        QSignalSpy clock(&s.playTime(), &numerella::PlayTime::changed);

        s.NewGame(4);
        QCOMPARE(s.phase(), Phase::Making);
        QCOMPARE(s.BoardText(), QString(81, QLatin1Char('0')));
        QCOMPARE(OpenMask(s), QString(81, QLatin1Char('0')));
        QVERIFY(s.working());
        QVERIFY(made.wait(kWorkTimeoutMs));
        QCOMPARE(s.phase(), Phase::Playing);
        QCOMPARE(s.BoardText(), kGivenPuzzle);
        QCOMPARE(OpenMask(s), OpenMask(kGivenPuzzle));
        QCOMPARE(s.playTime().level(), 4);
        QVERIFY(s.playTime().running());
        QCOMPARE(s.gameSolution().left(81), kFullSolution);

        QCOMPARE(cells.count() + writes.count(), 0);
        QCOMPARE(boards.count(), 2);
        QCOMPARE(made.count(), 1);
        QCOMPARE(working.count(), 2);
        QVERIFY(boards.count() + made.count() + working.count() + clock.count() <= 10);
    }
};

QTEST_GUILESS_MAIN(SessionTest)
#include "session_test.moc"
