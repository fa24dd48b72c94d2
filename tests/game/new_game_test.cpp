// SPDX-License-Identifier: GPL-3.0-or-later
// The game window from start-up to a new game in play: panels and their
// texts, the board, cell entry, the number pad, "Colora numeri", the message
// panel, and "Crea!" at every difficulty.
#include "game_test_support.h"

#include "game/artwork.h"
#include "game/caption_panel.h"
#include "game/print/print_button.h"
#include "game/window_layout.h"
#include "puzzles/solution_count.h"

#include <QApplication>
#include <QCheckBox>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

using namespace gametest;
using namespace Qt::StringLiterals;

// Drives a real window with simulated clicks and keys and reads back its controls and its session.
// Before each test init builds a new window on the shared directory and gives its game maker a
// FixedSource, which hands out a known puzzle and solution, records the levels and settings it was
// asked for, and can hold a game back at its gate. Most tests then go through CreateGame and
// compare the board with that source. Games are made on a worker, so a test waits before it reads
// the board or the record. A test that changes the source's puzzle, solution or variation binds it
// to the maker again.
class NewGameTest : public QObject {
    Q_OBJECT

private:
    // One directory serves all the tests of the run, so what a window stores there would reach the
    // next test if init did not remove the settings file.
    QTemporaryDir dir_;
    FixedSource source_;
    // Declared after source_ and dir_, so it is destroyed before them and the window does not
    // outlive what it works with.
    std::unique_ptr<F_Principale> w_;

    // The ten characters stand for CMD_Numero_1 to CMD_Numero_10 in that order. The chosen button
    // is the released one: with 5 chosen the result is 1111011111, with no choice ten times 1.
    QString PadStates() const
    {
        // "1" for a pressed pad button, "0" for the released one.
        QString states;
        for (int k = 1; k <= 10; ++k)
            states +=
                Button(*w_, QStringLiteral("CMD_Numero_%1").arg(k))->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        return states;
    }

    // Runs the event loop as the program does, starts `action` from it and
    // returns the loop's exit code; 99 when the program did not end.
    static int RunUntilQuit(const std::function<void()>& action)
    {
        // Queued and not called directly, because a request to quit has no effect before the event
        // loop runs.
        QTimer::singleShot(0, qApp, action);
        QTimer giveUp;
        giveUp.setSingleShot(true);
        // 99 cannot be mistaken for the 0 of a normal end. The timer is a local, so it is gone on
        // return and cannot end a later loop.
        QObject::connect(&giveUp, &QTimer::timeout, qApp, [] { qApp->exit(99); });
        giveUp.start(10000);
        return qApp->exec();
    }

    // Reads the Active colours by name, whatever state the box is in, so the result does not
    // depend on whether the window has the focus.
    QColor Colour(int k) const { return Cell(*w_, k)->palette().color(QPalette::Active, QPalette::Text); }

private slots:
    void init()
    {
        // Every test starts with the settings of a first run.
        QFile::remove(QDir(dir_.path()).filePath(QStringLiteral("numerella.ini")));
        // A new source has an empty record, an open gate and the usual puzzle. No window uses the
        // old one at this point, since cleanup has destroyed it.
        source_ = FixedSource{};
        w_ = std::make_unique<F_Principale>(1234, dir_.path());
        // This must come before the first "Crea!", so that even the first game is the known one; a
        // test that wants another source sets its own over it.
        Session(*w_).maker().setPuzzleSource(source_.bind());
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    }

    // The window goes before the next init removes the settings file and replaces source_, so
    // neither changes under a living window.
    void cleanup() { w_.reset(); }

    void startUpShowsOnlyTheMainMenu()
    {
        QCOMPARE(w_->objectName(), QStringLiteral("F_Principale"));
        QCOMPARE(w_->windowTitle(), QStringLiteral("Numerella"));
        QCOMPARE(VisiblePanels(*w_), QStringList{QStringLiteral("PNL_Menu_Principale")});
        QVERIFY(Find<QRadioButton>(*w_, QStringLiteral("OPT_Difficolta_0"))->isChecked());
        // An empty puzzle text means that no game has been made yet;
        // closingDuringCreationEndsCleanly relies on the same sign.
        QVERIFY(Session(*w_).gamePuzzle().isEmpty());
        // The icon comes once the window is on screen, in the theme's sizes.
        QVERIFY(QTest::qWaitFor([this] { return !w_->windowIcon().isNull(); }, kWorkTimeoutMs));
        // Images in different formats compare as different even with equal pixels, so the icon's
        // pixmap is converted before it is compared with the drawn picture.
        for (int side : {16, 32, 256})
            QCOMPARE(w_->windowIcon().pixmap(side).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     numerella::art::IconPicture(side));
    }

    // Centred on the screen when it fits; otherwise, as at a large scale
    // factor on a small screen (run once so by the tests' build file),
    // scaled down to fit, its top-left corner on the screen.
    void windowOpensOnTheScreen()
    {
        // The available area leaves out task bars and the like, so it may be smaller than the
        // screen and need not start at 0,0.
        const QRect available = w_->screen()->availableGeometry();
        const QPoint topLeft = w_->frameGeometry().topLeft();
        QVERIFY2(available.contains(topLeft), qPrintable(QStringLiteral("window at %1,%2 on a screen of %3x%4")
                                                             .arg(topLeft.x())
                                                             .arg(topLeft.y())
                                                             .arg(available.width())
                                                             .arg(available.height())));
        // Never larger than the screen's free area, frame included.
        QVERIFY(w_->width() + numerella::layout::kFrame.width() <= available.width());
        // width() and height() leave out the window frame, so the room kept for it is added before
        // comparing.
        QVERIFY(w_->height() + numerella::layout::kFrame.height() <= available.height());
        // On a free area of 1920x1080 at 0,0 the centre is 959,539, so a window of 800x600 is
        // expected at 559,239. The position is compared only if the window with its frame fits
        // there.
        const QPoint centred = available.center() - QPoint(w_->width() / 2, w_->height() / 2);
        if (available.contains(QRect(centred, w_->frameGeometry().size())))
            QCOMPARE(topLeft, centred);
    }

