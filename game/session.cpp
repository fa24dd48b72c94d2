#include "game/session.h"

#include "solver/full_grid.h"

#include <exception>

namespace numerella {

namespace {

// GamePuzzle is built in a buffer of this many spaces, GameSolution is kept
// at this fixed length; both hold the 81 cells first.
constexpr int kPuzzleBuffer = 171;
constexpr int kSolutionLength = 100;

QString Spaces(int count) { return QString(count, QLatin1Char(' ')); }

bool IsDigit1To9(QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); }

} // namespace

// ---- History ----------------------------------------------------------------

void BoardHistory::clear()
{
    steps_.clear();
    done_ = 0;
}

void BoardHistory::push(BoardStep step)
{
    steps_.resize(static_cast<std::size_t>(done_));
    steps_.push_back(std::move(step));
    ++done_;
}

const BoardStep* BoardHistory::undo() { return canUndo() ? &steps_[static_cast<std::size_t>(--done_)] : nullptr; }

const BoardStep* BoardHistory::redo() { return canRedo() ? &steps_[static_cast<std::size_t>(done_++)] : nullptr; }

// ---- Solving a board ----------------------------------------------------------

BoardSolution SolveBoard(Model& model, std::string_view board)
{
    // A solve that fails half-way counts as no solution.
    try {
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
    } catch (const std::exception&) {
        return {};
    }
}

// ---- Session ------------------------------------------------------------------

GameSession::GameSession(std::optional<std::uint64_t> seed, QObject* parent)
    : QObject(parent),
      GameSolution(Spaces(kSolutionLength)),
      rng_(seed ? RandomSource(*seed) : RandomSource::FromClock()),
      puzzleSource_([](Model& model, int level, RandomSource& rng, const EventPump& pump) {
          return NewPuzzle(model, level, rng, pump);
      }),
      pump_([] {})
{
    model_.InitGrid();
}

void GameSession::setEventPump(EventPump pump)
{
    pump_ = pump ? pump : [] {};
    model_.ProcessEvents = std::move(pump);
}

QString GameSession::BoardText() const
{
    QString board;
    for (int k = 1; k <= kCells; ++k)
        board += cells_[k].text.isEmpty() ? QStringLiteral("0") : cells_[k].text;
    return board;
}

QChar GameSession::SolutionAt(int k) const
{
    return k <= GameSolution.size() ? GameSolution.at(k - 1) : QLatin1Char(' ');
}

EntryColour GameSession::ColourFor(int k) const
{
    if (phase_ == Phase::OwnPuzzleEntry)
        return EntryColour::Plain;
    return cells_[k].text == QString(SolutionAt(k)) ? EntryColour::Agrees : EntryColour::Differs;
}

void GameSession::Write(int k, const QString& text)
{
    // A cell holds one character, and only a digit 1-9 stays; with colouring
    // on the digit is coloured against the solution, and without it the
    // colour stays as it was.
    Cell& cell = cells_[k];
    const QString kept = text.left(1);
    if (kept.isEmpty() || !IsDigit1To9(kept.at(0))) {
        cell.text.clear();
    } else {
        cell.text = kept;
        if (colouring_)
            cell.colour = ColourFor(k);
    }
    emit cellWritten(k);
}

void GameSession::SetOpen(int k, bool open)
{
    cells_[k].open = open;
    emit cellChanged(k);
}

template <typename Change>
void GameSession::Record(Change change)
{
    std::array<QString, kCells + 1> before;
    for (int k = 1; k <= kCells; ++k)
        before[k] = cells_[k].text;
    change();
    BoardStep step;
    for (int k = 1; k <= kCells; ++k)
        if (cells_[k].text != before[k])
            step.cells.push_back({k, before[k], cells_[k].text});
    if (!step.cells.empty())
        history_.push(std::move(step));
}

void GameSession::StartBoard(Phase phase)
{
    phase_ = phase;
    MessageKind = Message::None;
    hint_ = HintResult{};
    history_.clear();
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
    model_.ResetModel();
    for (int k = 1; k <= kCells; ++k)
        Write(k, QString());
}

GeneratedPuzzle GameSession::MakePuzzle(int level) { return puzzleSource_(model_, level, rng_, pump_); }

