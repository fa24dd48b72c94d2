// SPDX-License-Identifier: GPL-3.0-or-later
// Placement and propagation: the naked-single chain that follows every
// decision of the solver.
#include <array>
#include <cstdint>
#include <cstring>

#include "solver/eight_sets.h"
#include "solver/model.h"
#include "solver/unit_sets.h"

namespace numerella {

namespace {

// Calls push(peer) for the peers of a placement that it left with one
// candidate, in the order the peer walk meets them: block, row, column, each
// in ascending cell order.
template <class Push>
void InPeerOrder(CellSet singles, const PeerSets& peers, Push&& push)
{
    if (singles.Empty())
        return;
    // Mostly a placement leaves one peer single: then there is no order.
    if (singles.First() == singles.Last()) {
        push(singles.First());
        return;
    }
    (singles & peers.block).ForEach(push);
    (singles & peers.row).ForEach(push);
    (singles & peers.column).ForEach(push);
}

} // namespace

// Propagation notes itself under its own fixed number, but the letter
// written is the one of the method that is running.
void Model::NotePropagation()
{
    if (LastNotedMethod != kPropagationNote) {
        LastNotedMethod = kPropagationNote;
        AppendMethodLetter();
    }
}

// Takes the cell's symbol from its peers; every peer left with one candidate
// goes on the stack and is recorded as a step of its unit ("B" for the
// block, "R" for the row and for the column: the letter only tells a removal
// record from a placement record). False when a hint has been found.
bool Model::RemoveFromPeers(int cell)
{
    const Candidates symbolBit = CandidateSet[cell];
    const auto& peers = kPeers[cell];
    // The open peers that hold the symbol, and those of them left single,
    // found first without a branch: a peer's removal changes no other peer,
    // and whether a peer holds the symbol is a branch no machine can
    // foretell. The twenty sets are gathered into vector lanes, eight at a
    // time (the last four lanes empty), and tested side by side.
    static_assert(kPeerCount == 20);
    const auto at = [&](int i) { return CandidateSet[peers[static_cast<std::size_t>(i)]]; };
    const EightSets gathered[3] = {
        {at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7)},
        {at(8), at(9), at(10), at(11), at(12), at(13), at(14), at(15)},
        {at(16), at(17), at(18), at(19), 0, 0, 0, 0},
    };
    std::uint32_t losing = 0;
    std::uint32_t leftSingle = 0; // the losing peers that held two
    for (int part = 0; part < 3; ++part) {
        const EightSets sets = gathered[part];
        const EightSets rest = sets & (sets - 1);
        const auto lanes = ((sets & symbolBit) != 0) & (rest != 0);
        losing |= LaneBits(reinterpret_cast<EightSets>(lanes)) << (part * kLanes);
        const auto two = lanes & ((rest & (rest - 1)) == 0);
        leftSingle |= LaneBits(reinterpret_cast<EightSets>(two)) << (part * kLanes);
    }
    if (!HintMode && !HintFound) {
        // Outside hint mode a step only adds its weight, the same for the
        // block's letter and the row's, so it is added once for all the
        // peers left single (counted sixteen bits at a time). Each losing
        // peer goes on the stack without a branch on whether it is left
        // single, which no machine can foretell: the slot past the top is
        // written for one that is not.
        constexpr int kStepWeight = StepWeight(kStepPropagation, kUnitRow);
        static_assert(kStepWeight == StepWeight(kStepPropagation, kUnitBlock));
        DifficultyScore +=
            kStepWeight
            * (CountOf(static_cast<Candidates>(leftSingle)) + CountOf(static_cast<Candidates>(leftSingle >> 16)));
        int depth = SingleStackDepth;
        for (; losing; losing &= losing - 1) {
            const int i = __builtin_ctz(losing);
            const int peer = peers[static_cast<std::size_t>(i)];
            CandidateSet[peer] &= static_cast<Candidates>(~symbolBit);
            SingleStack[depth] = static_cast<std::int16_t>(peer);
            depth += static_cast<int>((leftSingle >> i) & 1);
        }
        SingleStackDepth = depth;
        return true;
    }
    for (; losing; losing &= losing - 1) {
        const int i = __builtin_ctz(losing);
        const int peer = peers[i];
        const auto cand = static_cast<Candidates>(CandidateSet[peer] & ~symbolBit);
        CandidateSet[peer] = cand;
        if (!IsSingle(cand))
            continue;
        PushSingle(peer);
        // The unit the symbol was struck through; the letter cannot tell a
        // row from a column.
        NoteStepContext([&] {
            const int row = RowOf(cell);
            const int col = ColOf(cell);
            if (i < kBlockPeers)
                return StepNote{BlockSet(BlockOf(row, col)), {BlockUnit(BlockOf(row, col)), {}, {0, 0}}};
            return i < kRowPeersEnd ? StepNote{RowSet(row), {RowUnit(row), {}, {0, 0}}}
                                    : StepNote{ColumnSet(col), {ColumnUnit(col), {}, {0, 0}}};
        });
        RecordStep(kStepPropagation, i < kBlockPeers ? kUnitBlock : kUnitRow, peer, FirstSymbol(symbolBit));
        if (HintFound)
            return false;
    }
    return true;
}

