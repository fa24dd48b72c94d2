// SPDX-License-Identifier: GPL-3.0-or-later
// The units as cell sets, what a hint names as the cells it rests on, and
// every cell's peers, what a placement takes its symbol from.
#pragma once

#include <array>

#include "solver/model.h"

namespace numerella {

// Indexed as kUnitCells: row r at kRowUnits + r, column c at kColumnUnits + c,
// block b at kBlockUnits + b. Filled with Add, as kPeerSets is: GCC 12
// misreads `set = set | other` in a constant expression.
inline constexpr auto kUnitSets = [] {
    std::array<CellSet, 3 * kSide> sets{};
    for (int u = 0; u < 3 * kSide; ++u)
        for (const int cell : kUnitCells[u])
            sets[u].Add(cell);
    return sets;
}();

// The same peers as cell sets, in the three parts the visiting order takes
// them: the block, the row outside the block, the column outside the block.
struct PeerSets {
    CellSet block;
    CellSet row;
    CellSet column;
    CellSet all; // the three together
};

// Filled with Add, as kUnitSets is.
inline constexpr auto kPeerSets = [] {
    std::array<PeerSets, kCells + 1> sets{};
    for (int cell = 1; cell <= kCells; ++cell)
        for (int i = 0; i < kPeerCount; ++i) {
            CellSet& part = i < kBlockPeers ? sets[cell].block : i < kRowPeersEnd ? sets[cell].row : sets[cell].column;
            part.Add(kPeers[cell][i]);
            sets[cell].all.Add(kPeers[cell][i]);
        }
    return sets;
}();

inline CellSet RowSet(int row) { return kUnitSets[kRowUnits + row]; }
inline CellSet ColumnSet(int col) { return kUnitSets[kColumnUnits + col]; }
inline CellSet BlockSet(int block) { return kUnitSets[kBlockUnits + block]; }
// A row (or column, 0-based) with a block: the pattern of the reductions
// between lines and blocks.
inline CellSet LineAndBlockSet(bool columns, int line, int block)
{
    return (columns ? ColumnSet(line) : RowSet(line)) | BlockSet(block);
}

} // namespace numerella
