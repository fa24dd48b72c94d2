// SPDX-License-Identifier: GPL-3.0-or-later
// Printing: the sheet as a PDF read back with poppler's tools (its text holds
// the grid's digits in order, its page shows the grid's lines where they
// belong), batches of new puzzles made on the worker and stopped there, and
// the window's way to the options, with the dialogs that wait for the player
// replaced.
#include "game/caption_panel.h"
#include "game/print/print_commands.h"
#include "game/print/print_options_dialog.h"
#include "game/print/puzzle_sheet.h"
#include "game/session/puzzle_batch.h"
#include "game_test_support.h"
#include "puzzles/grading.h"
#include "puzzles/solution_count.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <set>

using namespace gametest;
using namespace Qt::StringLiterals;
using numerella::BatchPuzzle;
using numerella::BatchRequest;
using numerella::PrintAction;
using numerella::PrintChoice;
using numerella::PrintCommands;
using numerella::PrintOptionsDialog;
using numerella::PrintWhat;
using numerella::PuzzleBatch;
using numerella::Sheet;
using numerella::SheetPuzzle;

namespace {

constexpr double kPointsPerMm = 72 / 25.4;

// The output of one of poppler's tools; fails the test when it will not run.
QByteArray Run(const QString& program, const QStringList& arguments)
{
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty())
        qFatal("%s is missing: scripts/setup.sh installs poppler-utils", qPrintable(program));
    QProcess process;
    process.start(found, arguments);
    if (!process.waitForFinished(kWorkTimeoutMs) || process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return process.readAllStandardOutput();
}

// The page's paint rectangle in millimetres, from its top-left corner.
QRectF PaintRectMm(const QPageSize& paper)
{
    const QSizeF size = paper.size(QPageSize::Millimeter);
    const double m = numerella::kSheetMarginMm;
    return {m, m, size.width() - 2 * m, size.height() - 2 * m};
}

// Where a grid of a page stands, in millimetres from the page's corner.
QRectF GridMm(const QPageSize& paper, int perPage, int index, bool solutions = false)
{
    const QRectF paint = PaintRectMm(paper);
    const QRectF inside(0, 0, paint.width(), paint.height());
    const QList<numerella::SheetSlot> slotsOfPage =
        solutions ? numerella::SolutionSlots(inside, 1.0) : numerella::SheetSlots(inside, perPage, 1.0);
    return slotsOfPage.at(index).grid.translated(paint.topLeft());
}

// The digits pdftotext reads inside a rectangle of a page, in its order.
QString DigitsIn(const QString& pdf, int page, const QRectF& mm)
{
    const QRectF pt(mm.topLeft() * kPointsPerMm, mm.size() * kPointsPerMm);
    const QStringList arguments = {u"-f"_s,      QString::number(page),
                                   u"-l"_s,      QString::number(page),
                                   u"-r"_s,      u"72"_s,
                                   u"-x"_s,      QString::number(qRound(pt.x())),
                                   u"-y"_s,      QString::number(qRound(pt.y())),
                                   u"-W"_s,      QString::number(qRound(pt.width())),
                                   u"-H"_s,      QString::number(qRound(pt.height())),
                                   u"-layout"_s, pdf,
                                   u"-"_s};
    QString digits;
    for (QChar c : QString::fromUtf8(Run(u"pdftotext"_s, arguments)))
        if (!c.isSpace())
            digits += c;
    return digits;
}

int PageCount(const QString& pdf)
{
    for (const QByteArray& line : Run(u"pdfinfo"_s, {pdf}).split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// A page of the PDF as pdftoppm renders it, in grey.
QImage RenderPage(const QString& pdf, int page, int dpi, const QString& folder)
{
    const QString base = folder + u"/page"_s;
    Run(u"pdftoppm"_s, {u"-png"_s, u"-gray"_s, u"-r"_s, QString::number(dpi), u"-f"_s, QString::number(page), u"-l"_s,
                        QString::number(page), u"-singlefile"_s, pdf, base});
    return QImage(base + u".png"_s).convertToFormat(QImage::Format_Grayscale8);
}

// The digits of a board in cell order, open cells left out.
QString DigitsOf(const QString& board)
{
    QString digits;
    for (QChar c : board)
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            digits += c;
    return digits;
}

QString WritePdf(const QString& path, const Sheet& sheet, const QPageSize& paper)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !numerella::WriteSheetPdf(file, sheet, paper))
        qFatal("the sheet could not be written to %s", qPrintable(path));
    return path;
}

// The puzzle in play with two of the player's digits, one of them wrong.
SheetPuzzle PuzzleInPlay()
{
    QString entries = QString(81, QLatin1Char('0'));
    entries[0] = QLatin1Char('7'); // the solution's
    entries[1] = QLatin1Char('1'); // a mistake, printed as written
    return {QString::fromLatin1(kPuzzle), entries, QString::fromLatin1(kSolution), u"Facile"_s,
            numerella::PuzzleCode(kPuzzle)};
}

// The dark run across a line: how many pixels from `at` along `step` and
// against it stay darker than mid-grey.
int DarkRun(const QImage& page, QPoint at, QPoint step)
{
    auto dark = [&](QPoint p) { return page.valid(p) && qGray(page.pixel(p)) < 128; };
    if (!dark(at))
        return 0;
    int run = 1;
    for (QPoint p = at + step; dark(p); p += step)
        ++run;
    for (QPoint p = at - step; dark(p); p -= step)
        ++run;
    return run;
}

// Everything a batch answered.
struct BatchAnswers {
    explicit BatchAnswers(PuzzleBatch& batch)
    {
        QObject::connect(&batch, &PuzzleBatch::batchMade,
                         [this](const BatchRequest&, const std::vector<BatchPuzzle>& made) {
                             puzzles = made;
                             ++answers;
                         });
        QObject::connect(&batch, &PuzzleBatch::batchNotMade, [this] { ++answers; });
        QObject::connect(&batch, &PuzzleBatch::progressed, [this](int made, int) { progress << made; });
    }
    std::vector<BatchPuzzle> puzzles;
    int answers = 0;
    QList<int> progress;
};

// The dialogs of printing as a test answers them: the options are set and
// an action asked for as a player would, the PDF goes where the test says,
// and what each was shown is noted.
struct ScriptedDialogs {
    std::function<void(PrintOptionsDialog&)> onOptions;
    QString pdfPath;
    // The printer the player picks: a PDF file here, or none.
    QString printerFile;
    int optionsShown = 0;
    bool gameOffered = false;
    bool exportProposed = false; // "Esporta PDF..." is the default button
    PrintChoice firstChoice;

