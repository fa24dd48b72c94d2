// SPDX-License-Identifier: GPL-3.0-or-later
// The game in play, without widgets: the board as 81 texts and which of its
// cells are open, GamePuzzle, GameSolution, PadChoice, MessageKind, the
// solved flag, the last hint and the solver model that finds it, with the
// rules that change them; the player's notes and the marks of digits in
// conflict. It owns the other concerns of a game and hands them out: the
// history of the player's changes (BoardHistory), the time and records
// (PlayTime) and the making of games on the worker's thread (GameMaker).
//
// Every text written to a cell, by the player or by a command, passes the
// same validation and colouring, and every write is announced by
// cellWritten, also one that leaves the text as it was; a cell that opens,
// closes, takes another colour, other notes or another conflict mark without
// a write is announced by cellChanged. A change that touches the whole
// board (a new board, the givens locked, a reset, the solution, colouring
// or conflict marks turned on or off) is announced once by boardChanged
// instead, when it is complete. The window repaints from the session then,
// as a view of a Qt model would.
//
// While the game is paused the board refuses every change, and the hint
// and the check are not given: the player cannot see the board.
//
// Notes never enter a cell's text: validation, colouring, checking, the
// solver and the saved record see the board exactly as without them.
#pragma once

#include "game/session/advice.h"
#include "game/session/board_history.h"
#include "game/session/cleaned_notes.h"
#include "game/session/game_kinds.h"
#include "game/session/game_maker.h"
#include "game/session/play_time.h"
#include "game/storage/saved_game.h"
#include "game/storage/saved_notes.h"
#include "solver/hint.h"
#include "solver/model.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace numerella {

// What "Controlla" found.
struct CheckOutcome {
    // False when the check was refused: the game is paused.
    bool checked = false;
    bool correct = false;
    // The time became the best of the game's level.
    bool record = false;
    // Filled boxes that differ from the solution, and boxes still empty.
    int wrong = 0;
    int empty = 0;
    // The time the game took, when the check ended it.
    std::int64_t elapsedMs = 0;
};

class GameSession : public QObject {
    Q_OBJECT
public:
    // Without a seed the maker's random source is seeded from the clock.
    explicit GameSession(std::optional<std::uint64_t> seed = std::nullopt, QObject* parent = nullptr);
    ~GameSession() override;

    GameMaker& maker() { return *maker_; }
    PlayTime& playTime() { return *playTime_; }
    const PlayTime& playTime() const { return *playTime_; }
    const BoardHistory& history() const { return history_; }

    // ---- The game state -----------------------------------------------
    const QString& gamePuzzle() const { return GamePuzzle; }
    const QString& gameSolution() const { return GameSolution; }
    int padChoice() const { return PadChoice; }
    Message messageKind() const { return MessageKind; }
    bool solved() const { return solved_; }
    Phase phase() const { return phase_; }
    // A game or an own puzzle's verdict is being worked out; the board is
    // not to be touched until gameMade, gameNotMade or ownPuzzleChecked.
    bool working() const { return maker_->working(); }
    const QString& text(int k) const { return cells_[k].text; }
    bool isOpen(int k) const { return cells_[k].open; }
    EntryColour colour(int k) const { return cells_[k].colour; }
    // The notes cell k keeps, shown or not.
    NoteSet notes(int k) const { return cells_[k].notes; }
    // The notes on show: those of an open, empty cell.
    NoteSet shownNotes(int k) const;
    // Cell k's digit repeats in its row, column or block, and conflicts are
    // marked.
    bool inConflict(int k) const { return cells_[k].conflict; }
    // The board as a PuzzleString: "0" for an empty cell.
    QString BoardText() const;
    // The last advice, until the next one or the next board.
    const Advice& advice() const { return advice_; }
    // The last verdict on a typed puzzle, and why.
    const PuzzleVerdict& verdict() const { return verdict_; }

