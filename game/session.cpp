// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session.h"

#include "puzzles/solution_count.h"
#include "solver/full_grid.h"

namespace numerella {

namespace {

// GamePuzzle is built in a buffer of this many spaces, GameSolution is kept
// at this fixed length; both hold the 81 cells first.
constexpr int kPuzzleBuffer = 171;
constexpr int kSolutionLength = 100;

QString Spaces(int count) { return QString(count, QLatin1Char(' ')); }

// A plain range test, since QChar::isDigit would also let through 0 and the digits of other
// scripts.
bool IsDigit1To9(QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); }

// The digit a cell's text holds, 0 for none.
int DigitOf(const QString& text) { return text.size() == 1 && IsDigit1To9(text.at(0)) ? text.at(0).digitValue() : 0; }

// The 20 cells that share a row, column or block with each cell.
constexpr int kPeerCount = 2 * (kSide - 1) + (kBlockSide - 1) * (kBlockSide - 1);
using PeerList = std::array<int, kPeerCount>;

// Built on the first call and shared afterwards. Cells count from 1, so entry 0 stays all zeros
// and is not a usable list. Cell 11 gives row 10 / 9 = 1 and column 10 % 9 = 1; cell 21 lies in
// row 2, column 2, so it is a peer through the block alone.
const std::array<PeerList, kCells + 1>& Peers()
{
    static const auto table = [] {
        std::array<PeerList, kCells + 1> peers{};
        for (int k = 1; k <= kCells; ++k) {
            const int row = (k - 1) / kSide;
            const int col = (k - 1) % kSide;
            int n = 0;
            for (int other = 1; other <= kCells; ++other) {
                const int r = (other - 1) / kSide;
                const int c = (other - 1) % kSide;
                const bool sameBlock = r / kBlockSide == row / kBlockSide && c / kBlockSide == col / kBlockSide;
                // One test for all three relations, so a cell that shares both row and block is
                // entered once. That keeps n at 8 + 8 + 4 = 20 and inside the array.
                if (other != k && (r == row || c == col || sameBlock))
                    peers[k][n++] = other;
            }
        }
        return peers;
    }();
    return table;
}

} // namespace

// ---- History ----------------------------------------------------------------

void BoardHistory::clear()
{
    steps_.clear();
    done_ = 0;
}

void BoardHistory::push(BoardStep step)
{
    // Steps from done_ onwards have been taken back. With three steps and two of them undone,
    // done_ is 1: the list is cut to one step, the new one becomes the second, and done_ ends at
    // 2, equal to the count.
    steps_.resize(static_cast<std::size_t>(done_));
    steps_.push_back(std::move(step));
    ++done_;
}

// The counter moves down first, so it indexes the last step in effect; redo reads at the counter
// and then moves it up. The pointer leads into steps_ and holds until the next push or clear.
const BoardStep* BoardHistory::undo() { return canUndo() ? &steps_[static_cast<std::size_t>(--done_)] : nullptr; }

const BoardStep* BoardHistory::redo() { return canRedo() ? &steps_[static_cast<std::size_t>(done_++)] : nullptr; }

// ---- Work for the worker ----------------------------------------------------------

BoardSolution SolveBoard(Model& model, std::string_view board)
{
    model.UseGuessing = true;
    model.ResetModel();
    model.LoadPuzzle(board);
    if (!model.Solve(false))
        return {};
    // After a successful solve every candidate set is the one symbol.
    BoardSolution result{true, std::string(kCells, ' ')};
    // The model counts cells from 1, the string from 0. An empty candidate text becomes a blank,
    // so the later symbols keep their places.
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
        // The exception leaves through the generator and through MakeGame, which calls its source
        // outside the try block; the job in PostGame catches it.
        if (stop.stop_requested())
            throw WorkStopped{};
        return GradePuzzle(model, puzzle, rng);
    };
    return NewPuzzle(level, rng, grade, options);
}

