// SPDX-License-Identifier: GPL-3.0-or-later
// Playing in comfort: the keyboard, undo and redo, the highlights on the
// board, the hint's target, and the names assistive tools read out; then a
// whole game played with the keyboard alone.
#include "game_test_support.h"

#include "game/grid_panel.h"
#include "game/session/hint_tints.h"
#include "game/storage/saved_notes.h"
#include "game/ui_style.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

using namespace gametest;
using namespace Qt::StringLiterals;
using numerella::GridPanel;

namespace {

// The whole text is compared, so the \r\n between the two sentences has to match the message
// exactly.
const QString kSuccess =
    QStringLiteral("Complimenti! Hai trovato la soluzione corretta!!!\r\nTorno al menù principale?");

// Nine rows of nine marks, as a picture of the board.
QString Picture(std::initializer_list<const char*> rows)
{
    // The rows are joined without separators, so nine rows of nine give 81 characters in box
    // order: box k is character k - 1, the same layout as Highlights(), and QCOMPARE can set the
    // two side by side.
    QString picture;
    for (const char* row : rows)
        picture += QString::fromLatin1(row);
    return picture;
}

} // namespace

// Each private slot is a test that Qt Test runs by itself, once per row where a matching _data
// slot fills a table. init() and cleanup() run around each of those runs, so no row inherits a
// board, a history or a focus from the one before. QObject has to stay the first base, as moc
// requires.
class ComfortTest : public QObject, protected ActiveWindowTest {
    Q_OBJECT

private:
    // Looked up on each call instead of being kept, since w_ can be replaced within a test by a
    // new window with a grid of its own.
    GridPanel* Grid() const { return Find<GridPanel>(*w_, QStringLiteral("PNL_Griglia")); }

    // Starts a game on a known puzzle. A test may call it again in mid-game: binding the source
    // drops the game already made ready, so the next one comes from the puzzle given here.
    void StartGame(const QString& puzzle = QString::fromLatin1(kPuzzle))
    {
        // The puzzle is put in the source before the game is asked for; set later, the game would
        // be made from the previous one.
        source_.puzzle = puzzle;
        Session(*w_).maker().setPuzzleSource(source_.bind());
        CreateGame(*w_);
    }

    // The key goes to whatever KeyTarget() names, not to a chosen box, so a test has to put the
    // focus where it wants the digit first.
    void Type(QChar digit) { QTest::keyClick(KeyTarget(*w_), digit.toLatin1()); }

    // Goes through the shortcut and not the session, so a test that uses it also covers the key
    // reaching the window while a box has the focus.
    void Undo() { Press(Qt::Key_Z, Qt::ControlModifier); }

    // "." nothing, "p" row, column or block of the focused box, "d" its
    // digit, "l" row or column of the hint's cell, "T" that cell.
    QString Highlights() const
    {
        // The numeric value of the highlight picks the letter, so the string has to keep the order
        // of GridPanel::Highlight. Value 0 gives ".", 1 gives "p"; "o" is a box of the hint's
        // pattern. A value inserted in the middle of the enum would shift the letters after it.
        QString marks;
        for (int k = 1; k <= 81; ++k)
            marks += QStringLiteral(".pdoTc").at(static_cast<int>(Grid()->highlight(k)));
        return marks;
    }

    // Givens are disabled boxes and are painted from the Disabled group, so their colour has to be
    // read with that group; the default suits the boxes open to the player.
    QColor Base(int k, QPalette::ColorGroup group = QPalette::Active) const
    {
        return Cell(*w_, k)->palette().color(group, QPalette::Base);
    }

private slots:
    // A failure here makes Qt Test skip the test body, so the tests can use w_ without checking
    // it. The window has to be active, or key presses and focus checks would not work.
    void init() { QVERIFY(OpenActiveWindow()); }

    void cleanup() { CloseWindow(); }

    // ---- Keyboard -------------------------------------------------------

    void arrowsMoveOneBoxGivensIncluded_data()
    {
        // Boxes are numbered 1 to 81 row by row, so box = (row - 1) * 9 + column: 10 is row 2
        // column 1, and 73 is row 9 column 1.
        QTest::addColumn<QString>("puzzle");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        // Row 1 of the puzzle is open at columns 1 2 4 7 9; column 1 at
        // rows 1 2 4 5 6 8 9.
        const QString puzzle = QString::fromLatin1(kPuzzle);
        QTest::newRow("right") << puzzle << 1 << int(Qt::Key_Right) << 2;
        QTest::newRow("right onto a given") << puzzle << 2 << int(Qt::Key_Right) << 3;
        QTest::newRow("right from a given") << puzzle << 5 << int(Qt::Key_Right) << 6;
        // 9 + 1 would be box 10, in the next row; the move has to stay in row 1 and land on box 1.
        QTest::newRow("right wraps round the row") << puzzle << 9 << int(Qt::Key_Right) << 1;
        QTest::newRow("left wraps round the row") << puzzle << 1 << int(Qt::Key_Left) << 9;
        QTest::newRow("down") << puzzle << 1 << int(Qt::Key_Down) << 10;
        QTest::newRow("down onto a given") << puzzle << 10 << int(Qt::Key_Down) << 19;
        // Going up from row 1 leads to row 9 of the same column: 1 + 8 * 9 = 73.
        QTest::newRow("up wraps round the column") << puzzle << 1 << int(Qt::Key_Up) << 73;
        QTest::newRow("up from a given") << puzzle << 19 << int(Qt::Key_Up) << 10;
        // A board of givens but one: every box is reached all the same.
        const QString sparse = SolutionOpenAt({41});
        QTest::newRow("left among givens") << sparse << 41 << int(Qt::Key_Left) << 40;
        // Box 77 is row 9 column 5, so going down comes round to row 1 column 5, which is box 5.
        // Both ends are givens here.
        QTest::newRow("down wraps among givens") << sparse << 77 << int(Qt::Key_Down) << 5;
    }

