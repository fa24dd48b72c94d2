// SPDX-License-Identifier: GPL-3.0-or-later
// The grid transform: swaps that keep rows, columns and blocks intact, with
// its draws made in a fixed order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "puzzles/generator.h"
#include "puzzles/random_source.h"
#include "puzzles/transform.h"

namespace numerella {
namespace {

bool IsValidSolution(const std::string& grid)
{
    if (grid.size() != 81)
        return false;
    for (int unit = 0; unit < 9; ++unit) {
        std::string row, col, block;
        for (int p = 0; p < 9; ++p) {
            row += grid[unit * 9 + p];
            col += grid[p * 9 + unit];
            block += grid[(unit / 3 * 3 + p / 3) * 9 + unit % 3 * 3 + p % 3];
        }
        for (std::string* s : {&row, &col, &block}) {
            std::sort(s->begin(), s->end());
            if (*s != "123456789")
                return false;
        }
    }
    return true;
}

std::string Sorted(std::string s)
{
    std::sort(s.begin(), s.end());
    return s;
}

TEST(TransformGrid, SeedGridsStayValidSolutionsAndMove)
{
    RandomSource rng(2024);
    int moved = 0;
    for (const std::string_view seed : SeedGrids)
        for (int run = 0; run < 20; ++run) {
            const std::string t = TransformGrid(seed, rng);
            ASSERT_TRUE(IsValidSolution(t)) << seed << " -> " << t;
            moved += t != seed;
        }
    EXPECT_GT(moved, 150); // 40 random swaps rarely cancel out
}

TEST(TransformGrid, KeepsTheGivensMultisetAndLeavesTheInputAlone)
{
    const std::string puzzle = "000004000900005300060039200006050081000020000840003620320000040009000000580000030";
    const std::string before = puzzle;
    RandomSource rng(99);
    for (int run = 0; run < 50; ++run) {
        const std::string t = TransformGrid(puzzle, rng);
        ASSERT_EQ(t.size(), 81u);
        EXPECT_EQ(Sorted(t), Sorted(puzzle));
        EXPECT_EQ(std::count(t.begin(), t.end(), '0'), std::count(puzzle.begin(), puzzle.end(), '0'));
    }
    EXPECT_EQ(puzzle, before);
}

TEST(TransformGrid, EmptyGridStaysEmpty)
{
    RandomSource rng(5);
    const std::string empty(81, '0');
    EXPECT_EQ(TransformGrid(empty, rng), empty);
}

// A transform fed a chosen sequence of draws. Every step's draws are given,
// so the test also fails when the transform draws more or fewer numbers.
struct ScriptedCase {
    const char* name;
    std::vector<double> firstStep;
    std::vector<double> otherSteps; // repeated for the remaining 39 steps
    // Where the character that ends at (row, col) comes from.
    std::function<int(int row, int col)> source;

    friend void PrintTo(const ScriptedCase& c, std::ostream* os) { *os << c.name; }
};

class TransformScript : public testing::TestWithParam<ScriptedCase> {};

TEST_P(TransformScript, MovesExactlyTheChosenLines)
{
    const ScriptedCase& c = GetParam();
    std::vector<double> draws = c.firstStep;
    for (int step = 1; step < 40; ++step)
        draws.insert(draws.end(), c.otherSteps.begin(), c.otherSteps.end());
    std::size_t next = 0;
    const UniformDraw draw = [&]() -> double {
        if (next >= draws.size()) {
            ADD_FAILURE() << "more draws than scripted";
            return 0.0;
        }
        return draws[next++];
    };

    std::string grid; // 81 distinct characters, so every move shows
    for (int i = 0; i < 81; ++i)
        grid += static_cast<char>('!' + i);
    const std::string result = TransformGrid(grid, draw);

    EXPECT_EQ(next, draws.size()) << "fewer draws than scripted";
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col)
            EXPECT_EQ(result[row * 9 + col], grid[c.source(row, col)]) << "row " << row << " col " << col;
}

int SwapIndex(int x, int a, int b) { return x == a ? b : x == b ? a : x; }
int BandOf(int line, int a, int b) { return SwapIndex(line / 3, a, b) * 3 + line % 3; }

INSTANTIATE_TEST_SUITE_P(
    Draws, TransformScript,
    testing::Values(
        // 0.5 is not above 0.5: a line swap of columns; d = 1, e = 1 drawn
        // again, e = 2, g = 0 swaps columns 1 and 2. Then 39 swaps of bands 0
        // and 2 leave one band swap.
        ScriptedCase{"ColumnSwapThenBandSwaps",
                     {0.5, 0.5, 0.5, 0.4, 0.9, 0.0},
                     {0.7, 0.6, 0.0, 0.99},
                     [](int row, int col) { return BandOf(row, 0, 2) * 9 + SwapIndex(col, 1, 2); }},
        // Stacks 1 and 2 swapped; then 39 swaps of rows 3 and 5 (band 1).
        ScriptedCase{"StackSwapThenRowSwaps",
                     {0.9, 0.1, 0.4, 0.7},
                     {0.1, 0.9, 0.0, 0.99, 0.5},
                     [](int row, int col) { return SwapIndex(row, 3, 5) * 9 + BandOf(col, 1, 2); }}),
    [](const testing::TestParamInfo<ScriptedCase>& test) { return std::string(test.param.name); });

} // namespace
} // namespace numerella
