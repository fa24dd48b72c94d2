// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that start or end a board, and those of a game in play: the
// handlers of the menu, the new-game options, the in-game and own-puzzle
// panels. The rules they apply are the session's; here they meet the screen.
#include "game/main_window.h"

#include "game/aid_panels.h"
#include "game/command_panels.h"
#include "game/grid_panel.h"
#include "game/message_panel.h"
#include "game/player_settings.h"
#include "game/session/check_wording.h"
#include "game/session/game_keeper.h"
#include "game/session/hint_tints.h"
#include "game/session/hint_wording.h"
#include "game/session/session.h"
#include "game/session/statistics.h"
#include "game/storage/saved_game.h"
#include "game/storage/saved_notes.h"
#include "game/ui_style.h"

#include <QPushButton>

namespace numerella {

// ---- New boards -----------------------------------------------------------------

// The game comes back from the worker in GameMade; a game made ready before
// comes back before NewGame returns.
void F_Principale::CreateGame(int level)
{
    ShowScreen(Screen::Playing);
    ShowProgress(tr("Creazione gioco in corso...\r\nAttendere prego..."));
    Visualizza_Griglia_Numeri();
    session_->NewGame(level);
}

void F_Principale::GameMade()
{
    message_->hide();
    grid_->show();
    grid_->FocusCell(grid_->FirstOpenCell());
}

void F_Principale::LoadGame()
{
    // A missing or damaged file is refused before anything on screen moves.
    const LoadResult loaded = LoadSavedGame(savedGamePath_);
    if (!loaded.ok) {
        ShowNotice(loaded.error);
        return;
    }
    ShowScreen(Screen::Playing);
    // The notes and the time come with it when their file belongs to it.
    session_->StartLoadedGame(loaded.game, LoadSavedNotes(savedNotesPath_, loaded.game));
    Visualizza_Griglia_Numeri();
    grid_->FocusCell(grid_->FirstOpenCell());
}

// The main menu stands as always; the question waits over it. The kept
// game is the game in play for the statistics, whether it is taken up or
// not: only another game replacing it leaves it unsolved.
void F_Principale::OfferKeptGame(const QString& alsoTell)
{
    const KeptLoad load = keeper_->enabled() ? keeper_->Load() : KeptLoad{};
    QStringList lines;
    for (const QString& line : {load.notice, alsoTell})
        if (!line.isEmpty())
            lines << line;
    if (load.kept) {
        statistics_->GameContinued(load.kept->notes.level, load.kept->game.puzzle.left(kCells));
        lines << tr("Riprendere la partita interrotta?");
        AskQuestion(Message::AskResume, lines.join(QStringLiteral("\r\n")));
    } else if (!lines.isEmpty()) {
        ShowNotice(lines.join(QStringLiteral("\r\n")));
    }
}

void F_Principale::ResumeKeptGame()
{
    const KeptLoad load = keeper_->Load();
    if (!load.kept) {
        if (!load.notice.isEmpty())
            ShowNotice(load.notice);
        return;
    }
    ShowScreen(Screen::Playing);
    keeper_->Resume(*load.kept);
    Visualizza_Griglia_Numeri();
    grid_->FocusCell(grid_->FirstOpenCell());
    // A game kept paused comes back under the cover, where no box takes
    // keys: the keyboard starts from "Riprendi", which gives the box back.
    if (session_->playTime().paused())
        clock_->focusPause();
}

void F_Principale::EnterOwnPuzzle()
{
    session_->BeginOwnPuzzle();
    Visualizza_Griglia_Numeri();
    ShowScreen(Screen::OwnPuzzle);
    grid_->FocusCell(grid_->FirstOpenCell());
}

// The verdict comes back from the worker in OwnPuzzleChecked; "Annulla"
// stops the check and leaves the puzzle on the board.
void F_Principale::UseOwnPuzzle()
{
    setMessageText(tr("Controllo della griglia e generazione della soluzione in corso...\r\nAttendere prego..."));
    Mostra_Messaggio(Message::Stoppable);
    session_->UseOwnPuzzle();
}

void F_Principale::OwnPuzzleChecked(bool accepted)
{
    const PuzzleVerdict& verdict = session_->verdict();
    if (!accepted) {
        const QString why = VerdictWording(verdict);
        ShowNotice(why.isEmpty() ? tr("Soluzione non trovata! Potrebbe essere troppo difficile oppure avere soluzioni "
                                      "multiple...")
                                 : why);
        return;
    }
    message_->hide();
    ShowScreen(Screen::Playing);
    grid_->FocusCell(grid_->FirstOpenCell());
    if (verdict.kind == PuzzleVerdict::Kind::SeveralAccepted)
        ShowNotice(VerdictWording(verdict));
}

// ---- In-game commands --------------------------------------------------------

void F_Principale::GiveHint()
{
    const Advice& advice = session_->Hint();
    setMessageText(AdviceWording(advice));
    HintTints tints = HintTintsOf(advice);
    grid_->setHintTarget(tints.target, std::move(tints.pattern), std::move(tints.causes), std::move(tints.removals));
    Mostra_Messaggio(session_->messageKind());
}

void F_Principale::CheckBoard()
{
    const CheckOutcome outcome = session_->Check();
    if (outcome.checked)
        ReportCheck(outcome);
}

// The check's verdict, asked for or noticed when the board filled up.
void F_Principale::ReportCheck(const CheckOutcome& outcome)
{
    QString recordLost;
    if (outcome.record) {
        const int level = session_->playTime().level();
        if (const std::optional<std::int64_t> time = session_->playTime().bestTime(level))
            recordLost = settings_->setBestTime(level, *time);
        ShowBestTimes();
    }
    ShowClock();
    CheckMessage message = CheckWording(outcome, ui::ClockText(outcome.elapsedMs));
    // A record the disk refused is told after the verdict, before the
    // question that ends the message, in one line: the panel has no room
    // for the reason as well.
    if (!recordLost.isEmpty()) {
        const qsizetype question = message.kind == Message::Notice ? -1 : message.text.lastIndexOf(u"\r\n");
        message.text.insert(question < 0 ? message.text.size() : question,
                            QStringLiteral("\r\n") + tr("Il record non è stato salvato."));
    }
    if (message.kind == Message::Notice)
        ShowNotice(message.text);
    else
        AskQuestion(message.kind, message.text);
}

void F_Principale::AnswerYes()
{
    // The panel goes first, so that a notice the answer raises (a save that
    // failed) stays on screen.
    message_->hide();
    switch (session_->messageKind()) {
    case Message::AskShowSolution:
        session_->ShowSolution();
        break;
    case Message::AskWriteHint:
    case Message::AskClearMistake:
    case Message::AskRevealCell:
        session_->TakeAdvice();
        break;
    case Message::AskReset:
        session_->ResetToGivens();
        break;
    case Message::AskSave:
        SaveGame();
        break;
    case Message::AskBackToMenu:
        ShowScreen(Screen::Menu);
        break;
    case Message::AskResume:
        ResumeKeptGame();
        break;
    case Message::AskMarkWrong:
        MarkWrongBoxes();
        break;
    case Message::AskResetStatistics:
        statistics_->Reset();
        break;
    default:
        break;
    }
}

// The wrong boxes show in "Colora numeri"'s colours.
void F_Principale::MarkWrongBoxes()
{
    inGame_->button(QStringLiteral("CMD_Colora_Caselle"))->setChecked(true);
    session_->setColouring(true);
}

// The record is what matters; the notes and the time follow it only when it
// is saved, and a failure to keep them says that the game itself was saved.
void F_Principale::SaveGame()
{
    const SaveResult result = SaveGameAndNotes(savedGamePath_, session_->SavedRecord(), session_->NotesRecord());
    ShowNotice(result.ok ? tr("Partita salvata") : result.error);
}

} // namespace numerella
