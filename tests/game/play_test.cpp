// SPDX-License-Identifier: GPL-3.0-or-later
// Playing a game in the window: hints, the solution, reset, check, the saved
// game and own puzzles, each through the message panel as the player sees it.
#include "game_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

#include <unistd.h>

using namespace gametest;
using namespace Qt::StringLiterals;

namespace {

// The text a correct, full board brings up. check() also uses it to choose what to expect after
// "Si": with this text the player returns to the menu, with the other question the wrong box is
// coloured.
const QString kSuccess =
    QStringLiteral("Complimenti! Hai trovato la soluzione corretta!!!\r\nTorno al menù principale?");
// Expected when an own puzzle's solve ends without a solution, which here is brought about by a
// solver that throws.
const QString kOwnRefused =
    QStringLiteral("Soluzione non trovata! Potrebbe essere troppo difficile oppure avere soluzioni multiple...");

// Lists are compared in order, so the names must stand in the order VisiblePanels gives them.
// PNL_Messaggio is left out on purpose: a match also shows that no message is open.
const QStringList kPlaying = {QStringLiteral("PNL_Opzioni_InGame"), QStringLiteral("PNL_Griglia"),
                              QStringLiteral("PNL_Numeri")};
// What is left visible after going back to the menu: no grid, no pad and no message.
const QStringList kMenuOnly = {QStringLiteral("PNL_Menu_Principale")};

// Builds the bytes expected in the save file: puzzle, solution and board, each padded with blanks
// to 100 characters, 300 in all. An 81-character grid gets 19 blanks, so the solution starts at
// offset 100 and the board at 200. The tests compare whole files with it and also write it out to
// make files for loading.
QByteArray Record(const QString& puzzle, const QString& solution, const QString& board)
{
    // leftJustified pads but does not cut, so a grid longer than 100 characters would shift the
    // fields after it. Latin-1 gives one byte per character, which keeps offsets in the string and
    // in the file equal.
    return (puzzle.leftJustified(100) + solution.leftJustified(100) + board.leftJustified(100)).toLatin1();
}

} // namespace

// Drives the real window with clicks and keys and checks what the player would see: message text,
// buttons, visible panels, the board and which boxes are open. Each test and each data row gets
// its own temporary folder and window from init(). Puzzles come from source_, so boards and
// solutions are known beforehand. Most tests start a game, press a command, check the question,
// then answer with "Si" or "No". Boxes are numbered from 1 to 81 row by row, while grid strings
// count from 0, hence the many k - 1.
class PlayTest : public QObject {
    Q_OBJECT

private:
    // Declared before the window, so that even without cleanup() the window is destroyed first,
    // members going in reverse order.
    std::unique_ptr<QTemporaryDir> dir_;
    // Tests change its puzzle through StartGame and then read the puzzle in play back from it.
    FixedSource source_;
    // Replaced in the middle of a test when another save folder is needed, so pointers to its
    // widgets must not be kept across that.
    std::unique_ptr<F_Principale> w_;

    // Stays tied to the test's temporary folder even when the window has been given another one,
    // as in the failed-save test.
    QString SavePath() const { return QDir(dir_->path()).filePath(QStringLiteral("Sudoku.txt")); }

