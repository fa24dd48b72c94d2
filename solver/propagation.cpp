// Placement and propagation: the naked-single chain that follows every
// decision of the solver.
#include <array>
#include <cstdint>

#include "solver/model.h"

namespace numerella {

namespace {

constexpr int kPeerCount = 3 * (kSide - 1) - 2 * (kBlockSide - 1); // 20
constexpr int kBlockPeers = kSide - 1;                             // the first 8 share the block

// Every cell's peers in the order a placement visits them: the other cells
// of its block by position, then the cells of its row left to right and of
// its column top to bottom. A row or column cell that lies in the block is
// left out of the line passes: the block pass has already taken the symbol
// from it (or it is set), so meeting it again could change nothing.
constexpr auto kPeers = [] {
    std::array<std::array<std::uint8_t, kPeerCount>, kCells + 1> peers{};
    for (int cell = 1; cell <= kCells; ++cell) {
        const int row = Model::RowOf(cell);
        const int col = Model::ColOf(cell);
        const int top = row / kBlockSide * kBlockSide;
        const int left = col / kBlockSide * kBlockSide;
        int next = 0;
        auto add = [&](int r, int c) { peers[cell][next++] = static_cast<std::uint8_t>(Model::CellAt(r, c)); };
        for (int p = 0; p < kSide; ++p) {
            const int r = top + p / kBlockSide;
            const int c = left + p % kBlockSide;
            if (r != row || c != col)
                add(r, c);
        }
        for (int c = 0; c < kSide; ++c)
            if (c / kBlockSide != col / kBlockSide)
                add(row, c);
        for (int r = 0; r < kSide; ++r)
            if (r / kBlockSide != row / kBlockSide)
                add(r, col);
    }
    return peers;
}();

// The same peers as cell sets, in the three parts the visiting order takes
// them: the block, the row outside the block, the column outside the block.
struct PeerSets {
    CellSet block;
    CellSet row;
    CellSet column;
};

// Filled with Add: GCC 12 evaluates `set = set | other` wrongly in a
// constant expression (the result overwrites `set` before it is read).
constexpr auto kPeerSets = [] {
    std::array<PeerSets, kCells + 1> sets{};
    constexpr int kLinePeers = (kPeerCount - kBlockPeers) / 2;
    for (int cell = 1; cell <= kCells; ++cell)
        for (int i = 0; i < kPeerCount; ++i) {
            CellSet& part = i < kBlockPeers                ? sets[cell].block
                            : i < kBlockPeers + kLinePeers ? sets[cell].row
                                                           : sets[cell].column;
            part.Add(kPeers[cell][i]);
        }
    return sets;
}();

} // namespace

// Takes the cell's symbol from its peers; every peer left with one candidate
// goes on the stack and is recorded as a step of its unit ("B" for the
// block, "R" for the row and for the column: the letter only tells a removal
// record from a placement record). False when a hint has been found.
bool Model::RemoveFromPeers(int cell)
{
    const Candidates symbolBit = CandidateSet[cell];
    const auto& peers = kPeers[cell];
    for (int i = 0; i < kPeerCount; ++i) {
        const int peer = peers[i];
        Candidates cand = CandidateSet[peer];
        if ((cand & symbolBit) == 0 || AtMostOne(cand))
            continue;
        cand &= static_cast<Candidates>(~symbolBit);
        CandidateSet[peer] = cand;
        if (!IsSingle(cand))
            continue;
        PushSingle(peer);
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
    // Propagation notes itself under its own fixed number, but the letter
    // written is the one of the method that is running.
    if (LastNotedMethod != kPropagationNote) {
        LastNotedMethod = kPropagationNote;
        AppendMethodLetter();
    }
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

void Model::LoadBoards()
{
    Boards = CandidateBoards{};
    // Cells that still hold every symbol (all of them before the givens are
    // placed) are added to every board at once.
    CellSet everything;
    for (int cell = 1; cell <= kCells; ++cell) {
        const Candidates cand = CandidateSet[cell];
        if (TwoOrMore(cand))
            Boards.open.Add(cell);
        if (cand == kAllCandidates) {
            everything.Add(cell);
            continue;
        }
        for (Candidates rest = cand; rest; rest &= static_cast<Candidates>(rest - 1))
            Boards.holding[FirstSymbol(rest)].Add(cell);
    }
    for (int symbol = 1; symbol <= kSide; ++symbol)
        Boards.holding[symbol] = Boards.holding[symbol] | everything;
}

// The placement of PlaceAndPropagate without hints, on the bit boards: the peers that
// lose the symbol are found at once, and those left with one candidate go
// on the stack in the order the peer list would have met them (block, row,
// column, each in ascending cell order), so the chain runs as it does there.
// Scored, each of them adds the weight of its step; nothing else of a
// record can happen outside hint mode.
template <bool kScored>
void Model::PlaceOnBoards(int cell)
{
    // The cell was just given its symbol: bring its boards up to date.
    for (int symbol = 1; symbol <= kSide; ++symbol)
        Boards.holding[symbol].Remove(cell);
    for (Candidates rest = CandidateSet[cell]; rest; rest &= static_cast<Candidates>(rest - 1))
        Boards.holding[FirstSymbol(rest)].Add(cell);
    if (TwoOrMore(CandidateSet[cell]))
        Boards.open.Add(cell);
    else
        Boards.open.Remove(cell);

    if (LastNotedMethod != kPropagationNote) {
        LastNotedMethod = kPropagationNote;
        AppendMethodLetter();
    }
    if (HintFound)
        return;

    constexpr int kStepWeight = StepWeight(kStepPropagation, kUnitRow);
    int next = cell;
    for (;;) {
        const Candidates symbolBit = CandidateSet[next];
        CellSet& holding = Boards.holding[FirstSymbol(symbolBit)];
        const PeerSets& peers = kPeerSets[next];
        const CellSet losing = (peers.block | peers.row | peers.column) & holding & Boards.open;
        const CellSet singles{TakeFromCells(losing.low, 1, symbolBit), TakeFromCells(losing.high, 65, symbolBit)};
        holding = holding.Without(losing);
        if (!singles.Empty()) {
            Boards.open = Boards.open.Without(singles);
            auto push = [&](int peer) {
                PushSingle(peer);
                if constexpr (kScored)
                    DifficultyScore += kStepWeight;
            };
            (singles & peers.block).ForEach(push);
            (singles & peers.row).ForEach(push);
            (singles & peers.column).ForEach(push);
        }
        if (SingleStackDepth == 0)
            return;
        next = SingleStack[--SingleStackDepth];
    }
}

// Takes the symbol from the cells of one word of a cell set (bit i stands
// for cell firstCell + i); returns those left with one candidate.
std::uint64_t Model::TakeFromCells(std::uint64_t cells, int firstCell, Candidates symbolBit)
{
    std::uint64_t singles = 0;
    for (; cells; cells &= cells - 1) {
        const int cell = firstCell + __builtin_ctzll(cells);
        const auto cand = static_cast<Candidates>(CandidateSet[cell] & ~symbolBit);
        CandidateSet[cell] = cand;
        singles |= AtMostOne(cand) ? cells & -cells : 0;
    }
    return singles;
}

void Model::PlaceForTrial(int cell) { PlaceOnBoards<false>(cell); }

void Model::PlaceGivens()
{
    CurrentMethod = kMethodGivens;
    // In hint mode every step must be looked at in its order; otherwise a
    // step only adds its weight, and the givens go through the bit boards.
    const bool onBoards = !HintMode;
    if (onBoards)
        LoadBoards();
    for (int cell = 1; cell <= kCells; ++cell) {
        if (TwoOrMore(CandidateSet[cell]) && CellValues[cell] != 0) {
            CandidateSet[cell] = BitOf(CellValues[cell]);
            if (onBoards)
                PlaceOnBoards<true>(cell);
            else
                PlaceAndPropagate(cell);
        }
    }
}

} // namespace numerella
