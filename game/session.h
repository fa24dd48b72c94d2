// SPDX-License-Identifier: GPL-3.0-or-later
// The game in play, without widgets: the board as 81 texts and which of its
// cells are open, GamePuzzle, GameSolution, PadChoice, MessageKind, the
// solved flag, the last hint, the solver model, the random source and the
// history of the player's changes, with the rules that change them; and
// the aids to solving: the player's notes, the marks of digits in conflict
// and the clock of the game with its records.
//
// Every text written to a cell, by the player or by a command, passes the
// same validation and colouring, and every write is announced by
// cellWritten, also one that leaves the text as it was; a cell that opens,
// closes, takes another colour, other notes or another conflict mark without
// a write is announced by cellChanged. The window repaints the box from the
// session then, as a view of a Qt model would.
//
// Notes never enter a cell's text: validation, colouring, checking, the
// solver and the saved record see the board exactly as without them.
#pragma once

#include "game/game_clock.h"
#include "game/puzzle_worker.h"
#include "game/storage/saved_game.h"
#include "game/storage/saved_notes.h"
#include "puzzles/generator.h"
#include "puzzles/grading.h"
#include "puzzles/random_source.h"
#include "solver/hint.h"
#include "solver/model.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace numerella {

// The pad offers the digits 1 to 9 and, as choice 10, the blank.
inline constexpr int kPadBlank = 10;

// What the message panel shows; for a question, what "Si" will do.
enum class Message {
    None = 0,
    Progress = 1, // work under way; no button
    Notice = 2,   // "Chiudi" only
    AskShowSolution = 3,
    AskWriteHint = 4,
    AskReset = 5,
    AskSave = 6,
    AskBackToMenu = 8,
};

// The colour of a cell's text, as "Colora numeri" decides it.
enum class EntryColour {
    Plain,   // colouring off, or no solution to compare with yet
    Agrees,  // the text is the solution's symbol for the cell
    Differs, // it is not (an empty cell too)
};

// What the board is for.
enum class Phase {
    NoGame,         // before the first board
    Making,         // a new game is being made
    OwnPuzzleEntry, // the player types a puzzle of their own; it has no solution yet
    Playing,
};

// One change to the board: every cell it touched, with its text and notes
// before and after.
struct BoardStep {
    struct Cell {
        int k = kNoCell;
        QString before;
        QString after;
        NoteSet notesBefore = 0;
        NoteSet notesAfter = 0;
    };
    std::vector<Cell> cells;
};

// The player's changes to the board, oldest first, as far as they can be
// taken back and redone.
class BoardHistory {
public:
    // Steps held, taken back or not.
    int count() const { return static_cast<int>(steps_.size()); }
    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < count(); }
    void clear();
    // A new step drops every step that could still have been redone.
    void push(BoardStep step);
    // The step to take back or to do again; nullptr when there is none.
    const BoardStep* undo();
    const BoardStep* redo();

private:
    std::vector<BoardStep> steps_;
    int done_ = 0; // steps in effect
};

// A solve of a board, as plain values so that it can run away from the
// session, on the worker's thread: with guessing on (which it leaves on).
struct BoardSolution {
    bool solved = false;
    std::string solution; // 81 symbols when solved
};
BoardSolution SolveBoard(Model& model, std::string_view board);

// Where a new game comes from: NewPuzzle with the worker's model and random
// source, unless a test puts its own. It runs on the worker's thread; stop
// is asked for between gradings, and once it is, whatever the source
// returns or throws is thrown away.
using PuzzleSource = std::function<GeneratedPuzzle(Model& model, int level, RandomSource& rng,
                                                   const GenerationOptions& options, const std::stop_token& stop)>;
// How a board is solved: SolveBoard, unless a test puts its own. It runs on
// the worker's thread too.
using BoardSolver = std::function<BoardSolution(Model& model, std::string_view board, const std::stop_token& stop)>;

