// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/session.h"

#include "solver/full_grid.h"
#include "solver/grid_geometry.h"

#include <algorithm>
#include <utility>

namespace numerella {

namespace {

// GamePuzzle is built in a buffer of this many spaces, GameSolution is kept
// at this fixed length; both hold the 81 cells first.
constexpr int kPuzzleBuffer = 171;
constexpr int kSolutionLength = 100;

QString Spaces(int count) { return QString(count, QLatin1Char(' ')); }

bool IsDigit1To9(QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); }

// The digit a cell's text holds, 0 for none.
int DigitOf(const QString& text) { return text.size() == 1 && IsDigit1To9(text.at(0)) ? text.at(0).digitValue() : 0; }

} // namespace

// A change of the whole board: its cells are announced once, by
// boardChanged, when the outermost change ends.
class GameSession::BulkChange {
public:
    explicit BulkChange(GameSession& session) : session_(session) { ++session_.bulk_; }
    ~BulkChange()
    {
        if (--session_.bulk_ > 0)
            return;
        const bool written = std::exchange(session_.bulkWrote_, false);
        emit session_.boardChanged(written);
    }
    BulkChange(const BulkChange&) = delete;
    BulkChange& operator=(const BulkChange&) = delete;

private:
    GameSession& session_;
};

GameSession::GameSession(std::optional<std::uint64_t> seed, QObject* parent)
    : QObject(parent),
      GameSolution(Spaces(kSolutionLength)),
      playTime_(std::make_unique<PlayTime>()),
      maker_(std::make_unique<GameMaker>(seed))
{
    model_.InitGrid();
    connect(maker_.get(), &GameMaker::gameMade, this, &GameSession::StartMadeGame);
    connect(maker_.get(), &GameMaker::gameNotMade, this, &GameSession::gameNotMade);
    connect(maker_.get(), &GameMaker::verdictFound, this,
            [this](const PuzzleVerdict& verdict) { emit ownPuzzleChecked(AcceptOwnPuzzle(verdict)); });
    connect(maker_.get(), &GameMaker::workingChanged, this, &GameSession::workingChanged);
}

// The worker stops before the board it would report to goes.
GameSession::~GameSession() { maker_.reset(); }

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

void GameSession::Announce(void (GameSession::*signal)(int), int k)
{
    if (bulk_ == 0)
        emit(this->*signal)(k);
    else if (signal == &GameSession::cellWritten)
        bulkWrote_ = true;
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
    Announce(&GameSession::cellWritten, k);
    RefreshConflicts(k);
}

void GameSession::setOpen(int k, bool open)
{
    cells_[k].open = open;
    Announce(&GameSession::cellChanged, k);
}

void GameSession::setNotes(int k, NoteSet notes)
{
    if (cells_[k].notes == notes)
        return;
    cells_[k].notes = notes;
    Announce(&GameSession::cellChanged, k);
}

NoteSet GameSession::shownNotes(int k) const
{
    const Cell& cell = cells_[k];
    return cell.open && cell.text.isEmpty() ? cell.notes : NoteSet{0};
}

void GameSession::RefreshConflicts(int k)
{
    auto repeats = [this](int cell) {
        const QString& text = cells_[cell].text;
        return !text.isEmpty() && std::any_of(kPeers[cell].begin(), kPeers[cell].end(), [&](int peer) {
            return cells_[peer].text == text;
        });
    };
    auto refresh = [this, &repeats](int cell) {
        const bool conflict = conflictMarks_ && repeats(cell);
        if (cells_[cell].conflict == conflict)
            return;
        cells_[cell].conflict = conflict;
        Announce(&GameSession::cellChanged, cell);
    };
    refresh(k);
    for (int peer : kPeers[k])
        refresh(peer);
}

void GameSession::setConflictMarks(bool on)
{
    BulkChange bulk(*this);
    conflictMarks_ = on;
    for (int k = 1; k <= kCells; ++k)
        RefreshConflicts(k);
}