MadeGame MakeGame(Model& model, RandomSource& rng, int level, const GenerationOptions& options,
                  const PuzzleSource& source, const BoardSolver& solver, const std::stop_token& stop)
{
    // A source that throws leaves no game at all, so its exception goes on to the caller. A solver
    // that throws costs just the solve: StartMadeGame then takes the solution that came with the
    // generated puzzle.
    MadeGame made{source(model, level, rng, options, stop), {}};
    // A source may return normally although a stop was asked for; this spares the solve of a
    // puzzle nobody waits for.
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
        // With a limit of 2, a count of 0 means no solution and 2 means several, and both are
        // refused. With a limit of 1, a count of 1 says that a solution exists, not that it is the
        // single one.
        if (count.count != 1)
            return {};
        return solved.solved ? solved : BoardSolution{true, count.solution};
    } catch (...) {
        return {};
    }
}

// ---- Session ------------------------------------------------------------------

GameSession::GameSession(std::optional<std::uint64_t> seed, QObject* parent)
    : QObject(parent),
      GameSolution(Spaces(kSolutionLength)),
      rng_(seed ? RandomSource(*seed) : RandomSource::FromClock()),
      puzzleSource_(GeneratePuzzle),
      boardSolver_(
          [](Model& model, std::string_view board, const std::stop_token&) { return SolveBoard(model, board); }),
      worker_(std::make_unique<PuzzleWorker>())
{
    model_.InitGrid();
}

GameSession::~GameSession()
{
    // The stop request goes out before the worker is destroyed, so that a long job can end early.
    // Both happen while every member still exists, because running jobs hold a pointer to this
    // session.
    CancelWork();
    worker_.reset();
}

QString GameSession::BoardText() const
{
    QString board;
    // Write keeps each text to one digit or none, so the result has exactly 81 characters and
    // position k - 1 belongs to cell k.
    for (int k = 1; k <= kCells; ++k)
        board += cells_[k].text.isEmpty() ? QStringLiteral("0") : cells_[k].text;
    return board;
}

QChar GameSession::SolutionAt(int k) const
{
    // A solution shorter than the board reads as blanks, which no digit equals.
    return k <= GameSolution.size() ? GameSolution.at(k - 1) : QLatin1Char(' ');
}

EntryColour GameSession::ColourFor(int k) const
{
    if (phase_ == Phase::OwnPuzzleEntry)
        return EntryColour::Plain;
    // The right side has one character, so an empty cell comes out as Differs.
    return cells_[k].text == QString(SolutionAt(k)) ? EntryColour::Agrees : EntryColour::Differs;
}

void GameSession::Write(int k, const QString& text)
{
    // A cell holds one character, and only a digit 1-9 stays; with colouring
    // on the digit is coloured against the solution, and without it the
    // colour stays as it was.
    Cell& cell = cells_[k];
    // Anything after the first character is dropped: "57" is kept as "5", while "0", a letter or a
    // blank empties the cell.
    const QString kept = text.left(1);
    if (kept.isEmpty() || !IsDigit1To9(kept.at(0))) {
        cell.text.clear();
    } else {
        cell.text = kept;
        if (colouring_)
            cell.colour = ColourFor(k);
    }
    // Sent before the conflict marks are worked out again, so a listener still sees the old mark
    // here; a mark that changes is announced by its own cellChanged.
    emit cellWritten(k);
    RefreshConflicts(k);
}

void GameSession::SetOpen(int k, bool open)
{
    cells_[k].open = open;
    emit cellChanged(k);
}

void GameSession::SetNotes(int k, NoteSet notes)
{
    // Callers run this over the whole board or over all peers; without the early return each pass
    // would announce cells that stayed the same.
    if (cells_[k].notes == notes)
        return;
    cells_[k].notes = notes;
    emit cellChanged(k);
}

NoteSet GameSession::shownNotes(int k) const
{
    const Cell& cell = cells_[k];
    // Notes under a digit are hidden, not dropped, and show again once the cell is emptied.
    return cell.open && cell.text.isEmpty() ? cell.notes : NoteSet{0};
}

bool GameSession::Repeats(int k) const
{
    // Two empty cells have equal texts too, so without the test below they would count as a
    // repeat.
    const QString& text = cells_[k].text;
    if (text.isEmpty())
        return false;
    for (int peer : Peers()[k])
        if (cells_[peer].text == text)
            return true;
    return false;
}