// The game's source: NewPuzzle, ended by throwing WorkStopped at the first
// grading after stop was asked for.
struct WorkStopped {};
GeneratedPuzzle GeneratePuzzle(Model& model, int level, RandomSource& rng, const GenerationOptions& options,
                               const std::stop_token& stop);

// A new game as the worker makes it: the puzzle, and the solve of it with
// guessing; a solve that fails counts as no solution.
struct MadeGame {
    GeneratedPuzzle generated;
    BoardSolution solve;
};
MadeGame MakeGame(Model& model, RandomSource& rng, int level, const GenerationOptions& options,
                  const PuzzleSource& source, const BoardSolver& solver, const std::stop_token& stop = {});

// What "Usa schema" makes of a typed board: the solver's solution, or when
// the solver cannot finish, the one the complete count of solutions finds.
// Refused (not solved) without a solution, with several when oneSolutionOnly,
// and when the work fails.
BoardSolution CheckOwnPuzzle(Model& model, std::string_view board, bool oneSolutionOnly, const BoardSolver& solver,
                             const std::stop_token& stop = {});

// What "Controlla" found.
struct CheckOutcome {
    bool correct = false;
    // The time became the best of the game's level.
    bool record = false;
};

class GameSession : public QObject {
    Q_OBJECT
public:
    using PuzzleSource = numerella::PuzzleSource;
    using BoardSolver = numerella::BoardSolver;

    // Without a seed the random source is seeded from the clock. The
    // worker's random source is seeded for each of its jobs with a draw from
    // this one, so that a seeded session makes the same games whenever its
    // worker runs.
    explicit GameSession(std::optional<std::uint64_t> seed = std::nullopt, QObject* parent = nullptr);
    // Stops the work under way and waits for the worker to end.
    ~GameSession() override;

    // A new source or solver throws away the game made ready with the old.
    void setPuzzleSource(PuzzleSource source);
    void setBoardSolver(BoardSolver solver);

    // ---- The game state -----------------------------------------------
    const QString& gamePuzzle() const { return GamePuzzle; }
    const QString& gameSolution() const { return GameSolution; }
    int padChoice() const { return PadChoice; }
    Message messageKind() const { return MessageKind; }
    bool solved() const { return solved_; }
    Phase phase() const { return phase_; }
    bool colouring() const { return colouring_; }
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
    // The last hint, until the next hint or the next board.
    const HintResult& hint() const { return hint_; }
    const BoardHistory& history() const { return history_; }
    Model& model() { return model_; }

    // ---- New boards ----------------------------------------------------
    // A game is about to be made: no puzzle, every cell empty and closed.
    void BeginNewGame();
    // Resets the solver model and empties every cell.
    void ClearGrid();
    // The made puzzle on the board and its solution worked out here; when
    // the solver cannot finish it, the grid it was made from is the
    // solution. The level is the one it was made for.
    void StartGeneratedGame(const GeneratedPuzzle& generated, int level = kUnknownLevel);
    // The same with the solve the worker did.
    void StartMadeGame(const MadeGame& made, int level);
    // Opens exactly the cells that GamePuzzle leaves open ("0").
    void LockGivens();
    // A saved game on the board: its puzzle, solution and the player's
    // entries, its givens locked.
    void StartLoadedGame(const SavedGame& game);
    // An empty board, every cell open, for the player's own puzzle.
    void BeginOwnPuzzle();
    // The typed puzzle becomes the game when CheckOwnPuzzle accepts it;
    // false leaves it on the board to be corrected.
    bool AcceptOwnPuzzle();
    // The same with the verdict the worker found for the board.
    bool AcceptOwnPuzzle(const BoardSolution& verdict);
    // The saved-game record of the game in play.
    QByteArray SavedRecord() const;
    // What the saved game keeps besides its record.
    SavedNotes NotesRecord() const;
    // Puts back what a saved game kept besides its record, when it belongs
    // to the board in play; false leaves the game as it is.
    bool RestoreNotes(const SavedNotes& saved);

