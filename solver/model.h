// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's one grid model: sizes, units, candidate sets, givens and the
// bookkeeping of a solve. Every solver operation and every deduction
// technique works on the same Model instance.
#pragma once

#include "solver/grid_geometry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "solver/explanation.h"

namespace numerella {

inline constexpr std::string_view kAllSymbols = "123456789ABCDEFG";

// Candidates are held as bit sets: bit k-1 stands for symbol number k, so
// walking the bits upward visits the candidates in alphabet order.
using Candidates = std::uint16_t;
inline constexpr Candidates kAllCandidates = (1u << kSide) - 1;

namespace detail {
// Candidate counts by table: the solver asks for them in every inner loop,
// and a table beats a library popcount call on CPUs without the instruction.
inline constexpr auto kCounts = [] {
    std::array<std::uint8_t, 1u << 16> counts{};
    for (unsigned i = 1; i < counts.size(); ++i)
        counts[i] = static_cast<std::uint8_t>(counts[i >> 1] + (i & 1u));
    return counts;
}();
} // namespace detail

inline int CountOf(Candidates cand) { return detail::kCounts[cand]; }
// Where a rule only asks whether a set has one candidate, at most one or two
// or more, a bit test answers without counting.
constexpr bool AtMostOne(Candidates cand) { return (cand & (cand - 1)) == 0; }
constexpr bool IsSingle(Candidates cand) { return cand != 0 && AtMostOne(cand); }
constexpr bool TwoOrMore(Candidates cand) { return !AtMostOne(cand); }
constexpr Candidates LowestOf(Candidates cand) { return static_cast<Candidates>(cand & -cand); }
// The symbols that occur in exactly one of `count` sets.
constexpr Candidates InExactlyOne(const Candidates* sets, int count)
{
    Candidates once = 0;
    Candidates twice = 0;
    for (int i = 0; i < count; ++i) {
        twice |= once & sets[i];
        once |= sets[i];
    }
    return static_cast<Candidates>(once & ~twice);
}
inline Candidates BitOf(int symbol) { return static_cast<Candidates>(1u << (symbol - 1)); }
// Symbol number of the lowest candidate; 0 for an empty set.
inline int FirstSymbol(Candidates cand) { return cand ? __builtin_ctz(cand) + 1 : 0; }
// Symbol number of the i-th candidate (1-based) in alphabet order; 0 if absent.
int NthSymbol(Candidates cand, int i);
// The candidates as the text the player reads, e.g. "37".
std::string CandidateText(Candidates cand);
// Symbol number of a character of the alphabet, 0 for anything else.
int SymbolNumber(char ch);
inline char SymbolChar(int symbol) { return kAllSymbols[symbol - 1]; }

// Method numbers as noted in MethodLetters.
enum Method : std::int16_t {
    kMethodGivens = 1,
    kMethodHiddenSingles = 2,
    kMethodLineToBlock = 3,
    kMethodBlockToLine = 4,
    kMethodHiddenSubsets = 5,
    kMethodRectangle = 6,
    kMethodNakedPairs = 7,
    kMethodForcing = 8,
    kMethodGuess = 99,
};

// What kind of step a hint comes from, so that a user interface can word
// the hint itself. Line-to-block and block-to-line removals read the same.
enum class HintKind : std::int8_t {
    kNone,
    kPropagation,
    kHiddenSingle,
    kLineToBlock,
    kBlockToLine,
    kNakedPair,
    kForcingByTrial,
};

// The number propagation notes itself under (LastNotedMethod), in place of
// the running method; it has always been the number of guessing.
inline constexpr std::int16_t kPropagationNote = kMethodGuess;

// Unit letters of a recorded step. A technique's pattern step names its
// unit; its single-cell step names none (kNoUnit, the empty unit "").
inline constexpr char kUnitRow = 'R';
inline constexpr char kUnitColumn = 'C';
inline constexpr char kUnitBlock = 'B';
inline constexpr char kNoUnit = '\0';

// Cells are numbered 1 to 81; kNoCell stands for none (no hint target, no
// cell in focus, and the cell a step passes when it names none). Nothing
// reads a step's cell then: naked-pair headers pass 0, hidden subsets and
// rectangles have always passed the first cell.
inline constexpr int kNoCell = 0;
inline constexpr int kNoCellFirst = 1;

// The kind of a recorded step is the number of the method that reports it,
// except for propagation, which records kind 1 whatever method is running.
inline constexpr int kStepPropagation = 1;

// The weight a step adds to DifficultyScore; `unit` in upper case.
constexpr int StepWeight(int kind, char unit)
{
    const bool line = unit == kUnitRow || unit == kUnitColumn;
    const bool lineOrBlock = line || unit == kUnitBlock;
    switch (kind) {
    case kStepPropagation:
        return lineOrBlock ? 1 : 0;
    case kMethodHiddenSingles:
        return 30;
    case kMethodLineToBlock:
        return line ? 100 : 0;
    case kMethodBlockToLine:
        return line ? 200 : 100;
    case kMethodHiddenSubsets:
        return 80;
    case kMethodRectangle:
        return 50;
    case kMethodNakedPairs:
        return lineOrBlock ? 50 : 0;
    case kMethodForcing:
        return 200;
    default:
        return 0;
    }
}

// The cells of every unit as constants, for the solver's hot loops: the
// same cells UnitTable holds, in the order a unit is walked (a row left to
// right, a column top to bottom, a block by position, row by row).
// kUnitCells[kRowUnits + r] is row r, [kColumnUnits + c] column c and
// [kBlockUnits + b] block b.
using UnitCells = std::array<std::uint8_t, kSide>;
inline constexpr int kRowUnits = 0;
inline constexpr int kColumnUnits = kSide;
inline constexpr int kBlockUnits = 2 * kSide;
inline constexpr auto kUnitCells = [] {
    std::array<UnitCells, 3 * kSide> units{};
    for (int u = 0; u < kSide; ++u)
        for (int p = 0; p < kSide; ++p) {
            units[kRowUnits + u][p] = static_cast<std::uint8_t>(u * kSide + p + 1);
            units[kColumnUnits + u][p] = static_cast<std::uint8_t>(p * kSide + u + 1);
            const int row = u / kBlockSide * kBlockSide + p / kBlockSide;
            const int col = u % kBlockSide * kBlockSide + p % kBlockSide;
            units[kBlockUnits + u][p] = static_cast<std::uint8_t>(row * kSide + col + 1);
        }
    return units;
}();

// A set of cells, one bit per cell: bit cell - 1 of two words.
struct CellSet {
    std::uint64_t low = 0;  // cells 1..64
    std::uint64_t high = 0; // cells 65..81

