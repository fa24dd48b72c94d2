// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzles/transform.h"

#include <array>
#include <cstdint>
#include <utility>

#include "solver/model.h"

namespace numerella {

namespace {

constexpr int kSteps = 40;

int Index(double u) { return static_cast<int>(u * kBlockSide); }

// Which row and which column of the puzzle lands at each place.
struct LineTables {
    std::array<std::uint8_t, kSide> rowFrom;
    std::array<std::uint8_t, kSide> colFrom;
};

// Every step swaps rows or columns, and row swaps and column swaps commute,
// so the 40 steps are composed on the two tables and the grid is written
// once at the end. Written once for any draw, so that the game's own
// source is called directly: a grading makes some 200 draws here.
template <class Draw>
LineTables DrawSteps(Draw&& draw)
{
    LineTables tables;
    for (int i = 0; i < kSide; ++i)
        tables.rowFrom[i] = tables.colFrom[i] = static_cast<std::uint8_t>(i);

    for (int step = 0; step < kSteps; ++step) {
        const bool bandSwap = draw() > 0.5;
        const bool rows = draw() > 0.5;
        const int d = Index(draw());
        int e;
        do
            e = Index(draw());
        while (e == d);
        auto& lines = rows ? tables.rowFrom : tables.colFrom;
        if (!bandSwap) {
            const int g = Index(draw());
            std::swap(lines[g * kBlockSide + d], lines[g * kBlockSide + e]);
        } else {
            // Exchanging the blocks of bands (or stacks) d and e position by
            // position exchanges their lines in order.
            for (int i = 0; i < kBlockSide; ++i)
                std::swap(lines[d * kBlockSide + i], lines[e * kBlockSide + i]);
        }
    }
    return tables;
}

template <class Draw>
std::string Transform(std::string_view puzzle, Draw&& draw)
{
    if (puzzle.size() != static_cast<std::size_t>(kCells))
        return std::string(puzzle); // not a PuzzleString: nothing to move, and no draws made
    const LineTables tables = DrawSteps(draw);
    std::string grid(static_cast<std::size_t>(kCells), '0');
    for (int row = 0; row < kSide; ++row)
        for (int col = 0; col < kSide; ++col)
            grid[static_cast<std::size_t>(row * kSide + col)] =
                puzzle[static_cast<std::size_t>(tables.rowFrom[row] * kSide + tables.colFrom[col])];
    return grid;
}

} // namespace

std::string TransformGrid(std::string_view puzzle, const UniformDraw& draw) { return Transform(puzzle, draw); }

std::string TransformGrid(std::string_view puzzle, RandomSource& rng)
{
    return Transform(puzzle, [&rng] { return rng.Next(); });
}

void SkipTransformDraws(RandomSource& rng)
{
    DrawSteps([&rng] { return rng.Next(); });
}

} // namespace numerella
