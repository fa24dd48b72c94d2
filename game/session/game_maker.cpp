// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/game_maker.h"

#include "formats/puzzle_text.h"
#include "puzzles/grading.h"
#include "puzzles/solution_count.h"

#include <QMetaObject>

#include <algorithm>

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
    const BoundedGrader grade = [&](const std::string& puzzle, int ceiling) {
        if (stop.stop_requested())
            throw WorkStopped{};
        return GradePuzzleUpTo(model, puzzle, rng, ceiling);
    };
    return NewPuzzle(level, rng, grade, options);
}

std::uint64_t DrawJobSeed(RandomSource& rng) { return static_cast<std::uint64_t>(rng.Next() * 0x1.0p53); }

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

namespace {

int Givens(std::string_view board)
{
    return static_cast<int>(std::count_if(board.begin(), board.end(), [](char c) { return c >= '1' && c <= '9'; }));
}

} // namespace

PuzzleVerdict RepeatedVerdict(const RepeatedDigit& repeat)
{
    PuzzleVerdict verdict;
    verdict.kind = PuzzleVerdict::Kind::Repeated;
    verdict.digit = repeat.digit;
    verdict.unit = repeat.unit;
    verdict.unitNumber = repeat.unitNumber;
    return verdict;
}

PuzzleVerdict CheckOwnPuzzle(Model& model, std::string_view board, bool oneSolutionOnly, const BoardSolver& solver,
                             const std::stop_token& stop)
{
    if (board.size() != static_cast<std::size_t>(kCells))
        return {};
    // The first digit that repeats in a unit, as the reader of pasted
    // puzzles finds it too.
    if (const std::optional<RepeatedDigit> repeat = FindRepeatedDigit(board))
        return RepeatedVerdict(*repeat);
    PuzzleVerdict verdict;
    if (oneSolutionOnly && Givens(board) < kMinimumGivens) {
        verdict.kind = PuzzleVerdict::Kind::TooFewGivens;
        return verdict;
    }
    try {
        // The complete count decides; it is quick, and stops when asked.
        const SolutionCount count = CountSolutions(board, 2, stop);
        if (count.stopped)
            return verdict;
        if (count.count == 0 || (count.count > 1 && oneSolutionOnly)) {
            verdict.kind = count.count == 0 ? PuzzleVerdict::Kind::NoSolution : PuzzleVerdict::Kind::SeveralSolutions;
            return verdict;
        }
        // The solution the game plays to is the solver's where one level of
        // guessing finishes the puzzle, the count's otherwise; among several,
        // the first the count finds.
        const BoardSolution solved = solver(model, board, stop);
        verdict.solve = solved;
        if (!solved.solved) {
            const SolutionCount first = count.count == 1 ? count : CountSolutions(board, 1, stop);
            if (first.stopped || first.solution.empty())
                return verdict;
            verdict.solve = BoardSolution{true, first.solution};
        }
        verdict.kind = count.count == 1 ? PuzzleVerdict::Kind::OneSolution : PuzzleVerdict::Kind::SeveralAccepted;
        return verdict;
    } catch (...) {
        return PuzzleVerdict{};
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

void GameMaker::setOneSolutionOnly(bool on)
{
    oneSolutionOnly_ = on;
    if (prepared_ && !MatchesSettings(prepared_->work))
        DiscardPrepared();
}

void GameMaker::setSymmetric(bool on)
{
    symmetric_ = on;
    if (prepared_ && !MatchesSettings(prepared_->work))
        DiscardPrepared();
}

bool GameMaker::MatchesSettings(const Work& work) const
{
    return work.oneSolutionOnly == oneSolutionOnly_ && work.symmetric == symmetric_;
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
    Work work{++lastTicket_, level, oneSolutionOnly_, {}, symmetric_};
    const GenerationOptions options{work.oneSolutionOnly, work.symmetric};
    const std::uint64_t seed = DrawJobSeed(rng_);
    // The job takes its own copies: the maker's may change while it runs.
    work.stop = worker_->Post([this, ticket = work.ticket, level, options, seed, source = puzzleSource_,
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
    if (prepared_ && (prepared_->work.level != level || !MatchesSettings(prepared_->work)))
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
        const PuzzleVerdict verdict = CheckOwnPuzzle(tools.model, board, oneOnly, solver, stop);
        if (stop.stop_requested())
            return;
        QMetaObject::invokeMethod(
            this, [this, ticket, verdict] { VerdictWorkDone(ticket, verdict); }, Qt::QueuedConnection);
    });
    SetRequest(work);
}

void GameMaker::VerdictWorkDone(std::uint64_t ticket, const PuzzleVerdict& verdict)
{
    if (!request_ || request_->ticket != ticket)
        return;
    request_.reset();
    emit workingChanged(false);
    emit verdictFound(verdict);
}

} // namespace numerella