NoteSet GameSession::Seen(int k) const
{
    NoteSet seen = 0;
    for (int peer : kPeers[k])
        if (const int digit = DigitOf(cells_[peer].text))
            seen |= BitOf(digit);
    return seen;
}

void GameSession::CleanPeers(int k)
{
    const int digit = DigitOf(cells_[k].text);
    if (!autoClean_ || digit == 0)
        return;
    for (int peer : kPeers[k]) {
        if (!(cells_[peer].notes & BitOf(digit)))
            continue;
        setNotes(peer, cells_[peer].notes & static_cast<NoteSet>(~BitOf(digit)));
        cleaned_.Remember(k, peer, digit);
    }
}

void GameSession::GiveBackNotes(int k)
{
    // A note another copy of the digit still rules out stays away.
    for (const CleanedNotes::Taken& taken : cleaned_.Release(k))
        if (!(Seen(taken.peer) & BitOf(taken.digit)))
            setNotes(taken.peer, cells_[taken.peer].notes | BitOf(taken.digit));
}

void GameSession::WriteByPlayer(int k, const QString& text)
{
    const QString before = cells_[k].text;
    Write(k, text);
    if (cells_[k].text != before)
        GiveBackNotes(k);
    CleanPeers(k);
}

void GameSession::setNotesByPlayer(int k, NoteSet notes)
{
    cleaned_.ForgetPeer(k);
    setNotes(k, notes);
}

bool GameSession::TakesNotes(int k) const
{
    return phase_ == Phase::Playing && !Frozen() && cells_[k].open && cells_[k].text.isEmpty();
}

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

template <typename Change>
void GameSession::RecordAndNotice(Change change)
{
    const bool wasFull = BoardIsFull();
    Record(change);
    NoticeFilled(wasFull);
}

// ---- New boards -------------------------------------------------------------------

void GameSession::StartBoard(Phase phase, int level)
{
    BulkChange bulk(*this);
    phase_ = phase;
    MessageKind = Message::None;
    advice_ = Advice{};
    history_.clear();
    cleaned_.Clear();
    PadChoice = kPadNone;
    for (int k = 1; k <= kCells; ++k)
        setNotes(k, 0);
    StartClock(phase == Phase::Playing, level);
}

void GameSession::StartClock(bool inPlay, int level)
{
    playTime_->Start(inPlay, level);
    // Colours left on from the game before tell right from wrong in this
    // one from its first move: help, as turning them on would be.
    if (inPlay && colouring_)
        playTime_->MarkAssisted();
}

void GameSession::EmptyBoard(bool open)
{
    GamePuzzle.clear();
    for (int k = 1; k <= kCells; ++k) {
        Write(k, QString());
        setOpen(k, open);
    }
}

void GameSession::NewGame(int level)
{
    {
        BulkChange bulk(*this);
        StartBoard(Phase::Making, kUnknownLevel);
        EmptyBoard(false);
        model_.ResetModel();
    }
    maker_->RequestGame(level);
}

void GameSession::BuildGamePuzzle()
{
    GamePuzzle = Spaces(kPuzzleBuffer);
    for (int k = 1; k <= kCells; ++k) {
        const QString t = cells_[k].text.trimmed();
        GamePuzzle[k - 1] = t.isEmpty() ? QLatin1Char('0') : t.at(0);
    }
}

void GameSession::StartMadeGame(const MadeGame& made, int level)
{
    {
        BulkChange bulk(*this);
        // A "0" is removed again by the validation, so open cells end up
        // empty.
        const std::string& puzzle = made.generated.puzzle;
        for (int k = 1; k <= kCells && k <= static_cast<int>(puzzle.size()); ++k)
            Write(k, QString(QLatin1Char(puzzle[static_cast<std::size_t>(k - 1)])));
        model_.LoadPuzzle(puzzle);
        BuildGamePuzzle();
        // GameSolution is written only once the whole solution is known. One
        // level of guessing can run out on the hardest puzzles; the grid the
        // puzzle was made from always solves it.
        solved_ = made.solve.solved;
        const std::string& solution = solved_ ? made.solve.solution : made.generated.solution;
        GameSolution = (QString::fromStdString(solution) + Spaces(kSolutionLength)).left(kSolutionLength);
        LockGivens();
        // The clock starts once the board is ready, not while it is made.
        phase_ = Phase::Playing;
        StartClock(true, level);
    }
    emit gameStarted();
    emit gameMade();
}

