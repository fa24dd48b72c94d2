// SPDX-License-Identifier: GPL-3.0-or-later
// The grid's geometry, for the engine and the game alike: its sizes, where
// a cell lies, and which cells see each other. Cells are numbered 1 to 81
// by rows; rows, columns and blocks are counted from 0.
#pragma once

#include <array>
#include <cstdint>

namespace numerella {

inline constexpr int kBlockSide = 3;                  // n
inline constexpr int kSide = kBlockSide * kBlockSide; // N
inline constexpr int kCells = kSide * kSide;          // 81

constexpr int RowOf(int cell) { return (cell - 1) / kSide; }
constexpr int ColOf(int cell) { return (cell - 1) % kSide; }
constexpr int BlockOf(int row, int col) { return row / kBlockSide * kBlockSide + col / kBlockSide; }
constexpr int BlockOfCell(int cell) { return BlockOf(RowOf(cell), ColOf(cell)); }
constexpr int CellAt(int row, int col) { return row * kSide + col + 1; }

// Two different cells that share a row, a column or a block.
constexpr bool Sees(int a, int b)
{
    return a != b && (RowOf(a) == RowOf(b) || ColOf(a) == ColOf(b) || BlockOfCell(a) == BlockOfCell(b));
}

// Every cell sees 20 others: the 8 others of its block, then 6 of its row
// and 6 of its column outside the block.
inline constexpr int kPeerCount = 3 * (kSide - 1) - 2 * (kBlockSide - 1);         // 20
inline constexpr int kBlockPeers = kSide - 1;                                     // the first 8 share the block
inline constexpr int kRowPeersEnd = kBlockPeers + (kPeerCount - kBlockPeers) / 2; // then 6 of the row, 6 of the column

using PeerList = std::array<std::uint8_t, kPeerCount>;

// Every cell's peers in the order a placement visits them: the other cells
// of its block by position, then the cells of its row left to right and of
// its column top to bottom. A row or column cell that lies in the block is
// left out of the line passes: the block pass has already taken the symbol
// from it (or it is set), so meeting it again could change nothing.
inline constexpr auto kPeers = [] {
    std::array<PeerList, kCells + 1> peers{}; // [0] unused
    for (int cell = 1; cell <= kCells; ++cell) {
        const int row = RowOf(cell);
        const int col = ColOf(cell);
        const int top = row / kBlockSide * kBlockSide;
        const int left = col / kBlockSide * kBlockSide;
        int next = 0;
        auto add = [&](int peerRow, int peerCol) {
            peers[cell][next++] = static_cast<std::uint8_t>(CellAt(peerRow, peerCol));
        };
        for (int p = 0; p < kSide; ++p) {
            const int peerRow = top + p / kBlockSide;
            const int peerCol = left + p % kBlockSide;
            if (peerRow != row || peerCol != col)
                add(peerRow, peerCol);
        }
        for (int peerCol = 0; peerCol < kSide; ++peerCol)
            if (peerCol / kBlockSide != col / kBlockSide)
                add(row, peerCol);
        for (int peerRow = 0; peerRow < kSide; ++peerRow)
            if (peerRow / kBlockSide != row / kBlockSide)
                add(peerRow, col);
    }
    return peers;
}();

} // namespace numerella