    void arrowsMoveOneBoxGivensIncluded()
    {
        QFETCH(QString, puzzle);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        StartGame(puzzle);
        // FocusCell takes givens as well, which the rows starting from boxes 5 and 19 rely on. The
        // check after it keeps a failed start from being read as a wrong move.
        Grid()->FocusCell(from);
        QCOMPARE(FocusedCell(), from);
        Press(Qt::Key(key));
        QCOMPARE(FocusedCell(), to);
        // The grid's own idea of the current box has to agree with the widget that holds the
        // keyboard focus, and moving about must not change a digit.
        QCOMPARE(Grid()->currentCell(), to);
        QCOMPARE(Board(*w_), puzzle);
    }

    void deleteAndBackspaceEmptyTheBox_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("cursor");
        // A plain line edit does nothing for Delete with the cursor after the last character, or
        // for Backspace with the cursor before the first. Those two pairings show that the box
        // handles the keys itself, whatever the cursor position.
        QTest::newRow("Delete, cursor before the digit") << int(Qt::Key_Delete) << 0;
        QTest::newRow("Delete, cursor after the digit") << int(Qt::Key_Delete) << 1;
        QTest::newRow("Backspace, cursor before the digit") << int(Qt::Key_Backspace) << 0;
        QTest::newRow("Backspace, cursor after the digit") << int(Qt::Key_Backspace) << 1;
    }

    void deleteAndBackspaceEmptyTheBox()
    {
        QFETCH(int, key);
        QFETCH(int, cursor);
        StartGame();
        Grid()->FocusCell(1);
        Type(QLatin1Char('6'));
        QCOMPARE(Cell(*w_, 1)->text(), QStringLiteral("6"));
        // Set after typing, because typing the digit moves the cursor too.
        Cell(*w_, 1)->setCursorPosition(cursor);
        Press(Qt::Key(key));
        QCOMPARE(Cell(*w_, 1)->text(), QString());
        // Emptying is a change like any other: it can be taken back.
        Undo();
        QCOMPARE(Cell(*w_, 1)->text(), QStringLiteral("6"));
    }

    void shortcutsActLikeTheirButtons()
    {
        // From the main menu: new-game options, with the focus on the level.
        Press(Qt::Key_H, Qt::ControlModifier);
        Press(Qt::Key_S, Qt::ControlModifier);
        // With no game on the board the hint and save shortcuts do nothing: the menu is still the
        // one visible panel, with no message over it.
        QCOMPARE(VisiblePanels(*w_), QStringList{QStringLiteral("PNL_Menu_Principale")});
        Press(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(VisiblePanels(*w_),
                 (QStringList{QStringLiteral("PNL_Menu_Principale"), QStringLiteral("PNL_Opzioni_Partita")}));
        QCOMPARE(QApplication::focusWidget(), Button(*w_, QStringLiteral("OPT_Difficolta_0")));
        // One Down changes the choice before Enter starts the game: the source is then asked for
        // level 2, while Enter alone, as in wholeGameWithTheKeyboardAlone, asks for level 0.
        Press(Qt::Key_Down);
        Press(Qt::Key_Return);
        QVERIFY(WaitWhileBusy(*w_));
        // The game's puzzle, and the next one of the level made ready.
        QVERIFY(WaitForNextGame(*w_));
        QCOMPARE(source_.Levels(), (QList<int>{2, 2}));
        // Creating the game also moves the focus from the options to an open box, so the player
        // can type at once.
        QCOMPARE(FocusedCell(), OpenCell(source_.puzzle));

        // A notice: Enter does nothing, Esc closes it.
        Press(Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(Session(*w_).messageKind(), Message::Notice);
        QCOMPARE(MessageButtons(*w_), QStringLiteral("Chiudi"));
        Press(Qt::Key_Return);
        QCOMPARE(MessageButtons(*w_), QStringLiteral("Chiudi"));
        Press(Qt::Key_Escape);
        QVERIFY(!Find<QWidget>(*w_, QStringLiteral("PNL_Messaggio"))->isVisible());

        // Ctrl+Enter checks the board, from a box too.
        QCOMPARE(FocusedCell(), OpenCell(source_.puzzle));
        Press(Qt::Key_Return, Qt::ControlModifier);
        // No digit has been typed yet, so the boxes still missing are exactly the zeros of the
        // puzzle.
        QCOMPARE(
            MessageText(*w_),
            QStringLiteral("Nessun errore finora: mancano %1 caselle").arg(source_.puzzle.count(QLatin1Char('0'))));
        Press(Qt::Key_Escape);

        // A question: Esc says "No", Enter says "Si".
        Press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Session(*w_).messageKind(), Message::AskSave);
        Press(Qt::Key_Escape);
        // Looking at the file, not just the message, proves that Esc answered "No". It has to come
        // before the second Ctrl+S, which does write the file.
        QVERIFY(!QFile::exists(numerella::SavedGamePath(dir_->path())));
        Press(Qt::Key_S, Qt::ControlModifier);
        // Enter on the keypad is a key of its own in Qt, apart from Return and sent with a
        // modifier, so it is tried separately here.
        Press(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QFile(numerella::SavedGamePath(dir_->path())).size(), 300);
        QCOMPARE(MessageText(*w_), QStringLiteral("Partita salvata"));
        Press(Qt::Key_Escape);
        QVERIFY(!Find<QWidget>(*w_, QStringLiteral("PNL_Messaggio"))->isVisible());

        // During play Ctrl+N leaves the game for the new-game options.
        Press(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(VisiblePanels(*w_),
                 (QStringList{QStringLiteral("PNL_Menu_Principale"), QStringLiteral("PNL_Opzioni_Partita")}));
    }

    void keysDuringCreationDoNothing()
    {
        StartGame();
        // Leaves one step in the old game's history, so that the empty history checked at the end
        // proves the new game cleared it.
        Type(QLatin1Char('3'));
        Press(Qt::Key_N, Qt::ControlModifier);
        // Binding again throws away the game made ready, so that the next
        // one is made while the keys are pressed.
        QVERIFY(WaitForNextGame(*w_));
        Session(*w_).maker().setPuzzleSource(source_.bind());
        // Held before Enter is pressed, so the source cannot answer and the session stays busy for
        // as long as the keys are tried.
        source_.gate().Hold();
        Press(Qt::Key_Return);
        // Calls 1 and 2 were the first game and the one made ready after it; the third is the game
        // asked for by the Enter just pressed. Waiting for it makes sure that the creation is
        // really under way.
        QVERIFY(source_.gate().WaitForCalls(3));
        QVERIFY(Session(*w_).working());
        // Each of these shortcuts would do something during play or on a menu. Here none may
        // start, cancel or queue anything.
        for (Qt::Key key : {Qt::Key_N, Qt::Key_H, Qt::Key_S, Qt::Key_Z, Qt::Key_Y})
            Press(key, Qt::ControlModifier);
        Press(Qt::Key_Escape);
        Press(Qt::Key_Return);
        QVERIFY(Session(*w_).working());
        // Has to come before the wait below, since the creation cannot finish while the gate is
        // held.
        source_.gate().Release();
        QVERIFY(WaitWhileBusy(*w_));

        QVERIFY(WaitForNextGame(*w_));
        // Four requests in all: two games, each followed by the one made ready after it. A key
        // that got through and started another game would show up here as a fifth.
        QCOMPARE(source_.Levels(), (QList<int>{0, 0, 0, 0}));
        QCOMPARE(VisiblePanels(*w_), (QStringList{QStringLiteral("PNL_Opzioni_InGame"), QStringLiteral("PNL_Griglia"),
                                                  QStringLiteral("PNL_Numeri")}));
        QCOMPARE(Board(*w_), source_.puzzle);
        // Neither the 3 typed in the old game nor a Ctrl+Z or Ctrl+Y pressed during creation has
        // left a step behind.
        QCOMPARE(Session(*w_).history().count(), 0);
    }

    // Esc leaves the credits as their "Chiudi" does, the keyboard back on
    // the menu's first button.
    void escClosesTheCredits()
    {
        Click(*w_, QStringLiteral("CMD_Crediti"));
        Press(Qt::Key_Escape);
        QCOMPARE(VisiblePanels(*w_), QStringList{QStringLiteral("PNL_Menu_Principale")});
        QCOMPARE(QApplication::focusWidget(), Button(*w_, QStringLiteral("CMD_Nuova_Partita")));
    }

    // A panel another screen covers takes no keys: on the own-puzzle screen,
    // whatever screen it was opened from, Enter creates no game and Tab
    // reaches only the controls on screen.
    void coveredPanelsTakeNoKeys_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("leave");
        // Four ways in times two ways out give eight rows, each with a window of its own.
        for (const char* from : {"main menu", "new-game options", "new-game options by Ctrl+N", "credits"}) {
            QTest::addRow("from the %s, back to the menu", from) << from << "CMD_Torna_Menu";
            QTest::addRow("from the %s, puzzle accepted", from) << from << "CMD_Usa_Schema";
        }
    }

    void coveredPanelsTakeNoKeys()
    {
        QFETCH(QString, from);
        QFETCH(QString, leave);
        const QString puzzle = QString::fromLatin1(kPuzzle);
        const QStringList ownPuzzleScreen = {QStringLiteral("PNL_Nuovo_Schema"), QStringLiteral("PNL_Griglia"),
                                             QStringLiteral("PNL_Numeri")};
        // "main menu" matches no branch, because the window already opens there.
        if (from == QLatin1String("new-game options"))
            Click(*w_, QStringLiteral("CMD_Nuova_Partita"));
        else if (from == QLatin1String("new-game options by Ctrl+N"))
            Press(Qt::Key_N, Qt::ControlModifier);
        else if (from == QLatin1String("credits"))
            Click(*w_, QStringLiteral("CMD_Crediti"));
        Click(*w_, QStringLiteral("CMD_Inserisci_Schema"));
        QCOMPARE(VisiblePanels(*w_), ownPuzzleScreen);

        Grid()->FocusCell(1);
        Type(QLatin1Char('7'));
        Press(Qt::Key_Return);
        Press(Qt::Key_Enter, Qt::KeypadModifier);
        // The source notes each level it is asked for, so an empty list means that no Enter
        // reached a button that creates a game.
        QVERIFY(source_.Levels().isEmpty());
        // Also shows that the own-puzzle board starts empty: the 7 in box 1 is the one digit on
        // it.
        QCOMPARE(Board(*w_), WithCell(QString(81, QLatin1Char('0')), 1, QLatin1Char('7')));

        // Round the whole focus chain, Space pressed on every button it
        // reaches but the own-puzzle panel's.
        for (int i = 0; i < 120; ++i) {
            // 120 presses are 39 more than the 81 boxes, which leaves room for the buttons on the
            // screen and for coming round to the boxes again.
            Press(Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused && focused->isVisible());
            QWidget* panel = focused;
            // Climbs to the direct child of the window, the level at which the panels sit, so that
            // the panel's name can be checked whichever widget inside it has the focus.
            while (panel->parentWidget() != w_.get())
                panel = panel->parentWidget();
            QVERIFY2(ownPuzzleScreen.contains(panel->objectName()), qPrintable(focused->objectName()));
            // The buttons of the own-puzzle panel are left out because they act on this screen,
            // and two of them leave it. Boxes are not buttons, so they get no Space either.
            if (qobject_cast<QAbstractButton*>(focused) && panel->objectName() != QLatin1String("PNL_Nuovo_Schema"))
                Press(Qt::Key_Space);
        }
        QVERIFY(source_.Levels().isEmpty());
        QCOMPARE(VisiblePanels(*w_), ownPuzzleScreen);

        if (leave == QLatin1String("CMD_Usa_Schema")) {
            // The 7 typed earlier has to go first: box 1 is open in the puzzle, so the loop below
            // never overwrites it and it would be taken in as one more given.
            Grid()->FocusCell(1);
            Press(Qt::Key_Delete);
            for (int k = 1; k <= 81; ++k)
                if (puzzle.at(k - 1) != QLatin1Char('0'))
                    QTest::keyClick(Cell(*w_, k), puzzle.at(k - 1).toLatin1());
            UseTypedPuzzle(*w_);
            QVERIFY(Session(*w_).solved());
            QCOMPARE(VisiblePanels(*w_), (QStringList{QStringLiteral("PNL_Opzioni_InGame"),
                                                      QStringLiteral("PNL_Griglia"), QStringLiteral("PNL_Numeri")}));
            // Once the puzzle is accepted the screen is that of a game, so the way back to the
            // menu is the game's own exit button.
            leave = QStringLiteral("CMD_Esci_Partita");
        }
        Click(*w_, leave);
        QCOMPARE(VisiblePanels(*w_), QStringList{QStringLiteral("PNL_Menu_Principale")});
    }

    // ---- Undo and redo -----------------------------------------------------

    void undoAndRedoWalkThroughThePlayersChanges()
    {
        const QString puzzle = QString::fromLatin1(kPuzzle);
        const QColor red(255, 0, 0), black(0, 0, 0);
        StartGame();
        // With this on, a typed digit shows whether it is right: further down a wrong 5 has to be
        // red and a right digit black. Without it a typed digit is blue, as
        // highlightsFollowTheFocusedBox checks.
        Click(*w_, QStringLiteral("CMD_Colora_Caselle"));
        // boards.at(i) is the board after i changes: 0 the start, 1 the 8, 2 the 8 removed, 3 the
        // pad's 5, 4 the reset, 5 the solution. Undo and redo are then checked by walking this
        // list backwards and forwards.
        QList<QString> boards{Board(*w_)};

        // Typing: a wrong 8 in r1c1 (the solution has 7).
        Grid()->FocusCell(1);
        Type(QLatin1Char('8'));
        boards << Board(*w_);
        // The hint's "Si": the 8 leaves no solution, and goes.
        Click(*w_, QStringLiteral("CMD_Suggerimento"));
        QCOMPARE(Session(*w_).messageKind(), Message::AskClearMistake);
        Click(*w_, QStringLiteral("CMD_Si"));
        QCOMPARE(Cell(*w_, 1)->text(), QString());
        boards << Board(*w_);
        // The pad.
        Click(*w_, QStringLiteral("CMD_Numero_5"));
        ClickCell(*w_, 2);
        boards << Board(*w_);
        // "Resetta".
        Click(*w_, QStringLiteral("CMD_Resetta"));
        Click(*w_, QStringLiteral("CMD_Si"));
        QCOMPARE(Board(*w_), puzzle);
        boards << Board(*w_);
        // "Mostra soluzione".
        Click(*w_, QStringLiteral("CMD_Mostra_Soluzione"));
        Click(*w_, QStringLiteral("CMD_Si"));
        boards << Board(*w_);
        QCOMPARE(boards.last(), QString::fromLatin1(kSolution));
        // Five changes give five steps. Filling in the whole solution counts as one, however many
        // boxes it writes, and so does the reset.
        QCOMPARE(Session(*w_).history().count(), 5);

        // Starts at size - 2, which is 4, because entry 5 is the board now on screen; five undos
        // lead down to entry 0.
        for (int i = boards.size() - 2; i >= 0; --i) {
            Undo();
            QCOMPARE(Board(*w_), boards.at(i));
            // Taking back a change must not leave boxes locked or givens open: after each undo the
            // boxes that accept typing are exactly those open in the puzzle.
            QCOMPARE(EnabledMask(*w_), OpenMask(puzzle));
            if (i == 3) // the reset taken back: the wrong 5 is back, and red
                QCOMPARE(Cell(*w_, 2)->palette().color(QPalette::Active, QPalette::Text), red);
        }
        Undo(); // nothing left to take back
        QCOMPARE(Board(*w_), boards.first());

        for (int i = 1; i < boards.size(); ++i) {
            // The two redo shortcuts take turns: Ctrl+Shift+Z for steps 1, 3 and 5, Ctrl+Y for 2
            // and 4.
            if (i % 2)
                Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            else
                Press(Qt::Key_Y, Qt::ControlModifier);
            QCOMPARE(Board(*w_), boards.at(i));
        }
        QCOMPARE(Cell(*w_, 1)->palette().color(QPalette::Active, QPalette::Text), black);

        // A new change after an undo drops what could have been redone.
        Undo();
        Grid()->FocusCell(4);
        // The undo has taken back the solution, so box 4 is empty and Delete changes nothing. The
        // 9 is the change that cuts off the redo.
        Press(Qt::Key_Delete);
        Type(QLatin1Char('9'));
        Press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Cell(*w_, 4)->text(), QStringLiteral("9"));
        // Had the redo still been there, Ctrl+Y would have brought the solution back. The board is
        // instead the reset one, entry 4, with just the 9 added.
        QCOMPARE(Board(*w_), WithCell(boards.at(4), 4, QLatin1Char('9')));
    }

    void refusedKeysLeaveNoHistory()
    {
        StartGame();
        Grid()->FocusCell(1);
        for (char key : {'0', 'x', ' '})
            QTest::keyClick(Cell(*w_, 1), key);
        // Emptying a box that is already empty is no change, so it must not add a step that undo
        // would seem to ignore.
        Press(Qt::Key_Delete);
        QCOMPARE(Session(*w_).history().count(), 0);
        Type(QLatin1Char('4'));
        Type(QLatin1Char('5')); // replaces the 4, one step
        QCOMPARE(Cell(*w_, 1)->text(), QStringLiteral("5"));
        // One step for the 4 and one for the 5 that took its place; removing the 4 does not count
        // apart.
        QCOMPARE(Session(*w_).history().count(), 2);
        QTest::keyClick(Cell(*w_, 1), 'x');
        // A refused key in a filled box neither replaces the digit nor adds a step.
        QCOMPARE(Session(*w_).history().count(), 2);
    }

    void aNewBoardStartsAnEmptyHistory_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("new game") << "new game";
        QTest::newRow("load") << "load";
        QTest::newRow("own puzzle") << "own puzzle";
        QTest::newRow("own puzzle accepted") << "own puzzle accepted";
    }

    void aNewBoardStartsAnEmptyHistory()
    {
        QFETCH(QString, how);
        const QString puzzle = QString::fromLatin1(kPuzzle);
        StartGame();
        // Saved before the 8 is typed, so the "load" row has a file to open and the 8 is a change
        // made after it.
        Click(*w_, QStringLiteral("CMD_Salva_Partita"));
        Click(*w_, QStringLiteral("CMD_Si"));
        Grid()->FocusCell(1);
        Type(QLatin1Char('8'));
        // Makes sure there is something to forget; with an empty history here, the check at the
        // end would prove nothing.
        QCOMPARE(Session(*w_).history().count(), 1);

        if (how == QLatin1String("new game")) {
            StartGame();
        } else if (how == QLatin1String("load")) {
            Click(*w_, QStringLiteral("CMD_Esci_Partita"));
            Click(*w_, QStringLiteral("CMD_Carica_Partita"));
        } else {
            Click(*w_, QStringLiteral("CMD_Esci_Partita"));
            Click(*w_, QStringLiteral("CMD_Inserisci_Schema"));
            if (how == QLatin1String("own puzzle accepted")) {
                for (int k = 1; k <= 81; ++k)
                    if (puzzle.at(k - 1) != QLatin1Char('0'))
                        QTest::keyClick(Cell(*w_, k), puzzle.at(k - 1).toLatin1());
                // Typing a puzzle in is undoable too, one step for each digit from 1 to 9. So
                // accepting it has a full history to clear.
                QCOMPARE(Session(*w_).history().count(), puzzle.count(QRegularExpression(QStringLiteral("[1-9]"))));
                UseTypedPuzzle(*w_);
                QVERIFY(Session(*w_).solved());
            }
        }
        const QString before = Board(*w_);
        // An empty history and an undo that leaves the board alone are checked together, so a step
        // from the old board cannot be applied to the new one.
        QCOMPARE(Session(*w_).history().count(), 0);
        Undo();
        QCOMPARE(Board(*w_), before);
    }

    // ---- Highlights ----------------------------------------------------------

    void highlightsFollowTheFocusedBox()
    {
        StartGame();
        // Box 81 shares no row, column or block with boxes 1 and 10, the two that get the focus
        // here, and holds no 4. It keeps the untinted background throughout.
        const QColor plainBase = Base(81);
        // Taken before any digit is typed, to be compared once the tints are on.
        const QColor givenText = Cell(*w_, 3)->palette().color(QPalette::Disabled, QPalette::Text);
        QCOMPARE(Highlights(), Picture({"ppppppppp", "ppp......", "ppp......", "p........", "p........", "p........",
                                        "p........", "p........", "p........"}));

        // With a 4 in r1c1, every 4 stands out (r1c3, r2c7, r9c4).
        Type(QLatin1Char('4'));
        QCOMPARE(Highlights(), Picture({"dpdpppppp", "ppp...d..", "ppp......", "p........", "p........", "p........",
                                        "p........", "p........", "p..d....."}));
        // Box 2 is merely in the row of the focused box, while box 3 is in that row and also holds
        // a 4: the tint for the same digit wins over the one for the row.
        QCOMPARE(Base(2), numerella::ui::kPeerTint);
        QCOMPARE(Base(3, QPalette::Disabled), numerella::ui::kSameDigitTint);
        // Box 19 is a given in column 1, and givens get a shade of their own of the row and column
        // tint. The next check makes sure that this shade really differs; otherwise this one could
        // pass with givens painted like open boxes.
        QCOMPARE(Base(19, QPalette::Disabled), numerella::ui::GivenTint(numerella::ui::kPeerTint, false));
        QVERIFY(Base(19, QPalette::Disabled) != numerella::ui::kPeerTint);
        QCOMPARE(Base(81), plainBase);
        // Backgrounds only: the digits keep their colours.
        QCOMPARE(Cell(*w_, 1)->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 255));
        QCOMPARE(Cell(*w_, 3)->palette().color(QPalette::Disabled, QPalette::Text), givenText);

        // The highlights move with the focus.
        Press(Qt::Key_Down);
        QCOMPARE(FocusedCell(), 10);
        // Box 10 is empty, so no digit stands out any more. Box 76, row 9 column 4, held one of
        // the marked 4s and goes back to the plain background.
        QCOMPARE(Highlights(), Picture({"ppp......", "ppppppppp", "ppp......", "p........", "p........", "p........",
                                        "p........", "p........", "p........"}));
        QCOMPARE(Base(76), plainBase);
    }

    void hintMarksItsCellWhileItsMessageIsShown_data()
    {
        QTest::addColumn<QString>("close");
        QTest::newRow("Chiudi") << "CMD_Chiudi_Messaggio";
        QTest::newRow("Esc") << "Esc";
        // This command opens a question of its own in the same panel, so the marks have to go with
        // the hint's message and not wait for the panel to be hidden.
        QTest::newRow("another command") << "CMD_Resetta";
        QTest::newRow("a new board") << "CMD_Inserisci_Schema";
    }

    void hintMarksItsCellWhileItsMessageIsShown()
    {
        QFETCH(QString, close);
        StartGame();
        Grid()->FocusCell(1);
        Press(Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(MessageText(*w_), u"Guarda la casella di riga 2 colonna 9: nel blocco 3 c'è un numero che può stare "
                                   u"solo lì (singolo nascosto).\r\nPremi di nuovo Suggerimento per saperne di più."_s);
        // The cell strongly, and lightly the block where it is the only
        // place of 1, over the focus's tints; its row and column outside the
        // block keep the focus's tints.
        QCOMPARE(Highlights(), Picture({"ppppppooo", "ppp...ooT", "ppp...ooo", "p........", "p........", "p........",
                                        "p........", "p........", "p........"}));
        // Box 18 is row 2 column 9, the cell named in the message. Box 27, row 3 column 9, is in
        // its block and gets the lighter tint.
        QCOMPARE(Base(18), numerella::ui::kHintTargetTint);
        QCOMPARE(Base(27), numerella::ui::kPatternTint);
        QCOMPARE(Base(9, QPalette::Disabled), numerella::ui::GivenTint(numerella::ui::kPatternTint, false));

        if (close == QLatin1String("Esc")) {
            Press(Qt::Key_Escape);
        } else if (close == QLatin1String("CMD_Inserisci_Schema")) {
            // Leaving the game for a new board: neither message nor mark stays.
            Click(*w_, QStringLiteral("CMD_Esci_Partita"));
            Click(*w_, close);
        } else {
            Click(*w_, close);
        }
        QVERIFY(!Highlights().contains(QLatin1Char('T')));
        QVERIFY(!Highlights().contains(QLatin1Char('o')));
        // 0 stands for no target, since boxes are numbered from 1.
        QCOMPARE(Grid()->hintTarget(), 0);
    }

    void hintTargetForEveryKindOfHint_data()
    {
        const QString kMore = u"\r\nPremi di nuovo Suggerimento per saperne di più."_s;
        QTest::addColumn<QString>("puzzle");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("target");
        // The pattern's cells other than the target, tinted while the
        // message stands.
        QTest::addColumn<QList<int>>("pattern");
        // Row 2 column 3 can hold just a 3: its row has 4, 1 and 8, its column 5, 6, 7 and 9, and
        // its block 2. The pattern is the rest of column 3.
        QTest::newRow("propagation, through column 3")
            << "025900000400018000700006400006000907007080002180000605509000000000000100000004000"
            << u"Guarda la casella di riga 2 colonna 3: le resta un solo numero possibile (singolo nudo)."_s + kMore
            << 12 << QList<int>{3, 21, 30, 39, 48, 57, 66, 75};
        // The 4 of block 2 is ruled out in rows 2 and 3, which have one, and in column 6, which
        // has it in row 9. Row 1 column 5 is left, and the other eight boxes of the block are
        // tinted.
        QTest::newRow("hidden single of block 2")
            << "025900000403018000700006400356000987947685312182000645509000000000000100000004000"
            << u"Guarda la casella di riga 1 colonna 5: nel blocco 2 c'è un numero che può stare solo lì (singolo "
               u"nascosto)."_s
                   + kMore
            << 5 << QList<int>{4, 6, 13, 14, 15, 22, 23, 24};
        // The 2 in row 5 column 8 keeps 2 out of row 3 column 8, so block 3 must take its 2 in row
        // 2, and box 13 cannot be 2. Row 2 and block 3 share three boxes, so the pattern has 8 + 9
        // - 3 = 14.
        QTest::newRow("technique removal, row 2 and block 3")
            << "004000651600000000001000408712958364845300729000427185020500000000002000403100000"
            << u"Guarda la casella di riga 2 colonna 4: un numero che nel blocco 3 può stare solo nella riga 2 non "
               u"può stare qui (candidati bloccati)."_s
                   + kMore
            << 13 << QList<int>{7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 25, 26, 27};
        // The same reasoning along a column: the 4 in row 5 column 8 keeps 4 out of row 5 column
        // 4, so block 5 takes its 4 in column 5, and box 68 cannot be 4.
        QTest::newRow("technique removal, second technique, column 5 and block 5")
            << "000000132000020586012000479068709251200068047000502068000200694026800715000076823"
            << u"Guarda la casella di riga 8 colonna 5: un numero che nel blocco 5 può stare solo nella colonna 5 "
               u"non può stare qui (candidati bloccati)."_s
                   + kMore
            << 68 << QList<int>{5, 14, 23, 31, 32, 33, 40, 41, 42, 49, 50, 51, 59, 77};
        // Columns 3 and 7 of row 3 can each hold only 1 or 5, so those two numbers are used up
        // there. Column 2, which could be 1, 4 or 5, is left with 4.
        QTest::newRow("naked pairs of row 3")
            << "020000936609300042300000078003600095290070680000000010900000457004050321030400869"
            << u"Guarda la casella di riga 3 colonna 2: nella riga 3 due caselle si dividono due numeri, che qui non "
               u"possono stare (coppia nuda)."_s
                   + kMore
            << 20 << QList<int>{19, 21, 22, 23, 24, 25, 26, 27};
        // The target is not the box where numbers are tried: box 47 gets the target mark, and box
        // 13, the one tried, is the whole pattern.
        QTest::newRow("forcing, tried at row 2 column 4")
            << "182967453359010876746538192073100008061870034408003017835001709014700385007385041"
            << u"Guarda la casella di riga 6 colonna 2: provando i numeri possibili di riga 2 colonna 4 si trova il "
               u"suo (tentativi)."_s
                   + kMore
            << 47 << QList<int>{13};
        // No step left: the box with the fewest candidates is offered.
        QTest::newRow("no hint") << "025940001403018000700006400356421987947685312182000645509000004004000100000004000"
                                 << "Nessun aiuto disponibile!\r\nVuoi che scriva il numero di una casella?" << 1
                                 << QList<int>{};
    }

    void hintTargetForEveryKindOfHint()
    {
        QFETCH(QString, puzzle);
        QFETCH(QString, text);
        QFETCH(int, target);
        QFETCH(QList<int>, pattern);
        StartGame(puzzle);
        Click(*w_, QStringLiteral("CMD_Suggerimento"));
        QCOMPARE(MessageText(*w_), text);
        QCOMPARE(Grid()->hintTarget(), target);
        // Positions in the string count from 0 and boxes from 1, hence the + 1.
        QCOMPARE(Highlights().indexOf(QLatin1Char('T')) + 1, target);
        QCOMPARE(Highlights().count(QLatin1Char('T')), target ? 1 : 0);
        QList<int> tinted;
        for (int k = 1; k <= 81; ++k)
            if (Grid()->highlight(k) == GridPanel::Highlight::HintPattern)
                tinted << k;
        // The boxes are collected from 1 to 81, so the lists in the table have to be in rising
        // order too.
        QCOMPARE(tinted, pattern);
        // Asked again, the hint tints its causes and the boxes that lose
        // candidates, as the session names them.
        if (Session(*w_).advice().vague) {
            Click(*w_, QStringLiteral("CMD_Suggerimento"));
            // Read after the second click, because the tints are compared with the advice as it
            // stands now.
            const numerella::HintTints tints = numerella::HintTintsOf(Session(*w_).advice());
            QVERIFY(!tints.causes.empty());
            for (int k = 1; k <= 81; ++k) {
                const bool cause = std::find(tints.causes.begin(), tints.causes.end(), k) != tints.causes.end();
                const bool removal = std::find(tints.removals.begin(), tints.removals.end(), k) != tints.removals.end();
                // Compared both ways for each box, so a missing tint fails as much as a stray one.
                // A box on both lists would fail one of the two checks, as it has a single
                // highlight.
                QCOMPARE(Grid()->highlight(k) == GridPanel::Highlight::HintCause, cause);
                QCOMPARE(Grid()->highlight(k) == GridPanel::Highlight::HintRemoval, removal);
                if (cause || removal)
                    QVERIFY(std::find(Grid()->hintPattern().begin(), Grid()->hintPattern().end(), k)
                            != Grid()->hintPattern().end());
            }
            QCOMPARE(Base(tints.causes.front()), numerella::ui::kCauseTint);
            QCOMPARE(Grid()->hintTarget(), target);
        }
        // For these two questions Enter says yes and writes the number into the target box. Any
        // other message is closed with Esc, and in both cases the marks have to go.
        if (Session(*w_).messageKind() == Message::AskWriteHint
            || Session(*w_).messageKind() == Message::AskRevealCell) {
            Press(Qt::Key_Return);
            QVERIFY(!Cell(*w_, target)->text().isEmpty());
        } else {
            Press(Qt::Key_Escape);
        }
        QCOMPARE(Highlights().count(QLatin1Char('T')), 0);
        QCOMPARE(Highlights().count(QLatin1Char('o')), 0);
    }

    // ---- Accessibility -----------------------------------------------------------

    void boxesAreNamedByRowColumnAndGiven_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("inGame");
        QTest::addColumn<QString>("ownPuzzle");
        QTest::newRow("open r1c1") << 1 << "Riga 1, colonna 1"
                                   << "Riga 1, colonna 1";
        // On the own-puzzle screen no box is a given yet, so the same box loses the "numero dato"
        // ending.
        QTest::newRow("given r1c3") << 3 << "Riga 1, colonna 3, numero dato"
                                    << "Riga 1, colonna 3";
        QTest::newRow("open r3c7") << 25 << "Riga 3, colonna 7"
                                   << "Riga 3, colonna 7";
        QTest::newRow("given r9c9") << 81 << "Riga 9, colonna 9, numero dato"
                                    << "Riga 9, colonna 9";
    }

    void boxesAreNamedByRowColumnAndGiven()
    {
        QFETCH(int, cell);
        QFETCH(QString, inGame);
        QFETCH(QString, ownPuzzle);
        // Asks for the name afresh at each call, since it has to change with the screen while the
        // box stays the same.
        auto name = [this, cell] {
            return QAccessible::queryAccessibleInterface(Cell(*w_, cell))->text(QAccessible::Name);
        };
        StartGame();
        QCOMPARE(name(), inGame);
        Click(*w_, QStringLiteral("CMD_Esci_Partita"));
        Click(*w_, QStringLiteral("CMD_Inserisci_Schema"));
        QCOMPARE(name(), ownPuzzle);
    }

    void buttonsAreNamedByTheirCaptions()
    {
        const QList<QAbstractButton*> buttons = w_->findChildren<QAbstractButton*>();
        // Guards the loop: if the search found few buttons or none, the checks below would pass
        // without testing anything.
        QVERIFY(buttons.size() > 30);
        for (QAbstractButton* b : buttons) {
            const QString name = QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name);
            // One button of the number pad is read out by a name other than its caption; for the
            // rest the two have to be equal.
            QCOMPARE(name, b->objectName() == QLatin1String("CMD_Numero_10") ? QStringLiteral("Vuoto") : b->text());
        }
    }

    void focusRunsRowByRow()
    {
        // Stops at 80 because box 81 has no next box to compare with.
        for (int k = 1; k < 81; ++k)
            QCOMPARE(Cell(*w_, k)->nextInFocusChain(), Cell(*w_, k + 1));
        // Tab skips the givens as it goes.
        StartGame();
        // Box 3 is a given, so Tab goes from 2 to 4, unlike the arrow keys, which do stop on
        // givens.
        Grid()->FocusCell(2);
        Press(Qt::Key_Tab);
        QCOMPARE(FocusedCell(), 4);
    }

    // ---- A whole game -----------------------------------------------------------

    void wholeGameWithTheKeyboardAlone()
    {
        const QString puzzle = QString::fromLatin1(kPuzzle);
        const QString solution = QString::fromLatin1(kSolution);
        Press(Qt::Key_N, Qt::ControlModifier);
        Press(Qt::Key_Return);
        QVERIFY(WaitWhileBusy(*w_));
        QVERIFY(WaitForNextGame(*w_));
        QCOMPARE(source_.Levels(), (QList<int>{0, 0}));
        QCOMPARE(FocusedCell(), OpenCell(puzzle));

        // Right along each row, Tab on to the next row. On the way a slip
        // is put right with Backspace, another with undo, and a hint is
        // asked for and answered.
        int filled = 0;
        // The limit of 200 ends the loop if the focus gets stuck; the comparison with the solution
        // after it then reports the failure.
        for (int steps = 0; steps < 200 && Board(*w_).contains(QLatin1Char('0')); ++steps) {
            const int k = FocusedCell();
            QVERIFY(k != 0);
            if (Cell(*w_, k)->text().isEmpty()) {
                const QChar right = solution.at(k - 1);
                // Gives the next digit up, with 9 going round to 1: 7 % 9 = 7 makes 8, and 9 % 9 =
                // 0 makes 1. It can never equal the right digit.
                const QChar wrong = QChar(u'1' + right.digitValue() % 9);
                // filled goes up right after the digit is typed, so each of these detours happens
                // once. They are at different counts so that each starts from a correct board.
                if (filled == 3) {
                    Type(wrong);
                    Press(Qt::Key_Backspace);
                } else if (filled == 7) {
                    Type(wrong);
                    Undo();
                    QCOMPARE(FocusedCell(), k);
                } else if (filled == 30) {
                    Press(Qt::Key_H, Qt::ControlModifier);
                    // Accepting may write a digit in this box or in another. Either way the game
                    // goes on: typing the right digit here is harmless, and a box already filled
                    // is passed over later.
                    Press(Session(*w_).messageKind() == Message::AskWriteHint ? Qt::Key_Return : Qt::Key_Escape);
                    QVERIFY(!Find<QWidget>(*w_, QStringLiteral("PNL_Messaggio"))->isVisible());
                }
                Type(right);
                QCOMPARE(Cell(*w_, k)->text(), QString(right));
                ++filled;
            }
            // Rows count from 0 here and row * 9 + 9 is the row's last box. For box 9, row is 0
            // and the loop from 10 to 9 does not run, so it counts as the last one.
            const int row = (k - 1) / 9;
            bool lastInRow = true;
            for (int n = k + 1; n <= row * 9 + 9; ++n)
                lastInRow = lastInRow && puzzle.at(n - 1) != QLatin1Char('0');
            // Right would wrap round to the start of the same row, so after the last open box Tab
            // is used, which goes on to the next open box further down.
            Press(lastInRow ? Qt::Key_Tab : Qt::Key_Right);
        }
        QCOMPARE(Board(*w_), solution);

        // On to the commands with Tab, and "Controlla" with Space.
        for (int i = 0; i < 20 && QApplication::focusWidget() != Button(*w_, QStringLiteral("CMD_Controlla")); ++i)
            Press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Button(*w_, QStringLiteral("CMD_Controlla")));
        Press(Qt::Key_Space);
        QCOMPARE(MessageText(*w_), kSuccess);
        Press(Qt::Key_Return);
        QCOMPARE(VisiblePanels(*w_), QStringList{QStringLiteral("PNL_Menu_Principale")});
        QCOMPARE(QApplication::focusWidget(), Button(*w_, QStringLiteral("CMD_Nuova_Partita")));
    }
    // ---- The game kept between runs ------------------------------------------

    // Closing the window mid-game and starting again: the menu as always,
    // the question over it, and "Si" brings the board back as it was.
    void aClosedGameIsOfferedOnTheNextStart()
    {
        CreateGame(*w_);
        // Goes to the session directly, since the keyboard is not what is tested here. A digit and
        // a note are both entered so that the return of each can be checked.
        QVERIFY(Session(*w_).Type(1, QStringLiteral("7")));
        QVERIFY(Session(*w_).ToggleNote(4, 2));
        const QString board = Board(*w_);
        const QByteArray notes = numerella::EncodeSavedNotes(Session(*w_).NotesRecord());
        w_->close();
        // The new window is built before the assignment destroys the old one, so whatever it finds
        // to offer must already have been written by close(), not by the old window's destructor.
        w_ = std::make_unique<F_Principale>(8, dir_->path());
        w_->show();
        QCOMPARE(VisiblePanels(*w_),
                 (QStringList{QStringLiteral("PNL_Menu_Principale"), QStringLiteral("PNL_Messaggio")}));
        QCOMPARE(MessageText(*w_), QStringLiteral("Riprendere la partita interrotta?"));
        QCOMPARE(MessageButtons(*w_), QStringLiteral("Si No"));
        Click(*w_, QStringLiteral("CMD_Si"));
        QVERIFY(VisiblePanels(*w_).contains(QStringLiteral("PNL_Opzioni_InGame")));
        QCOMPARE(Board(*w_), board);
        QCOMPARE(numerella::EncodeSavedNotes(Session(*w_).NotesRecord()).left(200), notes.left(200));
        QVERIFY(!QFile::exists(dir_->path() + QStringLiteral("/Sudoku.txt")));
    }
};

QTEST_MAIN(ComfortTest)
#include "comfort_test.moc"
