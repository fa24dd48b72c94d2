// SPDX-License-Identifier: GPL-3.0-or-later
// The solving aids in the window: notes by key, pad and button, candidates,
// conflict marks, the clock with its pause, level and best times, the
// settings kept between runs, the notes and time kept with the saved game,
// and what the player must be able to see; then a hard game played to the
// end with notes alone, across a save, a new window and a load.
#include "aid_test_support.h"
#include "contrast.h"
#include "game_test_support.h"

#include "game/artwork.h"
#include "game/grid_panel.h"
#include "game/session/game_keeper.h"
#include "game/storage/saved_notes.h"
#include "game/ui_style.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>

using namespace gametest;
using namespace Qt::StringLiterals;
using numerella::CellBox;
using numerella::GridPanel;

namespace {

const QString kSuccess = u"Complimenti! Hai trovato la soluzione corretta!!!\r\nTorno al menù principale?"_s;

// A puzzle the grader calls "Difficile", and its solution.
const QString kHardPuzzle = QString::fromLatin1(kDifficilePuzzle);
const QString kHardSolution = QString::fromLatin1(kDifficileSolution);

} // namespace

class AidsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString folder_; // the save's
    FixedSource source_;
    FakeTime time_;
    std::unique_ptr<F_Principale> w_;

    // A window on the save folder, with the test's clock, shown and active.
    void OpenWindow()
    {
        w_ = std::make_unique<F_Principale>(7, folder_);
        Session(*w_).maker().setPuzzleSource(source_.bind());
        Session(*w_).playTime().setTimeSource(time_.source());
        w_->show();
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    }

    GridPanel* Grid() const { return Find<GridPanel>(*w_, u"PNL_Griglia"_s); }
    CellBox* Box(int k) const { return Find<CellBox>(*w_, u"txtCELL_%1"_s.arg(k)); }
    QString LabelText(const QString& name) const { return Find<QLabel>(*w_, name)->text(); }
    bool Paused() const { return Session(*w_).playTime().paused(); }

    void StartGame(const QString& puzzle = QString::fromLatin1(kPuzzle), int level = 0)
    {
        source_.puzzle = puzzle;
        Session(*w_).maker().setPuzzleSource(source_.bind());
        CreateGame(*w_, level);
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { PressKey(*w_, key, modifiers); }

    // What box k shows: "text/notes", "." for no text and "-" for no notes.
    QString Shown(int k) const
    {
        const QString text = Box(k)->text();
        return (text.isEmpty() ? u"."_s : text) + u'/' + DigitsOf(Box(k)->notes());
    }

    // Runs the player's moves, separated by ";":
    //   type K D     the focus to box K and the digit key D
    //   shift K D    the focus to box K and Shift with digit key D
    //   symbol K D   Shift with the key of digit D that gives a symbol, as
    //                X11 reports it: another key code, the key's scan code
    //   key X        a key on its own: N, P, or Ctrl+ K, Z, Y as ^K ^Z ^Y
    //   click NAME   a button;  pad D   the pad's D;  cell K   box K
    void Play(const QString& script)
    {
        for (const QString& move : script.split(u';', Qt::SkipEmptyParts)) {
            const QStringList w = move.simplified().split(u' ');
            const QString& verb = w.at(0);
            auto number = [&w](int i) { return w.at(i).toInt(); };
            if (verb == QLatin1String("type") || verb == QLatin1String("shift")) {
                Grid()->FocusCell(number(1));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_0 + number(2)),
                                verb == QLatin1String("shift") ? Qt::ShiftModifier : Qt::NoModifier);
            } else if (verb == QLatin1String("symbol")) {
                Grid()->FocusCell(number(1));
                const quint32 scanCode = 9 + static_cast<quint32>(number(2));
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Percent, Qt::ShiftModifier, scanCode, 0, 0, u"%"_s);
                QApplication::sendEvent(QApplication::focusWidget(), &press);
            } else if (verb == QLatin1String("key")) {
                const QString& key = w.at(1);
                const bool control = key.startsWith(u'^');
                Press(Qt::Key(Qt::Key_A + key.back().unicode() - u'A'), control ? Qt::ControlModifier : Qt::NoModifier);
            } else if (verb == QLatin1String("click")) {
                Click(*w_, w.at(1));
            } else if (verb == QLatin1String("pad")) {
                Click(*w_, u"CMD_Numero_%1"_s.arg(number(1)));
            } else if (verb == QLatin1String("cell")) {
                ClickCell(*w_, number(1));
            } else {
                QFAIL(qPrintable(u"unknown move "_s + move));
            }
        }
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        folder_ = dir_->path();
        source_ = FixedSource{};
        time_ = FakeTime{};
        OpenWindow();
    }

    void cleanup()
    {
        w_.reset();
        dir_.reset();
    }

    // ---- Notes by key, pad and button ------------------------------------------

    // kPuzzle's r1c1 (cell 1) and r1c2 (cell 2) are open; r1c1's
    // candidates are 2 3 7 8 9, r1c2's 2 7 9.
    void notesByKeyboardAndPad_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("shown"); // boxes 1 and 2
        QTest::addColumn<bool>("noteMode");
        QTest::newRow("Shift+digit") << u"shift 1 5; shift 1 3"_s << u"./35 ./-"_s << false;
        QTest::newRow("Shift and the symbol of the digit's key")
            << u"symbol 1 5; symbol 2 9"_s << u"./5 ./9"_s << false;
        QTest::newRow("Shift+digit in note mode too") << u"key N; shift 1 4"_s << u"./4 ./-"_s << true;
        QTest::newRow("N, then digits") << u"key N; type 1 5; type 1 7"_s << u"./57 ./-"_s << true;
        QTest::newRow("N twice, then a digit") << u"key N; key N; type 1 5"_s << u"5/- ./-"_s << false;
        QTest::newRow("the Note button, then digits") << u"click CMD_Note; type 2 9"_s << u"./- ./9"_s << true;
        QTest::newRow("pad in note mode") << u"key N; pad 5; cell 1; cell 2; pad 3; cell 1"_s << u"./35 ./5"_s << true;
        QTest::newRow("the pad's blank in note mode")
            << u"shift 1 5; shift 1 6; key N; pad 10; cell 1"_s << u"./- ./-"_s << true;
        QTest::newRow("pad without note mode") << u"shift 1 5; pad 8; cell 1"_s << u"8/- ./-"_s << false;
        QTest::newRow("Ctrl+K") << u"key ^K"_s << u"./23789 ./279"_s << false;
        QTest::newRow("Candidati") << u"click CMD_Candidati"_s << u"./23789 ./279"_s << false;
        QTest::newRow("undo of a note") << u"shift 1 5; shift 1 3; key ^Z"_s << u"./5 ./-"_s << false;
        QTest::newRow("redo of a note") << u"shift 1 5; shift 1 3; key ^Z; key ^Z; key ^Y"_s << u"./5 ./-"_s << false;
        QTest::newRow("undo of candidates") << u"shift 1 1; key ^K; key ^Z"_s << u"./1 ./-"_s << false;
        QTest::newRow("P: nothing reaches the board")
            << u"key P; shift 1 5; type 2 9; key ^K; key N; pad 5; cell 1"_s << u"./- ./-"_s << false;
        QTest::newRow("P twice: play goes on") << u"key P; key P; shift 1 5; type 2 9"_s << u"./5 9/-"_s << false;
    }

    void notesByKeyboardAndPad()
    {
        QFETCH(QString, moves);
        QFETCH(QString, shown);
        QFETCH(bool, noteMode);
        StartGame();
        Play(moves);
        QCOMPARE(Shown(1) + u' ' + Shown(2), shown);
        QCOMPARE(Button(*w_, u"CMD_Note"_s)->isChecked(), noteMode);
        QCOMPARE(Session(*w_).noteMode(), noteMode);
        // The boxes draw the session's notes; their texts stay the board's.
        for (int k : {1, 2}) {
            QCOMPARE(Box(k)->notes(), Session(*w_).shownNotes(k));
            QCOMPARE(Box(k)->text(), Session(*w_).text(k));
        }
    }

    // The keys of the aids do nothing off the playing screen: an own
    // puzzle is typed as digits.
    void aidsKeysOnlyInPlay()
    {
        Click(*w_, u"CMD_Inserisci_Schema"_s);
        QVERIFY(!Find<QWidget>(*w_, u"PNL_Aiuti"_s)->isVisible());
        QVERIFY(!Find<QWidget>(*w_, u"PNL_Tempo"_s)->isVisible());
        Play(u"key N; type 1 5; shift 2 3; key ^K; key P"_s);
        QCOMPARE(Shown(1) + u' ' + Shown(2), u"5/- ./-"_s);
        QVERIFY(!Session(*w_).noteMode());
        QVERIFY(!Paused());
        QVERIFY(!Find<QWidget>(*w_, u"COV_Pausa"_s)->isVisible());
    }

    // ---- Conflicts ---------------------------------------------------------------

    void conflictsAreMarked()
    {
        StartGame();
        // A 4 in r1c1 repeats the given 4 of r1c3.
        Play(u"type 1 4"_s);
        QVERIFY(Session(*w_).inConflict(1));
        QVERIFY(Session(*w_).inConflict(3));
        auto description = [this](int k) {
            return QAccessible::queryAccessibleInterface(Box(k))->text(QAccessible::Description);
        };
        QCOMPARE(description(1), u"in conflitto"_s);
        QCOMPARE(description(3), u"in conflitto"_s);
        QCOMPARE(description(2), QString());
        // Seen from afar, both boxes are tinted red; the text colours stay.
        Grid()->FocusCell(80); // r9c8, far from row 1 and block 1
        for (int k : {1, 3}) {
            QCOMPARE(Grid()->highlight(k), GridPanel::Highlight::Conflict);
            const QPalette::ColorGroup group = k == 3 ? QPalette::Disabled : QPalette::Active;
            QCOMPARE(Box(k)->palette().color(group, QPalette::Base),
                     Grid()->BaseColour(GridPanel::Highlight::Conflict, k == 3));
        }
        QCOMPARE(Box(1)->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 255));
        // Turned off, the marks go, and stay off in the next window.
        Click(*w_, u"CHK_Segna_Conflitti"_s);
        QVERIFY(!Session(*w_).inConflict(1));
        QCOMPARE(Grid()->highlight(1), GridPanel::Highlight::None);
        QCOMPARE(description(1), QString());
        OpenWindow();
        QVERIFY(!Find<QCheckBox>(*w_, u"CHK_Segna_Conflitti"_s)->isChecked());
        QVERIFY(!Session(*w_).conflictMarks());
        QVERIFY(Find<QCheckBox>(*w_, u"CHK_Pulisci_Note"_s)->isChecked());
    }

    // Kept even before the first save has made the save's folder.
    void cleaningCanBeTurnedOffForGood()
    {
        folder_ = dir_->filePath(u"data/numerella"_s);
        OpenWindow();
        StartGame();
        QVERIFY(Find<QCheckBox>(*w_, u"CHK_Pulisci_Note"_s)->isChecked());
        Click(*w_, u"CHK_Pulisci_Note"_s);
        Play(u"shift 1 2; type 2 2"_s);
        QCOMPARE(Shown(1), u"./2"_s);
        QVERIFY(QFileInfo::exists(folder_ + u"/numerella.ini"_s));
        OpenWindow();
        QVERIFY(!Find<QCheckBox>(*w_, u"CHK_Pulisci_Note"_s)->isChecked());
        QVERIFY(!Session(*w_).autoClean());
        QVERIFY(Find<QCheckBox>(*w_, u"CHK_Segna_Conflitti"_s)->isChecked());
    }

    // ---- The clock --------------------------------------------------------------------

    void clockShowsTheTimeAndTheLevel()
    {
        StartGame(QString::fromLatin1(kPuzzle), 4);
        QCOMPARE(LabelText(u"LBL_Livello"_s), u"Difficile"_s);
        QCOMPARE(LabelText(u"LBL_Tempo"_s), u"00:00"_s);
        time_.now += 65'400;
        QTRY_COMPARE(LabelText(u"LBL_Tempo"_s), u"01:05"_s);

        // Minimised or hidden, the game's time stands still.
        w_->showMinimized();
        time_.now += 100'000;
        w_->showNormal();
        time_.now += 1'000;
        QTRY_COMPARE(LabelText(u"LBL_Tempo"_s), u"01:06"_s);
        w_->hide();
        time_.now += 100'000;
        w_->show();
        QTRY_COMPARE(LabelText(u"LBL_Tempo"_s), u"01:06"_s);
        QCOMPARE(Session(*w_).playTime().elapsed(), 66'400);
        // And while the player is on another screen.
        Click(*w_, u"CMD_Esci_Partita"_s);
        time_.now += 100'000;
        QCOMPARE(Session(*w_).playTime().elapsed(), 66'400);

        // Hours when needed; an own puzzle is named so.
        Click(*w_, u"CMD_Inserisci_Schema"_s);
        for (int k = 1; k <= 81; ++k)
            if (kPuzzle[k - 1] != '0')
                QTest::keyClick(Cell(*w_, k), kPuzzle[k - 1]);
        UseTypedPuzzle(*w_);
        QCOMPARE(LabelText(u"LBL_Livello"_s), u"Schema personale"_s);
        time_.now += 3'723'000;
        QTRY_COMPARE(LabelText(u"LBL_Tempo"_s), u"1:02:03"_s);
    }

    void pauseHidesTheBoard_data()
    {
        QTest::addColumn<QString>("pause");
        QTest::addColumn<QString>("resume");
        QTest::newRow("the button") << u"click CMD_Pausa"_s << u"click CMD_Pausa"_s;
        QTest::newRow("P") << u"key P"_s << u"key P"_s;
        QTest::newRow("P, then a click on the cover") << u"key P"_s << u"cover"_s;
    }

    void pauseHidesTheBoard()
    {
        QFETCH(QString, pause);
        QFETCH(QString, resume);
        StartGame();
        Grid()->FocusCell(1);
        Click(*w_, u"CMD_Mostra_Soluzione"_s); // a question left open goes with the pause
        Play(pause);

        auto* cover = Find<QWidget>(*w_, u"COV_Pausa"_s);
        QVERIFY(Paused());
        QVERIFY(cover->isVisible());
        QCOMPARE(cover->geometry(), Grid()->geometry());
        QVERIFY(!Find<QWidget>(*w_, u"PNL_Messaggio"_s)->isVisible());
        QCOMPARE(Session(*w_).messageKind(), Message::None);
        QCOMPARE(Button(*w_, u"CMD_Pausa"_s)->text(), u"Riprendi"_s);
        for (const char* name : {"CMD_Mostra_Soluzione", "CMD_Suggerimento", "CMD_Resetta", "CMD_Controlla",
                                 "CMD_Numero_5", "CMD_Note", "CMD_Candidati"})
            QVERIFY2(!Button(*w_, QString::fromLatin1(name))->isEnabled(), name);
        for (const char* name : {"CMD_Pausa", "CMD_Salva_Partita", "CMD_Esci_Partita", "CMD_Colora_Caselle"})
            QVERIFY2(Button(*w_, QString::fromLatin1(name))->isEnabled(), name);
        const std::int64_t before = Session(*w_).playTime().elapsed();
        time_.now += 50'000;
        QCOMPARE(Session(*w_).playTime().elapsed(), before);
        // Keys and shortcuts reach nothing on the board.
        QTest::keyClick(Box(1), '5');
        Press(Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(Board(*w_), source_.puzzle);
        QVERIFY(!Find<QWidget>(*w_, u"PNL_Messaggio"_s)->isVisible());

        if (resume == QLatin1String("cover"))
            QTest::mouseClick(cover, Qt::LeftButton);
        else
            Play(resume);
        QVERIFY(!Paused());
        QVERIFY(!cover->isVisible());
        QCOMPARE(Button(*w_, u"CMD_Pausa"_s)->text(), u"Pausa"_s);
        QVERIFY(Button(*w_, u"CMD_Suggerimento"_s)->isEnabled());
        time_.now += 1'000;
        QCOMPARE(Session(*w_).playTime().elapsed(), before + 1'000);
        Play(u"type 1 7"_s);
        QCOMPARE(Box(1)->text(), u"7"_s);
    }

    // Tab walks the controls the pause leaves on, never into the boxes under
    // the cover, even from a box that had the focus when the pause came (a
    // kept game taken up paused); resumed, Tab reaches the boxes again.
    void tabLeavesThePausedBoard()
    {
        StartGame();
        Play(u"key P"_s);
        Grid()->FocusCell(2);
        QStringList reached;
        for (int i = 0; i < 12; ++i) {
            Press(Qt::Key_Tab);
            reached << QApplication::focusWidget()->objectName();
        }
        QVERIFY2(!reached.join(u' ').contains(u"txtCELL"_s), qPrintable(reached.join(u' ')));
        QVERIFY(reached.contains(u"CMD_Pausa"_s));
        Play(u"key P"_s);
        QVERIFY(qobject_cast<CellBox*>(QApplication::focusWidget()));
        Button(*w_, u"CMD_Esci_Partita"_s)->setFocus();
        for (int i = 0; i < 40 && !qobject_cast<CellBox*>(QApplication::focusWidget()); ++i)
            Press(Qt::Key_Tab);
        QVERIFY(qobject_cast<CellBox*>(QApplication::focusWidget()));
    }

    // A paused game left for the menu comes back unpaused as the next game.
    void aNewBoardIsNeverPaused()
    {
        StartGame();
        Play(u"key P"_s);
        Click(*w_, u"CMD_Esci_Partita"_s);
        QVERIFY(!Find<QWidget>(*w_, u"COV_Pausa"_s)->isVisible());
        StartGame();
        QVERIFY(!Paused());
        QVERIFY(!Find<QWidget>(*w_, u"COV_Pausa"_s)->isVisible());
        QVERIFY(Button(*w_, u"CMD_Numero_5"_s)->isEnabled());
    }

    // ---- Records ---------------------------------------------------------------------

    void bestTimesShowBesideTheirLevels()
    {
        const QString solution = QString::fromLatin1(kSolution);
        auto solve = [&](int level, std::int64_t ms) {
            StartGame(QString::fromLatin1(kPuzzle), level);
            time_.now += ms;
            for (int k = 1; k <= 81; ++k)
                if (kPuzzle[k - 1] == '0')
                    QTest::keyClick(Cell(*w_, k), solution.at(k - 1).toLatin1());
            Click(*w_, u"CMD_Controlla"_s);
            QCOMPARE(MessageText(*w_), kSuccess);
        };
        solve(4, 42'000);
        QCOMPARE(LabelText(u"LBL_Livello"_s), u"Difficile"_s);
        QCOMPARE(LabelText(u"LBL_Stato_Record"_s), u"Nuovo record!"_s);
        solve(4, 50'000); // slower: no record
        QCOMPARE(LabelText(u"LBL_Livello"_s), u"Difficile"_s);
        QCOMPARE(LabelText(u"LBL_Stato_Record"_s), QString());
        solve(6, 3'600'000);
        Click(*w_, u"CMD_Si"_s);

        OpenWindow();
        Click(*w_, u"CMD_Nuova_Partita"_s);
        QCOMPARE(LabelText(u"LBL_Record_0"_s), QString());
        QCOMPARE(LabelText(u"LBL_Record_2"_s), QString());
        QCOMPARE(LabelText(u"LBL_Record_4"_s), u"00:42"_s);
        QCOMPARE(LabelText(u"LBL_Record_6"_s), u"1:00:00"_s);
    }

    // A data folder that cannot be made: the record is told lost, between
    // the verdict and its question.
    void aRecordThatCannotBeKeptIsTold()
    {
        QFile blocker(dir_->filePath(u"file"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        folder_ = dir_->filePath(u"file/numerella"_s);
        OpenWindow();
        w_->findChild<numerella::GameKeeper*>()->setEnabled(false);
        StartGame(QString::fromLatin1(kPuzzle), 4);
        time_.now += 42'000;
        for (int k = 1; k <= 81; ++k)
            if (kPuzzle[k - 1] == '0')
                QTest::keyClick(Cell(*w_, k), kSolution[k - 1]);
        QCOMPARE(MessageText(*w_), u"Complimenti! Nuovo record: hai trovato la soluzione corretta in 00:42!!!\r\n"
                                   u"Il record non è stato salvato.\r\nTorno al menù principale?"_s);
        QCOMPARE(MessageButtons(*w_), u"Si No"_s);
    }

    // ---- Saved game -------------------------------------------------------------------

    void failedNotesSaveStillSavesTheGame()
    {
        QVERIFY(QDir(dir_->path()).mkdir(u"Sudoku.note"_s));
        StartGame();
        Play(u"shift 1 5; type 2 9"_s);
        Click(*w_, u"CMD_Salva_Partita"_s);
        Click(*w_, u"CMD_Si"_s);
        QCOMPARE(QFileInfo(numerella::SavedGamePath(folder_)).size(), 300);
        QCOMPARE(MessageButtons(*w_), u"Chiudi"_s);
        QCOMPARE(MessageText(*w_), u"La partita è stata salvata, ma senza le note e il tempo: al posto del file "
                                   u"Sudoku.note c'è una cartella."_s);
        // It loads, without notes.
        Click(*w_, u"CMD_Chiudi_Messaggio"_s);
        Click(*w_, u"CMD_Esci_Partita"_s);
        Click(*w_, u"CMD_Carica_Partita"_s);
        QCOMPARE(Shown(1) + u' ' + Shown(2), u"./- 9/-"_s);
        QCOMPARE(Session(*w_).playTime().level(), numerella::kUnknownLevel);
        QCOMPARE(LabelText(u"LBL_Livello"_s), QString());
    }

    // ---- What the player must be able to see --------------------------------------------

    // The message panel covers grid rows 3 to 6; a hint about a cell there
    // moves it to the other half of the grid, and nothing else moves it.
    void hintMessageLeavesItsCellInView_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("place");
        QTest::newRow("row 1") << 5 << u"usual"_s;
        QTest::newRow("row 2") << 10 << u"usual"_s;
        QTest::newRow("row 3") << 23 << u"lower half"_s;
        QTest::newRow("row 4") << 31 << u"lower half"_s;
        QTest::newRow("row 5") << 40 << u"upper half"_s;
        QTest::newRow("row 6") << 54 << u"upper half"_s;
        QTest::newRow("row 7") << 57 << u"usual"_s;
        QTest::newRow("row 9") << 81 << u"usual"_s;
    }

    void hintMessageLeavesItsCellInView()
    {
        QFETCH(int, target);
        QFETCH(QString, place);
        StartGame(SolutionOpenAt({target}));
        auto* panel = Find<QWidget>(*w_, u"PNL_Messaggio"_s);
        Click(*w_, u"CMD_Suggerimento"_s);
        QCOMPARE(Grid()->hintTarget(), target);
        QVERIFY(MessageText(*w_).startsWith(u"Guarda la casella"_s));
        const QRect grid = Grid()->geometry();
        const int usualTop = (w_->height() - 161) / 2 - 50;
        const int top = place == QLatin1String("usual")        ? usualTop
                        : place == QLatin1String("lower half") ? grid.bottom() + 1 - 161
                                                               : grid.top();
        QCOMPARE(panel->geometry(), QRect(panel->x(), top, 465, 161));
        const QRect cell = Box(target)->geometry().translated(grid.topLeft());
        QVERIFY(!panel->geometry().intersects(cell));
        // The full hint, asked for again, keeps the cell in view too, and
        // asks to write the number.
        Click(*w_, u"CMD_Suggerimento"_s);
        QVERIFY(MessageText(*w_).startsWith(u"Singolo nudo."_s));
        QVERIFY(!panel->geometry().intersects(cell));
        QCOMPARE(MessageButtons(*w_), u"Si No"_s);

        // Any other message stands in its usual place.
        Click(*w_, u"CMD_No"_s);
        Click(*w_, u"CMD_Controlla"_s);
        QCOMPARE(panel->geometry(), QRect(panel->x(), usualTop, 465, 161));
    }

    // A hint's message also keeps the cells its step rests on in view as
    // far as it can: it moves when another place leaves the target in view
    // and covers fewer of them. (A pattern clear of the usual place leaves
    // the message there: hintMessageLeavesItsCellInView.)
    void hintMessageLeavesItsPatternInView_data()
    {
        QTest::addColumn<QString>("puzzle");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("place");
        // Target in row 8, column 5 and the middle block under the panel.
        QTest::newRow("the pattern under the panel")
            << u"000000132000020586012000479068709251200068047000502068000200694026800715000076823"_s << 68
            << u"upper half"_s;
        // Target in row 2; the panel would cover row 3 of block 3.
        QTest::newRow("a line and a block above the panel")
            << u"004000651600000000001000408712958364845300729000427185020500000000002000403100000"_s << 13
            << u"lower half"_s;
        // Target and pattern in row 3.
        QTest::newRow("the target under the panel")
            << u"020000936609300042300000078003600095290070680000000010900000457004050321030400869"_s << 20
            << u"lower half"_s;
        // Column 3 crosses every place the panel can take; the lower half
        // covers the fewest of its cells.
        QTest::newRow("a column through every place")
            << u"025900000400018000700006400006000907007080002180000605509000000000000100000004000"_s << 12
            << u"lower half"_s;
    }

    void hintMessageLeavesItsPatternInView()
    {
        QFETCH(QString, puzzle);
        QFETCH(int, target);
        QFETCH(QString, place);
        StartGame(puzzle);
        auto* panel = Find<QWidget>(*w_, u"PNL_Messaggio"_s);
        const QRect grid = Grid()->geometry();
        auto box = [&](int k) { return Box(k)->geometry().translated(grid.topLeft()); };
        auto coveredAt = [&](int top) {
            const QRect at(panel->x(), top, 465, 161);
            return std::count_if(Grid()->hintPattern().begin(), Grid()->hintPattern().end(),
                                 [&](int k) { return at.intersects(box(k)); });
        };
        Click(*w_, u"CMD_Suggerimento"_s);
        QCOMPARE(Grid()->hintTarget(), target);
        const int usualTop = (w_->height() - 161) / 2 - 50;
        const int top = place == QLatin1String("lower half") ? grid.bottom() + 1 - 161 : grid.top();
        QCOMPARE(panel->geometry(), QRect(panel->x(), top, 465, 161));
        QVERIFY(!panel->geometry().intersects(box(target)));
        QVERIFY(coveredAt(top) < coveredAt(usualTop));
    }

    // The target box keeps its notes under the hint's tint.
    void hintTargetShowsItsNotes()
    {
        StartGame();
        Grid()->FocusCell(1);
        Click(*w_, u"CMD_Suggerimento"_s); // about r2c9
        QCOMPARE(Grid()->highlight(18), GridPanel::Highlight::HintTarget);
        const QImage withoutNotes = Box(18)->grab().toImage();
        Press(Qt::Key_Escape);

        Play(u"shift 18 1; shift 18 5"_s);
        Grid()->FocusCell(1);
        Click(*w_, u"CMD_Suggerimento"_s);
        QCOMPARE(Grid()->highlight(18), GridPanel::Highlight::HintTarget);
        QCOMPARE(Shown(18), u"./15"_s);
        QVERIFY(Box(18)->grab().toImage() != withoutNotes);
    }

    void givensReadOnEveryTint()
    {
        StartGame();
        const QColor given = Box(3)->palette().color(QPalette::Disabled, QPalette::Text);
        QCOMPARE(given, numerella::ui::kGivenText);
        for (int h = 0; h <= static_cast<int>(GridPanel::Highlight::HintRemoval); ++h) {
            const QColor base = Grid()->BaseColour(GridPanel::Highlight(h), true);
            QVERIFY2(Contrast(given, base) >= kLegibleContrast,
                     qPrintable(u"highlight %1: %2 on %3"_s.arg(h).arg(given.name(), base.name())));
        }
        // BaseColour is what the boxes show: givens in each state they take.
        auto shows = [this](int k, GridPanel::Highlight h) {
            QCOMPARE(Grid()->highlight(k), h);
            QCOMPARE(Box(k)->palette().color(QPalette::Disabled, QPalette::Base), Grid()->BaseColour(h, true));
        };
        Grid()->FocusCell(1);
        Click(*w_, u"CMD_Suggerimento"_s); // about r2c9, the only place of 1 in its block
        shows(8, GridPanel::Highlight::HintPattern);
        shows(26, GridPanel::Highlight::HintPattern);
        shows(12, GridPanel::Highlight::Peer);
        shows(19, GridPanel::Highlight::Peer);
        shows(5, GridPanel::Highlight::Peer);
        shows(81, GridPanel::Highlight::None);
        Click(*w_, u"CMD_Chiudi_Messaggio"_s);
        Play(u"type 1 4"_s); // the 4 of r1c3 again
        shows(3, GridPanel::Highlight::SameDigit);
        shows(21, GridPanel::Highlight::Peer);
        Grid()->FocusCell(80);
        shows(3, GridPanel::Highlight::Conflict);
        shows(5, GridPanel::Highlight::None);
    }

    void colouringToggleLooksPressed()
    {
        StartGame();
        QAbstractButton* toggle = Button(*w_, u"CMD_Colora_Caselle"_s);
        const QImage released = toggle->grab().toImage();
        Click(*w_, u"CMD_Colora_Caselle"_s);
        QVERIFY(toggle->isChecked());
        const QImage pressed = toggle->grab().toImage();
        QCOMPARE(pressed.size(), released.size());
        // Most of the face changes colour plainly, not by the shade the theme
        // gives a pressed button (a tenth darker, some 60 in all).
        constexpr int kPlainly = 120; // summed over red, green and blue
        int changed = 0;
        for (int y = 0; y < pressed.height(); ++y)
            for (int x = 0; x < pressed.width(); ++x) {
                const QColor a = released.pixelColor(x, y);
                const QColor b = pressed.pixelColor(x, y);
                const int difference =
                    std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
                changed += difference >= kPlainly ? 1 : 0;
            }
        QVERIFY2(changed * 2 > pressed.width() * pressed.height(),
                 qPrintable(u"%1 of %2 pixels"_s.arg(changed).arg(pressed.width() * pressed.height())));
    }

    void creditsPencilKeepsOffTheText()
    {
        const numerella::art::CreditsSketchParts parts = numerella::art::CreditsSketchLayout(QSize(425, 146));
        QVERIFY(!parts.caption.isEmpty());
        QVERIFY(!parts.pencil.intersects(parts.caption));
        QVERIFY(QRectF(0, 0, 425, 146).contains(parts.pencil.boundingRect()));
    }

    void newCommandsAreNamedAndShowTheirKeys_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::newRow("Note") << u"CMD_Note"_s << u"Note"_s << u"(N;"_s;
        QTest::newRow("Candidati") << u"CMD_Candidati"_s << u"Candidati"_s << u"(Ctrl+K)"_s;
        QTest::newRow("Pausa") << u"CMD_Pausa"_s << u"Pausa"_s << u"(P)"_s;
    }

    void newCommandsAreNamedAndShowTheirKeys()
    {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(QString, key);
        StartGame();
        QAbstractButton* b = Button(*w_, button);
        QCOMPARE(QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name), name);
        QVERIFY2(b->toolTip().contains(key), qPrintable(b->toolTip()));
    }

    void boxesDescribeTheirNotes()
    {
        StartGame();
        Play(u"shift 1 7; shift 1 1; shift 1 3"_s);
        auto description = [this](int k) {
            return QAccessible::queryAccessibleInterface(Box(k))->text(QAccessible::Description);
        };
        QCOMPARE(description(1), u"note: 1, 3, 7"_s);
        Play(u"type 1 7"_s); // notes hidden under the digit
        QCOMPARE(description(1), QString());
        Play(u"key ^Z"_s);
        QCOMPARE(description(1), u"note: 1, 3, 7"_s);
    }

    // ---- A whole game with notes alone -------------------------------------------------

    // "Difficile", from candidates to the last digit: a wrong note goes by
    // Shift+digit, by N and typing, or by the Note button and the pad; a
    // digit is placed when it is the cell's last note, by key or by pad.
    // Half-way the game is saved, the window closed, and a new one loads it
    // with its notes and its time.
    void hardGameWithNotesAlone()
    {
        source_.solution = kHardSolution;
        StartGame(kHardPuzzle, 4);
        QCOMPARE(LabelText(u"LBL_Livello"_s), u"Difficile"_s);
        QList<int> open;
        for (int k = 1; k <= 81; ++k)
            if (kHardPuzzle.at(k - 1) == u'0')
                open << k;
        Play(u"key ^K"_s);
        constexpr std::int64_t kPerCell = 7'000;

        for (int i = 0; i < open.size(); ++i) {
            if (i == open.size() / 2) {
                const std::int64_t elapsed = Session(*w_).playTime().elapsed();
                QStringList shown;
                for (int k = 1; k <= 81; ++k)
                    shown << Shown(k);
                Press(Qt::Key_S, Qt::ControlModifier);
                Press(Qt::Key_Return);
                w_->close();
                w_.reset();
                time_.now = 77; // another run, another clock
                OpenWindow();
                Click(*w_, u"CMD_Carica_Partita"_s);
                for (int k = 1; k <= 81; ++k)
                    QCOMPARE(Shown(k), shown.at(k - 1));
                QCOMPARE(Session(*w_).playTime().elapsed(), elapsed);
                QCOMPARE(LabelText(u"LBL_Tempo"_s), numerella::ui::ClockText(elapsed));
                QCOMPARE(LabelText(u"LBL_Livello"_s), u"Difficile"_s);
            }
            const int k = open.at(i);
            const int digit = kHardSolution.at(k - 1).digitValue();
            // Candidates and cleaning never take the right digit away.
            const numerella::NoteSet notes = Box(k)->notes();
            QVERIFY2(notes & numerella::BitOf(digit), qPrintable(u"cell %1: %2"_s.arg(k).arg(Shown(k))));
            QList<int> wrong;
            for (int d = 1; d <= 9; ++d)
                if (d != digit && (notes & numerella::BitOf(d)))
                    wrong << d;
            switch (i % 3) {
            case 0:
                for (int d : wrong)
                    Play(u"shift %1 %2"_s.arg(k).arg(d));
                break;
            case 1:
                Play(u"key N"_s);
                for (int d : wrong)
                    Play(u"type %1 %2"_s.arg(k).arg(d));
                Play(u"key N"_s);
                break;
            default:
                Play(u"click CMD_Note"_s);
                for (int d : wrong)
                    Play(u"pad %1; cell %2"_s.arg(d).arg(k));
                Play(u"click CMD_Note"_s);
                break;
            }
            QCOMPARE(Shown(k), u"./%1"_s.arg(digit));
            if (i % 2 == 0)
                Play(u"type %1 %2"_s.arg(k).arg(digit));
            else
                Play(u"pad %1; cell %2"_s.arg(digit).arg(k));
            QCOMPARE(Shown(k), u"%1/-"_s.arg(digit));
            time_.now += kPerCell;
        }
        QCOMPARE(Board(*w_), kHardSolution);
        QVERIFY(!Session(*w_).playTime().assisted());
        Click(*w_, u"CMD_Controlla"_s);
        QCOMPARE(MessageText(*w_), kSuccess);
        // The clock stopped as the last box was filled, before the last step
        // of time.
        const QString total = numerella::ui::ClockText(kPerCell * (open.size() - 1));
        QCOMPARE(LabelText(u"LBL_Tempo"_s), total);
        QCOMPARE(LabelText(u"LBL_Livello"_s), u"Difficile"_s);
        QCOMPARE(LabelText(u"LBL_Stato_Record"_s), u"Nuovo record!"_s);
        Click(*w_, u"CMD_Si"_s);
        Click(*w_, u"CMD_Nuova_Partita"_s);
        QCOMPARE(LabelText(u"LBL_Record_4"_s), total);
    }
};

QTEST_MAIN(AidsTest)
#include "aids_test.moc"