    numerella::PrintDialogs bind()
    {
        numerella::PrintDialogs dialogs;
        dialogs.runOptions = [this](PrintOptionsDialog& dialog) {
            ++optionsShown;
            gameOffered = Find<QAbstractButton>(dialog, u"OPT_Partita_In_Corso"_s)->isEnabled();
            firstChoice = dialog.choice();
            exportProposed = Find<QPushButton>(dialog, u"CMD_Esporta_PDF"_s)->isDefault();
            if (onOptions)
                onOptions(dialog);
        };
        dialogs.askPrinter = [this](QPrinter& printer, QWidget*) {
            if (printerFile.isEmpty())
                return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printerFile);
            return true;
        };
        dialogs.preview = [](QPrinter&, QWidget*, const std::function<void(QPrinter*)>&) { return false; };
        dialogs.askPdfPath = [this](QWidget*, const QString&) { return pdfPath; };
        return dialogs;
    }
};

// Asks for the PDF of a choice in the open dialog and waits while its
// puzzles are made.
void ExportFrom(PrintOptionsDialog& dialog, const PrintChoice& choice)
{
    dialog.setChoice(choice);
    dialog.RequestAction(PrintAction::Export);
    QVERIFY(QTest::qWaitFor([&] { return !dialog.working(); }, kWorkTimeoutMs));
}

PrintCommands& Printing(const QWidget& window) { return *Find<PrintCommands>(window, QString()); }

// The window on screen and active, where its keys work.
void ShowActive(F_Principale& window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Ctrl+P, where the keyboard's focus is.
void PressPrint(F_Principale& window) { PressKey(window, Qt::Key_P, Qt::ControlModifier); }

} // namespace