void GameSession::FillFromPuzzle(const std::string& puzzle)
{
    // A "0" is removed again by the validation, so open cells end up empty.
    for (int k = 1; k <= kCells && k <= static_cast<int>(puzzle.size()); ++k)
        Write(k, QString(QLatin1Char(puzzle[static_cast<std::size_t>(k - 1)])));
    model_.LoadPuzzle(puzzle);
}

void GameSession::BuildGamePuzzle()
{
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

void GameSession::SolveGrid()
{
    // GameSolution is written only once the whole solution is known.
    const BoardSolution result = SolveBoard(model_, BoardText().toStdString());
    solved_ = result.solved;
    if (!solved_)
        return;
    QString solution = (GameSolution + Spaces(kSolutionLength)).left(kSolutionLength);
    for (int k = 1; k <= kCells; ++k)
        solution[k - 1] = QLatin1Char(result.solution[static_cast<std::size_t>(k - 1)]);
    GameSolution = solution;
}

void GameSession::StartGeneratedGame(const GeneratedPuzzle& generated)
{
    FillFromPuzzle(generated.puzzle);
    BuildGamePuzzle();
    SolveGrid();
    // Guessing has a single level and can run out on the hardest puzzles;
    // the grid the puzzle was made from always solves it.
    if (!solved_)
        GameSolution = (QString::fromStdString(generated.solution) + Spaces(kSolutionLength)).left(kSolutionLength);
    phase_ = Phase::Playing;
}

void GameSession::LockGivens()
{
    for (int k = 1; k <= kCells; ++k)
        SetOpen(k, k <= GamePuzzle.size() && GamePuzzle.at(k - 1) == QLatin1Char('0'));
}

void GameSession::StartLoadedGame(const SavedGame& game)
{
    StartBoard(Phase::Playing);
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
    BuildGamePuzzle();
    GameSolution = Spaces(kSolutionLength);
    solved_ = false;
    SolveGrid();
    if (!solved_)
        return false;
    // The typed digits become the givens, and play starts afresh.
    LockGivens();
    StartBoard(Phase::Playing);
    return true;
}

QByteArray GameSession::SavedRecord() const { return EncodeSavedGame(GamePuzzle, GameSolution, BoardText()); }

// ---- Play --------------------------------------------------------------------------

void GameSession::ChoosePad(int choice) { PadChoice = choice; }

bool GameSession::Type(int k, const QString& text)
{
    if (!cells_[k].open)
        return false;
    Record([&] { Write(k, text); });
    return true;
}

bool GameSession::Place(int k)
{
    if (!cells_[k].open)
        return false;
    Record([&] { Write(k, PadChoice == kPadBlank ? QString() : QString::number(PadChoice)); });
    return true;
}

void GameSession::SetColouring(bool on)
{
    colouring_ = on;
    for (int k = 1; k <= kCells; ++k) {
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
    return hint_;
}

void GameSession::Ask(Message question) { MessageKind = question; }

void GameSession::ShowSolution()
{
    Record([this] {
        for (int k = 1; k <= kCells; ++k)
            Write(k, QString(SolutionAt(k)));
    });
}

void GameSession::WriteHintedNumber()
{
    // From the hint the question was about: the model has been reused since.
    if (!hint_.offer || hint_.cell < 1 || hint_.cell > kCells)
        return;
    Record([this] { Write(hint_.cell, QString::number(hint_.value)); });
}

void GameSession::ResetToGivens()
{
    // The "0" of an open cell is removed by the validation, so open cells
    // become empty and the givens are written again.
    Record([this] {
        for (int k = 1; k <= kCells; ++k)
            Write(k, k <= GamePuzzle.size() ? QString(GamePuzzle.at(k - 1)) : QString());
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
    const std::string puzzle = GamePuzzle.left(kCells).leftJustified(kCells, QLatin1Char('0')).toStdString();
    return IsCompleteGrid(grid) && KeepsGivens(grid, puzzle);
}

QList<int> GameSession::Apply(const BoardStep* step, bool after)
{
    QList<int> cells;
    if (!step)
        return cells;
    // Givens are never written back: a step holds only cells that were open,
    // and the history starts afresh whenever the givens change.
    for (const BoardStep::Cell& cell : step->cells) {
        if (cells_[cell.k].open)
            Write(cell.k, after ? cell.after : cell.before);
        cells.append(cell.k);
    }
    return cells;
}

QList<int> GameSession::Undo() { return Apply(history_.undo(), false); }

QList<int> GameSession::Redo() { return Apply(history_.redo(), true); }

} // namespace numerella
