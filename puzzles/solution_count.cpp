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
constexpr int kRows = 0;
constexpr int kColumns = kSide;
constexpr int kBoxes = 2 * kSide;

// Bit d - 1 stands for digit d; bit p for place p of a unit, in the order of
// kCellsOf.
using Bits = std::uint16_t;
constexpr Bits kAll = (1u << kSide) - 1;

// The three units of a cell, row first, and the cell's place in each.
struct UnitsOfCell {
    std::array<std::uint8_t, 3> unit;
    std::array<std::uint8_t, 3> place;
};

constexpr auto kUnitsOf = [] {
    std::array<UnitsOfCell, kCells> units{};
    for (int cell = 0; cell < kCells; ++cell) {
        const int r = cell / kSide;
        const int c = cell % kSide;
        units[static_cast<std::size_t>(cell)] = {{static_cast<std::uint8_t>(kRows + r),
                                                  static_cast<std::uint8_t>(kColumns + c),
                                                  static_cast<std::uint8_t>(kBoxes + r / kBox * kBox + c / kBox)},
                                                 {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(r),
                                                  static_cast<std::uint8_t>(r % kBox * kBox + c % kBox)}};
    }
    return units;
}();

constexpr auto kCellsOf = [] {
    std::array<std::array<std::uint8_t, kSide>, kUnits> cells{};
    for (std::size_t cell = 0; cell < kCells; ++cell)
        for (std::size_t k = 0; k < 3; ++k)
            cells[kUnitsOf[cell].unit[k]][kUnitsOf[cell].place[k]] = static_cast<std::uint8_t>(cell);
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
            if (other != cell && (a.unit[0] == b.unit[0] || a.unit[1] == b.unit[1] || a.unit[2] == b.unit[2]))
                peers[cell][n++] = static_cast<std::uint8_t>(other);
        }
    }
    return peers;
}();

// Bit counts by table, so that no build needs the popcount instruction.
constexpr auto kCountOf = [] {
    std::array<std::uint8_t, kAll + 1> counts{};
    for (std::size_t b = 1; b < counts.size(); ++b)
        counts[b] = static_cast<std::uint8_t>(counts[b >> 1] + (b & 1u));
    return counts;
}();

int CountOf(Bits b) { return kCountOf[b]; }
int LowestIndex(Bits b) { return __builtin_ctz(b); }
bool Single(Bits b) { return (b & (b - 1)) == 0; }
Bits BitOf(int index) { return static_cast<Bits>(1u << index); }

// Places of a box in one of its rows, and in one of its columns; places of a
// row or column in one box.
constexpr std::array<Bits, kBox> kThirds = {0007, 0070, 0700};
constexpr std::array<Bits, kBox> kBoxColumns = {0111, 0222, 0444};

// Cells whose digit is known but not yet set. Every entry comes from a
// given, or from a cell's candidates or a unit's places for a digit
// dropping to one, which happens at most once each.
struct Pending {
    static constexpr int kMax = 2 * kCells + kUnits * kSide;
    std::array<std::uint8_t, kMax> cell;
    std::array<std::uint8_t, kMax> digit;
    int size = 0;

    void Push(int c, int index)
    {
        cell[static_cast<std::size_t>(size)] = static_cast<std::uint8_t>(c);
        digit[static_cast<std::size_t>(size)] = static_cast<std::uint8_t>(index);
        ++size;
    }
};

// One state of the search. Each digit is kept twice, as a candidate of its
// cells and as a place in its units, so that both kinds of single show the
// moment they appear, and the search can branch on whichever choice is
// narrowest. Small and flat, so that every branch takes a copy and undoing
// a wrong one costs nothing.
//
// A board starts out reasoning with singles only, the reasoning the count
// has always used to pick its branches; Strengthen adds the confined
// digits, which prune more.
class Board {
public:
    Board()
    {
        candidates_.fill(kAll);
        for (auto& places : places_)
            places.fill(kAll);
    }

