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

} // namespace

// Takes the cell's symbol from its peers; every peer left with one candidate
// goes on the stack and, when recorded, is reported as a step of its unit
// ("B" for the block, "R" for the row and for the column: the letter only
// tells a removal record from a placement record). False when a hint has
// been found.
template <bool kRecorded>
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
        if constexpr (kRecorded) {
            RecordStep(kStepPropagation, i < kBlockPeers ? kUnitBlock : kUnitRow, peer, FirstSymbol(symbolBit));
            if (HintFound)
                return false;
        }
    }
    return true;
}

// The cell is set and its symbol leaves its peers; the peers left with one
// candidate are set in turn, the last found first, until nothing follows.
// This is the chain of nested placements written as one loop over the shared
// stack: a nested placement drained the whole stack before it returned.
template <bool kRecorded>
void Model::Place(int cell)
{
    // Propagation notes itself under its own fixed number, but the letter
    // written is the one of the method that is running.
    if (LastNotedMethod != kPropagationNote) {
        LastNotedMethod = kPropagationNote;
        AppendMethodLetter();
    }
    if constexpr (kRecorded)
        RecordStep(kStepPropagation, kNoUnit, cell, FirstSymbol(CandidateSet[cell]));
    if (HintFound)
        return;

    if (!RemoveFromPeers<kRecorded>(cell))
        return;
    while (SingleStackDepth > 0) {
        const int next = SingleStack[--SingleStackDepth];
        if constexpr (kRecorded)
            RecordStep(kStepPropagation, kNoUnit, next, FirstSymbol(CandidateSet[next]));
        if (!RemoveFromPeers<kRecorded>(next)) {
            // A hint inside a nested placement: every enclosing placement
            // still took its remaining cells off the stack, and did nothing
            // with them.
            SingleStackDepth = 0;
            return;
        }
    }
}

void Model::PlaceAndPropagate(int cell) { Place<true>(cell); }

void Model::PlaceForTrial(int cell) { Place<false>(cell); }

void Model::PlaceGivens()
{
    CurrentMethod = kMethodGivens;
    for (int cell = 1; cell <= kCells; ++cell) {
        if (TwoOrMore(CandidateSet[cell]) && CellValues[cell] != 0) {
            CandidateSet[cell] = BitOf(CellValues[cell]);
            PlaceAndPropagate(cell);
        }
    }
}

} // namespace numerella
