// SPDX-License-Identifier: GPL-3.0-or-later
// The solution counter: puzzles with none, one and several solutions, the
// limit, and agreement with the human-style solver on the expert set.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>

#include "puzzles/solution_count.h"
#include "solver/full_grid.h"
#include "solver/model.h"

namespace numerella {
namespace {

const std::string kGrid = "147398256682475193539612748378249561915867324264531987796154832853726419421983675";

// kGrid with the given cells (row, column, 0-based) opened.
std::string Opened(std::initializer_list<std::pair<int, int>> cells)
{
    std::string p = kGrid;
    for (const auto& [r, c] : cells)
        p[static_cast<std::size_t>(r * 9 + c)] = '0';
    return p;
}

// Rows 1 and 2 of kGrid hold 8 and 9 in columns 1 and 8 crosswise (and 7
// and 5 in columns 4 and 6): opening such a rectangle, which spans two
// boxes, leaves exactly two ways to fill it.
const std::string kTwoSolutions = Opened({{1, 1}, {1, 8}, {2, 1}, {2, 8}});
const std::string kFourSolutions = Opened({{1, 1}, {1, 8}, {2, 1}, {2, 8}, {1, 4}, {1, 6}, {2, 4}, {2, 6}});

std::string Puzzle(std::initializer_list<std::pair<int, char>> givens)
{
    std::string p(81, '0');
    for (const auto& [cell, digit] : givens)
        p[static_cast<std::size_t>(cell)] = digit;
    return p;
}

struct CountCase {
    const char* name;
    std::string puzzle;
    int limit;
    int count;
    std::string solution; // checked when not empty; any found one is checked for validity
};

std::string WithCharacter(std::string text, std::size_t index, char ch)
{
    text[index] = ch;
    return text;
}

// KeepsGivens reads '0' as the open cell.
std::string WithZeros(std::string puzzle)
{
    std::replace(puzzle.begin(), puzzle.end(), '.', '0');
    return puzzle;
}

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class Counts : public testing::TestWithParam<CountCase> {};

TEST_P(Counts, CountsUpToTheLimitWithTheSolutionOnlyWhenThereIsOne)
{
    const CountCase& c = GetParam();
    const SolutionCount got = CountSolutions(c.puzzle, c.limit);
    EXPECT_EQ(got.count, c.count);
    if (got.count == 1) {
        EXPECT_TRUE(IsCompleteGrid(got.solution)) << got.solution;
        EXPECT_TRUE(KeepsGivens(got.solution, WithZeros(c.puzzle))) << got.solution;
        if (!c.solution.empty()) {
            EXPECT_EQ(got.solution, c.solution);
        }
    } else {
        EXPECT_EQ(got.solution, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    SolutionCount, Counts,
    testing::Values(
        CountCase{"EmptyGrid", std::string(81, '0'), 2, 2, ""},
        CountCase{"EmptyGridLimitThree", std::string(81, '.'), 3, 3, ""},
        CountCase{"FullValidGrid", kGrid, 2, 1, kGrid},
        // Row 0's first two cells trade places: every row and box still
        // holds each digit once, columns 0 and 1 do not.
        CountCase{"FullInvalidGrid",
                  "417398256682475193539612748378249561915867324264531987796154832853726419421983675", 2, 0, ""},
        CountCase{"SameDigitTwiceInARow", Puzzle({{0, '5'}, {8, '5'}}), 2, 0, ""},
        CountCase{"SameDigitTwiceInAColumn", Puzzle({{4, '7'}, {76, '7'}}), 2, 0, ""},
        CountCase{"SameDigitTwiceInABox", Puzzle({{0, '3'}, {20, '3'}}), 2, 0, ""},
        CountCase{"CellWithNoCandidateLeft",
                  Puzzle({{0, '1'}, {1, '2'}, {2, '3'}, {3, '4'}, {4, '5'}, {5, '6'}, {6, '7'}, {7, '8'}, {35, '9'}}),
                  2, 0, ""},
        // The 1 in box 2 leaves row 0 no place for its own 1, though no
        // cell is short of candidates.
        CountCase{"DigitWithNoPlaceInARow",
                  Puzzle({{0, '2'}, {1, '3'}, {2, '4'}, {3, '5'}, {4, '6'}, {5, '7'}, {15, '1'}}), 2, 0, ""},
        // A puzzle with one solution whose sixth given was changed: no
        // two givens clash and every cell and unit still has room, but no
        // completion exists.
        CountCase{"NoCompletionBehindConsistentGivens",
                  "000002100200860009600094003000056020000000000000928000000005038580010046003000910", 2, 0, ""},
        CountCase{"OneSolution", ".....31..2..86...96...94..3....56.2.............928........5.3858..1..46..3...91.", 2,
                  1, "948573162235861479671294583394156827852437691716928354129645738587319246463782915"},
        CountCase{"OneSolutionLimitOne",
                  "000003100200860009600094003000056020000000000000928000000005038580010046003000910", 1, 1,
                  "948573162235861479671294583394156827852437691716928354129645738587319246463782915"},
        CountCase{"HardestKnownOneSolution",
                  "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1", 2, 1,
                  "174385962293467158586192734451923876928674315367851249719548623635219487842736591"},
        CountCase{"TwoSolutions", kTwoSolutions, 2, 2, ""},
        CountCase{"TwoSolutionsLimitThree", kTwoSolutions, 3, 2, ""},
        // With a limit of one the first solution found is enough.
        CountCase{"TwoSolutionsLimitOne", kTwoSolutions, 1, 1, ""},
        CountCase{"FourSolutionsLimitThree", kFourSolutions, 3, 3, ""},
        CountCase{"FourSolutionsLimitFive", kFourSolutions, 5, 4, ""},
        CountCase{"LimitBelowOneCountsToOne", kTwoSolutions, 0, 1, ""},
        CountCase{"ShortText", kGrid.substr(0, 80), 2, 0, ""},
        CountCase{"OtherCharacter", WithCharacter(kGrid, 40, 'x'), 2, 0, ""}),
    [](const testing::TestParamInfo<CountCase>& test) { return std::string(test.param.name); });

// The counter and the human-style solver with guessing are written
// independently; on the expert set every puzzle has one solution and both
// find the same one where the solver finishes.
TEST(SolutionCount, AgreesWithTheSolverOnTheExpertSet)
{
    std::ifstream in(std::string(NUMERELLA_BENCH_DATA) + "/expert-200.txt");
    Model model;
    model.InitGrid();
    int puzzles = 0;
    int solvedBySolver = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.size() < 81)
            continue;
        const std::string puzzle = line.substr(0, 81);
        ++puzzles;
        const SolutionCount counted = CountSolutions(puzzle);
        ASSERT_EQ(counted.count, 1) << puzzle;
        EXPECT_TRUE(IsCompleteGrid(counted.solution)) << puzzle;
        EXPECT_TRUE(KeepsGivens(counted.solution, WithZeros(puzzle))) << puzzle;

        model.ResetModel();
        model.LoadPuzzle(puzzle);
        model.UseGuessing = true;
        if (!model.Solve(true))
            continue;
        ++solvedBySolver;
        std::string solved;
        for (int cell = 1; cell <= kCells; ++cell)
            solved += model.CandidateTextOf(cell);
        EXPECT_EQ(counted.solution, solved) << puzzle;
    }
    EXPECT_EQ(puzzles, 200);
    EXPECT_GT(solvedBySolver, 0);
}

} // namespace
} // namespace numerella