void GameSession::LockGivens()
{
    for (int k = 1; k <= kCells; ++k)
        setOpen(k, k <= GamePuzzle.size() && GamePuzzle.at(k - 1) == QLatin1Char('0'));
}

void GameSession::StartLoadedGame(const SavedGame& game, const std::optional<SavedNotes>& notes)
{
    {
        BulkChange bulk(*this);
        StartBoard(Phase::Playing, kUnknownLevel);
        GamePuzzle = game.puzzle;
        GameSolution = game.solution;
        LockGivens();
        for (int k = 1; k <= kCells; ++k) {
            const QChar c = k <= game.board.size() ? game.board.at(k - 1) : QLatin1Char('0');
            Write(k, c == QLatin1Char('0') ? QString() : QString(c));
        }
        if (notes)
            RestoreNotes(*notes);
    }
    emit gameStarted();
}

void GameSession::BeginOwnPuzzle(const QString& givens)
{
    BulkChange bulk(*this);
    StartBoard(Phase::OwnPuzzleEntry, kUnknownLevel);
    EmptyBoard(true);
    for (int k = 1; k <= kCells && k <= givens.size(); ++k)
        if (const QChar c = givens.at(k - 1); c != QLatin1Char('0'))
            Write(k, QString(c));
}

void GameSession::UseOwnPuzzle()
{
    BuildGamePuzzle();
    GameSolution = Spaces(kSolutionLength);
    solved_ = false;
    maker_->RequestVerdict(BoardText().toStdString());
}

bool GameSession::AcceptOwnPuzzle(const PuzzleVerdict& verdict)
{
    verdict_ = verdict;
    BuildGamePuzzle();
    GameSolution = Spaces(kSolutionLength);
    solved_ = verdict.accepted() && verdict.solve.solved;
    if (!solved_)
        return false;
    {
        BulkChange bulk(*this);
        for (int k = 1; k <= kCells; ++k)
            GameSolution[k - 1] = QLatin1Char(verdict.solve.solution[static_cast<std::size_t>(k - 1)]);
        // The typed digits become the givens, and play starts afresh.
        LockGivens();
        StartBoard(Phase::Playing, kOwnPuzzleLevel);
    }
    emit gameStarted();
    return true;
}

QByteArray GameSession::SavedRecord() const { return EncodeSavedGame(GamePuzzle, GameSolution, BoardText()); }

SavedNotes GameSession::NotesRecord() const
{
    SavedNotes saved;
    saved.puzzle = GamePuzzle.left(kCells);
    saved.board = BoardText();
    for (int k = 1; k <= kCells; ++k)
        saved.notes[static_cast<std::size_t>(k - 1)] = cells_[k].open ? cells_[k].notes : NoteSet{0};
    saved.elapsedMs = playTime_->elapsed();
    saved.level = playTime_->level();
    saved.assisted = playTime_->assisted();
    saved.finished = playTime_->finished();
    return saved;
}

bool GameSession::RestoreNotes(const SavedNotes& saved)
{
    if (phase_ != Phase::Playing || saved.puzzle != GamePuzzle.left(kCells) || saved.board != BoardText())
        return false;
    BulkChange bulk(*this);
    for (int k = 1; k <= kCells; ++k)
        setNotes(k, cells_[k].open ? saved.notes[static_cast<std::size_t>(k - 1)] : NoteSet{0});
    playTime_->Restore(saved.elapsedMs, saved.level, saved.assisted, saved.finished);
    return true;
}

// ---- Play --------------------------------------------------------------------------

