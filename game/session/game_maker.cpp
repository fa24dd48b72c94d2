// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/game_maker.h"

#include "puzzles/grading.h"
#include "puzzles/solution_count.h"

#include <QMetaObject>

namespace numerella {

BoardSolution SolveBoard(Model& model, std::string_view board)
{
    model.UseGuessing = true;
    model.ResetModel();
    model.LoadPuzzle(board);
    if (!model.Solve(false))
        return {};
    // After a successful solve every candidate set is the one symbol.
    BoardSolution result{true, std::string(kCells, ' ')};
    for (int k = 1; k <= kCells; ++k) {
        const std::string symbol = model.CandidateTextOf(k);
        result.solution[static_cast<std::size_t>(k - 1)] = symbol.empty() ? ' ' : symbol.front();
    }
    return result;
}

GeneratedPuzzle GeneratePuzzle(Model& model, int level, RandomSource& rng, const GenerationOptions& options,
                               const std::stop_token& stop)
{
    // What NewPuzzle(model, ...) grades with, and a way out before each
    // grading: the generator itself never gives up.
    const Grader grade = [&](const std::string& puzzle) {
        if (stop.stop_requested())
            throw WorkStopped{};
        return GradePuzzle(model, puzzle, rng);
    };
    return NewPuzzle(level, rng, grade, options);
}

MadeGame MakeGame(Model& model, RandomSource& rng, int level, const GenerationOptions& options,
                  const PuzzleSource& source, const BoardSolver& solver, const std::stop_token& stop)
{
    MadeGame made{source(model, level, rng, options, stop), {}};
    if (stop.stop_requested())
        throw WorkStopped{};
    try {
        made.solve = solver(model, made.generated.puzzle, stop);
    } catch (...) {
        made.solve = {};
    }
    return made;
}

BoardSolution CheckOwnPuzzle(Model& model, std::string_view board, bool oneSolutionOnly, const BoardSolver& solver,
                             const std::stop_token& stop)
{
    try {
        const BoardSolution solved = solver(model, board, stop);
        if (solved.solved && !oneSolutionOnly)
            return solved;
        // One level of guessing is not enough for every puzzle, and cannot
        // tell one solution from several: the complete count can. Asked for
        // one solution only, it looks for a second; otherwise the first it
        // finds will do.
        const SolutionCount count = CountSolutions(board, oneSolutionOnly ? 2 : 1);
        if (count.count != 1)
            return {};
        return solved.solved ? solved : BoardSolution{true, count.solution};
    } catch (...) {
        return {};
    }
}

GameMaker::GameMaker(std::optional<std::uint64_t> seed, QObject* parent)
    : QObject(parent),
      rng_(seed ? RandomSource(*seed) : RandomSource::FromClock()),
      puzzleSource_(GeneratePuzzle),
      boardSolver_(
          [](Model& model, std::string_view board, const std::stop_token&) { return SolveBoard(model, board); }),
      worker_(std::make_unique<PuzzleWorker>())
{
}

GameMaker::~GameMaker()
{
    Cancel();
    worker_.reset();
}

std::uint64_t GameMaker::DrawSeed()
{
    // The 53 bits of one draw.
    return static_cast<std::uint64_t>(rng_.Next() * 0x1.0p53);
}

void GameMaker::setOneSolutionOnly(bool on)
{
    oneSolutionOnly_ = on;
    if (prepared_ && prepared_->work.oneSolutionOnly != on)
        DiscardPrepared();
}

void GameMaker::setPuzzleSource(PuzzleSource source)
{
    puzzleSource_ = std::move(source);
    DiscardPrepared();
}

void GameMaker::setBoardSolver(BoardSolver solver)
{
    boardSolver_ = std::move(solver);
    DiscardPrepared();
}

void GameMaker::SetRequest(std::optional<Work> request)
{
    const bool was = working();
    request_ = std::move(request);
    if (was != working())
        emit workingChanged(working());
}

void GameMaker::DiscardPrepared()
{
    if (prepared_)
        prepared_->work.stop.request_stop();
    prepared_.reset();
}

void GameMaker::Cancel()
{
    if (request_)
        request_->stop.request_stop();
    SetRequest(std::nullopt);
    DiscardPrepared();
}

GameMaker::Work GameMaker::PostGame(int level)
{
    Work work{++lastTicket_, level, oneSolutionOnly_, {}};
    const GenerationOptions options{work.oneSolutionOnly};
    // The job takes its own copies: the maker's may change while it runs.
    work.stop = worker_->Post([this, ticket = work.ticket, level, options, seed = DrawSeed(), source = puzzleSource_,
                               solver = boardSolver_](PuzzleWorker::Tools& tools, const std::stop_token& stop) {
        tools.rng.Seed(seed);
        std::optional<MadeGame> made;
        try {
            made = MakeGame(tools.model, tools.rng, level, options, source, solver, stop);
        } catch (...) {
            made.reset();
        }
        if (stop.stop_requested())
            return;
        QMetaObject::invokeMethod(
            this, [this, ticket, made] { GameWorkDone(ticket, made); }, Qt::QueuedConnection);
    });
    return work;
}

void GameMaker::RequestGame(int level)
{
    if (prepared_ && (prepared_->work.level != level || prepared_->work.oneSolutionOnly != oneSolutionOnly_))
        DiscardPrepared();
    if (!prepared_) {
        SetRequest(PostGame(level));
        return;
    }
    // The game made ready is the one asked for: at once when it is made,
    // otherwise when its work ends.
    SetRequest(prepared_->work);
    const std::optional<MadeGame> made = std::move(prepared_->game);
    prepared_.reset();
    if (made)
        Answer(*made, level);
}

// The next game of the level is made ready before the answer goes out: its
// seed is drawn now, whatever the answer leads to. Every answer comes once
// the maker is no longer working, so that whoever it reaches may ask again.
void GameMaker::Answer(const MadeGame& made, int level)
{
    request_.reset();
    prepared_ = Prepared{PostGame(level), std::nullopt};
    emit workingChanged(false);
    emit gameMade(made, level);
}

void GameMaker::GameWorkDone(std::uint64_t ticket, const std::optional<MadeGame>& made)
{
    if (request_ && request_->ticket == ticket) {
        if (made) {
            Answer(*made, request_->level);
        } else {
            request_.reset();
            emit workingChanged(false);
            emit gameNotMade();
        }
    } else if (prepared_ && prepared_->work.ticket == ticket) {
        // A game that could not be made is made again when it is asked for.
        if (made)
            prepared_->game = made;
        else
            prepared_.reset();
    }
}

void GameMaker::RequestVerdict(const std::string& board)
{
    Work work{++lastTicket_, -1, oneSolutionOnly_, {}};
    work.stop = worker_->Post([this, ticket = work.ticket, board, oneOnly = work.oneSolutionOnly,
                               solver = boardSolver_](PuzzleWorker::Tools& tools, const std::stop_token& stop) {
        const BoardSolution verdict = CheckOwnPuzzle(tools.model, board, oneOnly, solver, stop);
        if (stop.stop_requested())
            return;
        QMetaObject::invokeMethod(
            this, [this, ticket, verdict] { VerdictWorkDone(ticket, verdict); }, Qt::QueuedConnection);
    });
    SetRequest(work);
}

void GameMaker::VerdictWorkDone(std::uint64_t ticket, const BoardSolution& verdict)
{
    if (!request_ || request_->ticket != ticket)
        return;
    request_.reset();
    emit workingChanged(false);
    emit verdictFound(verdict);
}

} // namespace numerella