    // Sets the givens of a PuzzleString and all that follows from them. False
    // for a text that is no PuzzleString and for givens that the reasoning
    // alone shows to have no completion.
    bool Load(std::string_view puzzle, Pending& pending)
    {
        if (puzzle.size() != static_cast<std::size_t>(kCells))
            return false;
        // Givens go straight into the units, and the candidates and places
        // are worked out once afterwards: far cheaper than striking every
        // given from its peers one by one.
        std::array<Bits, kUnits> placed{};
        for (std::size_t cell = 0; cell < kCells; ++cell) {
            const char ch = puzzle[cell];
            if (ch == '0' || ch == '.')
                continue;
            if (ch < '1' || ch > '9')
                return false;
            const UnitsOfCell& u = kUnitsOf[cell];
            const Bits bit = BitOf(ch - '1');
            if (((placed[u.unit[0]] | placed[u.unit[1]] | placed[u.unit[2]]) & bit) != 0)
                return false;
            for (const std::uint8_t unit : u.unit)
                placed[unit] = static_cast<Bits>(placed[unit] | bit);
            digit_[cell] = static_cast<std::uint8_t>(ch - '1');
            candidates_[cell] = 0;
            --open_;
        }
        pending_ = &pending;
        for (int cell = 0; cell < kCells; ++cell) {
            Bits& left = candidates_[static_cast<std::size_t>(cell)];
            if (left == 0)
                continue;
            const UnitsOfCell& u = kUnitsOf[static_cast<std::size_t>(cell)];
            left = static_cast<Bits>(kAll & ~(placed[u.unit[0]] | placed[u.unit[1]] | placed[u.unit[2]]));
            if (left == 0)
                return false;
            if (Single(left))
                Push(cell, LowestIndex(left));
        }
        for (auto& places : places_)
            places.fill(0);
        for (std::size_t cell = 0; cell < kCells; ++cell) {
            const UnitsOfCell& u = kUnitsOf[cell];
            for (Bits left = candidates_[cell]; left != 0; left &= static_cast<Bits>(left - 1))
                for (std::size_t k = 0; k < 3; ++k) {
                    Bits& places = places_[u.unit[k]][static_cast<std::size_t>(LowestIndex(left))];
                    places = static_cast<Bits>(places | BitOf(u.place[k]));
                }
        }
        for (int unit = 0; unit < kUnits; ++unit)
            for (int index = 0; index < kSide; ++index) {
                const Bits places = PlacesOf(unit, index);
                if ((placed[static_cast<std::size_t>(unit)] & BitOf(index)) != 0)
                    continue;
                if (places == 0)
                    return false;
                if (Single(places))
                    Push(kCellsOf[static_cast<std::size_t>(unit)][static_cast<std::size_t>(LowestIndex(places))],
                         index);
            }
        return Settle();
    }

    bool Strengthen(Pending& pending)
    {
        confine_ = true;
        pending_ = &pending;
        return Settle();
    }

    int Open() const { return open_; }
    char DigitAt(int cell) const { return static_cast<char>('1' + digit_[static_cast<std::size_t>(cell)]); }
    Bits CandidatesOf(int cell) const { return candidates_[static_cast<std::size_t>(cell)]; }
    Bits PlacesOf(int unit, int index) const
    {
        return places_[static_cast<std::size_t>(unit)][static_cast<std::size_t>(index)];
    }

    // Sets digit `index` (0-8) in the cell, then every naked and hidden
    // single that follows, and with Strengthen every elimination by a digit
    // confined to one line of a box or one box of a line, until none is
    // left. False on a contradiction: a cell without candidates or a digit
    // without a place in some unit.
    bool Set(int cell, int index, Pending& pending)
    {
        pending_ = &pending;
        pending.Push(cell, index);
        return Settle();
    }

    // Strikes every candidate whose setting leads to a contradiction at
    // once, until none does. Costs a setting per candidate, so it is kept
    // for the few puzzles on which the plain search bogs down, where it
    // often shows at the root that nothing fits. False when no candidate
    // of some cell survives.
    bool Probe(Pending& pending)
    {
        for (bool struck = true; struck;) {
            struck = false;
            for (int cell = 0; cell < kCells; ++cell)
                for (Bits left = CandidatesOf(cell); left != 0; left &= static_cast<Bits>(left - 1)) {
                    const int index = LowestIndex(left);
                    if ((CandidatesOf(cell) & BitOf(index)) == 0)
                        continue; // struck meanwhile, or the cell set
                    Board trial = *this;
                    if (trial.Set(cell, index, pending))
                        continue;
                    struck = true;
                    pending_ = &pending;
                    if (!Strike(cell, index) || !Settle())
                        return false;
                }
        }
        return true;
    }

    // The first open cell with the fewest candidates: the branch the count
    // has always taken.
    int FirstNarrowestCell() const
    {
        int best = -1;
        int bestCount = kSide + 1;
        for (int cell = 0; cell < kCells && bestCount > 2; ++cell) {
            const int n = CountOf(CandidatesOf(cell));
            if (n != 0 && n < bestCount) {
                best = cell;
                bestCount = n;
            }
        }
        return best;
    }

