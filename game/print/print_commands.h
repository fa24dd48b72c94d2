// SPDX-License-Identifier: GPL-3.0-or-later
// "Stampa" and "Esporta PDF": the options dialog, the new puzzles a batch
// needs (made on the batch's worker while the dialog shows the progress),
// and the way out to the printer, the preview or a PDF file. The dialogs
// that wait for the player go through PrintDialogs, which the tests replace.
#pragma once

#include "game/print/print_choice.h"
#include "game/print/puzzle_sheet.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class QPrinter;
class QWidget;

namespace numerella {

class PrintOptionsDialog;

// The modal parts of printing. Each is the desktop's own dialog unless a
// test puts its own.
struct PrintDialogs {
    // Shows the options and returns when they are closed.
    std::function<void(PrintOptionsDialog& dialog)> runOptions;
    // The print dialog; true when the player chose to print.
    std::function<bool(QPrinter& printer, QWidget* parent)> askPrinter;
    // The preview, drawing with `paint`; true when the player printed from it.
    std::function<bool(QPrinter& printer, QWidget* parent, const std::function<void(QPrinter*)>& paint)> preview;
    // Where the PDF goes; empty when the player gave up.
    std::function<QString(QWidget* parent, const QString& suggested)> askPdfPath;

    static PrintDialogs Desktop();
};

class PrintCommands : public QObject {
    Q_OBJECT
public:
    // The dialogs stand over `window`. Without a seed the batch's random
    // source is seeded from the clock.
    explicit PrintCommands(QWidget* window, std::optional<std::uint64_t> seed = std::nullopt);

    // The game in play as the sheet prints it, or nothing: then only new
    // puzzles can be printed.
    void setGameInPlay(std::function<std::optional<SheetPuzzle>()> game);
    // What "Una sola soluzione" says on the new-game options, the batch's
    // first choice.
    void setOneSolutionOnly(bool on);
    void setDialogs(PrintDialogs dialogs);
    PuzzleBatch& batch() { return *batch_; }

    // The entries: the options, with `proposed` as their default button.
    void Open(PrintAction proposed);

signals:
    // A word for the player, on the game's message panel.
    void notice(const QString& text);

private:
    void ConnectBatch(PrintOptionsDialog& dialog);
    void Act(PrintAction action, PrintOptionsDialog& dialog);
    // The sheet for the choice; nothing while it needs puzzles not made yet.
    std::optional<Sheet> SheetFor(const PrintChoice& choice) const;
    // Each true when the work is done with: printed, or the PDF written or
    // refused.
    bool Print(const Sheet& sheet, QWidget* parent);
    bool Preview(const Sheet& sheet, QWidget* parent);
    bool Export(const Sheet& sheet, QWidget* parent);

    QWidget* window_;
    PuzzleBatch* batch_;
    PrintDialogs dialogs_;
    std::function<std::optional<SheetPuzzle>()> gameInPlay_;
    bool oneSolutionOnly_ = true;
    // The options as the player last left them, for the next time.
    std::optional<PrintChoice> last_;
    QString pdfFolder_;
    // The puzzles made for the dialog that is open, kept while its options
    // stay as they were, so that a preview and the print show the same.
    struct Made {
        BatchRequest request;
        std::vector<BatchPuzzle> puzzles;
    };
    std::optional<Made> made_;
    std::optional<PrintAction> pending_;
};

} // namespace numerella