void GameSession::RefreshConflicts(int k)
{
    // A mark depends on a cell and its peers, and being a peer works both ways, so a write to k
    // can alter the marks of k and its 20 peers and no others. If cells 1 and 2 both hold 5 and
    // cell 1 is cleared, both marks go, unless cell 2 sees another 5.
    auto refresh = [this](int cell) {
        const bool conflict = conflictMarks_ && Repeats(cell);
        if (cells_[cell].conflict == conflict)
            return;
        cells_[cell].conflict = conflict;
        emit cellChanged(cell);
    };
    refresh(k);
    for (int peer : Peers()[k])
        refresh(peer);
}

void GameSession::SetConflictMarks(bool on)
{
    // With marks off, refresh works out false for each cell, which wipes the old marks. The groups
    // overlap, so a cell is looked at repeatedly, but only the look that changes its mark is
    // announced.
    conflictMarks_ = on;
    for (int k = 1; k <= kCells; ++k)
        RefreshConflicts(k);
}

NoteSet GameSession::Seen(int k) const
{
    NoteSet seen = 0;
    for (int peer : Peers()[k])
        if (const int digit = DigitOf(cells_[peer].text))
            seen |= BitOf(digit);
    return seen;
}

void GameSession::CleanPeers(int k)
{
    // The digit is read back from the cell, so this has to run after Write. Text that Write
    // refused gives 0 here and leaves the peers' notes alone.
    const int digit = DigitOf(cells_[k].text);
    if (!autoClean_ || digit == 0)
        return;
    // The complement is worked out as an int and cast back to the width of a NoteSet. Emptying the
    // cell later does not bring the notes back; undo does, since callers run this inside Record.
    for (int peer : Peers()[k])
        SetNotes(peer, cells_[peer].notes & static_cast<NoteSet>(~BitOf(digit)));
}

bool GameSession::TakesNotes(int k) const
{
    return phase_ == Phase::Playing && !paused_ && cells_[k].open && cells_[k].text.isEmpty();
}

// Takes a copy of all texts and notes, runs the change and stores the cells that differ, so one
// command makes one step however many cells it touches. A change without effect stores nothing and
// leaves the redoable steps in place. Calls must not be nested: the inner and the outer call would
// both store the same cells. Colours and conflict marks are not stored, as Write works them out
// again.
template <typename Change>
void GameSession::Record(Change change)
{
    std::array<QString, kCells + 1> before;
    std::array<NoteSet, kCells + 1> notesBefore{};
    for (int k = 1; k <= kCells; ++k) {
        before[k] = cells_[k].text;
        notesBefore[k] = cells_[k].notes;
    }
    change();
    BoardStep step;
    for (int k = 1; k <= kCells; ++k)
        if (cells_[k].text != before[k] || cells_[k].notes != notesBefore[k])
            step.cells.push_back({k, before[k], cells_[k].text, notesBefore[k], cells_[k].notes});
    if (!step.cells.empty())
        history_.push(std::move(step));
}

void GameSession::StartBoard(Phase phase)
{
    phase_ = phase;
    MessageKind = Message::None;
    hint_ = HintResult{};
    history_.clear();
    for (int k = 1; k <= kCells; ++k)
        SetNotes(k, 0);
    paused_ = false;
    finished_ = false;
    recordSet_ = false;
    assisted_ = false;
    // Callers that know the level set it after this call, or it would be lost here.
    level_ = kUnknownLevel;
    clock_.reset();
    UpdateClock();
    // UpdateClock stays silent when the clock neither starts nor stops, yet the reset has changed
    // the time on show.
    emit clockChanged();
}

void GameSession::UpdateClock()
{
    // The one place that decides whether the clock runs; whoever changes the phase or one of these
    // flags has to call UpdateClock afterwards.
    const bool run = phase_ == Phase::Playing && shown_ && !paused_ && !finished_;
    if (run == clock_.running())
        return;
    clock_.run(run);
    emit clockChanged();
}

// ---- New boards -------------------------------------------------------------------