    // Gives a null array when the file cannot be opened, which compares equal to an empty file.
    // Tests that must tell a missing file from an empty one ask QFile::exists as well.
    QByteArray FileBytes() const
    {
        QFile f(SavePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Sets the puzzle before the game is asked for, so that the new game is the one wanted. The
    // change stays in source_ for the rest of the test; a test that starts a second game must copy
    // the first puzzle beforehand.
    void StartGame(const QString& puzzle = QString::fromLatin1(kPuzzle))
    {
        source_.puzzle = puzzle;
        Session(*w_).maker().setPuzzleSource(source_.bind());
        CreateGame(*w_);
    }

    // Types a digit into a box, or empties it with the pad's blank.
    void Enter(int k, QChar digit)
    {
        // '0' stands for an empty box in grid strings, so here it means erase: the pad's tenth
        // button is chosen, then the box is clicked.
        if (digit == QLatin1Char('0')) {
            Click(*w_, QStringLiteral("CMD_Numero_10"));
            ClickCell(*w_, k);
        } else {
            // The box may already hold a digit, as after the solution has been shown, so it is
            // emptied before the key is sent.
            Cell(*w_, k)->clear();
            QTest::keyClick(Cell(*w_, k), digit.toLatin1());
        }
    }

    // Saves and answers "Si". The message kind is the same whether or not a save exists already,
    // though the text differs, so this serves first saves and overwrites alike.
    void Save()
    {
        Click(*w_, QStringLiteral("CMD_Salva_Partita"));
        QCOMPARE(Session(*w_).messageKind(), Message::AskSave);
        Click(*w_, QStringLiteral("CMD_Si"));
    }

private slots:
    void init()
    {
        // The folder comes first because the window is given its path, and source_ goes back to
        // its defaults because the previous test may have changed the puzzle.
        dir_ = std::make_unique<QTemporaryDir>();
        source_ = FixedSource{};
        w_ = std::make_unique<F_Principale>(99, dir_->path());
        Session(*w_).maker().setPuzzleSource(source_.bind());
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    }

    void cleanup()
    {
        // The window goes before the folder it was given, so the folder is removed with no window
        // left that could use it.
        w_.reset();
        dir_.reset();
    }

    // Each row gives a puzzle, an optional entry typed first, the full hint text and what "Si"
    // does. A 0 in entryCell means nothing is typed; a 0 in writtenCell means the hint offers
    // nothing; an empty written with a box number means the box is cleared.
    void hint_data()
    {
        QTest::addColumn<QString>("puzzle");
        QTest::addColumn<int>("entryCell");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("writtenCell");
        QTest::addColumn<QString>("written");
        const QString solution = QString::fromLatin1(kSolution);
        // Box 40 has index 39, and 39 / 9 = 4 with remainder 3, so it is row 5, column 4, as the
        // text says. It is the only empty box, so accepting the hint also completes the game.
        QTest::newRow("one open cell") << WithCell(solution, 40, QLatin1Char('0')) << 0 << ""
                                       << "Singolo nudo. Nella riga, nella colonna e nel blocco di riga 5 colonna 4 ci "
                                          "sono già 1, 2, 3, 4, 5, 6, 7 e 9: il numero da mettere nella casella è 8\r\n"
                                          "Scrivo il numero?"
                                       << 40 << "8";
        // Box 18 is the last of the second row, row 2 column 9. The board still has other empty
        // boxes afterwards, so play goes on.
        QTest::newRow("hidden single") << QString::fromLatin1(kPuzzle) << 0 << ""
                                       << "Singolo nascosto. Nel blocco 3 l'1 può stare solo in riga 2 colonna 9: le "
                                          "altre caselle vedono l'1 di riga 1 colonna 6 e riga 3 colonna 1\r\n"
                                          "Scrivo il numero?"
                                       << 18 << "1";
        // r1c1 is 7: a wrong 8 there is pointed at, and "Si" clears it.
        QTest::newRow("wrong entry") << QString::fromLatin1(kPuzzle) << 1 << "8"
                                     << "La casella di riga 1 colonna 1 contiene un errore\r\nLo cancello?" << 1 << "";
        // With every box given there is nothing to hint at, so only a notice with "Chiudi" is
        // expected.
        QTest::newRow("full grid") << solution << 0 << ""
                                   << "Nessun aiuto disponibile!" << 0 << "";
    }

    void hint()
    {
        QFETCH(QString, puzzle);
        QFETCH(int, entryCell);
        QFETCH(QString, entry);
        QFETCH(QString, text);
        QFETCH(int, writtenCell);
        QFETCH(QString, written);
        StartGame(puzzle);
        // The guard also protects entry.at(0), which must not be called on the empty string of the
        // rows without an entry.
        if (entryCell)
            Enter(entryCell, entry.at(0));
        // Taken after the entry, so the later comparisons show what the hint alone changed:
        // nothing until "Si", then exactly one box.
        const QString before = Board(*w_);

        Click(*w_, QStringLiteral("CMD_Suggerimento"));
        // A hint names its box and technique first, and the rest when asked
        // again.
        if (Session(*w_).advice().vague) {
            QVERIFY(MessageText(*w_).startsWith(u"Guarda la casella"_s));
            QCOMPARE(MessageButtons(*w_), QStringLiteral("Chiudi"));
            // The vague message has no "Si", so nothing can be written yet; the second press
            // brings the full text the row expects.
            Click(*w_, QStringLiteral("CMD_Suggerimento"));
        }
        QCOMPARE(MessageText(*w_), text);
        QCOMPARE(Board(*w_), before);
        if (!writtenCell) {
            QCOMPARE(Session(*w_).messageKind(), Message::Notice);
            QCOMPARE(MessageButtons(*w_), QStringLiteral("Chiudi"));
            Click(*w_, QStringLiteral("CMD_Chiudi_Messaggio"));
            QCOMPARE(Board(*w_), before);
        } else {
            // An empty written is the mark of the clearing row, so the same branch covers writing
            // a number and removing a mistake.
            QCOMPARE(Session(*w_).messageKind(), written.isEmpty() ? Message::AskClearMistake : Message::AskWriteHint);
            QCOMPARE(MessageButtons(*w_), QStringLiteral("Si No"));
            Click(*w_, QStringLiteral("CMD_Si"));
            QCOMPARE(Cell(*w_, writtenCell)->text(), written);
            // Compares the whole board rather than the one box, so a hint that also touched a
            // neighbour would fail. A cleared box reads as '0' here.
            QCOMPARE(Board(*w_), WithCell(before, writtenCell, written.isEmpty() ? QLatin1Char('0') : written.at(0)));
        }
        // The hinted number that fills the board ends the game, helped along.
        if (writtenCell && Board(*w_) == QString::fromLatin1(kSolution)) {
            // Only the one-open-cell row gets here. The congratulation is still open, so the test
            // returns before the panel check below, which expects no message. The game counts as
            // finished but sets no record, because a hint was used.
            QVERIFY(MessageText(*w_).startsWith(u"Complimenti! Hai trovato la soluzione corretta"_s));
            QCOMPARE(MessageButtons(*w_), QStringLiteral("Si No"));
            QVERIFY(Session(*w_).playTime().finished());
            QVERIFY(!Session(*w_).playTime().recordSet());
            return;
        }
        QCOMPARE(VisiblePanels(*w_), kPlaying);
    }

    // The change column is a word that check() turns into an edit of the shown solution; "none"
    // matches no branch and leaves the board full and correct.
    void check_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("text");
        QTest::newRow("solution shown") << "none" << kSuccess;
        // Which boards are correct is the session's rule; here each outcome
        // shows.
        QTest::newRow("one wrong cell")
            << "wrong cell" << u"La griglia è piena, ma le caselle sbagliate sono 1.\r\nLe segno in colore?"_s;
        QTest::newRow("one empty cell") << "empty cell" << u"Nessun errore finora: manca 1 casella"_s;
    }

    void check()
    {
        QFETCH(QString, change);
        QFETCH(QString, text);
        const QString puzzle = QString::fromLatin1(kPuzzle);
        StartGame(puzzle);
        // The session's grids are 100 characters wide, padded with blanks, so the first 81 are
        // taken to compare with a board.
        const QString solution = Session(*w_).gameSolution().left(81);

        Click(*w_, QStringLiteral("CMD_Mostra_Soluzione"));
        QCOMPARE(MessageText(*w_), QStringLiteral("Sei sicuro di voler vedere la soluzione completa del puzzle?"));
        QCOMPARE(MessageButtons(*w_), QStringLiteral("Si No"));
        Click(*w_, QStringLiteral("CMD_Si"));
        QCOMPARE(Board(*w_), solution);
        // An open box is needed, because the givens are disabled during play and cannot be
        // changed.
        const int open = OpenCell(puzzle);
        if (change == QLatin1String("wrong cell"))
            Enter(open, OtherDigit(solution.at(open - 1)));
        else if (change == QLatin1String("empty cell"))
            Cell(*w_, open)->clear();

        Click(*w_, QStringLiteral("CMD_Controlla"));
        QCOMPARE(MessageText(*w_), text);
        // An unfinished board without errors only brings a notice, so there is no "Si" to press
        // and the row ends here.
        if (change == QLatin1String("empty cell")) {
            QCOMPARE(MessageButtons(*w_), QStringLiteral("Chiudi"));
            return;
        }
        QCOMPARE(MessageButtons(*w_), QStringLiteral("Si No"));
        Click(*w_, QStringLiteral("CMD_Si"));
        if (text == kSuccess) {
            QCOMPARE(VisiblePanels(*w_), kMenuOnly);
        } else {
            // "Si" marks the wrong box in the colours of "Colora numeri".
            QVERIFY(Button(*w_, QStringLiteral("CMD_Colora_Caselle"))->isChecked());
            QCOMPARE(Session(*w_).colour(open), numerella::EntryColour::Differs);
        }
    }

    void resetKeepsOnlyTheGivens()
    {
        StartGame();
        // The second search starts at a + 1, so b is a different open box from a.
        const int a = OpenCell(source_.puzzle);
        const int b = OpenCell(source_.puzzle, a + 1);
        Enter(a, QLatin1Char('3'));
        Enter(b, QLatin1Char('4'));

        Click(*w_, QStringLiteral("CMD_Resetta"));
        QCOMPARE(MessageText(*w_),
                 QStringLiteral("Verranno cancellate tutte le caselle inserite dall'utente.\r\nContinuare?"));
        // Declining must leave the entries alone; only then is the same question asked again and
        // accepted.
        Click(*w_, QStringLiteral("CMD_No"));
        QCOMPARE(Cell(*w_, a)->text(), QStringLiteral("3"));

        Click(*w_, QStringLiteral("CMD_Resetta"));
        Click(*w_, QStringLiteral("CMD_Si"));
        // The board must equal the puzzle exactly, and the enabled boxes must be the open ones:
        // emptied boxes can be typed in again and givens stay locked.
        QCOMPARE(Board(*w_), source_.puzzle);
        QCOMPARE(EnabledMask(*w_), OpenMask(source_.puzzle));
    }

    // The reset question replaces the one about the solution while that is still open. If "Si"
    // answered the first question, the board would be the full solution instead of the bare
    // puzzle.
    void siActsOnTheLastQuestionAsked()
    {
        StartGame();
        Enter(OpenCell(source_.puzzle), QLatin1Char('3'));
        Click(*w_, QStringLiteral("CMD_Mostra_Soluzione"));
        Click(*w_, QStringLiteral("CMD_Resetta"));
        Click(*w_, QStringLiteral("CMD_Si"));
        QCOMPARE(Board(*w_), source_.puzzle);
        QVERIFY(!Find<QWidget>(*w_, QStringLiteral("PNL_Messaggio"))->isVisible());
    }

    // A question left open goes with the screen it was asked on: "Si" can
    // no longer act on another board.
    void leavingWithdrawsTheQuestion_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("leave");
        // Four questions are left by the exit button, and the row after the loop leaves one of
        // them by the shortcut.
        for (const char* question : {"CMD_Mostra_Soluzione", "CMD_Suggerimento", "CMD_Resetta", "CMD_Salva_Partita"})
            QTest::addRow("%s, Esci dalla partita", question) << question << "CMD_Esci_Partita";
        QTest::newRow("CMD_Mostra_Soluzione, Ctrl+N")
            << QStringLiteral("CMD_Mostra_Soluzione") << QStringLiteral("Ctrl+N");
    }

