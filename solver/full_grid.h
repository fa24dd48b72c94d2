// SPDX-License-Identifier: GPL-3.0-or-later
// The one test of a finished grid: every cell holds one of the nine symbols
// and every row, column and block holds each of them exactly once. The
// game's check of the board and the saved-game reader ask this question
// here; the solver's solved test asks the same of its candidate sets, eight
// at a time, since it asks after every step of a solve.
#pragma once

#include <concepts>
#include <string_view>

#include "solver/model.h"

namespace numerella {

// symbolAt(cell), for cells 1..81, gives the cell's symbol number 1..9; any
// other value means the cell holds no single symbol.
template <std::invocable<int> SymbolAt>
constexpr bool IsCompleteGrid(SymbolAt symbolAt)
{
    constexpr unsigned kEverySymbol = (1u << kSide) - 1;
    // Every cell's symbol as a bit, asked once per cell.
    unsigned bits[kCells] = {};
    for (int cell = 1; cell <= kCells; ++cell) {
        const int symbol = symbolAt(cell);
        if (symbol < 1 || symbol > kSide)
            return false;
        bits[cell - 1] = 1u << (symbol - 1);
    }
    for (int unit = 0; unit < kSide; ++unit) {
        unsigned row = 0;
        unsigned column = 0;
        unsigned block = 0;
        const int blockTop = unit / kBlockSide * kBlockSide;
        const int blockLeft = unit % kBlockSide * kBlockSide;
        for (int p = 0; p < kSide; ++p) {
            row |= bits[unit * kSide + p];
            column |= bits[p * kSide + unit];
            block |= bits[(blockTop + p / kBlockSide) * kSide + blockLeft + p % kBlockSide];
        }
        if (row != kEverySymbol || column != kEverySymbol || block != kEverySymbol)
            return false;
    }
    return true;
}

// The text form: 81 characters "1"-"9" in cell order (more are ignored).
constexpr bool IsCompleteGrid(std::string_view cells)
{
    if (cells.size() < static_cast<std::size_t>(kCells))
        return false;
    return IsCompleteGrid([cells](int cell) { return cells[static_cast<std::size_t>(cell - 1)] - '0'; });
}

// Whether `grid` keeps every given of `puzzle` (a PuzzleString, "0" for an
// open cell): both are read over their first 81 characters.
constexpr bool KeepsGivens(std::string_view grid, std::string_view puzzle)
{
    if (grid.size() < static_cast<std::size_t>(kCells) || puzzle.size() < static_cast<std::size_t>(kCells))
        return false;
    for (std::size_t k = 0; k < static_cast<std::size_t>(kCells); ++k)
        if (puzzle[k] != '0' && puzzle[k] != grid[k])
            return false;
    return true;
}

} // namespace numerella
