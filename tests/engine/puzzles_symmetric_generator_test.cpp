// SPDX-License-Identifier: GPL-3.0-or-later
// The generator with symmetric givens: cells emptied in mirrored pairs with
// the plain generator's draws, and, with the real grader, symmetric puzzles
// at every level, with one solution when asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "grading_recorder.h"
#include "puzzles/generator.h"
#include "puzzles/grading.h"
#include "puzzles/random_source.h"
#include "puzzles/solution_count.h"
#include "solver/full_grid.h"
#include "solver/model.h"

namespace numerella {
namespace {

constexpr GenerationOptions kSymmetric{false, true};
constexpr GenerationOptions kSymmetricUnique{true, true};

int OpenCells(const std::string& p) { return static_cast<int>(std::count(p.begin(), p.end(), '0')); }

// True when cell k is open exactly when cell 82 - k is.
bool IsSymmetric(const std::string& p)
{
    if (p.size() != 81)
        return false;
    for (std::size_t i = 0; i < 81; ++i)
        if ((p[i] == '0') != (p[80 - i] == '0'))
            return false;
    return true;
}

std::vector<int> OpenCellNumbers(const std::string& p)
{
    std::vector<int> cells;
    for (int i = 0; i < 81; ++i)
        if (p[static_cast<std::size_t>(i)] == '0')
            cells.push_back(i + 1);
    return cells;
}

TEST(IsSymmetric, TellsMirroredGivensFromOthers)
{
    std::string p(81, '5');
    EXPECT_TRUE(IsSymmetric(p));
    p[40] = '0'; // the centre alone
    EXPECT_TRUE(IsSymmetric(p));
    p[0] = '0';
    EXPECT_FALSE(IsSymmetric(p));
    p[80] = '0';
    EXPECT_TRUE(IsSymmetric(p));
    p[9] = '0'; // row 2 column 1; its mirror is row 8 column 9, not row 8 column 1
    p[63] = '0';
    EXPECT_FALSE(IsSymmetric(p));
}

// A draw that hands out a fixed script and fails the test past its end.
struct ScriptedDraws {
    std::vector<double> script;
    std::size_t next = 0;