    // ---- Work on the worker's thread --------------------------------------
    // "Una sola soluzione": new games have one solution, and so must an own
    // puzzle to be accepted. Off unless the player turns it on.
    bool oneSolutionOnly() const { return oneSolutionOnly_; }
    void SetOneSolutionOnly(bool on);
    // A game or an own puzzle's verdict is being worked out; the board is
    // not to be touched until gameMade, gameNotMade or ownPuzzleChecked.
    bool working() const { return request_.has_value(); }
    // A game of the level made on the worker, after ClearGrid. A game made
    // ready in the background for the same level and settings is used at
    // once, before this returns, and only once. Once a game is on the board
    // the next one of its level and settings is made ready.
    void RequestGame(int level);
    // The typed puzzle checked on the worker, then accepted or not.
    void RequestOwnPuzzleCheck();
    // The work under way is stopped and its result will be thrown away; the
    // game made ready goes too.
    void CancelWork();
    // A game is ready for the next request of its level and settings.
    bool nextGameReady() const { return prepared_ && prepared_->game; }

    // ---- Play ------------------------------------------------------------
    // 1-9 or kPadBlank.
    void ChoosePad(int choice);
    // Text the player typed into open cell k; false for a given, which is
    // left alone, and while the game is paused. In a game in note mode a
    // digit toggles that note instead, and is refused (false) by a filled
    // cell.
    bool Type(int k, const QString& text);
    // The pad's choice into open cell k; false for a given and while the
    // game is paused. In a game in note mode a digit toggles that note, the
    // blank clears the notes, and a filled cell refuses both (false).
    bool Place(int k);
    void SetColouring(bool on);

    // ---- Notes and conflicts --------------------------------------------
    bool noteMode() const { return noteMode_; }
    void SetNoteMode(bool on) { noteMode_ = on; }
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
    void SetAutoClean(bool on) { autoClean_ = on; }
    bool conflictMarks() const { return conflictMarks_; }
    void SetConflictMarks(bool on);

    // ---- The clock ----------------------------------------------------------
    void setTimeSource(TimeSource now) { clock_.setTimeSource(std::move(now)); }
    // Milliseconds spent on the game in play.
    std::int64_t elapsed() const { return clock_.elapsed(); }
    bool clockRunning() const { return clock_.running(); }
    // The game is on the player's screen: its board shown, the window
    // neither hidden nor minimised. The clock runs only then.
    void SetShown(bool shown);
    // The player's pause: the clock stops and the board takes no input.
    // Only a game in play pauses; false otherwise.
    bool SetPaused(bool paused);
    bool paused() const { return paused_; }
    // The level the game in play was made for, kOwnPuzzleLevel or
    // kUnknownLevel.
    int level() const { return level_; }
    // A hint was used or the solution shown: the game sets no record.
    bool assisted() const { return assisted_; }
    // "Controlla" found the board correct; the clock has stopped for good.
    bool finished() const { return finished_; }
    // That check made the time the best of the game's level.
    bool recordSet() const { return recordSet_; }
    // The best time of each level 0-6, as the window keeps them.
    std::optional<std::int64_t> bestTime(int level) const;
    void SetBestTime(int level, std::optional<std::int64_t> time);
    // Works out a hint for the board as it stands, the player's entries
    // included, and keeps it; MessageKind asks to write its number when it
    // offers one and is a notice otherwise.
    const HintResult& Hint();
    void Ask(Message question);
    // No question is pending any more.
    void Withdraw() { MessageKind = Message::None; }
    // The answers to the questions.
    void ShowSolution();
    void WriteHintedNumber();
    // Every entry and every note goes; the givens stay.
    void ResetToGivens();
    // The board equals GameSolution, or is any complete grid that keeps
    // every given: hard puzzles and own puzzles may have more than one
    // solution.
    bool BoardIsCorrect() const;
    // "Controlla": BoardIsCorrect; a correct board the first time ends the
    // game, stops its clock and sets the record of its level when the time
    // beats it, unless the game was helped along or has no level.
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
    // The clock started, stopped or was set.
    void clockChanged();
    // The requested game is on the board, its givens not yet locked.
    void gameMade();
    // The requested game could not be made; the board stays empty.
    void gameNotMade();
    // The typed puzzle was accepted and is the game in play, or was refused.
    void ownPuzzleChecked(bool accepted);

private:
    struct Cell {
        QString text;
        bool open = false;
        EntryColour colour = EntryColour::Plain;
        NoteSet notes = 0;
        bool conflict = false;
    };