    // ---- New boards ----------------------------------------------------
    // "Crea!": every cell empty and closed, and a game of the level asked of
    // the maker. It comes back on the board with its givens locked, then
    // gameMade; or gameNotMade. A game made ready comes back before this
    // returns.
    void NewGame(int level);
    // A saved game on the board: its puzzle, solution and the player's
    // entries, its givens locked; and what its notes file kept, when that
    // belongs to it.
    void StartLoadedGame(const SavedGame& game, const std::optional<SavedNotes>& notes = std::nullopt);
    // An empty board, every cell open, for the player's own puzzle; with
    // givens (81 characters, '0' for an open box, as a pasted or opened
    // puzzle brings them), the board holds them as if typed.
    void BeginOwnPuzzle(const QString& givens = QString());
    // "Usa schema": the typed puzzle checked on the worker; it becomes the
    // game, its digits the givens, or stays on the board to be corrected;
    // then ownPuzzleChecked.
    void UseOwnPuzzle();
    // The saved-game record of the game in play.
    QByteArray SavedRecord() const;
    // What the saved game keeps besides its record.
    SavedNotes NotesRecord() const;
    // Puts back what a saved game kept besides its record, when it belongs
    // to the board in play; false leaves the game as it is.
    bool RestoreNotes(const SavedNotes& saved);

    // ---- Play ------------------------------------------------------------
    // 1-9, kPadBlank or kPadNone; a new board starts with kPadNone.
    void ChoosePad(int choice)
    {
        PadChoice = choice;
        emit padChoiceChanged(choice);
    }
    // Text the player typed into open cell k; false for a given, which is
    // left alone, and while the game is paused. In a game in note mode a
    // digit toggles that note instead, and is refused (false) by a filled
    // cell.
    bool Type(int k, const QString& text);
    // The pad's choice into open cell k; false for a given, while the game
    // is paused and while the pad has no choice. In a game in note mode a digit toggles that note, the
    // blank clears the notes, and a filled cell refuses both (false).
    bool Place(int k);
    void setColouring(bool on);
    // The player's pause: the clock stops and the board takes no input.
    // Only a game in play pauses; false otherwise.
    bool setPaused(bool paused);

    // ---- Notes and conflicts --------------------------------------------
    bool noteMode() const { return noteMode_; }
    void setNoteMode(bool on) { noteMode_ = on; }
    // Adds note digit to open, empty cell k, or takes it away; one step of
    // the history. False where a cell takes no notes: not in play, a given,
    // a filled cell, while paused.
    bool ToggleNote(int k, int digit);
    // Every open, empty cell's notes become the digits its row, column and
    // block do not hold yet; one step of the history.
    void FillCandidates();
    // Whether placing a digit takes it out of the notes of the cells in its
    // row, column and block; on unless the player turns it off.
    bool autoClean() const { return autoClean_; }
    void setAutoClean(bool on) { autoClean_ = on; }
    bool conflictMarks() const { return conflictMarks_; }
    void setConflictMarks(bool on);

    // ---- Commands and questions -------------------------------------------
    // "Suggerimento": works out the advice for the board as it stands, the
    // player's entries included, and keeps it; MessageKind asks whether to
    // take it when it offers a change (a hinted number, clearing a mistake,
    // a revealed box) and is a notice otherwise. Advice given is help. A
    // hint first names its box and technique; asked again about the same
    // board it gives the rest: the digit, the cause and the offer.
    const Advice& Hint();
    // Message::None: no question is pending any more.
    void Ask(Message question) { MessageKind = question; }
    // The answers to the questions.
    void ShowSolution();
    // "Si" to the advice: its number written, or its mistake cleared, as one
    // step of the history.
    void TakeAdvice();
    // Every entry and every note goes; the givens stay.
    void ResetToGivens();
    // "Controlla": the board is correct when it equals GameSolution, or is
    // any complete grid that keeps every given (hard puzzles and own puzzles
    // may have more than one solution). A correct board the first time ends
    // the game, stops its clock and sets the record of its level when the
    // time beats it, unless the game was helped along or has no level.
    CheckOutcome Check();
    // Take back or do again the last step; the cells whose text it wrote, in
    // order, or when it wrote none, those whose notes it changed. Nothing
    // while the game is paused.
    QList<int> Undo();
    QList<int> Redo();

signals:
    // A text was written to cell k, maybe the one it held, and coloured.
    void cellWritten(int k);
    // Cell k opened, closed, took another colour, other notes or another
    // conflict mark.
    void cellChanged(int k);
    // Any cell may have changed in any way: a change of the whole board;
    // written when it wrote the cells' texts.
    void boardChanged(bool written);
    // The pad's choice was made, maybe the one it had.
    void padChoiceChanged(int choice);
    // The requested game is on the board, its givens locked.
    void gameMade();
    // The requested game could not be made; the board stays empty.
    void gameNotMade();
    // The typed puzzle was accepted and is the game in play, or was refused.
    void ownPuzzleChecked(bool accepted);
    // A game came on the board to be played: made, loaded or an own puzzle
    // accepted.
    void gameStarted();
    // The game in play is over: solved by the check, or its solution shown.
    void gameEnded(bool solved);
    // Work started or ended on the worker's thread.
    void workingChanged(bool working);
    // The player's change filled the board's last box, or mended a full
    // board: what "Controlla" would say of it, already applied.
    void boardFilled(const numerella::CheckOutcome& outcome);

private:
    struct Cell {
        QString text;
        bool open = false;
        EntryColour colour = EntryColour::Plain;
        NoteSet notes = 0;
        bool conflict = false;
    };
    class BulkChange;