class PrintTest : public QObject {
    Q_OBJECT
private slots:
    // The PDF's text inside the grid is the board's digits, row by row:
    // the givens alone, or with the player's digits as written.
    void pdfTextHoldsTheDigitsInOrder_data()
    {
        QTest::addColumn<bool>("withEntries");
        QTest::addColumn<QString>("expected");
        QString board = QString::fromLatin1(kPuzzle);
        board[0] = QLatin1Char('7');
        board[1] = QLatin1Char('1');
        QTest::newRow("givens") << false << DigitsOf(QString::fromLatin1(kPuzzle));
        QTest::newRow("with the player's digits") << true << DigitsOf(board);
    }

    void pdfTextHoldsTheDigitsInOrder()
    {
        QFETCH(bool, withEntries);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        SheetPuzzle puzzle = PuzzleInPlay();
        if (!withEntries)
            puzzle.entries.clear();
        const QPageSize a4(QPageSize::A4);
        const QString pdf = WritePdf(dir.filePath(u"sheet.pdf"_s), Sheet{{puzzle}, 1, false}, a4);
        QCOMPARE(PageCount(pdf), 1);
        QCOMPARE(DigitsIn(pdf, 1, GridMm(a4, 1, 0)), expected);
    }

    // The page shows the grid's ten lines each way where the layout puts
    // them, the blocks' borders thicker than the lines between boxes, and
    // white paper inside the boxes, away from their digits.
    void pageShowsTheGridLines()
    {
        QTemporaryDir dir;
        const QPageSize a4(QPageSize::A4);
        const QString pdf = WritePdf(dir.filePath(u"sheet.pdf"_s), Sheet{{PuzzleInPlay()}, 1, false}, a4);
        constexpr int kDpi = 100;
        const QImage page = RenderPage(pdf, 1, kDpi, dir.path());
        QVERIFY(!page.isNull());
        const QRectF grid = GridMm(a4, 1, 0);
        const double pxPerMm = kDpi / 25.4;
        const double left = grid.left() * pxPerMm;
        const double top = grid.top() * pxPerMm;
        const double box = grid.width() * pxPerMm / 9;
        QVERIFY(box > 40); // a grid for paper, not a thumbnail
        auto px = [](double v) { return static_cast<int>(std::floor(v)); };
        for (int i = 0; i <= 9; ++i) {
            const bool thick = i % 3 == 0;
            for (int j = 0; j < 9; ++j) {
                const double across = j * box + box * 0.25;
                // Vertical line i, crossed horizontally; horizontal line i,
                // crossed vertically.
                const int vertical = DarkRun(page, QPoint(px(left + i * box), px(top + across)), QPoint(1, 0));
                const int horizontal = DarkRun(page, QPoint(px(left + across), px(top + i * box)), QPoint(0, 1));
                for (int run : {vertical, horizontal}) {
                    QVERIFY2(run > 0, qPrintable(u"no line %1 at box %2"_s.arg(i).arg(j)));
                    if (thick)
                        QVERIFY2(run >= 3, qPrintable(u"block border %1 is %2 px"_s.arg(i).arg(run)));
                    else
                        QVERIFY2(run <= 2, qPrintable(u"line %1 is %2 px"_s.arg(i).arg(run)));
                }
            }
        }
        // The corners of every box, inside its lines, are white.
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                for (double fx : {0.15, 0.85})
                    for (double fy : {0.15, 0.85}) {
                        const QPoint at(px(left + (c + fx) * box), px(top + (r + fy) * box));
                        QVERIFY2(qGray(page.pixel(at)) > 230, qPrintable(u"box %1,%2 not white"_s.arg(r).arg(c)));
                    }
        // Beyond the grid's border the paper is white too.
        QVERIFY(qGray(page.pixel(px(left - box / 4), px(top + box * 4.5))) > 230);
        QVERIFY(qGray(page.pixel(px(left + 9.25 * box), px(top + box * 4.5))) > 230);
    }