    UniformDraw AsDraw()
    {
        return [this]() -> double {
            if (next >= script.size()) {
                ADD_FAILURE() << "more draws than scripted";
                return 0.0;
            }
            return script[next++];
        };
    }
};

// Every phase, draw by draw, on pairs. Seed 0. Phase 1: a draw just below
// 1 picks cell 81, which empties with cell 1 (level 0); the same draw
// again finds it open and is drawn again without grading; 0.5 picks the
// centre, emptied alone (level 0); 0.0 picks cell 1, open, drawn again;
// cell 2 empties with 80 and changes the level, so both go back. The list
// holds the filled lower cells 2..40 (39 entries); the first of its 38
// swaps exchanges entries 0 and 38, the rest swap entry 0 with itself, so
// phase 2 tries the pairs of 40, 3, ..., 39, 2 and keeps none. Phase 3
// towards level 3: pair 40/42 grades easier and a coin of exactly 0.5
// keeps it open, so the last entry, 2, moves into its place and is tried
// next; it grades easier too, but a coin of 0.51 puts it back. Pair 3/79
// grades harder and goes back without a coin; pair 4/78 meets the target.
TEST(SymmetricGeneration, EveryPhaseDrawsAndEmptiesPairs)
{
    ScriptedDraws draws{{0.0, 0.99999, 0.99999, 0.5, 0.0, 0.0125, 0.0, 0.99999}};
    for (int swap = 1; swap < 38; ++swap)
        draws.script.insert(draws.script.end(), {0.0, 0.0});
    draws.script.insert(draws.script.end(), {0.5, 0.51});
    const int phase3Levels[] = {2, 2, 5, 3};
    int calls = 0;
    Recorder grader{[&](const std::string&) {
        ++calls;
        if (calls <= 2)
            return 0;
        if (calls <= 3 + 39)
            return 1;
        return phase3Levels[calls - 43];
    }};
    const GeneratedPuzzle g = NewPuzzle(3, draws.AsDraw(), grader.AsGrader(), kSymmetric);
    EXPECT_EQ(draws.next, draws.script.size());
    EXPECT_EQ(g.solution, SeedGrids[0]);
    ASSERT_EQ(grader.puzzles.size(), 3u + 39u + 4u);
    using Cells = std::vector<int>;
    EXPECT_EQ(OpenCellNumbers(grader.puzzles[0]), Cells({1, 81}));
    EXPECT_EQ(OpenCellNumbers(grader.puzzles[1]), Cells({1, 41, 81}));
    EXPECT_EQ(OpenCellNumbers(grader.puzzles[2]), Cells({1, 2, 41, 80, 81}));
    EXPECT_EQ(OpenCellNumbers(grader.puzzles[3]), Cells({1, 40, 41, 42, 81}));
    for (int cell = 3; cell <= 39; ++cell)
        EXPECT_EQ(OpenCellNumbers(grader.puzzles[static_cast<std::size_t>(cell + 1)]),
                  Cells({1, cell, 41, 82 - cell, 81}));
    EXPECT_EQ(OpenCellNumbers(grader.puzzles[41]), Cells({1, 2, 41, 80, 81}));
    EXPECT_EQ(OpenCellNumbers(grader.puzzles[42]), Cells({1, 40, 41, 42, 81}));
    EXPECT_EQ(OpenCellNumbers(grader.puzzles[43]), Cells({1, 2, 40, 41, 42, 80, 81}));
    EXPECT_EQ(OpenCellNumbers(grader.puzzles[44]), Cells({1, 3, 40, 41, 42, 79, 81}));
    EXPECT_EQ(OpenCellNumbers(grader.puzzles[45]), Cells({1, 4, 40, 41, 42, 78, 81}));
    EXPECT_EQ(g.puzzle, grader.puzzles[45]);
    EXPECT_TRUE(KeepsGivens(g.solution, g.puzzle));
}

// A grader that calls everything level 0 would let phase 1 empty the whole
// grid; with one solution asked for, the first pair whose removal costs the
// puzzle its one solution ends the phase, without being graded, and phase
// 2 grades each pair left once at most.
TEST(SymmetricGeneration, PairThatAddsASolutionIsPutBackUngraded)
{
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Recorder grader{[](const std::string&) { return 0; }};
        RandomSource rng(seed);
        const GeneratedPuzzle g = NewPuzzle(0, rng, grader.AsGrader(), kSymmetricUnique);
        EXPECT_EQ(CountSolutions(g.puzzle).count, 1);
        EXPECT_TRUE(IsSymmetric(g.puzzle)) << g.puzzle;
        EXPECT_TRUE(KeepsGivens(g.solution, g.puzzle));
        for (const std::string& p : grader.puzzles) {
            ASSERT_TRUE(IsSymmetric(p)) << p;
            ASSERT_EQ(CountSolutions(p).count, 1) << p;
        }
        EXPECT_LE(g.gradings, 41);
        EXPECT_GT(OpenCells(g.puzzle), 0);
    }
}

// How many seeds per level and mode the real-grader test runs: a few
// dozen by default, fewer under the sanitizers, more when
// NUMERELLA_SYMMETRIC_SEEDS asks (a longer check before a release).
std::uint64_t SeedsPerCase(std::uint64_t byDefault)
{
    if (const char* asked = std::getenv("NUMERELLA_SYMMETRIC_SEEDS"))
        return std::max<std::uint64_t>(1, std::strtoull(asked, nullptr, 10));
    return std::getenv("NUMERELLA_SANITIZED") != nullptr ? 1 : byDefault;
}

// With the real grader, for every level with and without one solution:
// the puzzle and everything graded on the way is symmetric, the grading
// that ended the generation gave the level asked for, one solution when
// asked, and the game's overload makes the same puzzle from the same seed
// (checked on the first seed of each case).
TEST(SymmetricGeneration, RealGraderGivesSymmetricPuzzlesAtTheLevelAsked)
{
    struct Case {
        int level;
        GenerationOptions options;
        std::uint64_t seeds;
    };
    // The game's levels get the larger sample; the others are checked too.
    std::vector<Case> cases;
    for (int level = 0; level < kLevelCount; ++level) {
        const bool offered = level % 2 == 0;
        for (const GenerationOptions& options : {kSymmetric, kSymmetricUnique})
            cases.push_back({level, options, SeedsPerCase(offered ? 30 : 5)});
    }
    Model model;
    model.InitGrid();
    for (const Case& c : cases)
        for (std::uint64_t seed = 1; seed <= c.seeds; ++seed) {
            SCOPED_TRACE(testing::Message()
                         << "level " << c.level << (c.options.uniqueSolution ? " unique" : "") << " seed " << seed);
            RandomSource rng(seed);
            Recorder grader{[&](const std::string& p) { return GradePuzzle(model, p, rng); }};
            const GeneratedPuzzle g = NewPuzzle(c.level, rng, grader.AsGrader(), c.options);

            EXPECT_TRUE(IsSymmetric(g.puzzle)) << g.puzzle;
            for (const std::string& p : grader.puzzles)
                ASSERT_TRUE(IsSymmetric(p)) << p;
            if (c.level > 0) {
                EXPECT_EQ(grader.levels.back(), c.level);
                EXPECT_EQ(grader.puzzles.back(), g.puzzle);
            } else {
                // Level 0 ends after phase 2, whose last grading may have
                // failed; the puzzle returned was graded 0 when it was reached.
                EXPECT_EQ(grader.LevelGivenTo(g.puzzle), 0);
            }
            EXPECT_TRUE(IsCompleteGrid(g.solution));
            EXPECT_TRUE(KeepsGivens(g.solution, g.puzzle));
            EXPECT_GT(OpenCells(g.puzzle), 0);
            EXPECT_EQ(g.gradings, static_cast<int>(grader.puzzles.size()));
            if (c.options.uniqueSolution) {
                const SolutionCount counted = CountSolutions(g.puzzle);
                EXPECT_EQ(counted.count, 1);
                EXPECT_EQ(counted.solution, g.solution);
            } else {
                EXPECT_NE(std::find(SeedGrids.begin(), SeedGrids.end(), g.solution), SeedGrids.end());
            }

            if (seed > 1)
                continue;
            RandomSource again(seed);
            const GeneratedPuzzle viaModel = NewPuzzle(model, c.level, again, c.options);
            EXPECT_EQ(viaModel.puzzle, g.puzzle);
            EXPECT_EQ(viaModel.solution, g.solution);
            EXPECT_EQ(viaModel.gradings, g.gradings);
        }
}

// Symmetry changes which cells are emptied, not the grid they come from:
// the same seed picks the same seed grid, and in the one-solution mode the
// same transformed, relabelled copy of it.
TEST(SymmetricGeneration, ThinsTheGridThePlainModeWouldThin)
{
    const Grader byOpenCells = [](const std::string& p) { return OpenCells(p) < 30 ? 0 : 1; };
    for (const bool unique : {false, true})
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(testing::Message() << (unique ? "unique" : "plain") << " seed " << seed);
            RandomSource plainRng(seed);
            RandomSource symmetricRng(seed);
            const GeneratedPuzzle plain = NewPuzzle(0, plainRng, byOpenCells, GenerationOptions{unique, false});
            const GeneratedPuzzle mirrored = NewPuzzle(0, symmetricRng, byOpenCells, GenerationOptions{unique, true});
            EXPECT_EQ(mirrored.solution, plain.solution);
            EXPECT_TRUE(IsSymmetric(mirrored.puzzle)) << mirrored.puzzle;
        }
}

} // namespace
} // namespace numerella