void GameSession::EmptyBoard(bool open)
{
    GamePuzzle.clear();
    for (int k = 1; k <= kCells; ++k) {
        Write(k, QString());
        SetOpen(k, open);
    }
}

void GameSession::BeginNewGame()
{
    StartBoard(Phase::Making);
    EmptyBoard(false);
}

void GameSession::ClearGrid()
{
    // The open flags, GamePuzzle and the phase stay as they are; just the model and the texts are
    // reset.
    model_.ResetModel();
    for (int k = 1; k <= kCells; ++k)
        Write(k, QString());
}

void GameSession::FillFromPuzzle(const std::string& puzzle)
{
    // A "0" is removed again by the validation, so open cells end up empty.
    for (int k = 1; k <= kCells && k <= static_cast<int>(puzzle.size()); ++k)
        Write(k, QString(QLatin1Char(puzzle[static_cast<std::size_t>(k - 1)])));
    model_.LoadPuzzle(puzzle);
}

void GameSession::BuildGamePuzzle()
{
    // After the 81 cells, 90 blanks remain of the 171. Comparisons with a board therefore take
    // left(kCells) first.
    GamePuzzle = Spaces(kPuzzleBuffer);
    for (int k = 1; k <= kCells; ++k) {
        const QString t = cells_[k].text.trimmed();
        GamePuzzle[k - 1] = t.isEmpty() ? QLatin1Char('0') : t.at(0);
    }
}

void GameSession::LoadModelFromBoard()
{
    model_.ResetModel();
    model_.LoadPuzzle(BoardText().toStdString());
}

void GameSession::StartGeneratedGame(const GeneratedPuzzle& generated, int level)
{
    // Solved here on the caller's thread with the session's own model, unlike a requested game,
    // which arrives with its solve done.
    MadeGame made{generated, {}};
    try {
        made.solve = boardSolver_(model_, generated.puzzle, {});
    } catch (...) {
        made.solve = {};
    }
    StartMadeGame(made, level);
}

void GameSession::StartMadeGame(const MadeGame& made, int level)
{
    // The cells must be filled first, because BuildGamePuzzle reads the puzzle back from them.
    // Which cells are open is not touched: that is left to LockGivens.
    FillFromPuzzle(made.generated.puzzle);
    BuildGamePuzzle();
    // GameSolution is written only once the whole solution is known. One
    // level of guessing can run out on the hardest puzzles; the grid the
    // puzzle was made from always solves it.
    solved_ = made.solve.solved;
    const std::string& solution = solved_ ? made.solve.solution : made.generated.solution;
    // Padding before cutting gives the fixed length whatever the input: 81 symbols plus 100
    // blanks, cut to 100, leave 19 blanks at the end.
    GameSolution = (QString::fromStdString(solution) + Spaces(kSolutionLength)).left(kSolutionLength);
    // The clock starts once the board is ready, not while it is made.
    phase_ = Phase::Playing;
    level_ = level;
    clock_.reset();
    UpdateClock();
    emit clockChanged();
}

void GameSession::LockGivens()
{
    // A cell beyond the end of a short puzzle is closed, like a given.
    for (int k = 1; k <= kCells; ++k)
        SetOpen(k, k <= GamePuzzle.size() && GamePuzzle.at(k - 1) == QLatin1Char('0'));
}

void GameSession::StartLoadedGame(const SavedGame& game)
{
    StartBoard(Phase::Playing);
    // Puzzle and solution go in before the entries: LockGivens reads the first, and Write colours
    // each digit against the second.
    GamePuzzle = game.puzzle;
    GameSolution = game.solution;
    LockGivens();
    for (int k = 1; k <= kCells; ++k) {
        const QChar c = k <= game.board.size() ? game.board.at(k - 1) : QLatin1Char('0');
        Write(k, c == QLatin1Char('0') ? QString() : QString(c));
    }
}

void GameSession::BeginOwnPuzzle()
{
    StartBoard(Phase::OwnPuzzleEntry);
    EmptyBoard(true);
}