// The cell is set and its symbol leaves its peers; the peers left with one
// candidate are set in turn, the last found first, until nothing follows.
// This is the chain of nested placements written as one loop over the shared
// stack: a nested placement drained the whole stack before it returned.
void Model::PlaceAndPropagate(int cell)
{
    NotePropagation();
    RecordStep(kStepPropagation, kNoUnit, cell, FirstSymbol(CandidateSet[cell]));
    if (HintFound)
        return;

    if (!RemoveFromPeers(cell))
        return;
    while (SingleStackDepth > 0) {
        const int next = SingleStack[--SingleStackDepth];
        RecordStep(kStepPropagation, kNoUnit, next, FirstSymbol(CandidateSet[next]));
        if (!RemoveFromPeers(next)) {
            // A hint inside a nested placement: every enclosing placement
            // still took its remaining cells off the stack, and did nothing
            // with them.
            SingleStackDepth = 0;
            return;
        }
    }
}

// Eight cells at a time: for each symbol, the lanes that hold it become
// eight bits of its board. The counts are then the boards added up plane by
// plane, with no work per cell.
CountedBoards::CountedBoards(const std::array<Candidates, kCells + 1>& candidates)
{
    constexpr int kGroups = (kCells - 1) / kLanes; // ten groups of eight, then cell 81 alone
    for (int group = 0; group < kGroups; ++group) {
        const EightSets sets = LoadEight(&candidates[1 + group * kLanes]);
        const int first = group * kLanes; // bit of the group's first cell, over both words
        std::uint64_t CellSet::*const word = first < 64 ? &CellSet::low : &CellSet::high;
        const int shift = first & 63;
        for (int symbol = 1; symbol <= kSide; ++symbol) {
            const auto lanes = (sets & BitOf(symbol)) != 0;
            holding[symbol].*word |= std::uint64_t{LaneBits(reinterpret_cast<EightSets>(lanes))} << shift;
        }
    }
    for (int symbol = 1; symbol <= kSide; ++symbol)
        holding[symbol].high |= std::uint64_t{(candidates[kCells] & BitOf(symbol)) != 0} << (kCells - 65);
    for (int symbol = 1; symbol <= kSide; ++symbol) {
        CellSet carry = holding[symbol];
        for (CellSet& bit : countBit) {
            const CellSet before = bit;
            bit.low ^= carry.low;
            bit.high ^= carry.high;
            carry = carry & before;
        }
    }
}

// Eight cells at a time again, each symbol's eight bits spread over the
// lanes that hold it.
void CountedBoards::Store(std::array<Candidates, kCells + 1>& candidates) const
{
    constexpr int kGroups = (kCells - 1) / kLanes;
    for (int group = 0; group < kGroups; ++group) {
        const int first = group * kLanes;
        std::uint64_t CellSet::*const word = first < 64 ? &CellSet::low : &CellSet::high;
        const int shift = first & 63;
        EightSets sets = {};
        for (int symbol = 1; symbol <= kSide; ++symbol) {
            const auto bits = static_cast<Candidates>((holding[symbol].*word >> shift) & 0xFF);
            sets |= reinterpret_cast<EightSets>((kLaneBit & bits) != 0) & BitOf(symbol);
        }
        std::memcpy(&candidates[1 + first], &sets, sizeof sets);
    }
    Candidates last = 0;
    for (int symbol = 1; symbol <= kSide; ++symbol)
        last |= static_cast<Candidates>(((holding[symbol].high >> (kCells - 65)) & 1) << (symbol - 1));
    candidates[kCells] = last;
}

// Takes `symbol`, just placed in `cell`, from its open peers on the boards,
// and goes on through the peers left with one candidate: they are pushed in
// the order the peer walk meets them (block, row, column, each in ascending
// cell order) and taken off the shared stack last found first, so the chain
// runs as the nested placements of PlaceAndPropagate run it. onSingle() is
// called for every peer pushed; onTake(symbol, cells) after every taking,
// and when it returns false the chain stops there, the stack emptied.
template <class OnSingle, class OnTake>
void Model::PropagateOnBoards(CountedBoards& boards, int cell, int symbol, OnSingle&& onSingle, OnTake&& onTake)
{
    // The stack holds each peer with the symbol it is left with, packed in
    // one entry: a peer left single held two symbols, the one taken and
    // its own, so its own is found before the taking, while the taking
    // goes on. A chain always ends with the stack empty; cells left on it
    // by someone else are packed first.
    constexpr int kSymbolShift = 8;
    const auto pack = [](int peer, int own) { return static_cast<std::int16_t>(peer | own << kSymbolShift); };
    for (int i = 0; i < SingleStackDepth; ++i)
        SingleStack[i] = pack(SingleStack[i], boards.SymbolOf(SingleStack[i]));
    int next = cell;
    for (;;) {
        const PeerSets& peers = kPeerSets[next];
        const CellSet losing = peers.all & boards.holding[symbol] & boards.Open();
        // The peers left single are those that held two, read before the
        // taking so that what follows need not wait for it.
        const CellSet leftSingle = losing & boards.HoldingTwo();
        if (!leftSingle.Empty() && leftSingle.First() == leftSingle.Last()) {
            // Mostly one peer is left single, and it is the one placed
            // next: it need not go through the stack.
            const int peer = leftSingle.First();
            const int own = boards.SymbolOf(peer) - symbol;
            boards.Take(symbol, losing);
            onSingle();
            if (!onTake(symbol, losing)) {
                SingleStackDepth = 0;
                return;
            }
            next = peer;
            symbol = own;
            continue;
        }
        InPeerOrder(leftSingle, peers, [&](int peer) {
            PushSingle(pack(peer, boards.SymbolOf(peer) - symbol));
            onSingle();
        });
        boards.Take(symbol, losing);
        if (!onTake(symbol, losing)) {
            SingleStackDepth = 0;
            return;
        }
        if (SingleStackDepth == 0)
            return;
        const int entry = SingleStack[--SingleStackDepth];
        next = entry & ((1 << kSymbolShift) - 1);
        symbol = entry >> kSymbolShift;
    }
}