    static constexpr CellSet Of(int cell)
    {
        return cell <= 64 ? CellSet{std::uint64_t{1} << (cell - 1), 0} : CellSet{0, std::uint64_t{1} << (cell - 65)};
    }
    constexpr void Add(int cell)
    {
        if (cell <= 64)
            low |= std::uint64_t{1} << (cell - 1);
        else
            high |= std::uint64_t{1} << (cell - 65);
    }
    constexpr void Remove(int cell)
    {
        if (cell <= 64)
            low &= ~(std::uint64_t{1} << (cell - 1));
        else
            high &= ~(std::uint64_t{1} << (cell - 65));
    }
    constexpr bool Empty() const { return (low | high) == 0; }
    // The lowest and the highest cell of the set; 0 for an empty set.
    constexpr int First() const { return low ? __builtin_ctzll(low) + 1 : high ? __builtin_ctzll(high) + 65 : 0; }
    constexpr int Last() const { return high ? 128 - __builtin_clzll(high) : low ? 64 - __builtin_clzll(low) : 0; }
    constexpr bool Has(int cell) const { return !(*this & Of(cell)).Empty(); }
    constexpr CellSet operator&(CellSet other) const { return {low & other.low, high & other.high}; }
    constexpr CellSet operator|(CellSet other) const { return {low | other.low, high | other.high}; }
    constexpr CellSet Without(CellSet other) const { return {low & ~other.low, high & ~other.high}; }
    // Calls visit(cell) for every cell of the set in ascending order.
    template <class Visit>
    constexpr void ForEach(Visit&& visit) const
    {
        for (std::uint64_t bits = low; bits; bits &= bits - 1)
            visit(__builtin_ctzll(bits) + 1);
        for (std::uint64_t bits = high; bits; bits &= bits - 1)
            visit(__builtin_ctzll(bits) + 65);
    }
};

// The candidate sets as bit boards that also count each cell's candidates,
// in four bit planes: taking a symbol from any number of cells is then a
// handful of word operations, with no work per cell. Placing the givens of
// a fresh grid takes each symbol from up to 20 peers at a time, and the
// trials of forcing by trial run on them from start to end.
struct CountedBoards {
    std::array<CellSet, kSide + 1> holding{}; // by symbol number; [0] stays empty
    std::array<CellSet, 4> countBit{};        // [i]: the cells whose candidate count has bit i set

    CountedBoards() = default;
    explicit CountedBoards(const std::array<Candidates, kCells + 1>& candidates);
    // The boards of a grid whose every cell holds all nine symbols.
    static CountedBoards AllOpen();

    CellSet Open() const { return countBit[1] | countBit[2] | countBit[3]; }
    CellSet Singles() const { return countBit[0].Without(Open()); }
    CellSet HoldingTwo() const { return countBit[1].Without(countBit[0] | countBit[2] | countBit[3]); }

