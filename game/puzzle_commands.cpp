// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzles in and out of the window: copied to the clipboard, pasted or
// dropped from it, opened from a file. What is read goes to the own-puzzle
// screen, where "Usa schema" judges it as it judges a typed puzzle; the game
// in play is replaced only then. Text that holds no puzzle is refused with
// one sentence, and nothing on screen moves.
#include "game/main_window.h"

#include "formats/puzzle_html.h"
#include "formats/puzzle_text.h"
#include "game/grid_panel.h"
#include "game/session/game_keeper.h"
#include "game/session/puzzle_import.h"
#include "game/session/session.h"
#include "game/window_keys.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QShortcut>
#include <QUrl>

#include <optional>

namespace numerella {

namespace {

// The plain text is the one line every program reads; the HTML holds the 9
// lines of 9, which a word processor or a mail pastes as a grid in a fixed
// font where the line would run on.
QMimeData* PuzzleMimeData(const QString& board)
{
    const std::string text = board.toStdString();
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(PuzzleLine(text)));
    data->setHtml(QStringLiteral("<pre>%1</pre>").arg(QString::fromStdString(PuzzleGrid(text)).trimmed()));
    return data;
}

// The text a puzzle is read from: the plain text, or, from a program that
// offers only HTML (a page's table, a mail), the text that HTML shows.
std::optional<QString> OfferedText(const QMimeData* data)
{
    if (!data)
        return std::nullopt;
    if (data->hasText())
        return data->text();
    if (data->hasHtml())
        return QString::fromStdString(PuzzleTextFromHtml(data->html().toStdString()));
    return std::nullopt;
}

QString DroppedFile(const QMimeData* data)
{
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return QString();
}

} // namespace

void F_Principale::ConnectTransfer()
{
    setAcceptDrops(true);
    for (const ClipboardKey& key : kClipboardKeys) {
        auto* shortcut = new QShortcut(QKeySequence(key.key), this);
        connect(shortcut, &QShortcut::activated, this, [this, key] {
            if (session_->working())
                return;
            if (key.command == ClipboardCommand::Paste)
                PastePuzzle();
            else
                CopyPuzzle(key.command == ClipboardCommand::CopyBoard);
        });
    }
}

// What is on the grid in front of the player: a game's givens (or its
// whole board), or the puzzle being typed. Nothing while the grid is hidden
// or paused, or while a game is being made.
void F_Principale::CopyPuzzle(bool withEntries)
{
    if (!grid_->isVisible() || session_->playTime().paused())
        return;
    QString board;
    if (session_->phase() == Phase::Playing)
        board = withEntries ? session_->BoardText() : session_->gamePuzzle().left(kCells);
    else if (session_->phase() == Phase::OwnPuzzleEntry)
        board = session_->BoardText();
    else
        return;
    QGuiApplication::clipboard()->setMimeData(PuzzleMimeData(board));
}

// One character is an entry, for the open box that has the focus, as if
// typed there; any longer text is read as a puzzle.
void F_Principale::PastePuzzle()
{
    const QString text = OfferedText(QGuiApplication::clipboard()->mimeData()).value_or(QString());
    auto* box = qobject_cast<CellBox*>(focusWidget());
    if (text.trimmed().size() == 1 && box && box->isVisible() && box->isEnabled() && !session_->playTime().paused()) {
        box->setText(text.trimmed());
        return;
    }
    OpenImported(ImportPuzzleText(text));
}

void F_Principale::OpenPuzzleFile(const QString& path)
{
    if (session_->working())
        return;
    OpenImported(ImportPuzzleFile(path));
}

void F_Principale::OpenImported(const ImportedPuzzle& imported)
{
    if (!imported.ok()) {
        ShowNotice(imported.refusal);
        return;
    }
    // The game in play is kept as it stands: it stays the kept game until
    // "Usa schema" accepts the new puzzle, and going back to the menu
    // offers it again.
    KeepGameNow();
    // So is the game of the last run while its offer stands: a file opened
    // from the desktop at start-up puts it off.
    const bool interrupting =
        keeper_->enabled() && (session_->phase() == Phase::Playing || session_->messageKind() == Message::AskResume);
    session_->BeginOwnPuzzle(imported.puzzle);
    Visualizza_Griglia_Numeri();
    ShowScreen(Screen::OwnPuzzle);
    keptGameInterrupted_ = keptGameInterrupted_ || interrupting;
    grid_->FocusCell(grid_->FirstOpenCell());
    if (const QString said = CollectionWording(imported); !said.isEmpty())
        ShowNotice(said);
}

void F_Principale::LeaveOwnPuzzle()
{
    const bool offer = keptGameInterrupted_;
    ShowScreen(Screen::Menu);
    if (offer)
        OfferKeptGame();
}

void F_Principale::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* dropped = event->mimeData();
    if (!session_->working() && (!DroppedFile(dropped).isEmpty() || dropped->hasText() || dropped->hasHtml()))
        event->acceptProposedAction();
}

void F_Principale::dropEvent(QDropEvent* event)
{
    if (session_->working())
        return;
    const QMimeData* dropped = event->mimeData();
    if (const QString path = DroppedFile(dropped); !path.isEmpty())
        OpenPuzzleFile(path);
    else if (const std::optional<QString> text = OfferedText(dropped))
        OpenImported(ImportPuzzleText(*text));
    else
        return;
    event->acceptProposedAction();
}

} // namespace numerella