    // The narrowest choice left: a cell with `count` candidates, or a digit
    // (unit >= 0) with `count` places in a unit. Only called while cells are
    // open, so that some choice has two or more.
    struct Choice {
        int cell = -1;
        int unit = -1;
        int index = 0; // of the digit, for a unit
        int count = kSide + 1;
    };

    Choice Narrowest() const
    {
        Choice best;
        best.cell = FirstNarrowestCell();
        best.count = CountOf(CandidatesOf(best.cell));
        if (best.count == 2)
            return best;
        for (int unit = 0; unit < kUnits; ++unit)
            for (int index = 0; index < kSide; ++index) {
                const int n = CountOf(PlacesOf(unit, index));
                if (n != 0 && n < best.count) {
                    best = {-1, unit, index, n};
                    if (n == 2)
                        return best;
                }
            }
        return best;
    }

private:
    void Push(int cell, int index) { pending_->Push(cell, index); }

    bool Settle()
    {
        for (int found = 1; found > 0;) {
            found = !Drain() ? -1 : confine_ ? Confine() : 0;
            if (found < 0) {
                // What a contradiction cut short is of no use to the next
                // state.
                pending_->size = 0;
                return false;
            }
        }
        return true;
    }

    // Takes digit `index` from the candidates of an open cell and from its
    // places in the cell's units, noting any single that appears. False on a
    // contradiction.
    bool Strike(int cell, int index)
    {
        const Bits bit = BitOf(index);
        Bits& left = candidates_[static_cast<std::size_t>(cell)];
        if ((left & bit) == 0)
            return true;
        left = static_cast<Bits>(left & ~bit);
        if (left == 0)
            return false;
        if (Single(left))
            Push(cell, LowestIndex(left));
        return StrikePlaces(cell, index);
    }

    bool StrikePlaces(int cell, int index)
    {
        const UnitsOfCell& u = kUnitsOf[static_cast<std::size_t>(cell)];
        for (std::size_t k = 0; k < 3; ++k) {
            Bits& places = places_[u.unit[k]][static_cast<std::size_t>(index)];
            if ((places & BitOf(u.place[k])) == 0)
                continue; // the digit is set in this unit already
            places = static_cast<Bits>(places & ~BitOf(u.place[k]));
            if (places == 0)
                return false;
            if (Single(places))
                Push(kCellsOf[u.unit[k]][static_cast<std::size_t>(LowestIndex(places))], index);
        }
        return true;
    }

    // Sets the pending cells, and the ones they make pending, until none is
    // left.
    bool Drain()
    {
        Pending& pending = *pending_;
        while (pending.size > 0) {
            --pending.size;
            const int cell = pending.cell[static_cast<std::size_t>(pending.size)];
            const int index = pending.digit[static_cast<std::size_t>(pending.size)];
            const std::size_t at = static_cast<std::size_t>(cell);
            const Bits bit = BitOf(index);
            if (candidates_[at] == 0) {
                if (digit_[at] == index)
                    continue; // noted twice
                return false;
            }
            if ((candidates_[at] & bit) == 0)
                return false;
            // The cell's other candidates lose their place here.
            const Bits others = static_cast<Bits>(candidates_[at] & ~bit);
            candidates_[at] = 0;
            digit_[at] = static_cast<std::uint8_t>(index);
            --open_;
            for (Bits rest = others; rest != 0; rest &= static_cast<Bits>(rest - 1))
                if (!StrikePlaces(cell, LowestIndex(rest)))
                    return false;
            const UnitsOfCell& u = kUnitsOf[at];
            for (std::size_t k = 0; k < 3; ++k)
                places_[u.unit[k]][static_cast<std::size_t>(index)] = 0;
            for (const std::uint8_t peer : kPeersOf[at])
                if (!Strike(peer, index))
                    return false;
        }
        return true;
    }