    // The validation and colouring every write passes.
    void Write(int k, const QString& text);
    void SetOpen(int k, bool open);
    void SetNotes(int k, NoteSet notes);
    // A digit the player placed in cell k: out of its peers' notes.
    void CleanPeers(int k);
    // The conflict marks of cell k and the cells that see it.
    void RefreshConflicts(int k);
    bool Repeats(int k) const;
    // The digits that cell k's row, column and block hold.
    NoteSet Seen(int k) const;
    bool TakesNotes(int k) const;
    void UpdateClock();
    EntryColour ColourFor(int k) const;
    QChar SolutionAt(int k) const;
    // A new board: the old one's history, question and hint go.
    void StartBoard(Phase phase);
    // No puzzle, every cell empty, and open or closed.
    void EmptyBoard(bool open);
    void FillFromPuzzle(const std::string& puzzle);
    void BuildGamePuzzle();
    void LoadModelFromBoard();
    // Work for the worker, one piece of it: what it is for, and how to stop
    // it.
    struct Work {
        std::uint64_t ticket = 0;
        int level = kUnknownLevel;
        bool oneSolutionOnly = false;
        std::stop_source stop;
    };
    Work PostGame(int level);
    void GameWorkDone(std::uint64_t ticket, const std::optional<MadeGame>& made);
    void OwnPuzzleWorkDone(std::uint64_t ticket, const BoardSolution& verdict);
    void StartRequestedGame(const MadeGame& made, int level);
    void DiscardPrepared();
    std::uint64_t DrawSeed();
    // Runs a change of the player's and records it as one step.
    template <typename Change>
    void Record(Change change);
    QList<int> Apply(const BoardStep* step, bool after);

    // The game state, under the names the game's rules use.
    QString GamePuzzle;
    QString GameSolution;
    int PadChoice = kPadBlank;
    Message MessageKind = Message::None;
    bool solved_ = false;

    Phase phase_ = Phase::NoGame;
    bool colouring_ = false;
    bool noteMode_ = false;
    bool autoClean_ = true;
    bool conflictMarks_ = true;
    bool paused_ = false;
    bool shown_ = false;
    bool finished_ = false;
    bool recordSet_ = false;
    bool assisted_ = false;
    int level_ = kUnknownLevel;
    GameClock clock_;
    std::array<std::optional<std::int64_t>, kLevelCount> bestTimes_{};
    std::array<Cell, kCells + 1> cells_{}; // index 0 unused
    HintResult hint_;
    BoardHistory history_;

    Model model_;
    RandomSource rng_;
    PuzzleSource puzzleSource_;
    BoardSolver boardSolver_;
    bool oneSolutionOnly_ = false;
    std::uint64_t lastTicket_ = 0;
    // The work the window waits for.
    std::optional<Work> request_;
    // The next game of a level and settings, being made or made.
    struct Prepared {
        Work work;
        std::optional<MadeGame> game;
    };
    std::optional<Prepared> prepared_;
    // Last: it is stopped and joined before anything its jobs report to goes.
    std::unique_ptr<PuzzleWorker> worker_;
};

} // namespace numerella