void Model::LoadBoards() { Boards = CountedBoards(CandidateSet); }

// A grid just reset, as every solve starts from: its boards need not be
// counted cell by cell.
bool EveryCellHoldsAll(const std::array<Candidates, kCells + 1>& candidates)
{
    EightSets missing = {};
    for (int first = 1; first + kLanes <= kCells; first += kLanes)
        missing |= LoadEight(&candidates[first]) ^ kAllCandidates;
    return FoldedHalves(missing) == 0 && candidates[kCells] == kAllCandidates;
}

CountedBoards CountedBoards::AllOpen()
{
    CountedBoards boards;
    const CellSet every{~std::uint64_t{0}, (std::uint64_t{1} << (kCells - 64)) - 1};
    for (int symbol = 1; symbol <= kSide; ++symbol)
        boards.holding[symbol] = every;
    // Nine candidates each: binary 1001.
    static_assert(kSide == 9);
    boards.countBit[0] = every;
    boards.countBit[3] = every;
    return boards;
}

void Model::PlaceOnBoards(int cell, int symbol)
{
    Boards.SetSingle(cell, symbol);
    NotePropagation();
    if (HintFound)
        return;
    PropagateOnBoards(
        Boards, cell, symbol, [] {}, [](int, CellSet) { return true; });
}

bool Model::PlaceOnBoardsWatching(int cell, int symbol, const WatchedCells& watched)
{
    Boards.SetSingle(cell, symbol);
    NotePropagation();
    if (HintFound)
        return true;
    // A watched cell loses its symbol only by a taking: only the placed cell
    // is set without one, and it is not watched.
    CellSet lost;
    bool anyLeft = true;
    PropagateOnBoards(
        Boards, cell, symbol, [] {},
        [&](int taken, CellSet cells) {
            lost = lost | (cells & watched.bySymbol[taken]);
            anyLeft = !watched.any.Without(lost).Empty();
            return anyLeft;
        });
    return anyLeft;
}

void Model::PlaceForTrial(int cell)
{
    PlaceOnBoards(cell, FirstSymbol(CandidateSet[cell]));
    Boards.Store(CandidateSet);
}

void Model::PlaceGivens()
{
    CurrentMethod = kMethodGivens;
    // In hint mode every step must be looked at in its order.
    if (HintMode) {
        for (int cell = 1; cell <= kCells; ++cell) {
            if (TwoOrMore(CandidateSet[cell]) && CellValues[cell] != 0) {
                CandidateSet[cell] = BitOf(CellValues[cell]);
                PlaceAndPropagate(cell);
            }
        }
        return;
    }

    // Otherwise a step only adds its weight, and the givens go through
    // counted bit boards: the same placements, the peers left single pushed
    // in the order the peer walk meets them, the grid written back at the end.
    constexpr int kStepWeight = StepWeight(kStepPropagation, kUnitRow);
    CountedBoards boards = EveryCellHoldsAll(CandidateSet) ? CountedBoards::AllOpen() : CountedBoards(CandidateSet);
    // The givens are gathered first as a set, without a branch: which cells
    // are given is nothing a machine can foretell.
    CellSet givens;
    for (int cell = 1; cell <= 64; ++cell)
        givens.low |= std::uint64_t{CellValues[cell] != 0} << (cell - 1);
    for (int cell = 65; cell <= kCells; ++cell)
        givens.high |= std::uint64_t{CellValues[cell] != 0} << (cell - 65);
    givens.ForEach([&](int cell) {
        if (!boards.Open().Has(cell))
            return;
        boards.SetSingle(cell, CellValues[cell]);
        NotePropagation();
        if (HintFound)
            return;
        PropagateOnBoards(
            boards, cell, CellValues[cell], [this] { DifficultyScore += kStepWeight; },
            [](int, CellSet) { return true; });
    });
    boards.Store(CandidateSet);
}

} // namespace numerella