    // Where a digit's places in a box all lie in one row (or column), no
    // other cell of that row (column) can hold it; where its places in a row
    // or column all lie in one box, no other cell of that box can. Returns
    // the number of candidates struck, or -1 on a contradiction.
    int Confine()
    {
        int struck = 0;
        // Strikes the digit from the places of the unit outside `keep`.
        auto strikeOutside = [&](int unit, Bits keep, int index) {
            for (Bits outside = static_cast<Bits>(PlacesOf(unit, index) & ~keep); outside != 0;
                 outside &= static_cast<Bits>(outside - 1)) {
                ++struck;
                if (!Strike(kCellsOf[static_cast<std::size_t>(unit)][static_cast<std::size_t>(LowestIndex(outside))],
                            index))
                    return false;
            }
            return true;
        };
        for (int b = 0; b < kSide; ++b)
            for (int index = 0; index < kSide; ++index) {
                const Bits places = PlacesOf(kBoxes + b, index);
                if (Single(places))
                    continue; // set already, or about to be
                // Bit 3k stands for row k of the box in `rows`, bit k for
                // column k in `columns`.
                const auto rows = static_cast<Bits>((places | places >> 1 | places >> 2) & kBoxColumns[0]);
                const auto columns = static_cast<Bits>((places | places >> 3 | places >> 6) & kThirds[0]);
                if (Single(rows)
                    && !strikeOutside(kRows + b / kBox * kBox + LowestIndex(rows) / kBox, kThirds[b % kBox], index))
                    return -1;
                if (Single(columns)
                    && !strikeOutside(kColumns + b % kBox * kBox + LowestIndex(columns), kThirds[b / kBox], index))
                    return -1;
            }
        for (int line = 0; line < kBoxes; ++line)
            for (int index = 0; index < kSide; ++index) {
                const Bits places = PlacesOf(line, index);
                if (Single(places))
                    continue;
                // Bit 3k stands for the k-th box the line crosses.
                const auto boxes = static_cast<Bits>((places | places >> 1 | places >> 2) & kBoxColumns[0]);
                if (!Single(boxes))
                    continue;
                const int k = LowestIndex(boxes) / kBox;
                const bool row = line < kColumns;
                const int n = row ? line - kRows : line - kColumns;
                const int box = row ? n / kBox * kBox + k : k * kBox + n / kBox;
                const Bits keep =
                    row ? kThirds[static_cast<std::size_t>(n % kBox)] : kBoxColumns[static_cast<std::size_t>(n % kBox)];
                if (!strikeOutside(kBoxes + box, keep, index))
                    return -1;
            }
        return struck;
    }

    std::array<Bits, kCells> candidates_;                // of each open cell; 0 once set
    std::array<std::array<Bits, kSide>, kUnits> places_; // of each digit not yet set in each unit
    std::array<std::uint8_t, kCells> digit_{};           // index of the digit of each set cell
    int open_ = kCells;
    bool confine_ = false;
    Pending* pending_ = nullptr; // the caller's, while it sets cells
};

// Nodes a plain search (singles only) may take before the count starts over
// with confined digits struck and with probing at the root. Almost every
// puzzle needs far fewer; the few that need more are mostly sparse ones with
// no solution, on which a plain search can run to millions of nodes, and
// which probing mostly ends at the root.
constexpr unsigned kPlainNodes = 1000;
// Nodes the search in the fixed order of a limit of 1 may take on a puzzle
// known to have several solutions before the full count guides it.
constexpr unsigned kOrderedNodes = 5000;
// How deep probing reaches in the search that starts over: deeper, it costs
// more on hard puzzles with one solution than it saves on the rest.
constexpr int kProbedDepth = 1;

// How often the stop request is read, in nodes: rarely enough to cost
// nothing, often enough to answer within a millisecond or so.
constexpr unsigned kStopCheckEvery = 1024;

class Search {
public:
    explicit Search(const std::stop_token& stop) : stop_(stop) {}

    Pending& Scratch() { return pending_; }
    int Found() const { return count_; }
    bool Stopped() const { return stopped_; }
    const std::array<char, kCells>& First() const { return first_; }

    // Counts the solutions of a board with singles only up to `limit`.
    int Count(const Board& board, int limit)
    {
        Begin(limit, kPlainNodes, 0);
        Run(board, 0);
        if (outOfNodes_) {
            Begin(limit, 0, kProbedDepth);
            Board strong = board;
            if (strong.Strengthen(pending_))
                Run(strong, 0);
        }
        return count_;
    }

