// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of a game in play, the saved game and the player's own
// puzzles: the handlers of the in-game and own-puzzle panels. The rules
// they apply are the session's; here they meet the screen.
#include "game/main_window.h"

#include "game/grid_panel.h"
#include "game/hint_wording.h"
#include "game/message_panel.h"
#include "game/storage/saved_game.h"
#include "game/storage/saved_notes.h"

namespace numerella {

// ---- In-game commands --------------------------------------------------------

void F_Principale::AskShowSolution()
{
    AskQuestion(Message::AskShowSolution, tr("Sei sicuro di voler vedere la soluzione completa del puzzle?"));
}

void F_Principale::GiveHint()
{
    const HintResult& hint = session_.Hint();
    setMessageText(HintWording(hint));
    grid_->setHintTarget(hint.target, hint.pattern);
    Mostra_Messaggio(session_.messageKind());
}

void F_Principale::AskReset()
{
    AskQuestion(Message::AskReset, tr("Verranno cancellate tutte le caselle inserite dall'utente.\r\nContinuare?"));
}

void F_Principale::AskSave()
{
    AskQuestion(Message::AskSave,
                tr("Il tuo salvataggio sarà sovrascritto a quello precedente!\r\nSicuro di voler salvare?"));
}

// The record is what matters; the notes and the time follow it only when it
// is saved, and a failure to keep them says that the game itself was saved.
void F_Principale::SaveGame()
{
    const SaveResult result = SaveSavedGame(savedGamePath_, session_.SavedRecord());
    if (!result.ok) {
        ShowNotice(result.error);
        return;
    }
    const SaveResult notes = SaveSavedNotes(savedNotesPath_, EncodeSavedNotes(session_.NotesRecord()));
    if (!notes.ok)
        ShowNotice(notes.error);
}

void F_Principale::CheckBoard()
{
    const CheckOutcome outcome = session_.Check();
    if (outcome.record)
        KeepBestTime(session_.level());
    if (outcome.correct)
        AskQuestion(Message::AskBackToMenu,
                    tr("Complimenti! Hai trovato la soluzione corretta!!!\r\nTorno al menù principale?"));
    else
        ShowNotice(tr("La soluzione non è corretta!"));
}

void F_Principale::LeaveGame() { ShowScreen(Screen::Menu); }

// ---- Saved game and own puzzle ---------------------------------------------------

void F_Principale::LoadGame()
{
    // A missing or damaged file is refused before anything on screen moves.
    const LoadResult loaded = LoadSavedGame(savedGamePath_);
    if (!loaded.ok) {
        ShowNotice(loaded.error);
        return;
    }
    ShowScreen(Screen::Playing);
    session_.StartLoadedGame(loaded.game);
    // The notes and the time come with it when their file belongs to it.
    if (const std::optional<SavedNotes> notes = LoadSavedNotes(savedNotesPath_, loaded.game))
        session_.RestoreNotes(*notes);
    StartNewBoard();
    Visualizza_Griglia_Numeri();
    FocusFirstOpenCell();
}

void F_Principale::EnterOwnPuzzle()
{
    session_.BeginOwnPuzzle();
    StartNewBoard();
    Visualizza_Griglia_Numeri();
    ShowScreen(Screen::OwnPuzzle);
    FocusFirstOpenCell();
}

// The verdict comes back from the worker in OwnPuzzleChecked.
void F_Principale::UseOwnPuzzle()
{
    ShowProgress(tr("Controllo della griglia e generazione della soluzione in corso...\r\nAttendere prego..."));
    session_.RequestOwnPuzzleCheck();
    RefreshEnabled();
}

void F_Principale::OwnPuzzleChecked(bool accepted)
{
    RefreshEnabled();
    if (!accepted) {
        ShowNotice(tr("Soluzione non trovata! Potrebbe essere troppo difficile oppure avere soluzioni multiple..."));
        return;
    }
    message_->hide();
    PlaceInGamePanel();
    ShowScreen(Screen::Playing);
    FocusFirstOpenCell();
}

void F_Principale::BackToMenu() { ShowScreen(Screen::Menu); }

} // namespace numerella
