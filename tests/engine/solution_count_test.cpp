// SPDX-License-Identifier: GPL-3.0-or-later
// The solution counter: puzzles with none, one and several solutions, the
// limit, which solution a limit of one gives, the stop request, and
// agreement with the human-style solver on the expert set and with a plain
// backtracking count on random boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <stop_token>
#include <string>
#include <utility>

#include "puzzles/generator.h"
#include "puzzles/random_source.h"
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

// One solution with 17 givens, the fewest possible; the branch that a
// search trying cells in order takes first is all open.
const std::string kSeventeen = "..............3.85..1.2.......5.7.....4...1...9.......5......73..2.1........4...9";

// 14 givens, no two alike in a unit, every cell and every digit of a unit
// with room left, and no completion: propagating singles does not show it,
// and a search branching on cells alone took tens of seconds to try every
// way of filling the open part of the grid.
const std::string kSparseNoCompletion =
    "000000807000080001800400005000000000020000000000000009000000080705010000000000090";

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class Counts : public testing::TestWithParam<CountCase> {};

TEST_P(Counts, CountsUpToTheLimitWithTheSolutionOnlyWhenThereIsOne)
{
    const CountCase& c = GetParam();
    const SolutionCount got = CountSolutions(c.puzzle, c.limit);
    EXPECT_EQ(got.count, c.count);
    EXPECT_FALSE(got.stopped);
    if (got.count == 1) {
        EXPECT_TRUE(IsCompleteGrid(got.solution)) << got.solution;
        EXPECT_TRUE(KeepsGivens(got.solution, WithZeros(c.puzzle))) << got.solution;
        if (!c.solution.empty()) {
            EXPECT_EQ(got.solution, c.solution);
        }
    } else {
        EXPECT_EQ(got.solution, "");
    }

    // A stop token that is never used changes nothing.
    std::stop_source never;
    const SolutionCount withToken = CountSolutions(c.puzzle, c.limit, never.get_token());
    EXPECT_EQ(withToken.count, got.count);
    EXPECT_EQ(withToken.solution, got.solution);
    EXPECT_FALSE(withToken.stopped);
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
        CountCase{"SeventeenGivensOneSolution", kSeventeen, 2, 1,
                  "987654321246173985351928746128537694634892157795461832519286473472319568863745219"},
        CountCase{"SparseNoCompletion", kSparseNoCompletion, 2, 0, ""},
        CountCase{"SparseNoCompletionLimitOne", kSparseNoCompletion, 1, 0, ""},
        CountCase{"TwoSolutions", kTwoSolutions, 2, 2, ""},
        CountCase{"TwoSolutionsLimitThree", kTwoSolutions, 3, 2, ""},
        // With a limit of one the first solution found is enough.
        CountCase{"TwoSolutionsLimitOne", kTwoSolutions, 1, 1, ""},
        CountCase{"FourSolutionsLimitThree", kFourSolutions, 3, 3, ""},
        CountCase{"FourSolutionsLimitFive", kFourSolutions, 5, 4, ""},
        CountCase{"LimitBelowOneCountsToOne", kTwoSolutions, 0, 1, ""},
        // With a limit of one and several solutions, the one given is the
        // first in the order the count has always searched (cells with the
        // fewest candidates first, the first such cell in reading order,
        // digits upwards); the game keeps it as the solution of a player's
        // own puzzle. Pinned so that no faster search changes it.
        CountCase{"EmptyGridLimitOne", std::string(81, '0'), 1, 1,
                  "123456789456789123789123456231674895875912364694538217317265948542897631968341572"},
        // Here that order first tries branches without a solution for a
        // while.
        CountCase{"SeveralSolutionsLimitOneFirstInOrder",
                  "030400671000500020000000050000000000000000100000000800000006700000000500009053060", 1, 1,
                  "532489671897561324416372958354718296628935147971624835245896713163247589789153462"},
        CountCase{"ShortText", kGrid.substr(0, 80), 2, 0, ""},
        CountCase{"OtherCharacter", WithCharacter(kGrid, 40, 'x'), 2, 0, ""}),
    [](const testing::TestParamInfo<CountCase>& test) { return std::string(test.param.name); });

