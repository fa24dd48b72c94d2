// The rules of the game in play, without a window: new boards and their
// givens, the validation and colouring of every text, checking, reset, the
// solution, the hint's offer, and undo and redo.
#include "game/session.h"
#include "test_puzzles.h"

#include <QSignalSpy>
#include <QTest>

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

QString WithCell(QString grid, int k, QChar c)
{
    grid[k - 1] = c;
    return grid;
}

QString OpenAt(QString grid, std::initializer_list<int> cells)
{
    for (int k : cells)
        grid[k - 1] = QLatin1Char('0');
    return grid;
}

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

QChar OtherDigit(QChar d) { return QChar(u'1' + (d.unicode() - u'0') % 9); }

int OpenCell(const QString& puzzle, int from = 1)
{
    for (int k = from; k <= 81; ++k)
        if (puzzle.at(k - 1) == QLatin1Char('0'))
            return k;
    return 0;
}

// A made game on the board, its givens locked, as "Crea!" leaves it.
void StartGame(GameSession& s, const QString& puzzle = kGivenPuzzle, const QString& solution = kFullSolution)
{
    s.BeginNewGame();
    s.ClearGrid();
    s.StartGeneratedGame({puzzle.toStdString(), solution.toStdString(), 1});
    s.LockGivens();
}

// Types every given of the puzzle into the empty board of an own puzzle.
void TypeGivens(GameSession& s, const QString& puzzle)
{
    for (int k = 1; k <= 81; ++k)
        if (puzzle.at(k - 1) != QLatin1Char('0'))
            QVERIFY(s.Type(k, QString(puzzle.at(k - 1))));
}

// "1" for an open cell, "0" for a given.
QString OpenMask(const GameSession& s)
{
    QString mask;
    for (int k = 1; k <= 81; ++k)
        mask += s.isOpen(k) ? QLatin1Char('1') : QLatin1Char('0');
    return mask;
}

