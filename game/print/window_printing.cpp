// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window reaches printing: Ctrl+P (in the window's keys), the
// printer in the caption of the menu and of the in-game commands, and a
// right click anywhere on the window. None of them moves a control.
#include "game/main_window.h"

#include "game/command_panels.h"
#include "game/print/print_button.h"
#include "game/print/print_commands.h"
#include "game/session/session.h"

#include <QMenu>

namespace numerella {

void F_Principale::ConnectPrinting(const std::function<void(PrintAction)>& open)
{
    print_ = new PrintCommands(this);
    connect(print_, &PrintCommands::notice, this, &F_Principale::ShowNotice);
    // The game in play is what the player sees on the board: not while the
    // pause covers it, nor a puzzle still being typed in.
    print_->setGameInPlay([this]() -> std::optional<SheetPuzzle> {
        if (shownScreen_ != Screen::Playing || session_->phase() != Phase::Playing || session_->playTime().paused())
            return std::nullopt;
        QString level = LevelCaption(session_->playTime().level());
        if (level.isEmpty())
            level = tr("Partita in corso");
        const std::string puzzle = session_->gamePuzzle().toStdString();
        return SheetPuzzle{session_->gamePuzzle(), session_->BoardText(), session_->gameSolution(), level,
                           PuzzleCode(puzzle)};
    });
    for (auto [panel, name] : {std::pair{menu_, "CMD_Stampa_Menu"}, std::pair{inGame_, "CMD_Stampa_Partita"}}) {
        auto* button = new PrintButton(QLatin1String(name), panel);
        connect(button, &QToolButton::clicked, this, [open] { open(PrintAction::Print); });
    }
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this, open](const QPoint& at) {
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("MNU_Stampa"));
        const QList<QAction*> actions = {
            menu.addAction(tr("Stampa..."), QKeySequence(Qt::ControlModifier | Qt::Key_P),
                           [open] { open(PrintAction::Print); }),
            menu.addAction(tr("Esporta PDF..."), [open] { open(PrintAction::Export); }),
        };
        // They would be refused while the window is busy.
        for (QAction* action : actions)
            action->setEnabled(!session_->working());
        menu.exec(mapToGlobal(at));
    });
}

void F_Principale::OpenPrint(PrintAction proposed)
{
    print_->setOneSolutionOnly(session_->maker().oneSolutionOnly());
    print_->Open(proposed);
}

} // namespace numerella
