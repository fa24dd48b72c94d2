// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzles/solution_count.h"

#include <array>
#include <cstdint>

namespace numerella {

// The search shares no code with the human-style solver, not even its
// constants: it is that solver's referee.
namespace {

constexpr int kBox = 3;
constexpr int kSide = kBox * kBox;
constexpr int kCells = kSide * kSide;
constexpr int kUnits = 3 * kSide; // rows 0-8, columns 9-17, boxes 18-26

// Bit d - 1 stands for digit d.
using Digits = std::uint16_t;
constexpr Digits kAllDigits = (1u << kSide) - 1;

struct UnitsOfCell {
    std::uint8_t row, column, box;
};

constexpr auto kUnitsOf = [] {
    std::array<UnitsOfCell, kCells> units{};
    for (int cell = 0; cell < kCells; ++cell) {
        const int r = cell / kSide;
        const int c = cell % kSide;
        units[static_cast<std::size_t>(cell)] = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(kSide + c),
                                                 static_cast<std::uint8_t>(2 * kSide + r / kBox * kBox + c / kBox)};
    }
    return units;
}();

constexpr auto kCellsOf = [] {
    std::array<std::array<std::uint8_t, kSide>, kUnits> cells{};
    for (int u = 0; u < kSide; ++u)
        for (int p = 0; p < kSide; ++p) {
            const int boxTop = u / kBox * kBox;
            const int boxLeft = u % kBox * kBox;
            cells[static_cast<std::size_t>(u)][static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(u * kSide + p);
            cells[static_cast<std::size_t>(kSide + u)][static_cast<std::size_t>(p)] =
                static_cast<std::uint8_t>(p * kSide + u);
            cells[static_cast<std::size_t>(2 * kSide + u)][static_cast<std::size_t>(p)] =
                static_cast<std::uint8_t>((boxTop + p / kBox) * kSide + boxLeft + p % kBox);
        }
    return cells;
}();

constexpr int kPeers = 20; // the other cells of a cell's row, column and box

constexpr auto kPeersOf = [] {
    std::array<std::array<std::uint8_t, kPeers>, kCells> peers{};
    for (std::size_t cell = 0; cell < kCells; ++cell) {
        std::size_t n = 0;
        for (std::size_t other = 0; other < kCells; ++other) {
            const UnitsOfCell& a = kUnitsOf[cell];
            const UnitsOfCell& b = kUnitsOf[other];
            if (other != cell && (a.row == b.row || a.column == b.column || a.box == b.box))
                peers[cell][n++] = static_cast<std::uint8_t>(other);
        }
    }
    return peers;
}();

int Lowest(Digits d) { return __builtin_ctz(d) + 1; }
bool Single(Digits d) { return (d & (d - 1)) == 0; }

// Candidate counts by table, so that no build needs the popcount instruction.
constexpr auto kCountOf = [] {
    std::array<std::uint8_t, kAllDigits + 1> counts{};
    for (std::size_t d = 1; d < counts.size(); ++d)
        counts[d] = static_cast<std::uint8_t>(counts[d >> 1] + (d & 1u));
    return counts;
}();
int CountOf(Digits d) { return kCountOf[d]; }
Digits BitOf(int d) { return static_cast<Digits>(1u << (d - 1)); }

// One state of the search. Small enough that every branch takes a copy,
// which makes undoing a wrong branch free.
struct Board {
    std::array<Digits, kCells> candidates; // of each open cell, and of a cell about to be set
    std::array<Digits, kUnits> placed{};   // digits already in each unit
    std::array<std::uint8_t, kCells> digit{};

    Board() { candidates.fill(kAllDigits); }

    bool IsOpen(int cell) const { return digit[static_cast<std::size_t>(cell)] == 0; }

    // Sets the cell to d and strikes d from its peers, then sets every peer
    // that is left with one candidate in the same way, and so on. False
    // when some cell runs out of candidates (a cell waiting to be set
    // included). d must be a candidate.
    bool Assign(int cell, int d)
    {
        std::array<std::uint8_t, kCells> pending; // cells down to one candidate, not yet set
        int depth = 0;
        candidates[static_cast<std::size_t>(cell)] = BitOf(d);
        pending[static_cast<std::size_t>(depth++)] = static_cast<std::uint8_t>(cell);
        while (depth > 0) {
            const std::uint8_t next = pending[static_cast<std::size_t>(--depth)];
            const Digits bit = candidates[next];
            const UnitsOfCell& u = kUnitsOf[next];
            digit[next] = static_cast<std::uint8_t>(Lowest(bit));
            placed[u.row] |= bit;
            placed[u.column] |= bit;
            placed[u.box] |= bit;
            candidates[next] = 0;
            for (const std::uint8_t peer : kPeersOf[next]) {
                Digits& left = candidates[peer];
                if ((left & bit) == 0)
                    continue;
                left &= static_cast<Digits>(~bit);
                if (left == 0)
                    return false;
                if (Single(left))
                    pending[static_cast<std::size_t>(depth++)] = peer;
            }
        }
        return true;
    }

    // Sets the givens of a PuzzleString, then the cells they leave with one
    // candidate. False for a text that is no PuzzleString, for givens that
    // clash and for givens that leave a cell no candidate.
    bool Load(std::string_view puzzle)
    {
        if (puzzle.size() != static_cast<std::size_t>(kCells))
            return false;
        // Givens go straight into the units; the candidates are worked out
        // once afterwards, which is far cheaper than striking every given
        // from its peers one by one.
        for (std::size_t cell = 0; cell < kCells; ++cell) {
            const char ch = puzzle[cell];
            if (ch == '0' || ch == '.')
                continue;
            if (ch < '1' || ch > '9')
                return false;
            const UnitsOfCell& u = kUnitsOf[cell];
            const Digits bit = BitOf(ch - '0');
            if (((placed[u.row] | placed[u.column] | placed[u.box]) & bit) != 0)
                return false;
            placed[u.row] |= bit;
            placed[u.column] |= bit;
            placed[u.box] |= bit;
            digit[cell] = static_cast<std::uint8_t>(ch - '0');
        }
        for (std::size_t cell = 0; cell < kCells; ++cell) {
            const UnitsOfCell& u = kUnitsOf[cell];
            candidates[cell] = digit[cell] != 0 ? 0 : kAllDigits & ~(placed[u.row] | placed[u.column] | placed[u.box]);
            if (digit[cell] == 0 && candidates[cell] == 0)
                return false;
        }
        for (int cell = 0; cell < kCells; ++cell) {
            const Digits left = candidates[static_cast<std::size_t>(cell)];
            if (IsOpen(cell) && Single(left) && !Assign(cell, Lowest(left)))
                return false;
        }
        return true;
    }

    static constexpr int kNoCell = -1;
    static constexpr int kContradiction = -2;

    // Sets every hidden single (a digit with one place left in a unit), with
    // what follows from it, until there is none. Returns the open cell with
    // the fewest candidates to branch on, kNoCell when the grid is full, or
    // kContradiction when a digit has no place left in some unit.
    int Settle()
    {
        for (bool progress = true; progress;) {
            progress = false;
            for (std::size_t unit = 0; unit < kUnits; ++unit) {
                if (placed[unit] == kAllDigits)
                    continue;
                Digits once = 0;
                Digits twice = 0;
                for (const std::uint8_t cell : kCellsOf[unit]) {
                    twice |= once & candidates[cell];
                    once |= candidates[cell];
                }
                if ((once | placed[unit]) != kAllDigits)
                    return kContradiction;
                for (Digits hidden = once & ~twice; hidden != 0; hidden &= hidden - 1) {
                    const int d = Lowest(hidden);
                    const Digits bit = BitOf(d);
                    // What followed an earlier single of this unit may have
                    // set the digit here, or taken its one place.
                    if ((placed[unit] & bit) != 0)
                        continue;
                    int home = kNoCell;
                    for (const std::uint8_t cell : kCellsOf[unit])
                        if ((candidates[cell] & bit) != 0)
                            home = cell;
                    if (home == kNoCell || !Assign(home, d))
                        return kContradiction;
                    progress = true;
                }
            }
        }
        int best = kNoCell;
        int bestCount = kSide + 1;
        for (int cell = 0; cell < kCells && bestCount > 2; ++cell)
            if (IsOpen(cell)) {
                const int count = CountOf(candidates[static_cast<std::size_t>(cell)]);
                if (count < bestCount) {
                    bestCount = count;
                    best = cell;
                }
            }
        return best;
    }
};

struct Search {
    int limit;
    SolutionCount result;

    void Run(Board& board)
    {
        const int cell = board.Settle();
        if (cell == Board::kContradiction)
            return;
        if (cell == Board::kNoCell) {
            if (++result.count == 1) {
                result.solution.resize(kCells);
                for (std::size_t k = 0; k < kCells; ++k)
                    result.solution[k] = static_cast<char>('0' + board.digit[k]);
            }
            return;
        }
        for (Digits left = board.candidates[static_cast<std::size_t>(cell)]; left != 0; left &= left - 1) {
            Board next = board;
            if (next.Assign(cell, Lowest(left)))
                Run(next);
            if (result.count >= limit)
                return;
        }
    }
};

} // namespace

SolutionCount CountSolutions(std::string_view puzzle, int limit)
{
    Board board;
    if (!board.Load(puzzle))
        return {};
    Search search{limit < 1 ? 1 : limit, {}};
    search.Run(board);
    if (search.result.count != 1)
        search.result.solution.clear();
    return search.result;
}

} // namespace numerella