QString MaskOf(const QString& puzzle)
{
    QString mask;
    for (QChar c : puzzle.left(81))
        mask += c == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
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
        QTest::newRow("made game") << u"made"_s << kGivenPuzzle << MaskOf(kGivenPuzzle)
                                   << kGivenPuzzle + QString(90, QLatin1Char(' ')) << kFullSolution.leftJustified(100)
                                   << true << 0;
        // Beyond one level of guessing: the grid it was made from stands in.
        const QString empty(81, QLatin1Char('0'));
        const QString seedGrid =
            QStringLiteral("752489361649317258381625749913748625264951837875236194538192476496873512127564983");
        QTest::newRow("made game the solver cannot finish")
            << u"made from an empty grid"_s << empty << QString(81, QLatin1Char('1'))
            << empty + QString(90, QLatin1Char(' ')) << seedGrid.leftJustified(100) << false << 0;
        QTest::newRow("loaded game") << u"loaded"_s << entries << MaskOf(kGivenPuzzle)
                                     << kGivenPuzzle.leftJustified(100) << kFullSolution.leftJustified(100) << true
                                     << 0;
        QTest::newRow("own puzzle") << u"own"_s << empty << QString(81, QLatin1Char('1')) << QString()
                                    << kFullSolution.leftJustified(100) << true << 0;
        QTest::newRow("own puzzle accepted")
            << u"own accepted"_s << kGivenPuzzle << MaskOf(kGivenPuzzle) << kGivenPuzzle + QString(90, QLatin1Char(' '))
            << kFullSolution.leftJustified(100) << true << 0;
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
                QCOMPARE(s.AcceptOwnPuzzle(), how == QLatin1String("own accepted"));
            }
        }

        QCOMPARE(s.BoardText(), board);
        QCOMPARE(OpenMask(s), open);
        QCOMPARE(s.gamePuzzle(), puzzle);
        QCOMPARE(s.gameSolution(), solution);
        QCOMPARE(s.solved(), solved);
        QCOMPARE(s.messageKind(), Message::None);
        QVERIFY(!s.hint().found);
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

        // A command writing the text a cell already holds writes it again.
        written.clear();
        s.ResetToGivens();
        QCOMPARE(written.count(), 81);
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
            s.SetColouring(true);
        // The own puzzle is the game's with 1 and 2 swapped, so its solution
        // is too, and the game's right digits are wrong for it.
        const QString puzzle = board == QLatin1String("game") ? kGivenPuzzle : SwapOnesAndTwos(kGivenPuzzle);
        const QString solution = board == QLatin1String("game") ? kFullSolution : SwapOnesAndTwos(kFullSolution);
        if (board != QLatin1String("game")) {
            s.BeginOwnPuzzle();
            TypeGivens(s, puzzle);
            if (board == QLatin1String("own accepted"))
                QVERIFY(s.AcceptOwnPuzzle());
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
            s.SetColouring(true);
        if (colouring == QLatin1String("on, then off"))
            s.SetColouring(false);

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
        const QString rectangleOpen = OpenAt(kFullSolution, {6, 9, 15, 18});
        const int open = OpenCell(kGivenPuzzle);
        QTest::newRow("the solution") << kGivenPuzzle << kFullSolution << true;
        QTest::newRow("another grid that keeps the givens") << rectangleOpen << SwappedRectangle() << true;
        QTest::newRow("one wrong cell") << kGivenPuzzle
                                        << WithCell(kFullSolution, open, OtherDigit(kFullSolution.at(open - 1)))
                                        << false;
        QTest::newRow("one empty cell") << kGivenPuzzle << WithCell(kFullSolution, open, QLatin1Char('0')) << false;
        QTest::newRow("a complete grid that changes two givens")
            << OpenAt(kFullSolution, {6, 9}) << SwappedRectangle() << false;
    }

    void checking()
    {
        QFETCH(QString, puzzle);
        QFETCH(QString, board);
        QFETCH(bool, correct);
        GameSession s(1);
        s.StartLoadedGame({puzzle.leftJustified(100), kFullSolution.leftJustified(100), board.leftJustified(100)});
        QCOMPARE(s.BoardText(), board);
        QCOMPARE(s.BoardIsCorrect(), correct);
    }

    void hintOffer_data()
    {
        QTest::addColumn<QString>("puzzle");
        QTest::addColumn<QString>("entry"); // in cell 1, or none
        QTest::addColumn<Message>("kind");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("digit");
        QTest::newRow("one open cell") << OpenAt(kFullSolution, {40}) << u""_s << Message::AskWriteHint << 40 << u"8"_s;
        // r1c1 is 7; with a wrong 8 there, r1c7 must take the 2.
        QTest::newRow("with a wrong entry") << kGivenPuzzle << u"8"_s << Message::AskWriteHint << 7 << u"2"_s;
        QTest::newRow("hidden single, nothing to write") << kGivenPuzzle << u""_s << Message::Notice << 0 << u""_s;
        QTest::newRow("full grid, no hint") << kFullSolution << u""_s << Message::Notice << 0 << u""_s;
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

        QCOMPARE(s.Hint().offer, cell != 0);
        QCOMPARE(s.messageKind(), kind);
        QCOMPARE(s.BoardText(), before);

        // The model serves another hint, about another cell, before "Si".
        numerella::Model& model = s.model();
        model.ResetModel();
        model.LoadPuzzle(OpenAt(kFullSolution, {2}).toStdString());
        model.HintOffer = false;
        QVERIFY(numerella::GetHint(model).offer);
        QCOMPARE(int(model.HintCell), 2);

        s.WriteHintedNumber();
        QCOMPARE(s.BoardText(), cell ? WithCell(before, cell, digit.at(0)) : before);
        QCOMPARE(s.history().count(), steps + (cell ? 1 : 0));
    }

    void undoAndRedoWalkThroughTheChanges()
    {
        GameSession s(1);
        StartGame(s);
        s.SetColouring(true);
        QList<QString> boards{s.BoardText()};
        QList<QList<int>> cells;

        QVERIFY(s.Type(1, QStringLiteral("8"))); // wrong: the solution has 7
        boards << s.BoardText();
        cells << QList<int>{1};
        s.Hint();
        s.WriteHintedNumber(); // with that 8, r1c7 takes the 2
        boards << s.BoardText();
        cells << QList<int>{7};
        s.ChoosePad(5);
        QVERIFY(s.Place(2));
        boards << s.BoardText();
        cells << QList<int>{2};
        s.ResetToGivens();
        boards << s.BoardText();
        cells << QList<int>{1, 2, 7};
        s.ShowSolution();
        boards << s.BoardText();
        QCOMPARE(boards.last(), kFullSolution);
        QCOMPARE(s.history().count(), 5);

        for (int i = boards.size() - 2; i >= 0; --i) {
            const QList<int> undone = s.Undo();
            QCOMPARE(s.BoardText(), boards.at(i));
            QCOMPARE(OpenMask(s), MaskOf(kGivenPuzzle));
            if (i < cells.size())
                QCOMPARE(undone, cells.at(i));
            if (i == 3) // the reset taken back: the wrong 8 is back, and coloured so
                QCOMPARE(s.colour(1), EntryColour::Differs);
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
};

QTEST_GUILESS_MAIN(SessionTest)
#include "session_test.moc"