    // The cell now holds the one symbol, whatever it held before.
    void SetSingle(int cell, int symbol)
    {
        const CellSet placed = CellSet::Of(cell);
        for (CellSet& board : holding)
            board = board.Without(placed);
        holding[symbol] = holding[symbol] | placed;
        countBit[0] = countBit[0] | placed;
        for (int i = 1; i < 4; ++i)
            countBit[i] = countBit[i].Without(placed);
    }

    // Takes the symbol from the cells, which all hold it among others.
    void Take(int symbol, CellSet cells)
    {
        holding[symbol] = holding[symbol].Without(cells);
        // Subtract one from each count, through all four planes: a test for
        // the end of the borrow costs more than the planes it would spare.
        CellSet borrow = cells;
        for (CellSet& bit : countBit) {
            const CellSet before = bit;
            bit.low ^= borrow.low;
            bit.high ^= borrow.high;
            borrow = borrow.Without(before);
        }
    }

    // The symbol of a cell that holds one, 0 for a cell that holds none.
    // Every board is read, without a branch: which board holds the cell is
    // nothing a machine can foretell.
    int SymbolOf(int cell) const
    {
        std::uint64_t CellSet::*const word = cell <= 64 ? &CellSet::low : &CellSet::high;
        const int shift = (cell - 1) & 63;
        int symbol = 0;
        for (int s = 1; s <= kSide; ++s)
            symbol += static_cast<int>((holding[s].*word >> shift) & 1) * s;
        return symbol;
    }

    void Store(std::array<Candidates, kCells + 1>& candidates) const;
};

// Whether every cell holds all nine symbols, as after ResetModel.
bool EveryCellHoldsAll(const std::array<Candidates, kCells + 1>& candidates);

// Cells by a symbol each one is watched for.
struct WatchedCells {
    std::array<CellSet, kSide + 1> bySymbol{}; // [0] stays empty
    CellSet any;                               // all of them
};

// What a technique notes about the step it is about to record, in hint mode
// only: the cells the step rests on, and what the hint's explanation needs
// besides the grid: the unit it reasons about and, for the reductions, the
// unit the symbol is locked into; the two cells of a naked pair, or the
// cell forcing by trial tried (first of `cells`).
struct StepDetail {
    HintUnit unit;
    HintUnit lockedTo;
    int cells[2] = {0, 0};
};

struct StepNote {
    CellSet pattern;
    StepDetail detail;
};

inline HintUnit RowUnit(int row) { return {HintUnitKind::kRow, row + 1}; }
inline HintUnit ColumnUnit(int col) { return {HintUnitKind::kColumn, col + 1}; }
inline HintUnit BlockUnit(int block) { return {HintUnitKind::kBlock, block + 1}; }
inline HintUnit LineUnit(bool columns, int line) { return columns ? ColumnUnit(line) : RowUnit(line); }
// The unit at index `unit` of kUnitCells.
inline HintUnit UnitAt(int unit)
{
    return unit < kColumnUnits  ? RowUnit(unit - kRowUnits)
           : unit < kBlockUnits ? ColumnUnit(unit - kColumnUnits)
                                : BlockUnit(unit - kBlockUnits);
}

// The cells of a unit given by kind and 1-based number (a row, a column or
// a block, never kNone).
inline const UnitCells& CellsOfUnit(HintUnit unit)
{
    const int first = unit.kind == HintUnitKind::kRow      ? kRowUnits
                      : unit.kind == HintUnitKind::kColumn ? kColumnUnits
                                                           : kBlockUnits;
    return kUnitCells[first + unit.number - 1];
}

struct Model {
    // Sizes; GRIDSIZE 0 means "not yet set" and InitGrid turns it into 3.
    std::int16_t GRIDSIZE = 0;
    std::int16_t GridSide = 0;
    std::int16_t CellCount = 0;
    std::string SymbolAlphabet;

    // [0][u][p]: cell of row u, column p (columns are read across units);
    // [1][u][p]: cell at position p of block u.
    std::int16_t UnitTable[2][kSide][kSide] = {};

    // Per-cell state, indexed 1..kCells (index 0 unused).
    std::array<Candidates, kCells + 1> CandidateSet{};
    std::array<std::uint8_t, kCells + 1> CellValues{}; // symbol number, 0 = open
    std::array<Candidates, kCells + 1> CandidateSnapshot{};

    std::array<std::int16_t, kCells> SingleStack{};
    int SingleStackDepth = 0;

    // The candidate sets as bit boards, for the trials of forcing by trial:
    // LoadBoards builds them, and only trial placements keep them in step,
    // so they are stale anywhere else.
    CountedBoards Boards;