bool GameSession::Type(int k, const QString& text)
{
    if (!cells_[k].open || Frozen())
        return false;
    // In note mode a digit never becomes the cell's text.
    if (const int digit = DigitOf(text.left(1)); noteMode_ && phase_ == Phase::Playing && digit)
        return ToggleNote(k, digit);
    RecordAndNotice([&] { WriteByPlayer(k, text); });
    return true;
}

bool GameSession::Place(int k)
{
    if (!cells_[k].open || Frozen() || PadChoice == kPadNone)
        return false;
    if (noteMode_ && phase_ == Phase::Playing) {
        if (PadChoice != kPadBlank)
            return ToggleNote(k, PadChoice);
        if (!TakesNotes(k))
            return false;
        Record([&] { setNotesByPlayer(k, 0); });
        return true;
    }
    RecordAndNotice([&] { WriteByPlayer(k, PadChoice == kPadBlank ? QString() : QString::number(PadChoice)); });
    return true;
}

bool GameSession::ToggleNote(int k, int digit)
{
    if (k < 1 || k > kCells || digit < 1 || digit > kSide || !TakesNotes(k))
        return false;
    Record([&] { setNotesByPlayer(k, cells_[k].notes ^ BitOf(digit)); });
    return true;
}

void GameSession::FillCandidates()
{
    if (phase_ != Phase::Playing || Frozen())
        return;
    BulkChange bulk(*this);
    Record([this] {
        for (int k = 1; k <= kCells; ++k)
            if (TakesNotes(k))
                setNotesByPlayer(k, static_cast<NoteSet>(kAllCandidates & ~Seen(k)));
    });
}

bool GameSession::setPaused(bool paused)
{
    if (phase_ != Phase::Playing)
        return false;
    playTime_->setPaused(paused);
    return true;
}

void GameSession::setColouring(bool on)
{
    BulkChange bulk(*this);
    // Colours that tell right from wrong give the game away as a hint does.
    if (on && phase_ == Phase::Playing)
        playTime_->MarkAssisted();
    colouring_ = on;
    for (int k = 1; k <= kCells; ++k)
        cells_[k].colour = on ? ColourFor(k) : EntryColour::Plain;
}

// ---- Commands and questions --------------------------------------------------------

const Advice& GameSession::Hint()
{
    if (Frozen())
        return advice_;
    const std::string board = BoardText().toStdString();
    // A hint comes in two steps: first the box and the technique, then, asked
    // again about the same board, the digit, its cause and the offer. Any
    // change to the board starts again with the first.
    if (advice_.kind == Advice::Kind::Hint && advice_.board == board) {
        advice_.vague = false;
    } else {
        const std::string puzzle = GamePuzzle.left(kCells).leftJustified(kCells, QLatin1Char('0')).toStdString();
        advice_ = Advise(model_, board, puzzle, GameSolution.left(kCells).toStdString());
        advice_.vague = advice_.kind == Advice::Kind::Hint;
    }
    switch (advice_.kind) {
    case Advice::Kind::Mistake:
        MessageKind = Message::AskClearMistake;
        break;
    case Advice::Kind::Reveal:
        MessageKind = Message::AskRevealCell;
        break;
    default:
        MessageKind = advice_.Offers() ? Message::AskWriteHint : Message::Notice;
        break;
    }
    // Advice that says nothing gives nothing away.
    if (advice_.Helps())
        playTime_->MarkAssisted();
    return advice_;
}

void GameSession::ShowSolution()
{
    if (Frozen())
        return;
    playTime_->MarkAssisted();
    BulkChange bulk(*this);
    Record([this] {
        for (int k = 1; k <= kCells; ++k)
            Write(k, QString(SolutionAt(k)));
    });
    // Nothing is left to play for: the clock stops, and being helped the
    // game sets no record.
    if (phase_ == Phase::Playing) {
        const bool wasOver = playTime_->finished();
        playTime_->Finish();
        if (!wasOver)
            emit gameEnded(false);
    }
}