bool GameSession::AcceptOwnPuzzle()
{
    return AcceptOwnPuzzle(CheckOwnPuzzle(model_, BoardText().toStdString(), oneSolutionOnly_, boardSolver_));
}

bool GameSession::AcceptOwnPuzzle(const BoardSolution& verdict)
{
    // When the verdict is a refusal, the phase stays OwnPuzzleEntry and the cells stay open, so
    // the player can go on typing. GameSolution is left blank then.
    BuildGamePuzzle();
    GameSolution = Spaces(kSolutionLength);
    solved_ = verdict.solved;
    if (!solved_)
        return false;
    for (int k = 1; k <= kCells; ++k)
        GameSolution[k - 1] = QLatin1Char(verdict.solution[static_cast<std::size_t>(k - 1)]);
    // The typed digits become the givens, and play starts afresh.
    LockGivens();
    StartBoard(Phase::Playing);
    // Set after StartBoard, which resets the level to unknown; clockChanged follows so that
    // listeners can read the final level.
    level_ = kOwnPuzzleLevel;
    emit clockChanged();
    return true;
}

// ---- Work on the worker's thread ----------------------------------------------------

std::uint64_t GameSession::DrawSeed()
{
    // The 53 bits of one draw.
    return static_cast<std::uint64_t>(rng_.Next() * 0x1.0p53);
}

void GameSession::SetOneSolutionOnly(bool on)
{
    oneSolutionOnly_ = on;
    // A game already asked for goes on with the setting it was posted with; the change reaches the
    // game made ready and later requests.
    if (prepared_ && prepared_->work.oneSolutionOnly != on)
        DiscardPrepared();
}

void GameSession::setPuzzleSource(PuzzleSource source)
{
    puzzleSource_ = std::move(source);
    DiscardPrepared();
}

void GameSession::setBoardSolver(BoardSolver solver)
{
    boardSolver_ = std::move(solver);
    DiscardPrepared();
}

void GameSession::DiscardPrepared()
{
    // The stop request may come too late, with the result already queued. Once the entry is gone,
    // its ticket matches nothing and GameWorkDone drops that result.
    if (prepared_)
        prepared_->work.stop.request_stop();
    prepared_.reset();
}

void GameSession::CancelWork()
{
    if (request_)
        request_->stop.request_stop();
    request_.reset();
    DiscardPrepared();
}

GameSession::Work GameSession::PostGame(int level)
{
    // Each piece of work gets a ticket of its own, starting at 1; the result is matched by that
    // number, not by its level.
    Work work{++lastTicket_, level, oneSolutionOnly_, {}};
    const GenerationOptions options{work.oneSolutionOnly};
    // The job takes its own copies: the session's may change while it runs.
    work.stop = worker_->Post([this, ticket = work.ticket, level, options, seed = DrawSeed(), source = puzzleSource_,
                               solver = boardSolver_](PuzzleWorker::Tools& tools, const std::stop_token& stop) {
        // The seed was drawn on the session's thread when the job was posted. The puzzle therefore
        // does not depend on how many numbers earlier jobs, finished or stopped, took from this
        // source.
        tools.rng.Seed(seed);
        std::optional<MadeGame> made;
        try {
            made = MakeGame(tools.model, tools.rng, level, options, source, solver, stop);
        } catch (...) {
            // Any failure, a stop included, becomes an empty result. Without a stop it is still
            // reported, so that a waiting request ends in gameNotMade.
            made.reset();
        }
        if (stop.stop_requested())
            return;
        // The queued call runs on the session's own thread, so request_, prepared_ and the board
        // are changed there alone and need no lock.
        QMetaObject::invokeMethod(
            this, [this, ticket, made] { GameWorkDone(ticket, made); }, Qt::QueuedConnection);
    });
    return work;
}