    // The validation and colouring every write passes.
    void Write(int k, const QString& text);
    void setOpen(int k, bool open);
    void setNotes(int k, NoteSet notes);
    void Announce(void (GameSession::*signal)(int), int k);
    // A digit the player placed in cell k: out of its peers' notes.
    void CleanPeers(int k);
    // The conflict marks of cell k and the cells that see it.
    void RefreshConflicts(int k);
    // The digits that cell k's row, column and block hold.
    NoteSet Seen(int k) const;
    bool TakesNotes(int k) const;
    bool BoardIsCorrect() const;
    // The one guard of every change to the board and of every command that
    // reads it: the player cannot see the board while the game is paused.
    bool Frozen() const { return playTime_->paused(); }
    EntryColour ColourFor(int k) const;
    QChar SolutionAt(int k) const;
    // The clock of a new board, which colours left on mark as helped.
    void StartClock(bool inPlay, int level);
    // A new board: the old one's history, question, hint and time go.
    void StartBoard(Phase phase, int level);
    // No puzzle, every cell empty, and open or closed.
    void EmptyBoard(bool open);
    void BuildGamePuzzle();
    // Opens exactly the cells that GamePuzzle leaves open ("0").
    void LockGivens();
    void StartMadeGame(const MadeGame& made, int level);
    // The typed puzzle becomes the game when the verdict accepts it; false
    // leaves it on the board to be corrected.
    bool AcceptOwnPuzzle(const PuzzleVerdict& verdict);
    // Runs a change of the player's and records it as one step.
    template <typename Change>
    void Record(Change change);
    QList<int> Apply(const BoardStep* step, bool after);

    // A full board is noticed as soon as the player's change completes it.
    template <typename Change>
    void RecordAndNotice(Change change);
    bool BoardIsFull() const;
    void NoticeFilled(bool wasFull);
    void CountMistakes(CheckOutcome& outcome) const;
    // The player's digit (or blank) written to cell k: a digit it replaces
    // gives back the notes it took, and the new one takes its own.
    void WriteByPlayer(int k, const QString& text);
    void GiveBackNotes(int k);
    // The player changed cell k's notes by hand.
    void setNotesByPlayer(int k, NoteSet notes);

    // The game state, under the names the game's rules use.
    QString GamePuzzle;
    QString GameSolution;
    int PadChoice = kPadNone;
    Message MessageKind = Message::None;
    bool solved_ = false;

    Phase phase_ = Phase::NoGame;
    bool colouring_ = false;
    bool noteMode_ = false;
    bool autoClean_ = true;
    bool conflictMarks_ = true;
    // Nesting depth of whole-board changes; cells are not announced one by
    // one meanwhile. Whether one of them wrote a text.
    int bulk_ = 0;
    bool bulkWrote_ = false;
    std::array<Cell, kCells + 1> cells_{}; // index 0 unused
    Advice advice_;
    PuzzleVerdict verdict_;
    BoardHistory history_;
    Model model_;
    std::unique_ptr<PlayTime> playTime_;
    CleanedNotes cleaned_;
    // Last: its worker is stopped and joined before the board goes.
    std::unique_ptr<GameMaker> maker_;
};

} // namespace numerella
