// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of printing, to be checked by eye: numerella_print_screens
// <output folder> [--english]. A game is played a little, then the print options, the
// print preview of a batch six to a page, and two PDF files (the batch with
// its solutions, the game with the player's digits) are saved in the folder.
// Not a test.
#include "game/print/print_commands.h"
#include "game/print/print_options_dialog.h"
#include "game/session/language.h"
#include "game_test_support.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace gametest;
using numerella::PrintAction;
using numerella::PrintChoice;
using numerella::PrintOptionsDialog;
using numerella::PrintWhat;

namespace {

void Grab(QWidget& widget, const QString& folder, const char* name)
{
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        std::fprintf(stderr, "%s not shown\n", name);
    QTest::qWait(300);
    widget.grab().save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

// Asks for an action in the open options and waits while its puzzles are
// made.
void Ask(PrintOptionsDialog& dialog, const PrintChoice& choice, PrintAction action)
{
    dialog.setChoice(choice);
    dialog.RequestAction(action);
    if (!QTest::qWaitFor([&] { return !dialog.working(); }, kWorkTimeoutMs))
        std::fprintf(stderr, "the batch was not made\n");
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("--english"))
        numerella::InstallTranslation(app, QLocale(QLocale::English, QLocale::UnitedKingdom));
    QDir().mkpath(folder);
    QTemporaryDir saveDir;

    F_Principale window(20240611, saveDir.path());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    Click(window, QStringLiteral("CMD_Nuova_Partita"));
    Click(window, QStringLiteral("OPT_Difficolta_2"));
    Click(window, QStringLiteral("CMD_Crea"));
    if (!WaitWhileBusy(window))
        return 1;
    // A few of the player's digits, from the solution.
    const QString solution = Session(window).gameSolution();
    int typed = 0;
    for (int k = 1; k <= 81 && typed < 6; ++k)
        if (Session(window).isOpen(k)) {
            ClickCell(window, k);
            QTest::keyClick(Cell(window, k), solution.at(k - 1).toLatin1());
            ++typed;
        }

    auto& printing = *window.findChild<numerella::PrintCommands*>();
    numerella::PrintDialogs dialogs = numerella::PrintDialogs::Desktop();
    const QString batchPdf = QDir(folder).filePath(QStringLiteral("print-batch.pdf"));
    const QString gamePdf = QDir(folder).filePath(QStringLiteral("print-game.pdf"));
    QString nextPdf;
    dialogs.askPdfPath = [&](QWidget*, const QString&) { return nextPdf; };
    dialogs.preview = [&](QPrinter& printer, QWidget* parent, const std::function<void(QPrinter*)>& paint) {
        QPrintPreviewDialog preview(&printer, parent);
        preview.setWindowTitle(QStringLiteral("Anteprima di stampa"));
        preview.resize(900, 760);
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, paint);
        Grab(preview, folder, "print-preview");
        return false;
    };
    dialogs.runOptions = [&](PrintOptionsDialog& dialog) {
        Grab(dialog, folder, "print-options");
        PrintChoice batch = dialog.choice();
        batch.what = PrintWhat::Batch;
        batch.level = 4;
        batch.perPage = 6;
        batch.withSolutions = true;
        Ask(dialog, batch, PrintAction::Preview);
        nextPdf = batchPdf;
        Ask(dialog, batch, PrintAction::Export);
    };
    printing.setDialogs(dialogs);
    printing.Open(PrintAction::Print);

    dialogs.runOptions = [&](PrintOptionsDialog& dialog) {
        PrintChoice game = dialog.choice();
        game.what = PrintWhat::GameInPlay;
        game.withEntries = true;
        nextPdf = gamePdf;
        Ask(dialog, game, PrintAction::Export);
    };
    printing.setDialogs(dialogs);
    printing.Open(PrintAction::Export);
    window.grab().save(QDir(folder).filePath(QStringLiteral("print-game-window.png")));
    return 0;
}