TEST(SolutionCount, AStopRequestedBeforehandEndsTheSearchAtOnce)
{
    std::stop_source source;
    source.request_stop();
    for (const auto& [puzzle, limit] : {std::pair{kSeventeen, 2}, std::pair{kSeventeen, 1},
                                        std::pair{std::string(81, '0'), 2}, std::pair{kTwoSolutions, 1}}) {
        const SolutionCount got = CountSolutions(puzzle, limit, source.get_token());
        EXPECT_TRUE(got.stopped) << puzzle << " limit " << limit;
        EXPECT_LT(got.count, limit) << puzzle;
        EXPECT_EQ(got.solution, "") << puzzle;
    }
}

TEST(SolutionCount, AStopRequestGivesNoVerdictOnATextThatIsNoPuzzle)
{
    std::stop_source source;
    source.request_stop();
    const SolutionCount got = CountSolutions(kGrid.substr(0, 80), 2, source.get_token());
    EXPECT_EQ(got.count, 0);
    EXPECT_FALSE(got.stopped);
}

// A count that cannot be wrong, however slow: every open cell in reading
// order, every digit that fits. Givens that clash have no solution.
struct PlainCount {
    int count = 0;
    std::string first;
};

PlainCount CountPlainly(std::string grid, int limit)
{
    const auto fits = [&](int cell, char d) {
        for (int other = 0; other < 81; ++other)
            if (other != cell && grid[static_cast<std::size_t>(other)] == d
                && (other / 9 == cell / 9 || other % 9 == cell % 9
                    || (other / 27 == cell / 27 && other % 9 / 3 == cell % 9 / 3)))
                return false;
        return true;
    };
    for (int cell = 0; cell < 81; ++cell)
        if (grid[static_cast<std::size_t>(cell)] != '0' && !fits(cell, grid[static_cast<std::size_t>(cell)]))
            return {};
    PlainCount result;
    const auto search = [&](auto&& self, int cell) -> void {
        while (cell < 81 && grid[static_cast<std::size_t>(cell)] != '0')
            ++cell;
        if (cell == 81) {
            if (++result.count == 1)
                result.first = grid;
            return;
        }
        for (char d = '1'; d <= '9' && result.count < limit; ++d)
            if (fits(cell, d)) {
                grid[static_cast<std::size_t>(cell)] = d;
                self(self, cell + 1);
                grid[static_cast<std::size_t>(cell)] = '0';
            }
    };
    search(search, 0);
    return result;
}

// Boards the plain count finishes quickly: 30 to 60 givens of a random
// solved grid, every third one with a given changed, which mostly leaves no
// solution and sometimes a clash.
TEST(SolutionCount, AgreesWithAPlainCountOnRandomBoards)
{
    RandomSource random(20261216);
    const UniformDraw draw = [&] { return random.Next(); };
    const auto below = [&](int n) { return static_cast<int>(draw() * n); };
    std::array<int, 3> seen{}; // boards with no, one and several solutions
    for (int board = 0; board < 300; ++board) {
        const std::string grid = RandomEquivalentGrid(kGrid, draw);
        std::string puzzle(81, '0');
        for (int givens = 30 + below(31); givens > 0;) {
            const auto cell = static_cast<std::size_t>(below(81));
            if (puzzle[cell] == '0') {
                puzzle[cell] = grid[cell];
                --givens;
            }
        }
        if (board % 3 == 0)
            for (std::size_t cell = 0;; cell = static_cast<std::size_t>(below(81)))
                if (puzzle[cell] != '0') {
                    puzzle[cell] = static_cast<char>('1' + (puzzle[cell] - '1' + 1 + below(8)) % 9);
                    break;
                }
        const PlainCount want = CountPlainly(puzzle, 3);
        ++seen[static_cast<std::size_t>(std::min(want.count, 2))];
        for (const int limit : {2, 3}) {
            const SolutionCount got = CountSolutions(puzzle, limit);
            EXPECT_EQ(got.count, std::min(want.count, limit)) << puzzle << " limit " << limit;
            EXPECT_EQ(got.solution, want.count == 1 ? want.first : "") << puzzle;
        }
        const SolutionCount first = CountSolutions(puzzle, 1);
        EXPECT_EQ(first.count, std::min(want.count, 1)) << puzzle;
        if (first.count == 1) {
            EXPECT_TRUE(IsCompleteGrid(first.solution)) << puzzle;
            EXPECT_TRUE(KeepsGivens(first.solution, puzzle)) << puzzle;
        }
    }
    // The boards reach all three answers.
    EXPECT_GT(seen[0], 10);
    EXPECT_GT(seen[1], 10);
    EXPECT_GT(seen[2], 10);
}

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