    void leavingWithdrawsTheQuestion()
    {
        QFETCH(QString, question);
        QFETCH(QString, leave);
        StartGame();
        Enter(1, QLatin1Char('8')); // wrong, so that the hint offers to write r1c7
        Click(*w_, question);
        QVERIFY(Session(*w_).messageKind() != Message::None);
        QVERIFY(Find<QWidget>(*w_, QStringLiteral("PNL_Messaggio"))->isVisible());

        if (leave == QLatin1String("Ctrl+N")) {
            // Key shortcuts are handled for the active window, so Ctrl+N is sent only once the
            // window is known to be active.
            w_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w_.get()));
            QTest::keyClick(w_.get(), Qt::Key_N, Qt::ControlModifier);
            QVERIFY(Find<QWidget>(*w_, QStringLiteral("PNL_Opzioni_Partita"))->isVisible());
        } else {
            Click(*w_, leave);
        }
        QCOMPARE(Session(*w_).messageKind(), Message::None);
        QVERIFY(!Find<QWidget>(*w_, QStringLiteral("PNL_Messaggio"))->isVisible());

        // On the next board "Si", however it is reached, does nothing.
        Click(*w_, QStringLiteral("CMD_Inserisci_Schema"));
        // Two different digits in row 1 give the new board content that a stale reset or solution
        // would visibly change.
        QTest::keyClick(Cell(*w_, 1), '5');
        QTest::keyClick(Cell(*w_, 9), '3');
        const QString board = Board(*w_);
        // The button is pressed by its click() slot because its panel is hidden and a mouse could
        // not reach it. A stale save question would show up as a file, checked below.
        Button(*w_, QStringLiteral("CMD_Si"))->click();
        QCOMPARE(Board(*w_), board);
        QVERIFY(!QFile::exists(SavePath()));
    }

    // While an own puzzle is typed it has no solution, so its digits stay
    // blue; the toggle stays on for the game it becomes.
    void ownPuzzleDigitsStayBlueUntilAccepted()
    {
        const QColor blue(0, 0, 255), black(0, 0, 0), red(255, 0, 0);
        // Reads the active text colour from the palette, so the result does not depend on whether
        // the window has focus.
        auto colour = [this](int k) { return Cell(*w_, k)->palette().color(QPalette::Active, QPalette::Text); };
        StartGame();
        Click(*w_, QStringLiteral("CMD_Colora_Caselle"));
        Click(*w_, QStringLiteral("CMD_Esci_Partita"));
        Click(*w_, QStringLiteral("CMD_Inserisci_Schema"));

        // The game's puzzle with 1 and 2 swapped: its 1s and 2s are wrong for
        // the last game's solution, the other digits right.
        QString puzzle = QString::fromLatin1(kPuzzle);
        QString solution = QString::fromLatin1(kSolution);
        // Swapping two digits throughout keeps a valid puzzle valid, with the solution swapped in
        // the same way. Both cases are chosen in one expression, so 1, 2, 7 becomes 2, 1, 7 and a
        // fresh 2 is not turned back.
        for (QString* grid : {&puzzle, &solution})
            for (QChar& c : *grid)
                c = c == QLatin1Char('1') ? QLatin1Char('2') : c == QLatin1Char('2') ? QLatin1Char('1') : c;
        for (int k = 1; k <= 81; ++k) {
            if (puzzle.at(k - 1) == QLatin1Char('0'))
                continue;
            QTest::keyClick(Cell(*w_, k), puzzle.at(k - 1).toLatin1());
            // Checked after each key, so a digit coloured against the last game's solution, even
            // for a moment, would be caught.
            QCOMPARE(colour(k), blue);
        }

        UseTypedPuzzle(*w_);
        QVERIFY(Session(*w_).solved());
        QVERIFY(Button(*w_, QStringLiteral("CMD_Colora_Caselle"))->isChecked());
        const int a = OpenCell(puzzle);
        const int b = OpenCell(puzzle, a + 1);
        // One right and one wrong digit show that colouring now follows the new puzzle's own
        // solution: black for a, red for b.
        Enter(a, solution.at(a - 1));
        Enter(b, OtherDigit(solution.at(b - 1)));
        QCOMPARE(colour(a), black);
        QCOMPARE(colour(b), red);
    }

    void saveThenLoadRestoresTheGame()
    {
        StartGame();
        // Copied because StartGame later puts another puzzle into source_, while the loaded game
        // must still be compared with this one.
        const QString puzzle = source_.puzzle;
        const QString solution = source_.solution;
        const int a = OpenCell(puzzle);
        const int b = OpenCell(puzzle, a + 1);
        Enter(a, solution.at(a - 1));
        Enter(b, OtherDigit(solution.at(b - 1)));
        Click(*w_, QStringLiteral("CMD_Salva_Partita"));
        QCOMPARE(MessageText(*w_), QStringLiteral("Salvare la partita?"));
        Click(*w_, QStringLiteral("CMD_No"));
        Save();
        QCOMPARE(FileBytes(), Record(puzzle, solution, Board(*w_)));

        // A second save replaces the first in place.
        const int c = OpenCell(puzzle, b + 1);
        Enter(c, solution.at(c - 1));
        const QString saved = Board(*w_);
        Click(*w_, QStringLiteral("CMD_Salva_Partita"));
        QVERIFY(MessageText(*w_).startsWith(QStringLiteral("Il tuo salvataggio sarà sovrascritto")));
        Click(*w_, QStringLiteral("CMD_No"));
        Save();
        // A fixed size shows that the second save did not append to the first or leave part of it
        // behind.
        QCOMPARE(FileBytes().size(), 300);
        QCOMPARE(FileBytes(), Record(puzzle, solution, saved));
        QCOMPARE(MessageText(*w_), QStringLiteral("Partita salvata"));
        QCOMPARE(MessageButtons(*w_), QStringLiteral("Chiudi"));

        // Leave, play something else, then load.
        Click(*w_, QStringLiteral("CMD_Esci_Partita"));
        // A game with a single open box differs from the saved one in both board and givens, so
        // loading has to replace them both.
        StartGame(WithCell(QString::fromLatin1(kSolution), 1, QLatin1Char('0')));
        Click(*w_, QStringLiteral("CMD_Esci_Partita"));
        Click(*w_, QStringLiteral("CMD_Carica_Partita"));

        QCOMPARE(VisiblePanels(*w_), kPlaying);
        QCOMPARE(Board(*w_), saved);
        QCOMPARE(EnabledMask(*w_), OpenMask(puzzle));
        QCOMPARE(Session(*w_).gamePuzzle().left(81), puzzle);
        QCOMPARE(Session(*w_).gameSolution().left(81), solution);
        QCOMPARE(Session(*w_).padChoice(), numerella::kPadNone);
        Click(*w_, QStringLiteral("CMD_Controlla"));
        // Three boxes were filled, a and c rightly and b wrongly, so there is one error and three
        // fewer empty boxes than the puzzle had.
        QCOMPARE(MessageText(*w_), u"Errori finora: 1; caselle ancora vuote: %1"_s.arg(puzzle.count(u'0') - 3));
        Click(*w_, QStringLiteral("CMD_Mostra_Soluzione"));
        Click(*w_, QStringLiteral("CMD_Si"));
        Click(*w_, QStringLiteral("CMD_Controlla"));
        // Showing the solution and then passing the check proves that the loaded solution is the
        // one in use, not that of the game played in between.
        QCOMPARE(MessageText(*w_), kSuccess);
    }

    void loadColoursTheBoardAgainstTheLoadedSolution()
    {
        // The game in play is the saved one with digits 1 and 2 swapped, so
        // its solution has a 2 wherever the saved solution has a 1.
        const QString puzzle = QString::fromLatin1(kPuzzle);
        const QString solution = QString::fromLatin1(kSolution);
        auto swapped = [](QString grid) {
            for (QChar& c : grid)
                c = c == QLatin1Char('1') ? QLatin1Char('2') : c == QLatin1Char('2') ? QLatin1Char('1') : c;
            return grid;
        };
        // Box numbers start at 1, so 0 can mean not found; the loop stops at the first open box
        // whose solution is 1.
        int k = 0;
        for (int i = 1; i <= 81 && !k; ++i)
            if (puzzle.at(i - 1) == QLatin1Char('0') && solution.at(i - 1) == QLatin1Char('1'))
                k = i;
        QVERIFY(k);
        StartGame(swapped(puzzle));
        QCOMPARE(Session(*w_).gameSolution().left(81), swapped(solution));
        Click(*w_, QStringLiteral("CMD_Colora_Caselle"));
        // In the swapped game this box should hold 2, so the 1 is wrong and turns red. The same
        // digit is black after loading, which only the saved solution can explain.
        Enter(k, QLatin1Char('1'));
        QCOMPARE(Cell(*w_, k)->palette().color(QPalette::Active, QPalette::Text), QColor(255, 0, 0));

        // The saved board holds the same 1, which is right there.
        QFile f(SavePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Record(puzzle, solution, WithCell(puzzle, k, QLatin1Char('1'))));
        // Closing writes the buffered bytes out before the window reads the file.
        f.close();
        Click(*w_, QStringLiteral("CMD_Esci_Partita"));
        Click(*w_, QStringLiteral("CMD_Carica_Partita"));

        QCOMPARE(Cell(*w_, k)->text(), QStringLiteral("1"));
        QCOMPARE(Cell(*w_, k)->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 0));
    }

    void failedSaveKeepsTheOldFileAndSaysWhy_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("a file in place of the folder") << false;
        QTest::newRow("folder read-only") << true;
    }

    // Makes saving fail in two ways and expects a notice, with the old file unchanged. In the
    // read-only case a good save is made first; in the other there is no old file, so old stays
    // empty.
    void failedSaveKeepsTheOldFileAndSaysWhy()
    {
        QFETCH(bool, readOnly);
        QString folder = QDir(dir_->path()).filePath(QStringLiteral("gone"));
        QByteArray old;
        if (readOnly) {
            folder = dir_->path();
            StartGame();
            Save();
            old = FileBytes();
            QCOMPARE(old.size(), 300);
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            // Some users, such as root, may write despite the permissions, and then the save would
            // not fail. The rights are given back before skipping, so the temporary folder can be
            // removed.
            if (::access(qPrintable(folder), W_OK) == 0) {
                QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                QSKIP("this user may write into a read-only folder");
            }
        } else {
            // A missing folder is made by the save; a file in its place is not.
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        // This window saves into the blocked folder, and since it replaces the one from init() it
        // needs its own puzzle source and must be shown again.
        w_ = std::make_unique<F_Principale>(99, folder);
        Session(*w_).maker().setPuzzleSource(source_.bind());
        w_->show();
        StartGame();
        Enter(OpenCell(source_.puzzle), QLatin1Char('5'));
        Save();
        const QByteArray after = FileBytes();
        // Rights are restored before the checks, because a failing check returns at once and would
        // leave a folder that cannot be emptied. The file was read just before, so after still
        // tells what the save left.
        QFile::setPermissions(dir_->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QVERIFY(Find<QWidget>(*w_, QStringLiteral("PNL_Messaggio"))->isVisible());
        QCOMPARE(MessageButtons(*w_), QStringLiteral("Chiudi"));
        QVERIFY2(MessageText(*w_).startsWith(QStringLiteral("Impossibile salvare la partita")),
                 qPrintable(MessageText(*w_)));
        QCOMPARE(after, old);
    }

    void loadRefusesWhatIsNotASavedGame_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("notice");
        const QString puzzle = QString::fromLatin1(kPuzzle);
        const QString solution = QString::fromLatin1(kSolution);
        const QByteArray good = Record(puzzle, solution, puzzle);
        // Copies the good record and changes one byte, so each row is refused for that byte alone.
        // Offsets are into the 300-byte file: 0 puzzle, 100 solution, 200 board.
        auto with = [&good](int offset, char c) {
            QByteArray b = good;
            b[offset] = c;
            return b;
        };
        const int given = puzzle.indexOf(QLatin1Char('4')); // r1c3 holds a given 4
        const QString damaged = QStringLiteral("danneggiata");
        QTest::newRow("no saved game") << QByteArray() << QStringLiteral("Nessuna partita salvata");
        QTest::newRow("short") << good.left(299) << damaged;
        QTest::newRow("long") << good + ' ' << damaged;
        QTest::newRow("letter in the puzzle") << with(5, 'x') << damaged;
        // Offset 90 lies in the puzzle's padding, which runs from 81 to 99 and must be blank.
        QTest::newRow("digit in the puzzle's padding") << with(90, '1') << damaged;
        // Offset 140 is box 41 of the solution. Zero is accepted as an empty box in a puzzle or
        // board, but a solution has no empty boxes.
        QTest::newRow("zero in the solution") << with(100 + 40, '0') << damaged;
        QTest::newRow("letter on the board") << with(200 + 3, 'a') << damaged;
        // The given 4 is at index 2, so offset 102 of the file becomes 9: a legal digit, but one
        // that disagrees with the puzzle.
        QTest::newRow("solution drops a given") << with(100 + given, '9') << damaged;
    }

    void loadRefusesWhatIsNotASavedGame()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, notice);
        // A null array means that no file is made at all. The file object's scope ends with this
        // block, which closes and flushes it before loading.
        if (!bytes.isNull()) {
            QFile f(SavePath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        Click(*w_, QStringLiteral("CMD_Carica_Partita"));

        QCOMPARE(VisiblePanels(*w_),
                 (QStringList{QStringLiteral("PNL_Menu_Principale"), QStringLiteral("PNL_Messaggio")}));
        QCOMPARE(MessageButtons(*w_), QStringLiteral("Chiudi"));
        QVERIFY2(MessageText(*w_).contains(notice), qPrintable(MessageText(*w_)));
        // A refused file must leave no game behind, not even a part of one.
        QVERIFY(Session(*w_).gamePuzzle().isEmpty());
        QCOMPARE(FileBytes(), bytes.isNull() ? QByteArray() : bytes);
        // Needed beside the comparison of bytes, which would not notice an empty file created
        // where there was none.
        QCOMPARE(QFile::exists(SavePath()), !bytes.isNull());
    }

    void ownPuzzleWithOneSolutionIsPlayed()
    {
        const QString puzzle = QString::fromLatin1(kPuzzle);
        const QString solution = QString::fromLatin1(kSolution);
        Click(*w_, QStringLiteral("CMD_Inserisci_Schema"));
        QCOMPARE(VisiblePanels(*w_), (QStringList{QStringLiteral("PNL_Nuovo_Schema"), QStringLiteral("PNL_Griglia"),
                                                  QStringLiteral("PNL_Numeri")}));
        // While a puzzle is being typed all 81 boxes are open; once it is accepted only its empty
        // ones are.
        QCOMPARE(EnabledMask(*w_), QString(81, QLatin1Char('1')));
        for (int k = 1; k <= 81; ++k)
            if (puzzle.at(k - 1) != QLatin1Char('0'))
                QTest::keyClick(Cell(*w_, k), puzzle.at(k - 1).toLatin1());
        QTest::keyClick(Cell(*w_, OpenCell(puzzle)), '0'); // never reaches the puzzle

        UseTypedPuzzle(*w_);
        QVERIFY(Session(*w_).solved());
        QCOMPARE(VisiblePanels(*w_), kPlaying);
        QCOMPARE(Board(*w_), puzzle);
        QCOMPARE(EnabledMask(*w_), OpenMask(puzzle));
        QCOMPARE(Session(*w_).gameSolution().left(81), solution);

        // Filling the remaining boxes from the known solution shows that the puzzle has become a
        // normal game that can be checked and won.
        for (int k = 1; k <= 81; ++k)
            if (puzzle.at(k - 1) == QLatin1Char('0'))
                Enter(k, solution.at(k - 1));
        Click(*w_, QStringLiteral("CMD_Controlla"));
        QCOMPARE(MessageText(*w_), kSuccess);
    }

    void inconsistentOwnPuzzleStaysForCorrection()
    {
        Click(*w_, QStringLiteral("CMD_Inserisci_Schema"));
        // Boxes 1 and 9 are both in row 1, so the two 5s clash there, and the message names the
        // digit and the row.
        QTest::keyClick(Cell(*w_, 1), '5');
        QTest::keyClick(Cell(*w_, 9), '5');
        const QString typed = Board(*w_);
        UseTypedPuzzle(*w_);

        QVERIFY(!Session(*w_).solved());
        QCOMPARE(MessageText(*w_), QStringLiteral("Il 5 è ripetuto nella riga 1"));
        QCOMPARE(MessageButtons(*w_), QStringLiteral("Chiudi"));
        QVERIFY(Find<QWidget>(*w_, QStringLiteral("PNL_Nuovo_Schema"))->isVisible());
        QCOMPARE(Board(*w_), typed);
        QCOMPARE(EnabledMask(*w_), QString(81, QLatin1Char('1')));

        // The player corrects the grid and can try again, or give up.
        Click(*w_, QStringLiteral("CMD_Chiudi_Messaggio"));
        Enter(9, QLatin1Char('0'));
        QCOMPARE(Cell(*w_, 9)->text(), QString());
        Click(*w_, QStringLiteral("CMD_Torna_Menu"));
        QCOMPARE(VisiblePanels(*w_), kMenuOnly);
        Click(*w_, QStringLiteral("CMD_Inserisci_Schema"));
        // Going back to the menu gives the typed grid up: on the next visit the 5 that was left in
        // box 1 is gone.
        QCOMPARE(Board(*w_), QString(81, QLatin1Char('0')));
    }

    void aSolveStoppedByAnErrorFindsNoSolution()
    {
        // The solver stops with an error, in the solve of a new game and of
        // an own puzzle.
        const QString puzzle = QString::fromLatin1(kPuzzle);
        Session(*w_).maker().setBoardSolver(
            [](numerella::Model&, std::string_view, const std::stop_token&) -> numerella::BoardSolution {
                throw std::runtime_error("solver stopped");
            });
        CreateGame(*w_);
        QVERIFY(!Session(*w_).solved());
        QVERIFY(!Session(*w_).working());
        QCOMPARE(VisiblePanels(*w_), kPlaying);
        QCOMPARE(Board(*w_), puzzle);
        QCOMPARE(EnabledMask(*w_), OpenMask(puzzle));
        // The solver threw, so this solution can only have come with the puzzle from the source;
        // the game is playable although solved() is false.
        QCOMPARE(Session(*w_).gameSolution().left(81), QString::fromLatin1(kSolution));

        Click(*w_, QStringLiteral("CMD_Esci_Partita"));
        Click(*w_, QStringLiteral("CMD_Inserisci_Schema"));
        for (int k = 1; k <= 81; ++k)
            if (puzzle.at(k - 1) != QLatin1Char('0'))
                QTest::keyClick(Cell(*w_, k), puzzle.at(k - 1).toLatin1());
        UseTypedPuzzle(*w_);
        QVERIFY(!Session(*w_).solved());
        QVERIFY(!Session(*w_).working());
        QCOMPARE(MessageText(*w_), kOwnRefused);
        QCOMPARE(MessageButtons(*w_), QStringLiteral("Chiudi"));
        // An own puzzle has no source to supply a solution, so the field is 100 blanks, the digits
        // stay and every box remains open for changes.
        QCOMPARE(Session(*w_).gameSolution(), QString(100, QLatin1Char(' ')));
        QCOMPARE(Board(*w_), puzzle);
        QCOMPARE(EnabledMask(*w_), QString(81, QLatin1Char('1')));
    }

    void commandsDuringTheOwnPuzzleSolveAreIgnored()
    {
        const QString puzzle = QString::fromLatin1(kPuzzle);
        // Shared with the solver function, which the window keeps until cleanup(), after this
        // test's own pointer has gone.
        auto gate = std::make_shared<Gate>();
        Session(*w_).maker().setBoardSolver(
            [gate](numerella::Model& model, std::string_view board, const std::stop_token& stop) {
                gate->Pass(stop);
                return numerella::SolveBoard(model, board);
            });
        Click(*w_, QStringLiteral("CMD_Inserisci_Schema"));
        for (int k = 1; k <= 81; ++k)
            if (puzzle.at(k - 1) != QLatin1Char('0'))
                QTest::keyClick(Cell(*w_, k), puzzle.at(k - 1).toLatin1());

        // The gate is closed before the solve starts and the call is waited for, so the commands
        // below surely arrive while the solver is at work.
        gate->Hold();
        Click(*w_, QStringLiteral("CMD_Usa_Schema"));
        QVERIFY(gate->WaitForCalls(1));
        QVERIFY(Session(*w_).working());
        QCOMPARE(MessageText(*w_), QStringLiteral("Controllo della griglia e generazione della soluzione in "
                                                  "corso...\r\nAttendere prego..."));
        // Presses the buttons by their click() slot, which works even where a panel is hidden.
        // These, the key and the pad must neither act now nor be kept for later.
        Button(*w_, QStringLiteral("CMD_Usa_Schema"))->click();
        Button(*w_, QStringLiteral("CMD_Torna_Menu"))->click();
        Button(*w_, QStringLiteral("CMD_Suggerimento"))->click();
        QTest::keyClick(Cell(*w_, OpenCell(puzzle)), '5');
        Click(*w_, QStringLiteral("CMD_Numero_5"));
        ClickCell(*w_, OpenCell(puzzle));
        // Must come before the wait below, since the solve cannot end while the gate is held.
        gate->Release();
        QVERIFY(WaitWhileBusy(*w_));

        // One call shows that the second "Usa" press started no other solve; the panels and board
        // below show that the menu, hint and digit commands left no trace.
        QCOMPARE(gate->calls(), 1);
        QCOMPARE(VisiblePanels(*w_), kPlaying);
        QCOMPARE(Board(*w_), puzzle);
        QCOMPARE(Session(*w_).gameSolution().left(81), QString::fromLatin1(kSolution));
    }
};

// Makes the application and runs the private slots as tests, with init() and cleanup() around each
// data row. The moc include after it is needed because the Q_OBJECT class is declared in a source
// file.
QTEST_MAIN(PlayTest)
#include "play_test.moc"
