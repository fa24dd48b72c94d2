// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/print/print_commands.h"

#include "game/command_panels.h"
#include "game/print/print_options_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>

namespace numerella {

namespace {

// The preview's share of the screen it opens on.
constexpr double kPreviewScreenShare = 0.8;

// The printer as every way out starts it: high resolution, the locale's
// paper and the sheet's margins; the player may change them in the dialogs.
void PreparePrinter(QPrinter& printer)
{
    printer.setPageSize(LocalePaper());
    SetSheetMargins(printer);
    printer.setDocName(QStringLiteral("Numerella"));
}

} // namespace

// The four functions are the places where a print waits for the player. Each returns only once its
// dialog is closed, and the callers rely on that: they pass references to a dialog, a printer or a
// sheet that live on their own stack.
PrintDialogs PrintDialogs::Desktop()
{
    PrintDialogs dialogs;
    dialogs.runOptions = [](PrintOptionsDialog& dialog) { dialog.exec(); };
    dialogs.askPrinter = [](QPrinter& printer, QWidget* parent) {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(QCoreApplication::translate("Print", "Stampa"));
        return dialog.exec() == QDialog::Accepted;
    };
    dialogs.preview = [](QPrinter& printer, QWidget* parent, const std::function<void(QPrinter*)>& paint) {
        QPrintPreviewDialog dialog(&printer, parent);
        dialog.setObjectName(QStringLiteral("DLG_Anteprima"));
        dialog.setWindowTitle(QCoreApplication::translate("Print", "Anteprima di stampa"));
        // On a screen with 1920 x 1080 available the preview opens at 1536 x 864; without a parent
        // there is no screen to measure and the dialog keeps its own size.
        if (const QScreen* screen = parent ? parent->screen() : nullptr) {
            const QSize available = screen->availableSize();
            dialog.resize(static_cast<int>(available.width() * kPreviewScreenShare),
                          static_cast<int>(available.height() * kPreviewScreenShare));
        }
        // The preview asks for its pages again whenever paper or orientation changes, so paint has
        // to be repeatable.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
        return dialog.exec() == QDialog::Accepted;
    };
    dialogs.askPdfPath = [](QWidget* parent, const QString& suggested) {
        QString path =
            QFileDialog::getSaveFileName(parent, QCoreApplication::translate("Print", "Esporta PDF"), suggested,
                                         QCoreApplication::translate("Print", "Documenti PDF (*.pdf)"));
        // "schema" becomes "schema.pdf" and "schema.txt" becomes "schema.txt.pdf", while
        // "schema.PDF" stays. An empty path means the player cancelled and must stay empty, as
        // Export tests for it.
        if (!path.isEmpty() && QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
            path += QStringLiteral(".pdf");
        return path;
    };
    return dialogs;
}

PrintCommands::PrintCommands(QWidget* window, std::optional<std::uint64_t> seed)
    : QObject(window),
      window_(window),
      batch_(new PuzzleBatch(seed, this)),
      dialogs_(PrintDialogs::Desktop())
{
}

// The function is asked anew at each use, so a sheet shows the game as it stands then. No function
// and an empty answer both count as no game.
void PrintCommands::setGameInPlay(std::function<std::optional<SheetPuzzle>()> game) { gameInPlay_ = std::move(game); }

// Counts only until the first options dialog closes; from then on Open starts from the choice kept
// in last_.
void PrintCommands::setOneSolutionOnly(bool on) { oneSolutionOnly_ = on; }

void PrintCommands::setDialogs(PrintDialogs dialogs) { dialogs_ = std::move(dialogs); }

void PrintCommands::Open(PrintAction proposed)
{
    const bool gameInPlay = gameInPlay_ && gameInPlay_().has_value();
    PrintChoice choice = last_.value_or(PrintChoice{});
    if (!last_)
        choice.oneSolutionOnly = oneSolutionOnly_;
    // The game on the board comes first whenever there is one.
    choice.what = gameInPlay ? PrintWhat::GameInPlay : PrintWhat::Batch;
    PrintOptionsDialog dialog(choice, gameInPlay, proposed, window_);
    ConnectBatch(dialog);
    connect(&dialog, &PrintOptionsDialog::actionRequested, this,
            [this, &dialog](PrintAction action) { Act(action, dialog); });
    dialogs_.runOptions(dialog);
    // A batch is for the dialog it was made in; the next print makes new
    // puzzles.
    batch_->Cancel();
    pending_.reset();
    made_.reset();
    // Kept however the dialog was closed, so that options set without printing come back too.
    last_ = dialog.choice();
}

// batch_ outlives the dialog, which is a local of Open. With the dialog as receiver or sender,
// each connection ends with it and no lambda is left holding a dead reference.
void PrintCommands::ConnectBatch(PrintOptionsDialog& dialog)
{
    connect(batch_, &PuzzleBatch::progressed, &dialog, &PrintOptionsDialog::showProgress);
    connect(batch_, &PuzzleBatch::batchMade, &dialog,
            [this, &dialog](const BatchRequest& request, const std::vector<BatchPuzzle>& puzzles) {
                // The request is kept with its puzzles, for SheetFor to tell whether they still
                // answer the current choice.
                made_ = Made{request, puzzles};
                dialog.showWorking(false);
                // Emptied before Act runs, because Act sets it again when the choice has changed
                // meanwhile and another batch is needed.
                if (const std::optional<PrintAction> action = std::exchange(pending_, std::nullopt))
                    Act(*action, dialog);
            });
    connect(batch_, &PuzzleBatch::batchNotMade, &dialog, [this, &dialog] {
        pending_.reset();
        dialog.showWorking(false);
        dialog.showProblem(QCoreApplication::translate("Print", "Non è stato possibile creare gli schemi."));
    });
    connect(&dialog, &PrintOptionsDialog::cancelRequested, this, [this, &dialog] {
        batch_->Cancel();
        pending_.reset();
        dialog.showWorking(false);
    });
}

// May run twice for one press: without a fitting batch it notes the action and asks for the
// puzzles, and batchMade calls it again to carry the action out.
void PrintCommands::Act(PrintAction action, PrintOptionsDialog& dialog)
{
    const PrintChoice choice = dialog.choice();
    const std::optional<Sheet> sheet = SheetFor(choice);
    if (!sheet) {
        // Noted before the request, so that the answer finds it whenever it comes.
        pending_ = action;
        dialog.showWorking(true);
        batch_->Request(choice.batch());
        return;
    }
    bool done = false;
    switch (action) {
    case PrintAction::Print:
        done = Print(*sheet, &dialog);
        break;
    case PrintAction::Preview:
        done = Preview(*sheet, &dialog);
        break;
    case PrintAction::Export:
        done = Export(*sheet, &dialog);
        break;
    }
    // The options stay open when the player backs out of a later dialog. An output that failed
    // still counts as done, its notice having been given.
    if (done)
        dialog.accept();
}

std::optional<Sheet> PrintCommands::SheetFor(const PrintChoice& choice) const
{
    Sheet sheet;
    sheet.withSolutions = choice.withSolutions;
    if (choice.what == PrintWhat::GameInPlay) {
        std::optional<SheetPuzzle> game = gameInPlay_ ? gameInPlay_() : std::nullopt;
        if (game) {
            // Clears the digits in this copy only; the game on the board keeps them.
            if (!choice.withEntries)
                game->entries.clear();
            sheet.puzzles.append(*game);
            return sheet;
        }
    }
    // The request holds only the product of grids and pages: 4 to a page on 3 pages and 6 on 2
    // both ask for 12, so the same puzzles are laid out anew. Solutions are no part of it either,
    // and turning them on makes no new batch.
    if (!made_ || !(made_->request == choice.batch()))
        return std::nullopt;
    sheet.perPage = choice.perPage;
    for (const BatchPuzzle& made : made_->puzzles)
        sheet.puzzles.append({QString::fromStdString(made.puzzle), QString(), QString::fromStdString(made.solution),
                              LevelCaption(made_->request.level), PuzzleCode(made.puzzle)});
    return sheet;
}

bool PrintCommands::Print(const Sheet& sheet, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer);
    if (!dialogs_.askPrinter(printer, parent))
        return false;
    if (!PrintSheet(printer, sheet))
        emit notice(QCoreApplication::translate("Print", "La stampa non è riuscita."));
    return true;
}

bool PrintCommands::Preview(const Sheet& sheet, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer);
    return dialogs_.preview(printer, parent, [&sheet](QPrinter* p) { PrintSheet(*p, sheet); });
}

bool PrintCommands::Export(const Sheet& sheet, QWidget* parent)
{
    if (pdfFolder_.isEmpty())
        pdfFolder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = dialogs_.askPdfPath(parent, QDir(pdfFolder_).filePath(QStringLiteral("Numerella.pdf")));
    if (path.isEmpty())
        return false;
    // Remembered before writing, so the next export proposes this folder even when this one fails.
    pdfFolder_ = QFileInfo(path).absolutePath();
    // Written aside and put in place whole, so that a failure leaves no
    // half a document under the name.
    QSaveFile file(path);
    // Each step runs only if the one before succeeded. Without the commit, QSaveFile drops what
    // was written and a document already under that name stays as it was.
    const bool written = file.open(QIODevice::WriteOnly) && WriteSheetPdf(file, sheet, LocalePaper()) && file.commit();
    const QString shown = QDir::toNativeSeparators(path);
    emit notice(written ? QCoreApplication::translate("Print", "PDF salvato in %1").arg(shown)
                        : QCoreApplication::translate("Print", "Non è stato possibile scrivere %1: %2")
                              .arg(shown, file.errorString()));
    return true;
}

} // namespace numerella