    // Six new puzzles of "Difficile", one solution each, made on the worker:
    // all different, each of the level asked by the engine's grading and
    // solved by its own solution, printed six to a page with their
    // solutions on the last page.
    void sixToAPageBatch()
    {
        PuzzleBatch batch(20270103);
        BatchAnswers answers(batch);
        const BatchRequest request{4, true, 6};
        batch.Request(request);
        QVERIFY(batch.working());
        QVERIFY(QTest::qWaitFor([&] { return answers.answers > 0; }, kWorkTimeoutMs));
        QCOMPARE(answers.progress, QList<int>({1, 2, 3, 4, 5, 6}));
        QCOMPARE(answers.puzzles.size(), std::size_t{6});

        numerella::Model model;
        model.InitGrid();
        numerella::RandomSource rng(7);
        std::set<std::string> distinct;
        Sheet sheet{{}, 6, true};
        for (const BatchPuzzle& made : answers.puzzles) {
            distinct.insert(made.puzzle);
            QCOMPARE(numerella::CountSolutions(made.puzzle, 2).count, 1);
            QVERIFY(SolvesPuzzle(QString::fromStdString(made.solution), QString::fromStdString(made.puzzle)));
            // The grader judges a transformed copy, and copies may differ by
            // a level now and then: the generator took the puzzle on a
            // grading of the level asked, which some copies give again.
            QList<int> grades;
            for (int copy = 0; copy < 16; ++copy)
                grades << numerella::GradePuzzle(model, made.puzzle, rng);
            QVERIFY2(grades.contains(request.level), qPrintable(QString::fromStdString(made.puzzle)));
            sheet.puzzles.append({QString::fromStdString(made.puzzle),
                                  {},
                                  QString::fromStdString(made.solution),
                                  u"Difficile"_s,
                                  numerella::PuzzleCode(made.puzzle)});
        }
        QCOMPARE(distinct.size(), std::size_t{6});

        QTemporaryDir dir;
        const QPageSize a4(QPageSize::A4);
        const QString pdf = WritePdf(dir.filePath(u"batch.pdf"_s), sheet, a4);
        QCOMPARE(PageCount(pdf), 2);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(DigitsIn(pdf, 1, GridMm(a4, 6, i)), DigitsOf(sheet.puzzles.at(i).givens));
            QCOMPARE(DigitsIn(pdf, 2, GridMm(a4, 6, i, true)), sheet.puzzles.at(i).solution);
        }
    }

    // "Annulla" stops the puzzle being made on the worker: no answer comes
    // and the batch makes no more.
    void cancelStopsTheBatch()
    {
        PuzzleBatch batch(1);
        FixedSource source;
        source.vary = true;
        batch.setPuzzleSource(source.bind());
        BatchAnswers answers(batch);
        source.gate().Hold();
        batch.Request({2, true, 6});
        QVERIFY(source.gate().WaitForCalls(1));
        batch.Cancel();
        QVERIFY(!batch.working());
        QVERIFY(QTest::qWaitFor([&] { return source.gate().stopped(); }, kWorkTimeoutMs));
        source.gate().Release();
        QTest::qWait(50);
        QCOMPARE(source.gate().calls(), 1);
        QCOMPARE(answers.answers, 0);
    }

    // A source that keeps handing out one puzzle cannot fill a batch: the
    // batch says so instead of printing a puzzle twice.
    void repeatingSourceGivesNoBatch()
    {
        PuzzleBatch batch(1);
        FixedSource source;
        batch.setPuzzleSource(source.bind());
        BatchAnswers answers(batch);
        QSignalSpy notMade(&batch, &PuzzleBatch::batchNotMade);
        batch.Request({0, false, 2});
        QVERIFY(notMade.wait(kWorkTimeoutMs));
        QVERIFY(answers.puzzles.empty());
        QCOMPARE(source.gate().calls(), 4); // one puzzle, then two repeats too many
    }

    // The codes tell apart boards that differ in one cell, and a code is the
    // same for the same board.
    void codesTellPuzzlesApart()
    {
        const std::string puzzle = kPuzzle;
        std::set<QString> codes{numerella::PuzzleCode(puzzle)};
        for (std::size_t k = 0; k < puzzle.size(); ++k) {
            std::string other = puzzle;
            other[k] = other[k] == '0' ? '5' : '0';
            codes.insert(numerella::PuzzleCode(other));
        }
        QCOMPARE(codes.size(), std::size_t{82});
        QCOMPARE(numerella::PuzzleCode(puzzle), numerella::PuzzleCode(std::string(kPuzzle)));
        QCOMPARE(numerella::PuzzleCode(puzzle).size(), 6);
    }

    // From the main menu Ctrl+P offers new puzzles only; their PDF holds as
    // many grids as asked. In a game Ctrl+P offers the game in play first,
    // and its PDF holds its board; the printer in the caption opens the
    // same options.
    void windowPrintsFromItsEntries()
    {
        QTemporaryDir dir;
        F_Principale window(5, dir.path());
        ShowActive(window);
        PrintCommands& printing = Printing(window);
        ScriptedDialogs dialogs;
        dialogs.pdfPath = dir.filePath(u"menu.pdf"_s);
        PrintChoice batch;
        batch.level = 0;
        batch.perPage = 2;
        batch.pages = 2;
        dialogs.onOptions = [&](PrintOptionsDialog& dialog) { ExportFrom(dialog, batch); };
        printing.setDialogs(dialogs.bind());

        PressPrint(window);
        QCOMPARE(dialogs.optionsShown, 1);
        QVERIFY(!dialogs.gameOffered);
        QCOMPARE(dialogs.firstChoice.what, PrintWhat::Batch);
        const QPageSize paper = numerella::LocalePaper();
        QCOMPARE(PageCount(dialogs.pdfPath), 2);
        QStringList grids;
        for (int page = 1; page <= 2; ++page)
            for (int i = 0; i < 2; ++i)
                grids << DigitsIn(dialogs.pdfPath, page, GridMm(paper, 2, i));
        QCOMPARE(QSet<QString>(grids.begin(), grids.end()).size(), 4);
        QVERIFY(MessageText(window).contains(dialogs.pdfPath));

        FixedSource source;
        Session(window).maker().setPuzzleSource(source.bind());
        CreateGame(window, 0);
        ClickCell(window, 1);
        QTest::keyClick(Cell(window, 1), Qt::Key_7);
        dialogs.pdfPath = dir.filePath(u"game.pdf"_s);
        PrintChoice game;
        game.what = PrintWhat::GameInPlay;
        game.withEntries = true;
        dialogs.onOptions = [&](PrintOptionsDialog& dialog) { ExportFrom(dialog, game); };
        QTest::mouseClick(Find<QToolButton>(window, u"CMD_Stampa_Partita"_s), Qt::LeftButton);
        QCOMPARE(dialogs.optionsShown, 2);
        QVERIFY(dialogs.gameOffered);
        QCOMPARE(dialogs.firstChoice.what, PrintWhat::GameInPlay);
        QCOMPARE(DigitsIn(dialogs.pdfPath, 1, GridMm(paper, 1, 0)), DigitsOf(Session(window).BoardText()));
        QCOMPARE(Session(window).BoardText().at(0), QLatin1Char('7'));

        // Ctrl+P from a box of the grid, to the printer: the givens alone.
        dialogs.printerFile = dir.filePath(u"printed.pdf"_s);
        game.withEntries = false;
        dialogs.onOptions = [&](PrintOptionsDialog& dialog) {
            dialog.setChoice(game);
            dialog.RequestAction(PrintAction::Print);
        };
        Cell(window, 2)->setFocus();
        PressPrint(window);
        QCOMPARE(dialogs.optionsShown, 3);
        QCOMPARE(DigitsIn(dialogs.printerFile, 1, GridMm(paper, 1, 0)), DigitsOf(source.puzzle));

        // While the pause covers the board, the board is not printed either.
        dialogs.onOptions = {};
        Click(window, u"CMD_Pausa"_s);
        QVERIFY(Session(window).playTime().paused());
        PressPrint(window);
        QCOMPARE(dialogs.optionsShown, 4);
        QVERIFY(!dialogs.gameOffered);
        QCOMPARE(dialogs.firstChoice.what, PrintWhat::Batch);
    }

    // A right click on a box of the grid, or on the window, offers
    // "Stampa..." and "Esporta PDF...", each opening the options with its
    // own default button.
    void rightClickOffersPrinting_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("exportProposed");
        QTest::newRow("box, print") << u"txtCELL_1"_s << u"Stampa..."_s << false;
        QTest::newRow("box, PDF") << u"txtCELL_1"_s << u"Esporta PDF..."_s << true;
        QTest::newRow("menu button, PDF") << u"CMD_Crediti"_s << u"Esporta PDF..."_s << true;
    }

    void rightClickOffersPrinting()
    {
        QFETCH(QString, where);
        QFETCH(QString, entry);
        QFETCH(bool, exportProposed);
        QTemporaryDir dir;
        F_Principale window(5, dir.path());
        FixedSource source;
        Session(window).maker().setPuzzleSource(source.bind());
        ShowActive(window);
        if (where.startsWith(u"txtCELL"_s))
            CreateGame(window, 0);
        ScriptedDialogs dialogs;
        Printing(window).setDialogs(dialogs.bind());
        QStringList offered;
        // The menu waits for the player: the entry is chosen once it shows.
        QTimer::singleShot(0, &window, [&] {
            auto* menu = Find<QMenu>(window, u"MNU_Stampa"_s);
            for (QAction* action : menu->actions()) {
                offered << action->text();
                if (action->text() == entry)
                    action->trigger();
            }
            menu->close();
        });
        QWidget* target = Find<QWidget>(window, where);
        QContextMenuEvent click(QContextMenuEvent::Mouse, target->rect().center(),
                                target->mapToGlobal(target->rect().center()));
        QApplication::sendEvent(target, &click);
        QCOMPARE(offered, QStringList({u"Stampa..."_s, u"Esporta PDF..."_s}));
        QCOMPARE(dialogs.optionsShown, 1);
        QCOMPARE(dialogs.exportProposed, exportProposed);
    }

    // "Annulla" in the options while the puzzles are made stops the work
    // on the worker and leaves the dialog open, with nothing written.
    void optionsCancelStopsTheWork()
    {
        QTemporaryDir dir;
        F_Principale window(5, dir.path());
        ShowActive(window);
        PrintCommands& printing = Printing(window);
        FixedSource source;
        source.vary = true;
        source.gate().Hold();
        printing.batch().setPuzzleSource(source.bind());
        ScriptedDialogs dialogs;
        dialogs.pdfPath = dir.filePath(u"never.pdf"_s);
        int closed = -1;
        dialogs.onOptions = [&](PrintOptionsDialog& dialog) {
            QSignalSpy rejected(&dialog, &QDialog::rejected);
            dialog.RequestAction(PrintAction::Export);
            QVERIFY(dialog.working());
            QVERIFY(source.gate().WaitForCalls(1));
            QPushButton* cancel = Find<QPushButton>(dialog, u"CMD_Chiudi_Stampa"_s);
            QCOMPARE(cancel->text(), u"Annulla"_s);
            cancel->click();
            QVERIFY(!dialog.working());
            QVERIFY(!printing.batch().working());
            QVERIFY(QTest::qWaitFor([&] { return source.gate().stopped(); }, kWorkTimeoutMs));
            closed = static_cast<int>(rejected.count());
        };
        printing.setDialogs(dialogs.bind());
        PressPrint(window);
        QCOMPARE(dialogs.optionsShown, 1);
        QCOMPARE(closed, 0);
        QCOMPARE(source.gate().calls(), 1);
        QVERIFY(!QFile::exists(dialogs.pdfPath));
    }

    // The printers sit in the free end of the caption band: inside it, over
    // no other control of the panel.
    void printersMoveNoControl()
    {
        QTemporaryDir dir;
        F_Principale window(5, dir.path());
        for (const QString& name : {u"CMD_Stampa_Menu"_s, u"CMD_Stampa_Partita"_s}) {
            auto* printer = Find<QToolButton>(window, name);
            auto* panel = qobject_cast<numerella::CaptionPanel*>(printer->parentWidget());
            QVERIFY(panel);
            QVERIFY(printer->geometry().bottom() < panel->headerHeight());
            QVERIFY(panel->rect().contains(printer->geometry()));
            for (QWidget* other : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (other != printer)
                    QVERIFY2(!other->geometry().intersects(printer->geometry()), qPrintable(other->objectName()));
        }
    }
};

QTEST_MAIN(PrintTest)
#include "print_test.moc"
