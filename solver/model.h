// The solver's one grid model: sizes, units, candidate sets, givens and the
// bookkeeping of a solve. Every solver operation and every deduction
// technique works on the same Model instance.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace numerella {

inline constexpr int kBlockSide = 3;                  // n
inline constexpr int kSide = kBlockSide * kBlockSide; // N
inline constexpr int kCells = kSide * kSide;          // 81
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

inline int CountOf(Candidates c) { return detail::kCounts[c]; }
inline Candidates BitOf(int symbol) { return static_cast<Candidates>(1u << (symbol - 1)); }
// Symbol number of the lowest candidate; 0 for an empty set.
inline int FirstSymbol(Candidates c) { return c ? __builtin_ctz(c) + 1 : 0; }
// Symbol number of the i-th candidate (1-based) in alphabet order; 0 if absent.
int NthSymbol(Candidates c, int i);
// The candidates as the text the player reads, e.g. "37".
std::string CandidateText(Candidates c);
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

// Unit letters of a recorded step; kNoUnit is the empty unit "".
inline constexpr char kNoUnit = '\0';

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
    // The same step for wording elsewhere: its kind, and the symbols the
    // text names (one symbol, or the cell's remaining candidates).
    HintKind HintStepKind = HintKind::kNone;
    std::string HintDigits;

    // Lets a user interface handle its pending events; called by a solve that
    // is not silent, once at its start and once at its end.
    std::function<void()> ProcessEvents;

    // Grid model.
    void InitGrid();
    void ResetModel();
    void SetCell(int cell, std::string_view symbol);
    void SetCell(int cell, int symbol);

    // Placement and propagation.
    void PlaceAndPropagate(int cell);
    void PlaceGivens();

    // Step recorder.
    void RecordStep(int kind, char unit, int cell, int symbol);
    void AppendMethodLetter();
    void NoteMethod();

    // Solve driver.
    bool Solve(bool silent);
    bool IsSolved() const;
    void SaveSnapshot();
    void RestoreSnapshot();

    // Helpers for callers: the candidate text of a cell, and loading a
    // whole PuzzleString ('0' or '.' open) after a ResetModel.
    std::string CandidateTextOf(int cell) const { return CandidateText(CandidateSet[cell]); }
    void LoadPuzzle(std::string_view puzzle);

    // Cell coordinates, 0-based.
    static int RowOf(int cell) { return (cell - 1) / kSide; }
    static int ColOf(int cell) { return (cell - 1) % kSide; }
    static int BlockOf(int row, int col) { return row / kBlockSide * kBlockSide + col / kBlockSide; }
    static int CellAt(int row, int col) { return row * kSide + col + 1; }

private:
    void PushSingle(int cell) { SingleStack[SingleStackDepth++] = static_cast<std::int16_t>(cell); }
    bool PropagateThroughUnit(int plane, int unit, bool across, char letter, Candidates symbolBit);
    void ApplyHintRule(int kind, char unit, int cell, int symbol);
    void SetHint(std::string text, int cell, HintKind kind, std::string digits);
};

// The weight a step adds to DifficultyScore.
int StepWeight(int kind, char unit);

} // namespace numerella
