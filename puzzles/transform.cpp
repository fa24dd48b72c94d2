#include "puzzles/transform.h"

#include <algorithm>
#include <utility>

#include "solver/model.h"

namespace numerella {

namespace {

constexpr int kSteps = 40;

int Index(double u) { return static_cast<int>(u * kBlockSide); }

// Written once for any draw, so that the game's own source is called
// directly: a grading makes some 200 draws here.
template <class Draw>
std::string Transform(std::string_view puzzle, Draw&& draw)
{
    std::string grid(puzzle);
    if (grid.size() != static_cast<std::size_t>(kCells))
        return grid; // not a PuzzleString: nothing to move, and no draws made
    for (int step = 0; step < kSteps; ++step) {
        const bool bandSwap = draw() > 0.5;
        const bool rows = draw() > 0.5;
        const int d = Index(draw());
        int e;
        do
            e = Index(draw());
        while (e == d);
        char* cells = grid.data();
        if (!bandSwap) {
            const int g = Index(draw());
            const int a = g * kBlockSide + d;
            const int b = g * kBlockSide + e;
            if (rows)
                std::swap_ranges(cells + a * kSide, cells + (a + 1) * kSide, cells + b * kSide);
            else
                for (int j = 0; j < kSide; ++j)
                    std::swap(cells[j * kSide + a], cells[j * kSide + b]);
        } else if (rows) {
            // Exchanging the blocks of bands d and e position by position
            // moves whole rows: the bands are contiguous runs of the text.
            constexpr int kBand = kBlockSide * kSide;
            std::swap_ranges(cells + d * kBand, cells + (d + 1) * kBand, cells + e * kBand);
        } else {
            // Stacks d and e: in every row, the stack's run of n cells.
            for (int r = 0; r < kSide; ++r) {
                char* row = cells + r * kSide;
                std::swap_ranges(row + d * kBlockSide, row + (d + 1) * kBlockSide, row + e * kBlockSide);
            }
        }
    }
    return grid;
}

} // namespace

std::string TransformGrid(std::string_view puzzle, const UniformDraw& draw) { return Transform(puzzle, draw); }

std::string TransformGrid(std::string_view puzzle, RandomSource& rng)
{
    return Transform(puzzle, [&rng] { return rng.Next(); });
}

} // namespace numerella