void GameSession::RequestGame(int level)
{
    // A game for another level or setting is of no use for this request, and its job would hold up
    // the new one.
    if (prepared_ && (prepared_->work.level != level || prepared_->work.oneSolutionOnly != oneSolutionOnly_))
        DiscardPrepared();
    if (!prepared_) {
        request_ = PostGame(level);
        return;
    }
    // The game made ready is the one asked for: at once when it is made,
    // otherwise when its work ends.
    request_ = prepared_->work;
    // Taken out before prepared_ is cleared, because StartRequestedGame fills prepared_ again. If
    // the game is still being made, request_ now carries its ticket: work posted as ticket 7 is
    // then found by GameWorkDone as the request and starts the game.
    const std::optional<MadeGame> made = std::move(prepared_->game);
    prepared_.reset();
    if (made)
        StartRequestedGame(*made, level);
}

void GameSession::StartRequestedGame(const MadeGame& made, int level)
{
    // Cleared first, so that working() is already false for listeners of the signals below. The
    // level comes by value because GameWorkDone passes it out of the request that ends here.
    request_.reset();
    StartMadeGame(made, level);
    prepared_ = Prepared{PostGame(level), std::nullopt};
    emit gameMade();
}

void GameSession::GameWorkDone(std::uint64_t ticket, const std::optional<MadeGame>& made)
{
    // A result matches the request, the game being made ready, or neither; one that matches
    // neither was cancelled or replaced and is dropped.
    if (request_ && request_->ticket == ticket) {
        if (made) {
            StartRequestedGame(*made, request_->level);
        } else {
            request_.reset();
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

void GameSession::RequestOwnPuzzleCheck()
{
    BuildGamePuzzle();
    GameSolution = Spaces(kSolutionLength);
    solved_ = false;
    // The job gets the board's text and the setting as copies, taken now. AcceptOwnPuzzle later
    // reads the cells again, which is why the board must not change in between.
    Work work{++lastTicket_, kOwnPuzzleLevel, oneSolutionOnly_, {}};
    work.stop =
        worker_->Post([this, ticket = work.ticket, board = BoardText().toStdString(), oneOnly = work.oneSolutionOnly,
                       solver = boardSolver_](PuzzleWorker::Tools& tools, const std::stop_token& stop) {
            const BoardSolution verdict = CheckOwnPuzzle(tools.model, board, oneOnly, solver, stop);
            if (stop.stop_requested())
                return;
            QMetaObject::invokeMethod(
                this, [this, ticket, verdict] { OwnPuzzleWorkDone(ticket, verdict); }, Qt::QueuedConnection);
        });
    request_ = work;
}

void GameSession::OwnPuzzleWorkDone(std::uint64_t ticket, const BoardSolution& verdict)
{
    if (!request_ || request_->ticket != ticket)
        return;
    // The request ends before the signal goes out, so a listener may ask for new work at once.
    request_.reset();
    emit ownPuzzleChecked(AcceptOwnPuzzle(verdict));
}

QByteArray GameSession::SavedRecord() const { return EncodeSavedGame(GamePuzzle, GameSolution, BoardText()); }

SavedNotes GameSession::NotesRecord() const
{
    SavedNotes saved;
    saved.puzzle = GamePuzzle.left(kCells);
    saved.board = BoardText();
    // Notes hidden under a player's digit are kept too; a given is stored with none.
    for (int k = 1; k <= kCells; ++k)
        saved.notes[static_cast<std::size_t>(k - 1)] = cells_[k].open ? cells_[k].notes : NoteSet{0};
    saved.elapsedMs = clock_.elapsed();
    saved.level = level_;
    saved.assisted = assisted_;
    saved.finished = finished_;
    return saved;
}

bool GameSession::RestoreNotes(const SavedNotes& saved)
{
    // All conditions are tested before anything changes, so a mismatch leaves the game whole. The
    // notes belong to one state of the board: the same puzzle with one more entry is refused.
    if (phase_ != Phase::Playing || saved.puzzle != GamePuzzle.left(kCells) || saved.board != BoardText())
        return false;
    for (int k = 1; k <= kCells; ++k)
        SetNotes(k, cells_[k].open ? saved.notes[static_cast<std::size_t>(k - 1)] : NoteSet{0});
    level_ = saved.level;
    assisted_ = saved.assisted;
    finished_ = saved.finished;
    // The flags are in place before the clock is updated; otherwise a finished game would start
    // running again.
    clock_.reset(saved.elapsedMs);
    UpdateClock();
    emit clockChanged();
    return true;
}

// ---- Play --------------------------------------------------------------------------

void GameSession::ChoosePad(int choice) { PadChoice = choice; }

// Text without a digit 1-9 goes on to Write even in note mode, so an entry can still be erased
// there. The result says whether the input was taken, not whether the board changed: typing the
// same digit again gives true but may add no step.
bool GameSession::Type(int k, const QString& text)
{
    if (!cells_[k].open || paused_)
        return false;
    // In note mode a digit never becomes the cell's text.
    if (const int digit = DigitOf(text.left(1)); noteMode_ && phase_ == Phase::Playing && digit)
        return ToggleNote(k, digit);
    Record([&] {
        Write(k, text);
        CleanPeers(k);
    });
    return true;
}

bool GameSession::Place(int k)
{
    if (!cells_[k].open || paused_)
        return false;
    if (noteMode_ && phase_ == Phase::Playing) {
        // Past this point the choice is the blank. It clears the notes of an empty cell and leaves
        // a filled cell's digit alone.
        if (PadChoice != kPadBlank)
            return ToggleNote(k, PadChoice);
        if (!TakesNotes(k))
            return false;
        Record([&] { SetNotes(k, 0); });
        return true;
    }
    Record([&] {
        Write(k, PadChoice == kPadBlank ? QString() : QString::number(PadChoice));
        // Inside the same Record as the digit, so one undo gives back both the old text and the
        // notes removed from the peers.
        CleanPeers(k);
    });
    return true;
}

bool GameSession::ToggleNote(int k, int digit)
{
    if (k < 1 || k > kCells || digit < 1 || digit > kSide || !TakesNotes(k))
        return false;
    // The exclusive or flips one bit: with notes 2 and 5, digit 5 leaves 2, and digit 7 gives 2, 5
    // and 7.
    Record([&] { SetNotes(k, cells_[k].notes ^ BitOf(digit)); });
    return true;
}

void GameSession::FillCandidates()
{
    if (phase_ != Phase::Playing || paused_)
        return;
    // Earlier notes are replaced, not added to. With 1, 2, 3 in the row, 4 in the column and 5 in
    // the block, the notes become 6 to 9. Seen reads texts, so the order of the cells does not
    // matter.
    Record([this] {
        for (int k = 1; k <= kCells; ++k)
            if (TakesNotes(k))
                SetNotes(k, static_cast<NoteSet>(kAllCandidates & ~Seen(k)));
    });
}

void GameSession::SetShown(bool shown)
{
    shown_ = shown;
    UpdateClock();
}

bool GameSession::SetPaused(bool paused)
{
    if (phase_ != Phase::Playing)
        return false;
    paused_ = paused;
    UpdateClock();
    // Sent as well as any signal from UpdateClock, which is silent when the clock was stopped
    // anyway, as in a finished or hidden game.
    emit clockChanged();
    return true;
}

std::optional<std::int64_t> GameSession::bestTime(int level) const
{
    if (level < 0 || level >= kLevelCount)
        return std::nullopt;
    return bestTimes_[static_cast<std::size_t>(level)];
}

void GameSession::SetBestTime(int level, std::optional<std::int64_t> time)
{
    if (level >= 0 && level < kLevelCount)
        bestTimes_[static_cast<std::size_t>(level)] = time;
}

void GameSession::SetColouring(bool on)
{
    colouring_ = on;
    for (int k = 1; k <= kCells; ++k) {
        // While colouring is off, Write leaves colours alone, so this Plain lasts until colouring
        // is turned on and every cell is compared afresh.
        cells_[k].colour = on ? ColourFor(k) : EntryColour::Plain;
        emit cellChanged(k);
    }
}

const HintResult& GameSession::Hint()
{
    model_.HintOffer = false;
    LoadModelFromBoard();
    hint_ = GetHint(model_);
    MessageKind = hint_.offer ? Message::AskWriteHint : Message::Notice;
    // A hint that says nothing gives nothing away.
    if (hint_.found)
        assisted_ = true;
    return hint_;
}

void GameSession::Ask(Message question) { MessageKind = question; }

void GameSession::ShowSolution()
{
    if (paused_)
        return;
    // Undo takes the digits away again but not this flag, so the game still sets no record.
    assisted_ = true;
    Record([this] {
        for (int k = 1; k <= kCells; ++k)
            Write(k, QString(SolutionAt(k)));
    });
}

void GameSession::WriteHintedNumber()
{
    // From the hint the question was about: the model has been reused since.
    if (!hint_.offer || hint_.cell < 1 || hint_.cell > kCells || paused_)
        return;
    Record([this] {
        Write(hint_.cell, QString::number(hint_.value));
        CleanPeers(hint_.cell);
    });
}

void GameSession::ResetToGivens()
{
    if (paused_)
        return;
    // The "0" of an open cell is removed by the validation, so open cells
    // become empty and the givens are written again. The player's notes go
    // with the entries.
    Record([this] {
        for (int k = 1; k <= kCells; ++k) {
            Write(k, k <= GamePuzzle.size() ? QString(GamePuzzle.at(k - 1)) : QString());
            // Notes are cleared within the same step, so undo brings back entries and notes
            // together. The clock and the assisted flag are not reset.
            SetNotes(k, 0);
        }
    });
}

bool GameSession::BoardIsCorrect() const
{
    bool likeSolution = true;
    for (int k = 1; k <= kCells && likeSolution; ++k)
        likeSolution = cells_[k].text == QString(SolutionAt(k));
    if (likeSolution)
        return true;
    const std::string grid = BoardText().toStdString();
    // Cuts off the padding, and fills a short puzzle with "0", so that both strings passed on have
    // 81 characters.
    const std::string puzzle = GamePuzzle.left(kCells).leftJustified(kCells, QLatin1Char('0')).toStdString();
    return IsCompleteGrid(grid) && KeepsGivens(grid, puzzle);
}

CheckOutcome GameSession::Check()
{
    CheckOutcome outcome;
    outcome.correct = BoardIsCorrect();
    // A second check of a finished game reports it correct but without a record, even if the first
    // check set one.
    if (!outcome.correct || finished_ || phase_ != Phase::Playing)
        return outcome;
    finished_ = true;
    // The clock stops before it is read, so the time compared is the time that stays on show.
    UpdateClock();
    const std::int64_t time = clock_.elapsed();
    const std::optional<std::int64_t> best = bestTime(level_);
    // The time has to be shorter: with a best of 60000 ms, another 60000 sets no record. The range
    // test also keeps games without a level out of the table.
    if (level_ >= 0 && level_ < kLevelCount && !assisted_ && (!best || time < *best)) {
        SetBestTime(level_, time);
        outcome.record = recordSet_ = true;
    }
    return outcome;
}

QList<int> GameSession::Apply(const BoardStep* step, bool after)
{
    QList<int> written;
    QList<int> noted;
    if (!step)
        return written;
    // Givens are never written back: a step holds only cells that were open,
    // and the history starts afresh whenever the givens change.
    for (const BoardStep::Cell& cell : step->cells) {
        if (!cells_[cell.k].open)
            continue;
        const QString& text = after ? cell.after : cell.before;
        // A step that changed notes alone writes no text, so cellWritten is not sent and the cell
        // is not listed as written.
        if (text != cells_[cell.k].text || cell.before != cell.after) {
            Write(cell.k, text);
            written.append(cell.k);
        }
        // CleanPeers is not run here: the notes it removed are part of the step, and restoring
        // them cell by cell gives the exact former state.
        SetNotes(cell.k, after ? cell.notesAfter : cell.notesBefore);
        if (cell.notesBefore != cell.notesAfter)
            noted.append(cell.k);
    }
    return written.isEmpty() ? noted : written;
}

// The pause is tested before the history is asked, because undo() and redo() move its counter even
// if the step is then not applied.
QList<int> GameSession::Undo() { return paused_ ? QList<int>{} : Apply(history_.undo(), false); }

QList<int> GameSession::Redo() { return paused_ ? QList<int>{} : Apply(history_.redo(), true); }

} // namespace numerella
