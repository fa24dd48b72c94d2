#include "puzzles/transform.h"

#include <utility>

#include "solver/model.h"

namespace numerella {

namespace {

constexpr int kSteps = 40;

int Index(double u) { return static_cast<int>(u * kBlockSide); }

// 0-based string index of position j of line `line`: a row when `rows`,
// otherwise a column.
int LineCell(bool rows, int line, int j) { return rows ? line * kSide + j : j * kSide + line; }

// 0-based string index of position p (row by row) of the block in band b,
// stack s.
int BlockCell(int band, int stack, int p)
{
    const int row = band * kBlockSide + p / kBlockSide;
    const int col = stack * kBlockSide + p % kBlockSide;
    return row * kSide + col;
}

} // namespace

std::string TransformGrid(std::string_view puzzle, const UniformDraw& draw)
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
        if (!bandSwap) {
            const int g = Index(draw());
            const int a = g * kBlockSide + d;
            const int b = g * kBlockSide + e;
            for (int j = 0; j < kSide; ++j)
                std::swap(grid[LineCell(rows, a, j)], grid[LineCell(rows, b, j)]);
        } else {
            for (int i = 0; i < kBlockSide; ++i)
                for (int p = 0; p < kSide; ++p) {
                    if (rows)
                        std::swap(grid[BlockCell(d, i, p)], grid[BlockCell(e, i, p)]);
                    else
                        std::swap(grid[BlockCell(i, d, p)], grid[BlockCell(i, e, p)]);
                }
        }
    }
    return grid;
}

std::string TransformGrid(std::string_view puzzle, RandomSource& rng)
{
    return TransformGrid(puzzle, [&rng] { return rng.Next(); });
}

} // namespace numerella