    // Finds the first solution of a board with singles only in the order
    // the count has always searched: cells by FirstNarrowestCell, digits
    // upwards. With a limit of 1 that solution is the answer, and callers
    // may rely on which one it is. Searches that order only as long as it
    // goes well; otherwise it walks it, asking the full count of each branch
    // whether any solution lies there. Found() is 0 when there is none.
    void FirstInOrder(Board board)
    {
        Begin(1, kPlainNodes, 0);
        if (!InOrder(board) || !outOfNodes_)
            return;
        if (Count(board, 2) != 2)
            return; // none, stopped, or the only one
        // With several solutions the order mostly finds one soon after all;
        // walking it costs full counts, so it gets a longer try first.
        for (unsigned budget = kOrderedNodes;; budget = kPlainNodes) {
            Begin(1, budget, 0);
            if (!InOrder(board) || !outOfNodes_)
                return;
            const int cell = board.FirstNarrowestCell();
            bool some = false;
            for (Bits left = board.CandidatesOf(cell); left != 0 && !some; left &= static_cast<Bits>(left - 1)) {
                Board next = board;
                if (!next.Set(cell, LowestIndex(left), pending_))
                    continue;
                const int n = Count(next, 2);
                if (n == 1 || stopped_)
                    return; // the only one of this branch comes first
                if (n == 2) {
                    board = next;
                    some = true;
                }
            }
            if (!some) {
                count_ = 0; // cannot happen: the board has solutions
                return;
            }
        }
    }

private:
    void Begin(int limit, unsigned budget, int probedDepth)
    {
        limit_ = limit;
        budget_ = budget;
        probedDepth_ = probedDepth;
        nodes_ = 0;
        count_ = 0;
        outOfNodes_ = false;
    }

    // Takes a node; true when the search must end now.
    bool Halt()
    {
        if (budget_ != 0 && nodes_ >= budget_)
            outOfNodes_ = true;
        else if (nodes_ % kStopCheckEvery == 0 && stop_.stop_requested())
            stopped_ = true;
        ++nodes_;
        return outOfNodes_ || stopped_;
    }

    bool Over() const { return count_ >= limit_ || stopped_ || outOfNodes_; }

    void Solved(const Board& board)
    {
        if (++count_ == 1)
            for (int cell = 0; cell < kCells; ++cell)
                first_[static_cast<std::size_t>(cell)] = board.DigitAt(cell);
    }

    void Run(const Board& board, int depth)
    {
        if (Halt())
            return;
        if (board.Open() == 0) {
            Solved(board);
            return;
        }
        if (depth < probedDepth_) {
            Board probed = board;
            if (probed.Probe(pending_))
                Branch(probed, depth);
            return;
        }
        Branch(board, depth);
    }

    void Branch(const Board& board, int depth)
    {
        if (board.Open() == 0) {
            Solved(board);
            return;
        }
        const Board::Choice choice = board.Narrowest();
        if (choice.unit < 0) {
            for (Bits left = board.CandidatesOf(choice.cell); left != 0 && !Over(); left &= static_cast<Bits>(left - 1))
                Try(board, choice.cell, LowestIndex(left), depth);
        } else {
            const auto& cells = kCellsOf[static_cast<std::size_t>(choice.unit)];
            for (Bits left = board.PlacesOf(choice.unit, choice.index); left != 0 && !Over();
                 left &= static_cast<Bits>(left - 1))
                Try(board, cells[static_cast<std::size_t>(LowestIndex(left))], choice.index, depth);
        }
    }

    void Try(const Board& board, int cell, int index, int depth)
    {
        Board next = board;
        if (next.Set(cell, index, pending_))
            Run(next, depth + 1);
    }

    // The plain search in the order of FirstInOrder, up to the first
    // solution. True when it ended early: solved, stopped or out of nodes.
    bool InOrder(const Board& board)
    {
        if (Halt())
            return true;
        if (board.Open() == 0) {
            Solved(board);
            return true;
        }
        const int cell = board.FirstNarrowestCell();
        for (Bits left = board.CandidatesOf(cell); left != 0; left &= static_cast<Bits>(left - 1)) {
            Board next = board;
            if (next.Set(cell, LowestIndex(left), pending_) && InOrder(next))
                return true;
        }
        return false;
    }

    const std::stop_token& stop_;
    Pending pending_;
    int limit_ = 1;
    unsigned budget_ = 0; // nodes, 0 for no end
    int probedDepth_ = 0;
    unsigned nodes_ = 0;
    int count_ = 0;
    bool outOfNodes_ = false;
    bool stopped_ = false;
    std::array<char, kCells> first_{};
};

} // namespace

SolutionCount CountSolutions(std::string_view puzzle, int limit) { return CountSolutions(puzzle, limit, {}); }

SolutionCount CountSolutions(std::string_view puzzle, int limit, const std::stop_token& stop)
{
    Search search(stop);
    Board board;
    if (!board.Load(puzzle, search.Scratch()))
        return {};
    if (limit <= 1)
        search.FirstInOrder(board);
    else
        search.Count(board, limit);
    SolutionCount result;
    result.count = search.Found();
    result.stopped = search.Stopped();
    if (result.count == 1 && !result.stopped)
        result.solution.assign(search.First().begin(), search.First().end());
    return result;
}

} // namespace numerella