    // Solve bookkeeping.
    bool UseGuessing = false;
    std::int16_t CurrentMethod = 0;
    std::int16_t LastNotedMethod = 0;
    std::string MethodLetters;
    std::int32_t DifficultyScore = 0;
    bool HintMode = false;
    bool HintFound = false;
    std::string HintText;
    std::int16_t HintCell = 0;
    std::int16_t HintValue = 0;
    bool HintOffer = false;
    // The cell the step that produced the current hint text is about.
    std::int16_t HintTarget = 0;
    // Hint mode only: the cells the step about to be recorded rests on, as
    // its technique noted them, and those of the step that became the hint.
    CellSet StepContext;
    CellSet HintPattern;
    StepDetail StepDetails;
    // Hint mode only: the candidate sets as they were when the pattern now
    // being applied was found (taken at its header step), and why the
    // current hint holds.
    std::array<Candidates, kCells + 1> PatternStart{};
    HintExplanation HintWhy;
    // The same step for wording elsewhere: its kind, and the symbols the
    // text names (one symbol, or the cell's remaining candidates).
    HintKind HintStepKind = HintKind::kNone;
    std::string HintDigits;

    // Grid model.
    void InitGrid();
    void ResetModel();
    void SetCell(int cell, std::string_view symbol);
    void SetCell(int cell, int symbol);

    // Placement and propagation.
    void PlaceAndPropagate(int cell);
    void PlaceGivens();
    // A placement inside a trial of forcing by trial: the chain runs on
    // Boards exactly as PlaceAndPropagate runs it on the candidate sets and
    // the method letter is noted the same way, but no step is recorded, so
    // no score and no hint.
    // PlaceOnBoards places `symbol` in `cell` on Boards alone and leaves the
    // candidate sets as they are; PlaceForTrial places the cell's one
    // candidate and writes the boards back into the candidate sets. Both
    // need Boards loaded from the candidate sets as they were before the
    // cell was given its symbol.
    void PlaceOnBoards(int cell, int symbol);
    // PlaceOnBoards for a caller that only asks what becomes of the watched
    // cells: the chain stops, the stack emptied, once every one of them has
    // lost the symbol it is watched for, since what follows can no longer
    // matter to it. False when it stopped so; Boards are then part way.
    bool PlaceOnBoardsWatching(int cell, int symbol, const WatchedCells& watched);
    void PlaceForTrial(int cell);
    void LoadBoards();
    // The method note every placement makes first: propagation notes
    // itself under its own number, but writes the running method's letter.
    void NotePropagation();

    // Step recorder. Inline: propagation records a step for every peer it
    // leaves with one candidate, and with constant arguments the weight folds
    // to a number.
    void RecordStep(int kind, char unit, int cell, int symbol)
    {
        if (unit >= 'a' && unit <= 'z')
            unit = static_cast<char>(unit - 'a' + 'A');
        DifficultyScore += StepWeight(kind, unit);
        if (HintMode)
            ApplyHintRule(kind, unit, cell, symbol);
    }
    void AppendMethodLetter();
    void NoteMethod();
    // Called just before a step that could become the hint is recorded;
    // note() is worked out only in hint mode, so other solves pay nothing.
    template <class Note>
    void NoteStepContext(Note&& note)
    {
        if (HintMode) {
            const StepNote noted = note();
            StepContext = noted.pattern;
            StepDetails = noted.detail;
        }
    }

    // Solve driver. A solve runs to its end without yielding: the game runs
    // its long solves on a thread of its own. `silent` says whether the
    // caller shows the solve to anyone; it changes nothing in the solve.
    bool Solve(bool silent);
    // When set, asked after every step the driver's methods make; true
    // ends the solve there, unsolved. For a caller that has learnt all it
    // wants from the score and letters so far.
    std::function<bool(const Model&)> GiveUpWhen;
    // What Solve does first, alone: the givens placed and propagated; true
    // when that solves the grid, as Solve's first solved test would find.
    bool SolvedByGivens();
    bool IsSolved() const;
    void SaveSnapshot();
    void RestoreSnapshot();

    // Helpers for callers: the candidate text of a cell, and loading a
    // whole PuzzleString after a ResetModel: each symbol sets its cell, and
    // any other character ('0', '.') leaves it open.
    std::string CandidateTextOf(int cell) const { return CandidateText(CandidateSet[cell]); }
    void LoadPuzzle(std::string_view puzzle);

private:
    void PushSingle(int cell) { SingleStack[SingleStackDepth++] = static_cast<std::int16_t>(cell); }
    bool RemoveFromPeers(int cell);
    template <class OnSingle, class OnTake>
    void PropagateOnBoards(CountedBoards& boards, int cell, int symbol, OnSingle&& onSingle, OnTake&& onTake);
    void ApplyHintRule(int kind, char unit, int cell, int symbol);
    void SetHint(std::string text, int cell, HintKind kind, std::string digits);
    void ExplainHint(int kind, int cell, int symbol);
    HintTrial TrialOutcome(int triedCell, int value) const;
};

} // namespace numerella
