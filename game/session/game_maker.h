// SPDX-License-Identifier: GPL-3.0-or-later
// The making of games and the verdict on a player's own puzzle, on the
// worker's thread, so that the window answers throughout.
//
// A request is answered by a signal carrying its result, on the thread the
// maker lives on, unless it is cancelled first; then nothing answers it. A
// newer request replaces the one waiting. Once a game is made, the next one
// of its level and settings is made ready in the background and handed out,
// once, to the next request that asks for the same.
//
// The maker draws one seed from its own random source for each job it
// posts, in the order it posts them, so that a seeded maker makes the same
// games whenever its worker runs.
#pragma once

#include "game/session/puzzle_worker.h"
#include "puzzles/generator.h"
#include "puzzles/random_source.h"
#include "solver/model.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace numerella {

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

// The seed of a job on the worker's thread, drawn on the thread that posts
// it: the 53 bits of one draw.
std::uint64_t DrawJobSeed(RandomSource& rng);

// A new game as the worker makes it: the puzzle, and the solve of it with
// guessing; a solve that fails counts as no solution.
struct MadeGame {
    GeneratedPuzzle generated;
    BoardSolution solve;
};
MadeGame MakeGame(Model& model, RandomSource& rng, int level, const GenerationOptions& options,
                  const PuzzleSource& source, const BoardSolver& solver, const std::stop_token& stop = {});

// What "Usa schema" makes of a typed board, and why.
struct PuzzleVerdict {
    enum class Kind {
        OneSolution,      // accepted
        SeveralAccepted,  // accepted: one solution was not asked for
        Repeated,         // a digit repeats in a unit: `digit`, `unit`, `unitNumber`
        TooFewGivens,     // fewer than kMinimumGivens, and one solution asked for
        NoSolution,       // the givens allow no complete grid
        SeveralSolutions, // and one solution asked for
        Failed,           // the work failed or was stopped
    };
    Kind kind = Kind::Failed;
    // Solved when accepted: the solver's solution, or when the solver cannot
    // finish, the one the complete count of solutions finds.
    BoardSolution solve;
    int digit = 0;
    char unit = 0;      // kUnitRow, kUnitColumn or kUnitBlock
    int unitNumber = 0; // counted from 1
    bool accepted() const { return kind == Kind::OneSolution || kind == Kind::SeveralAccepted; }
};

// No Sudoku with fewer givens has only one solution.
inline constexpr int kMinimumGivens = 17;

struct RepeatedDigit;
// The verdict on a board whose digit repeats in a unit, as the reader of
// puzzle texts reports it.
PuzzleVerdict RepeatedVerdict(const RepeatedDigit& repeat);

// The verdict on a typed board: a repeated digit first, then too few givens
// for one solution when oneSolutionOnly, then the count of its solutions
// (which honours stop), and the solver's solution for an accepted one.
PuzzleVerdict CheckOwnPuzzle(Model& model, std::string_view board, bool oneSolutionOnly, const BoardSolver& solver,
                             const std::stop_token& stop = {});

class GameMaker : public QObject {
    Q_OBJECT
public:
    // Without a seed the random source is seeded from the clock.
    explicit GameMaker(std::optional<std::uint64_t> seed = std::nullopt, QObject* parent = nullptr);
    // Stops the work under way and waits for the worker to end.
    ~GameMaker() override;

    // A new source or solver throws away the game made ready with the old.
    void setPuzzleSource(PuzzleSource source);
    void setBoardSolver(BoardSolver solver);
    // "Una sola soluzione": games have one solution, and so must an own
    // puzzle to be accepted.
    bool oneSolutionOnly() const { return oneSolutionOnly_; }
    void setOneSolutionOnly(bool on);
    // "Schema simmetrico": the givens of new games are symmetric under a
    // half turn of the grid.
    bool symmetric() const { return symmetric_; }
    void setSymmetric(bool on);

    // A request waits for its answer.
    bool working() const { return request_.has_value(); }
    // A game is ready for the next request of its level and settings.
    bool nextGameReady() const { return prepared_ && prepared_->game; }

    // A game of the level: gameMade or gameNotMade. A game made ready for
    // the same level and settings answers at once, before this returns.
    void RequestGame(int level);
    // The verdict on a typed board: verdictFound.
    void RequestVerdict(const std::string& board);
    // The request waiting is stopped and its answer will not come; the game
    // made ready goes too.
    void Cancel();

signals:
    void gameMade(const numerella::MadeGame& made, int level);
    void gameNotMade();
    void verdictFound(const numerella::PuzzleVerdict& verdict);
    // A request started waiting, or stopped; before its answer.
    void workingChanged(bool working);

private:
    // Work for the worker, one piece of it: what it is for, and how to stop
    // it.
    struct Work {
        std::uint64_t ticket = 0;
        int level = -1;
        bool oneSolutionOnly = false;
        std::stop_source stop;
        bool symmetric = false;
    };
    // A game made with that work's settings is what the maker's ask for now.
    bool MatchesSettings(const Work& work) const;
    Work PostGame(int level);
    void GameWorkDone(std::uint64_t ticket, const std::optional<MadeGame>& made);
    void VerdictWorkDone(std::uint64_t ticket, const PuzzleVerdict& verdict);
    void Answer(const MadeGame& made, int level);
    void SetRequest(std::optional<Work> request);
    void DiscardPrepared();

    RandomSource rng_;
    PuzzleSource puzzleSource_;
    BoardSolver boardSolver_;
    bool oneSolutionOnly_ = false;
    bool symmetric_ = false;
    std::uint64_t lastTicket_ = 0;
    // The work whose answer is waited for.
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