    void panelTexts_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("buttons");
        // The buttons are listed in the order in which the panel holds them, so a changed order
        // fails as well as a changed text.
        QTest::newRow("main menu") << u"PNL_Menu_Principale"_s << u"Menù principale"_s
                                   << QStringList{u"Nuova partita"_s, u"Inserisci schema"_s, u"Carica partita"_s,
                                                  u"Crediti"_s, u"Esci"_s};
        // The four difficulties appear here and again in the row below, because their panel lies
        // inside this one and the search goes down through nested panels.
        QTest::newRow("new game") << u"PNL_Opzioni_Partita"_s << u"Opzioni per la creazione di una nuova partita"_s
                                  << QStringList{u"Facile"_s,
                                                 u"Moderato"_s,
                                                 u"Difficile"_s,
                                                 u"Molto difficile!!!"_s,
                                                 u"Una sola soluzione"_s,
                                                 u"Schema simmetrico"_s,
                                                 u"Crea!"_s,
                                                 u"Statistiche"_s,
                                                 u"Riprendi la partita interrotta"_s};
        QTest::newRow("difficulty") << u"PNL_Difficolta"_s << u"Scegli la difficoltà"_s
                                    << QStringList{u"Facile"_s, u"Moderato"_s, u"Difficile"_s, u"Molto difficile!!!"_s};
        QTest::newRow("in game") << u"PNL_Opzioni_InGame"_s << u"Gestione partita"_s
                                 << QStringList{u"Colora numeri"_s,     u"Mostra soluzione"_s, u"Suggerimento"_s,
                                                u"Resetta"_s,           u"Salva partita"_s,    u"Controlla"_s,
                                                u"Esci dalla partita"_s};
        QTest::newRow("own puzzle") << u"PNL_Nuovo_Schema"_s << u"Nuovo schema"_s
                                    << QStringList{u"Usa schema"_s, u"Torna al menù"_s};
        QTest::newRow("credits") << u"PNL_Crediti"_s << u"Crediti..."_s << QStringList{u"Chiudi"_s};
        QTest::newRow("statistics") << u"PNL_Statistiche"_s << u"Statistiche"_s
                                    << QStringList{u"Azzera"_s, u"Chiudi"_s};
        // All four buttons belong to the panel at all times; each kind of message shows some of
        // them, and the hidden ones are listed here too.
        QTest::newRow("message") << u"PNL_Messaggio"_s << u"Messaggio:"_s
                                 << QStringList{u"Si"_s, u"No"_s, u"Chiudi"_s, u"Annulla"_s};
        // The cells are line edits and not buttons, so the grid's list is empty.
        QTest::newRow("grid") << u"PNL_Griglia"_s << u""_s << QStringList{};
        QTest::newRow("pad") << u"PNL_Numeri"_s << u""_s << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s,
                                                                        u"6"_s, u"7"_s, u"8"_s, u"9"_s, u" "_s};
    }

    void panelTexts()
    {
        QFETCH(QString, panel);
        QFETCH(QString, caption);
        QFETCH(QStringList, buttons);
        auto* p = Find<numerella::CaptionPanel>(*w_, panel);
        QCOMPARE(p->caption(), caption);
        QStringList texts;
        // findChildren returns hidden buttons too, so every panel can be checked from the main
        // menu without being opened.
        for (QAbstractButton* b : p->findChildren<QAbstractButton*>())
            // The printer in the caption band is none of the panel's commands.
            if (!qobject_cast<numerella::PrintButton*>(b))
                texts << b->text();
        QCOMPARE(texts, buttons);
    }

    void cellBoxesStandInTheirBlocks_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QRect>("geometry");
        // 200 twips from the panel's corner, 700 between cells and 200 more
        // between blocks, 600 wide: at 15 twips a pixel.
        QTest::newRow("first") << 1 << QRect(13, 13, 40, 40);
        // Row 2 is at 200 + 700 = 900 twips, which is 60 pixels; the first row's 200 twips are
        // 13.3 and give 13.
        QTest::newRow("row 2 column 1") << 10 << QRect(13, 60, 40, 40);
        // Column 4 is past one gap between blocks: 200 + 3 * 700 + 200 = 2500 twips, or 166.7
        // pixels. The expected 167 shows that positions are rounded to the nearest pixel and not
        // cut off.
        QTest::newRow("row 1 column 4") << 4 << QRect(167, 13, 40, 40);
        // Eight cells and two gaps on: 200 + 8 * 700 + 2 * 200 = 6200 twips, or 413.3 pixels.
        QTest::newRow("last") << 81 << QRect(413, 413, 40, 40);
    }

    void cellBoxesStandInTheirBlocks()
    {
        QFETCH(int, cell);
        QFETCH(QRect, geometry);
        QLineEdit* box = Cell(*w_, cell);
        // A widget's geometry is relative to its parent, so the numbers hold only if the box sits
        // directly in the grid panel.
        QCOMPARE(box->parentWidget()->objectName(), QStringLiteral("PNL_Griglia"));
        QCOMPARE(box->geometry(), geometry);
        QCOMPARE(box->maxLength(), 1);
        QCOMPARE(box->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QCOMPARE(box->font().family(), QStringLiteral("Arial"));
        // Blue is the colour of a cell as long as "Colora numeri" is off.
        QCOMPARE(Colour(cell), QColor(0, 0, 255));
    }

    void panelsStandWhereTheyArePlaced()
    {
        // Panels right of the menu column are centred in the space between
        // the column and the window's right edge.
        const int innerWidth = w_->width();
        const int innerHeight = w_->height();
        // The 20 is the column's left margin and the 210 its width. In a window 1000 wide, a panel
        // of 465 stands at (1000 - 695) / 2 + 230 = 382, the half pixel dropped.
        auto rightOfMenu = [innerWidth](int width) { return (innerWidth - (width + 20 + 210)) / 2 + 210 + 20; };
        auto geometry = [this](const char* name) { return Find<QWidget>(*w_, QString::fromLatin1(name))->geometry(); };
        QCOMPARE(geometry("PNL_Menu_Principale"), QRect(20, 4, 210, 320));
        // A hidden panel has its place already, so this one can be checked without opening it.
        QCOMPARE(geometry("PNL_Nuovo_Schema").topLeft(), QPoint(20, 20));

        Click(*w_, QStringLiteral("CMD_Nuova_Partita"));
        const QRect options = geometry("PNL_Opzioni_Partita");
        // The panel is centred in height and then raised by 78 pixels; the credits and the
        // messages are raised by 50.
        QCOMPARE(options.topLeft(), QPoint(rightOfMenu(options.width()), (innerHeight - options.height()) / 2 - 78));
        Click(*w_, QStringLiteral("CMD_Crediti"));
        QCOMPARE(geometry("PNL_Crediti"), QRect(rightOfMenu(465), (innerHeight - 400) / 2 - 50, 465, 400));

        CreateGame(*w_);
        // The in-game panel takes exactly the place of the main menu, which it replaces during a
        // game.
        QCOMPARE(geometry("PNL_Opzioni_InGame"), QRect(20, 4, 210, 320));
        const QRect grid = geometry("PNL_Griglia");
        QCOMPARE(grid, QRect(rightOfMenu(465), 8, 465, 465));
        const QRect pad = geometry("PNL_Numeri");
        // The pad is centred under the grid and starts 10 pixels below it, at 8 + 465 + 10 = 483.
        QCOMPARE(pad.topLeft(), QPoint(grid.x() + (465 - pad.width()) / 2, 8 + 465 + 10));
        // 615 twips square, 720 apart from 120, Arial 21.75 points.
        for (int k = 1; k <= 10; ++k) {
            QAbstractButton* b = Button(*w_, QStringLiteral("CMD_Numero_%1").arg(k));
            // At 15 twips a pixel, 615 is 41, 720 is 48 and 120 is 8, so the tenth button starts
            // at 8 + 9 * 48 = 440.
            QCOMPARE(b->geometry(), QRect(8 + (k - 1) * 48, 8, 41, 41));
            QCOMPARE(b->font().family(), QStringLiteral("Arial"));
            // 15 twips a pixel means 96 pixels an inch, so 21.75 points are 21.75 * 96 / 72 = 29
            // pixels. The size is set in pixels, which keeps it apart from the screen's own
            // resolution.
            QCOMPARE(b->font().pixelSize(), 29);
        }

        const QFont text = Find<QLabel>(*w_, QStringLiteral("LBL_Messaggio"))->font();
        QCOMPARE(text.family(), QStringLiteral("Arial"));
        QCOMPARE(text.pixelSize(), 19); // 14.25 points
        // One kind of each sort: 1 is the progress message without buttons, which is lower, 2 a
        // notice and 5 a question. The width is read from the panel, so just its place and height
        // are fixed here.
        for (auto [kind, height] : {std::pair{1, 105}, std::pair{2, 161}, std::pair{5, 161}}) {
            w_->Mostra_Messaggio(Message(kind));
            const QRect message = geometry("PNL_Messaggio");
            QCOMPARE(message,
                     QRect(rightOfMenu(message.width()), (innerHeight - height) / 2 - 50, message.width(), height));
        }
    }

    void createAsksForTheChosenLevel_data()
    {
        // The level is the number in the option button's name, and the window uses the even ones
        // from 0 to 6.
        QTest::addColumn<int>("level");
        QTest::newRow("Facile") << 0;
        QTest::newRow("Moderato") << 2;
        QTest::newRow("Difficile") << 4;
        QTest::newRow("Molto difficile!!!") << 6;
    }

    void createAsksForTheChosenLevel()
    {
        QFETCH(int, level);
        Click(*w_, QStringLiteral("CMD_Nuova_Partita"));
        // The options open beside the main menu, which stays; once the game is made both give way
        // to the three panels of play.
        QCOMPARE(VisiblePanels(*w_),
                 (QStringList{QStringLiteral("PNL_Menu_Principale"), QStringLiteral("PNL_Opzioni_Partita")}));
        Click(*w_, QStringLiteral("OPT_Difficolta_%1").arg(level));
        Click(*w_, QStringLiteral("CMD_Crea"));
        QVERIFY(WaitWhileBusy(*w_));

        QCOMPARE(VisiblePanels(*w_), (QStringList{QStringLiteral("PNL_Opzioni_InGame"), QStringLiteral("PNL_Griglia"),
                                                  QStringLiteral("PNL_Numeri")}));
        QCOMPARE(Board(*w_), source_.puzzle);
        QCOMPARE(EnabledMask(*w_), OpenMask(source_.puzzle));
        // The session keeps its texts padded with spaces: the puzzle is 81 cells and 90 spaces,
        // the solution 81 and 19. Other tests therefore take left(81) before they compare.
        QCOMPARE(Session(*w_).gamePuzzle(), source_.puzzle + QString(90, QLatin1Char(' ')));
        QCOMPARE(Session(*w_).gameSolution(), source_.solution + QString(19, QLatin1Char(' ')));
        QVERIFY(Session(*w_).solved());
        QCOMPARE(Session(*w_).padChoice(), numerella::kPadNone);
        // The game's puzzle, then the next one of the level, made ready.
        QVERIFY(WaitForNextGame(*w_));
        // Reading the record before the next game is finished could find one level instead of two,
        // hence the wait above.
        QCOMPARE(source_.Levels(), (QList<int>{level, level}));
    }

    void realGeneratorGivesPlayableGames_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("oneSolutionOnly");
        for (const auto& [level, name] : {std::pair{0, "Facile"}, std::pair{2, "Moderato"}, std::pair{4, "Difficile"},
                                          std::pair{6, "Molto difficile!!!"}}) {
            // Two rows for each level, eight in all; the name of the row tells them apart in the
            // report.
            QTest::addRow("%s", name) << level << false;
            QTest::addRow("%s, one solution", name) << level << true;
        }
    }

    void realGeneratorGivesPlayableGames()
    {
        QFETCH(int, level);
        QFETCH(bool, oneSolutionOnly);
        // The lambda below holds a share of the record, so the record lives as long as the source
        // does, even if this function returns early while the worker is still using it.
        auto log = std::make_shared<SourceLog>();
        Session(*w_).maker().setPuzzleSource([log](numerella::Model& m, int l, numerella::RandomSource& rng,
                                                   const numerella::GenerationOptions& options,
                                                   const std::stop_token& stop) {
            // The real generator does the work; noting the level and options first lets the test
            // see what was asked for.
            log->Note(l, options);
            return numerella::GeneratePuzzle(m, l, rng, options, stop);
        });
        // Set before "Crea!", because both the game and the one made ready after it must be asked
        // for with this choice.
        SetOneSolutionOnly(*w_, oneSolutionOnly);
        CreateGame(*w_, level);

        QVERIFY(WaitForNextGame(*w_));
        QCOMPARE(log->Levels(), (QList<int>{level, level}));
        QCOMPARE(log->OneSolutionOnly(), (QList<bool>{oneSolutionOnly, oneSolutionOnly}));
        const QString puzzle = Session(*w_).gamePuzzle().left(81);
        QCOMPARE(Board(*w_), puzzle);
        QCOMPARE(EnabledMask(*w_), OpenMask(puzzle));
        QVERIFY(puzzle.count(QLatin1Char('0')) > 0);
        // The puzzles are not known in advance and may have several solutions, so the solution is
        // checked against the rules and the givens and not against a fixed text.
        QVERIFY2(SolvesPuzzle(Session(*w_).gameSolution(), puzzle), qPrintable(Session(*w_).gameSolution()));
        // Without the option a puzzle may have one solution or more, so the count is checked just
        // where one was asked for.
        if (oneSolutionOnly)
            QCOMPARE(numerella::CountSolutions(puzzle.toStdString()).count, 1);
    }

    void unsolvedPuzzleTakesTheSeedGrid()
    {
        CreateGame(*w_);
        // Makes sure that solved() is true after an ordinary game, so that the false below is a
        // change brought by the empty grid.
        QVERIFY(Session(*w_).solved());
        // An empty grid is beyond one level of guessing; its "seed grid" is
        // any full grid, and it must not be the last game's solution.
        source_.puzzle = QString(81, QLatin1Char('0'));
        source_.solution =
            QStringLiteral("752489361649317258381625749913748625264951837875236194538192476496873512127564983");
        // The first CreateGame may have left a game made ready from the old puzzle. With a new
        // source that game must not be served, or the board below would show the old one.
        Session(*w_).maker().setPuzzleSource(source_.bind());
        CreateGame(*w_);
        QVERIFY(!Session(*w_).solved());
        // The solver did not reach a solution of its own, so the session keeps the full grid that
        // the source gave along with the puzzle.
        QCOMPARE(Session(*w_).gameSolution().left(81), source_.solution);
        QCOMPARE(EnabledMask(*w_), QString(81, QLatin1Char('1')));
    }

    void typedTextKeepsOnlyDigits_data()
    {
        // The key is typed into an empty box first; expected is what the box then shows, and what
        // undo must bring back later.
        QTest::addColumn<char>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("digit") << '7' << "7";
        // Which texts a cell keeps is the session's rule; the box shows it.
        QTest::newRow("letter") << 'a' << "";
    }

    void typedTextKeepsOnlyDigits()
    {
        QFETCH(char, key);
        QFETCH(QString, expected);
        CreateGame(*w_);
        // OpenCell gives the number, from 1, of the first open cell, or of the first from a given
        // number on.
        const int k = OpenCell(source_.puzzle);
        QTest::keyClick(Cell(*w_, k), key);
        QCOMPARE(Cell(*w_, k)->text(), expected);
        // A digit typed over the box's digit replaces it, as one step; a
        // letter is refused while the box holds a digit.
        QTest::keyClick(Cell(*w_, k), '3');
        QCOMPARE(Cell(*w_, k)->text(), QStringLiteral("3"));
        QTest::keyClick(Cell(*w_, k), 'b');
        QCOMPARE(Cell(*w_, k)->text(), QStringLiteral("3"));
        // In the letter's row the box was empty before the 3, so the check of the undo is left to
        // the digit's row.
        if (expected.isEmpty())
            return;
        // One undo must lead from 3 straight back to 7. An empty box here would mean that the
        // replacement counted as two steps, a 3 that the refused b had been kept as a step.
        QTest::keyClick(Cell(*w_, k), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Cell(*w_, k)->text(), expected);
    }

    void padWritesAndBlanksWithTheLeftButtonOnly()
    {
        CreateGame(*w_);
        const int a = OpenCell(source_.puzzle);
        // The search starts one cell further on, so b is a different cell from a.
        const int b = OpenCell(source_.puzzle, a + 1);
        // indexOf counts from 0 and cells from 1, hence the + 1; it is taken off again where the
        // digit is read from the puzzle.
        const int given = source_.puzzle.indexOf(QRegularExpression(QStringLiteral("[1-9]"))) + 1;

        // No choice yet: a click only selects the box.
        QCOMPARE(PadStates(), QStringLiteral("1111111111"));
        QCOMPARE(Session(*w_).padChoice(), numerella::kPadNone);
        ClickCell(*w_, a);
        QCOMPARE(Cell(*w_, a)->text(), QString());
        QVERIFY(Cell(*w_, a)->hasFocus());
        Click(*w_, QStringLiteral("CMD_Numero_5"));
        QCOMPARE(Session(*w_).padChoice(), 5);
        // Just the chosen button is released, so a choice can be read from the pad at a glance.
        QCOMPARE(PadStates(), QStringLiteral("1111011111"));

        ClickCell(*w_, a);
        QCOMPARE(Cell(*w_, a)->text(), QStringLiteral("5"));
        // The written digit is left unselected, although a click into a box could select its text.
        QVERIFY(!Cell(*w_, a)->hasSelectedText());
        ClickCell(*w_, b, Qt::RightButton);
        QCOMPARE(Cell(*w_, b)->text(), QString());
        // The choice is now 3 while the box holds 5, so a right click that wrote anything would
        // show.
        Click(*w_, QStringLiteral("CMD_Numero_3"));
        ClickCell(*w_, a, Qt::RightButton);
        QCOMPARE(Cell(*w_, a)->text(), QStringLiteral("5"));
        ClickCell(*w_, given);
        // A given cell keeps the puzzle's digit even under a left click with a pad choice in
        // force.
        QCOMPARE(Cell(*w_, given)->text(), source_.puzzle.mid(given - 1, 1));

        // The tenth button is a choice like the others, but it writes a blank: the 5 in the box is
        // erased by an ordinary left click.
        Click(*w_, QStringLiteral("CMD_Numero_10"));
        QCOMPARE(Session(*w_).padChoice(), 10);
        ClickCell(*w_, a);
        QCOMPARE(Cell(*w_, a)->text(), QString());
    }

    void coloraNumeriColoursAgainstTheSolution()
    {
        const QColor blue(0, 0, 255), black(0, 0, 0), red(255, 0, 0);
        CreateGame(*w_);
        const int right = OpenCell(source_.puzzle);
        const int wrong = OpenCell(source_.puzzle, right + 1);
        const int later = OpenCell(source_.puzzle, wrong + 1);
        const int given = source_.puzzle.indexOf(QRegularExpression(QStringLiteral("[1-9]"))) + 1;
        const QChar rightDigit = source_.solution.at(right - 1);
        // The next digit after the right one, with 9 going round to 1: 4 gives 5, and 9 gives 1 +
        // 9 % 9 = 1. The result is a digit from 1 to 9 and differs from the solution's.
        const QChar wrongDigit = QChar(u'1' + (source_.solution.at(wrong - 1).unicode() - u'0') % 9);
        QTest::keyClick(Cell(*w_, right), rightDigit.toLatin1());
        QTest::keyClick(Cell(*w_, wrong), wrongDigit.toLatin1());
        // Both entries were made before colouring was turned on, so nothing tells the player yet
        // which one is wrong.
        for (int k : {right, wrong, given})
            QCOMPARE(Colour(k), blue);

        Click(*w_, QStringLiteral("CMD_Colora_Caselle"));
        // Black means that the cell agrees with the solution, which holds for the givens too; red
        // means that it does not.
        QCOMPARE(Colour(right), black);
        QCOMPARE(Colour(wrong), red);
        QCOMPARE(Colour(given), black);
        QCOMPARE(Colour(later), red); // empty, so nothing shows

        // While colouring is on, every entry is coloured as it is made.
        QTest::keyClick(Cell(*w_, later), source_.solution.at(later - 1).toLatin1());
        QCOMPARE(Colour(later), black);
        // wrongDigit was made to be wrong for another cell and may happen to be right for this
        // one, so the colour expected below depends on it.
        Click(*w_, QStringLiteral("CMD_Numero_%1").arg(wrongDigit));
        ClickCell(*w_, later);
        QCOMPARE(Colour(later), source_.solution.at(later - 1) == wrongDigit ? black : red);

        // The same button turns colouring off, and then all 81 cells go back to blue, whatever
        // they hold.
        Click(*w_, QStringLiteral("CMD_Colora_Caselle"));
        for (int k = 1; k <= 81; ++k)
            QCOMPARE(Colour(k), blue);
    }

    void messageKindsShowTheirButtons_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("buttons");
        QTest::addColumn<int>("height");
        QTest::newRow("progress") << 1 << "" << 105;
        QTest::newRow("notice") << 2 << "Chiudi" << 161;
        // The questions differ in what "Si" does but share their buttons and height. 7 is missing
        // here because it is no known kind.
        for (int kind : {3, 4, 5, 6, 8})
            QTest::addRow("question %d", kind) << kind << "Si No" << 161;
        // The 105 is the height of the progress message, which the test shows just before this
        // one.
        QTest::newRow("unknown keeps the last height") << 7 << "" << 105;
    }

    void messageKindsShowTheirButtons()
    {
        QFETCH(int, kind);
        QFETCH(QString, buttons);
        QFETCH(int, height);
        // Gives every row the same starting point: a height of 105 and no buttons, so a kind that
        // sets neither can be recognised.
        w_->Mostra_Messaggio(Message::Progress);
        w_->Mostra_Messaggio(Message(kind));
        auto* panel = Find<QWidget>(*w_, QStringLiteral("PNL_Messaggio"));
        QVERIFY(panel->isVisible());
        QCOMPARE(MessageButtons(*w_), buttons);
        QCOMPARE(panel->height(), height);
        // In front of every other control.
        QCOMPARE(w_->children().last(), panel);
    }

    // While the worker makes the game the window paints and handles its
    // events, shows the progress message, and refuses every command.
    void windowAnswersButRefusesCommandsWhileAGameIsMade()
    {
        // The source will now wait inside its call until Release, so the session stays at work for
        // as long as the checks need.
        source_.gate().Hold();
        Click(*w_, QStringLiteral("CMD_Nuova_Partita"));
        Click(*w_, QStringLiteral("OPT_Difficolta_4"));
        Click(*w_, QStringLiteral("CMD_Crea"));
        // Waits until the worker has entered the source; from here on the game is certainly being
        // made and not merely requested.
        QVERIFY(source_.gate().WaitForCalls(1));

        QVERIFY(Session(*w_).working());
        QVERIFY(Find<QWidget>(*w_, QStringLiteral("PNL_Messaggio"))->isVisible());
        QCOMPARE(MessageText(*w_), QStringLiteral("Creazione gioco in corso...\r\nAttendere prego..."));
        QCOMPARE(MessageButtons(*w_), QString());
        PaintCounter paints(Find<QWidget>(*w_, QStringLiteral("PNL_Messaggio")));
        // update() only asks for a repaint, which the event loop carries out later. A count above
        // 0 thus proves that the window's thread is not waiting for the worker.
        Find<QWidget>(*w_, QStringLiteral("PNL_Messaggio"))->update();
        QVERIFY(QTest::qWaitFor([&paints] { return paints.count > 0; }, kWorkTimeoutMs));

        for (const char* name :
             {"CMD_Suggerimento", "CMD_Mostra_Soluzione", "CMD_Resetta", "CMD_Controlla", "CMD_Salva_Partita",
              "CMD_Esci_Partita", "CMD_Colora_Caselle", "CMD_Numero_5", "CHK_Una_Sola_Soluzione"})
            Click(*w_, QString::fromLatin1(name));
        // The board takes no entries either, by mouse or by keyboard; the board compared below
        // must still be empty.
        ClickCell(*w_, 1);
        QTest::keyClick(Cell(*w_, 3), '5');
        // Commands on panels out of sight, as a stray click might reach them.
        for (const char* name : {"CMD_Crea", "CMD_Nuova_Partita", "CMD_Inserisci_Schema", "CMD_Carica_Partita",
                                 "CMD_Crediti", "CMD_Usa_Schema", "CMD_Si", "CHK_Una_Sola_Soluzione"})
            Button(*w_, QString::fromLatin1(name))->click();
        QVERIFY(Session(*w_).working());
        QCOMPARE(Board(*w_), QString(81, QLatin1Char('0')));
        // The option is on in a first run and must still be on after the clicks above.
        QVERIFY(Session(*w_).maker().oneSolutionOnly());
        source_.gate().Release();
        QVERIFY(WaitWhileBusy(*w_));

        QVERIFY(WaitForNextGame(*w_));
        // Two calls, the game and the next one made ready: the "Crea!" pressed in between was
        // dropped and not queued for later.
        QCOMPARE(source_.Levels(), (QList<int>{4, 4}));
        QCOMPARE(VisiblePanels(*w_), (QStringList{QStringLiteral("PNL_Opzioni_InGame"), QStringLiteral("PNL_Griglia"),
                                                  QStringLiteral("PNL_Numeri")}));
        QCOMPARE(Board(*w_), source_.puzzle);
        QCOMPARE(EnabledMask(*w_), OpenMask(source_.puzzle));
        QCOMPARE(Session(*w_).gameSolution().left(81), source_.solution);
        // Neither the 5 on the pad nor "Colora numeri" took effect, not even late, once the game
        // was there.
        QCOMPARE(Session(*w_).padChoice(), numerella::kPadNone);
        QVERIFY(!Button(*w_, QStringLiteral("CMD_Colora_Caselle"))->isChecked());
        QVERIFY(Button(*w_, QStringLiteral("CMD_Suggerimento"))->isEnabled());
        QVERIFY(Button(*w_, QStringLiteral("CMD_Numero_5"))->isEnabled());
    }

    // The next game of the same level and settings is on the board as soon
    // as "Crea!" is pressed; it is not shown again.
    void nextGameOfTheLevelIsThereAtOnce()
    {
        // With vary set each call gives another puzzle, and PuzzleOfCall counts the calls from 0,
        // so a board can be traced to the call that made it.
        source_.vary = true;
        Session(*w_).maker().setPuzzleSource(source_.bind());
        CreateGame(*w_, 2);
        QCOMPARE(Board(*w_), source_.PuzzleOfCall(0));
        QVERIFY(WaitForNextGame(*w_));

        Click(*w_, QStringLiteral("CMD_Esci_Partita"));
        Click(*w_, QStringLiteral("CMD_Nuova_Partita"));
        Click(*w_, QStringLiteral("CMD_Crea"));
        // Checked straight after the click, with no waiting in between: the session did not have
        // to start work, so no progress message came up.
        QVERIFY(!Session(*w_).working());
        QVERIFY(!Find<QWidget>(*w_, QStringLiteral("PNL_Messaggio"))->isVisible());
        // Call 1 was the game made ready behind the first one. No level is clicked here, since the
        // option still stands at 2.
        QCOMPARE(Board(*w_), source_.PuzzleOfCall(1));
        QCOMPARE(EnabledMask(*w_), OpenMask(source_.PuzzleOfCall(1)));
        QCOMPARE(Session(*w_).gameSolution().left(81), source_.SolutionOfCall(1));

        CreateGame(*w_, 2);
        QCOMPARE(Board(*w_), source_.PuzzleOfCall(2));
        QVERIFY(WaitForNextGame(*w_));
        // Three games were played and a fourth is ready. Each was asked for once, so a game made
        // ready is used up and not made again.
        QCOMPARE(source_.Levels(), (QList<int>{2, 2, 2, 2}));
    }

    // "Una sola soluzione" starts on for a new player, asks the generator
    // for games with one solution while ticked, and is kept for the next run
    // in the settings; a player's earlier choice is respected.
    void oneSolutionOnlyIsKept()
    {
        // Looks the box up anew at each use, because w_ is replaced below and a pointer kept from
        // the first window would dangle.
        auto box = [this] { return Find<QCheckBox>(*w_, QStringLiteral("CHK_Una_Sola_Soluzione")); };
        QVERIFY(box()->isChecked());
        QVERIFY(Session(*w_).maker().oneSolutionOnly());
        CreateGame(*w_);
        Click(*w_, QStringLiteral("CHK_Una_Sola_Soluzione"));
        QVERIFY(!Session(*w_).maker().oneSolutionOnly());
        // A game made ready with one solution may be waiting at this point; it must not be used
        // now that the option is off, so the last call recorded has to be a new one.
        CreateGame(*w_);
        QCOMPARE(source_.OneSolutionOnly().value(0), true);
        QCOMPARE(source_.OneSolutionOnly().last(), false);

        // Each pass checks the value left by the one before and then turns it over: the first
        // finds false and leaves true, the second finds true and leaves false, which is what the
        // file holds at the end.
        for (const bool on : {false, true}) {
            // The new window is built before the assignment destroys the old one, so the choice
            // must be stored at the click for the new window's constructor to find it.
            w_ = std::make_unique<F_Principale>(1234, dir_.path());
            w_->show();
            QCOMPARE(box()->isChecked(), on);
            QCOMPARE(Session(*w_).maker().oneSolutionOnly(), on);
            Click(*w_, QStringLiteral("CMD_Nuova_Partita"));
            Click(*w_, QStringLiteral("CHK_Una_Sola_Soluzione"));
        }
        QSettings settings(QDir(dir_.path()).filePath(QStringLiteral("numerella.ini")), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("newGame/oneSolutionOnly")).toBool(), false);
    }

    // What "Usa schema" makes of a typed puzzle, with "Una sola soluzione"
    // off and on: one solution is enough even where guessing cannot reach
    // it, none is refused, and several are refused only when one was asked.
    void ownPuzzleIsAcceptedWithASolution_data()
    {
        QTest::addColumn<QString>("puzzle");
        QTest::addColumn<bool>("oneSolutionOnly");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message"); // what the player is told, if anything
        // A puzzle with one solution that the guessing solver does not reach; its solution is
        // known and compared at the end of the test.
        const QString beyond = QString::fromLatin1(kBeyondGuessingPuzzle);
        // No repeated digit, and still no solution.
        const QString contradictory =
            QStringLiteral("000000603004509000081000000000406100700000000050000030006000000020800004000004270");
        // Two 5s in the first row; kPuzzle without the 4 of r1c3.
        QString clash(81, QLatin1Char('0'));
        clash[0] = clash[8] = QLatin1Char('5');
        // Index 2 is r1c3. Without that 4 the puzzle has more than one solution, which the two
        // rows using it treat in opposite ways.
        QString several = QString::fromLatin1(kPuzzle);
        several[2] = QLatin1Char('0');
        // Which puzzles are accepted is the session's rule; here the box
        // reaches it, and each verdict shows.
        QTest::addRow("one solution beyond guessing") << beyond << true << true << QString();
        // One solution is not asked for here, so the refusal comes from the repeated 5 and not
        // from the number of solutions.
        QTest::addRow("a repeated digit") << clash << false << false << QStringLiteral("Il 5 è ripetuto nella riga 1");
        QTest::addRow("no solution") << contradictory << true << false
                                     << QStringLiteral("Lo schema non ha soluzione: nessuna griglia completa rispetta "
                                                       "questi numeri");
        QTest::addRow("several solutions, one solution only")
            << several << true << false << QStringLiteral("Lo schema ha più di una soluzione");
        // Accepted and still with a message: the text tells the player about the other solutions
        // while the game begins.
        QTest::addRow("several solutions, any solution")
            << several << false << true << QStringLiteral("Schema accettato: ha più di una soluzione");
        // The empty grid is refused by its count of digits, and the message gives that reason
        // instead of the several solutions it also has.
        QTest::addRow("too few digits, one solution only")
            << QString(81, QLatin1Char('0')) << true << false
            << QStringLiteral("Lo schema ha meno di 17 numeri: non può avere una sola soluzione");
    }

    void ownPuzzleIsAcceptedWithASolution()
    {
        QFETCH(QString, puzzle);
        QFETCH(bool, oneSolutionOnly);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        SetOneSolutionOnly(*w_, oneSolutionOnly);
        Click(*w_, QStringLiteral("CMD_Inserisci_Schema"));
        // Cell k is character k - 1 of the puzzle, and a 0 is an open cell, which is left
        // untouched.
        for (int k = 1; k <= 81; ++k)
            if (puzzle.at(k - 1) != QLatin1Char('0'))
                QTest::keyClick(Cell(*w_, k), puzzle.at(k - 1).toLatin1());
        UseTypedPuzzle(*w_);

        QCOMPARE(Session(*w_).solved(), accepted);
        // The typed digits stay on the board whether the puzzle is accepted or refused, so the
        // player can correct them.
        QCOMPARE(Board(*w_), puzzle);
        QCOMPARE(Find<QWidget>(*w_, QStringLiteral("PNL_Messaggio"))->isVisible(), !message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(MessageText(*w_), message);
        // After a refusal the entry panel stays open and all 81 cells can still be edited, the
        // filled ones too.
        if (!accepted) {
            QVERIFY(Find<QWidget>(*w_, QStringLiteral("PNL_Nuovo_Schema"))->isVisible());
            QCOMPARE(EnabledMask(*w_), QString(81, QLatin1Char('1')));
            return;
        }
        QVERIFY(Find<QWidget>(*w_, QStringLiteral("PNL_Opzioni_InGame"))->isVisible());
        QCOMPARE(EnabledMask(*w_), OpenMask(puzzle));
        QVERIFY2(SolvesPuzzle(Session(*w_).gameSolution(), puzzle), qPrintable(Session(*w_).gameSolution()));
        // Just this puzzle has its solution written down; for the others accepted here it is
        // enough that the solution fits the givens.
        if (puzzle == QString::fromLatin1(kBeyondGuessingPuzzle))
            QCOMPARE(Session(*w_).gameSolution().left(81), QString::fromLatin1(kBeyondGuessingSolution));
    }

    void closingDuringCreationEndsCleanly_data()
    {
        QTest::addColumn<bool>("byEsci");
        QTest::newRow("window closed") << false;
        QTest::newRow("Esci") << true;
    }

    // The program ends at once: the source that was still making the game
    // is stopped, and nothing it made reaches the board.
    void closingDuringCreationEndsCleanly()
    {
        QFETCH(bool, byEsci);
        // Held before the loop starts and never released in this test, so the game cannot finish
        // before the window closes.
        source_.gate().Hold();
        // A QVERIFY that fails in here leaves only the lambda. The window then stays open, the
        // loop runs until the time limit, and the code 99 fails the comparison below.
        const int code = RunUntilQuit([&] {
            Click(*w_, QStringLiteral("CMD_Nuova_Partita"));
            Click(*w_, QStringLiteral("OPT_Difficolta_6"));
            Click(*w_, QStringLiteral("CMD_Crea"));
            QVERIFY(source_.gate().WaitForCalls(1));
            // Unlike the commands refused during creation, this one must work while the game is
            // being made. It is clicked directly, without the mouse.
            if (byEsci)
                Button(*w_, QStringLiteral("CMD_Esci"))->click();
            else
                w_->close();
        });
        QCOMPARE(code, 0);
        QVERIFY(!w_->isVisible());
        QVERIFY(!Session(*w_).working());
        // One call and no second: an abandoned game does not set off the making of the next one.
        QCOMPARE(source_.Levels(), QList<int>{6});
        // The game was abandoned: nothing was written into the board.
        QVERIFY(Session(*w_).gamePuzzle().isEmpty());
        QCOMPARE(Board(*w_), QString(81, QLatin1Char('0')));
        // The gate is still held, so the request to stop is what lets the source out of its wait.
        // Destroying the window first makes sure that the request has been made when stopped() is
        // read.
        w_.reset();
        QVERIFY(source_.gate().stopped());
    }

    void esciEndsTheProgram()
    {
        // The plain case, with no game being made: the button ends the loop with 0 and the window
        // is hidden.
        QCOMPARE(RunUntilQuit([this] { Click(*w_, QStringLiteral("CMD_Esci")); }), 0);
        QVERIFY(!w_->isVisible());
    }
};

// QTEST_MAIN creates the QApplication that qApp refers to in these tests, then runs the slots in
// the order of their declaration.
QTEST_MAIN(NewGameTest)
#include "new_game_test.moc"