void GameSession::TakeAdvice()
{
    // From the advice the question was about: the model has been reused
    // since.
    int cell = advice_.cell;
    QString text;
    switch (advice_.kind) {
    case Advice::Kind::Hint:
        if (!advice_.Offers())
            return;
        cell = advice_.hint.cell;
        text = QString::number(advice_.hint.value);
        break;
    case Advice::Kind::Reveal:
        text = QString::number(advice_.value);
        break;
    case Advice::Kind::Mistake:
        break;
    case Advice::Kind::Nothing:
        return;
    }
    if (cell < 1 || cell > kCells || !cells_[cell].open || Frozen())
        return;
    RecordAndNotice([&] { WriteByPlayer(cell, text); });
}

void GameSession::ResetToGivens()
{
    if (Frozen())
        return;
    // The "0" of an open cell is removed by the validation, so open cells
    // become empty and the givens are written again. The player's notes go
    // with the entries.
    BulkChange bulk(*this);
    cleaned_.Clear();
    Record([this] {
        for (int k = 1; k <= kCells; ++k) {
            Write(k, k <= GamePuzzle.size() ? QString(GamePuzzle.at(k - 1)) : QString());
            setNotes(k, 0);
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
    const std::string puzzle = GamePuzzle.left(kCells).leftJustified(kCells, QLatin1Char('0')).toStdString();
    return IsCompleteGrid(grid) && KeepsGivens(grid, puzzle);
}

CheckOutcome GameSession::Check()
{
    CheckOutcome outcome;
    if (Frozen())
        return outcome;
    outcome.checked = true;
    outcome.correct = BoardIsCorrect();
    CountMistakes(outcome);
    if (!outcome.correct || playTime_->finished() || phase_ != Phase::Playing)
        return outcome;
    outcome.record = playTime_->Finish();
    outcome.elapsedMs = playTime_->elapsed();
    emit gameEnded(true);
    return outcome;
}

void GameSession::CountMistakes(CheckOutcome& outcome) const
{
    // A board that is correct as a whole has no mistakes, even where it
    // departs from the one solution kept; only the player's boxes count.
    if (outcome.correct)
        return;
    for (int k = 1; k <= kCells; ++k) {
        if (!cells_[k].open)
            continue;
        if (cells_[k].text.isEmpty())
            ++outcome.empty;
        else if (cells_[k].text != QString(SolutionAt(k)))
            ++outcome.wrong;
    }
}

bool GameSession::BoardIsFull() const
{
    return std::none_of(cells_.begin() + 1, cells_.end(), [](const Cell& cell) { return cell.text.isEmpty(); });
}

// A board that was full already is noticed again only once it is correct,
// so that mending one wrong box after another does not repeat the count.
void GameSession::NoticeFilled(bool wasFull)
{
    if (phase_ != Phase::Playing || playTime_->finished() || !BoardIsFull())
        return;
    const CheckOutcome outcome = Check();
    if (outcome.correct || !wasFull)
        emit boardFilled(outcome);
}

QList<int> GameSession::Apply(const BoardStep* step, bool after)
{
    QList<int> written;
    QList<int> noted;
    if (!step)
        return written;
    // What a typo took is given back only from the board the player sees
    // as they made it.
    cleaned_.Clear();
    // Givens are never written back: a step holds only cells that were open,
    // and the history starts afresh whenever the givens change.
    for (const BoardStep::Cell& cell : step->cells) {
        if (!cells_[cell.k].open)
            continue;
        const QString& text = after ? cell.after : cell.before;
        if (text != cells_[cell.k].text || cell.before != cell.after) {
            Write(cell.k, text);
            written.append(cell.k);
        }
        setNotes(cell.k, after ? cell.notesAfter : cell.notesBefore);
        if (cell.notesBefore != cell.notesAfter)
            noted.append(cell.k);
    }
    return written.isEmpty() ? noted : written;
}

QList<int> GameSession::Undo() { return Frozen() ? QList<int>{} : Apply(history_.undo(), false); }

QList<int> GameSession::Redo()
{
    if (Frozen())
        return {};
    const bool wasFull = BoardIsFull();
    const QList<int> written = Apply(history_.redo(), true);
    NoticeFilled(wasFull);
    return written;
}

} // namespace numerella
