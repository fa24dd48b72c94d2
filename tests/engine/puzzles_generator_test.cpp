// SPDX-License-Identifier: GPL-3.0-or-later
// The generator: seed choice, its phases, and what it returns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "grading_recorder.h"
#include "puzzles/generator.h"
#include "puzzles/grading.h"
#include "puzzles/random_source.h"
#include "solver/model.h"

namespace numerella {
namespace {

int OpenCells(const std::string& p) { return static_cast<int>(std::count(p.begin(), p.end(), '0')); }

// True when every filled cell of the puzzle holds the seed grid's symbol.
bool AgreesWith(const std::string& puzzle, const std::string& solution)
{
    if (puzzle.size() != 81 || solution.size() != 81)
        return false;
    for (std::size_t i = 0; i < 81; ++i)
        if (puzzle[i] != '0' && puzzle[i] != solution[i])
            return false;
    return true;
}

bool IsSeedGrid(const std::string& grid)
{
    return std::find(SeedGrids.begin(), SeedGrids.end(), grid) != SeedGrids.end();
}

TEST(SeedIndexOf, RoundsHalfToEven)
{
    struct Case {
        double u;
        int index;
    } cases[] = {{0.0, 0}, {0.04, 0}, {0.0625, 1}, {0.25, 2}, {0.375, 4}, {0.75, 8}, {0.9, 9}, {0.96, 10}};
    for (const Case& c : cases)
        EXPECT_EQ(SeedIndexOf(c.u), c.index) << "u = " << c.u;
}

TEST(NewPuzzle, DrawsTheSeedAgainAboveNine)
{
    struct Case {
        std::vector<double> seedDraws;
        int seed;
    } cases[] = {{{0.25}, 2}, {{0.75}, 8}, {{0.96, 0.999, 0.0}, 0}, {{0.97, 0.375}, 4}};
    for (const Case& c : cases) {
        std::size_t next = 0;
        RandomSource rest(1);
        const UniformDraw draw = [&] { return next < c.seedDraws.size() ? c.seedDraws[next++] : rest.Next(); };
        Recorder grader{[](const std::string& p) { return OpenCells(p) < 5 ? 0 : 1; }};
        const GeneratedPuzzle g = NewPuzzle(0, draw, grader.AsGrader());
        EXPECT_EQ(g.solution, SeedGrids[static_cast<std::size_t>(c.seed)]);
        EXPECT_EQ(next, c.seedDraws.size());
    }
}

TEST(NewPuzzle, TargetZeroEndsAfterTheSecondPhase)
{
    // Level 0 up to 19 open cells: phase 1 grades 20 times and puts the
    // 20th cell back; phase 2 grades each of the 62 remaining givens once
    // and keeps none. A third phase would grade again.
    Recorder grader{[](const std::string& p) { return OpenCells(p) < 20 ? 0 : 1; }};
    RandomSource rng(8);
    const GeneratedPuzzle g = NewPuzzle(0, rng, grader.AsGrader());
    EXPECT_EQ(g.gradings, 20 + 62);
    EXPECT_EQ(grader.levels.size(), 82u);
    EXPECT_EQ(OpenCells(g.puzzle), 19);
    EXPECT_TRUE(IsSeedGrid(g.solution));
    EXPECT_TRUE(AgreesWith(g.puzzle, g.solution));
    // Every grading of phase 2 had 20 open cells: none was kept.
    for (std::size_t i = 20; i < grader.puzzles.size(); ++i)
        EXPECT_EQ(OpenCells(grader.puzzles[i]), 20);
}

TEST(NewPuzzle, EndsAtTheFirstGradingThatMeetsTheTarget)
{
    // One level per ten open cells.
    for (const int target : {1, 3, 4})
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            Recorder grader{[](const std::string& p) { return OpenCells(p) / 10; }};
            RandomSource rng(seed);
            const GeneratedPuzzle g = NewPuzzle(target, rng, grader.AsGrader());
            ASSERT_FALSE(grader.levels.empty());
            EXPECT_EQ(grader.levels.back(), target);
            EXPECT_EQ(grader.puzzles.back(), g.puzzle);
            if (target == 1) // phases 1 and 2 stop at level 1 too: 10 + 72 gradings, then one more
                EXPECT_EQ(g.gradings, 10 + 72 + 1);
            else
                EXPECT_EQ(std::count(grader.levels.begin(), grader.levels.end(), target), 1);
            EXPECT_EQ(OpenCells(g.puzzle), target * 10);
            EXPECT_EQ(g.gradings, static_cast<int>(grader.levels.size()));
            EXPECT_TRUE(IsSeedGrid(g.solution));
            EXPECT_TRUE(AgreesWith(g.puzzle, g.solution));
        }
}

TEST(NewPuzzle, StartsANewAttemptWithTheSameSeedGridWhenTheTargetIsMissed)
{
    // Four open cells grade 6 in the first attempt and 2 from the second
    // on; an attempt starts with a one-cell-open grading. Attempt 1: phase 1
    // grades 4 times, phases 2 and 3 grade the 78 givens left once each and
    // miss. Attempt 2: phase 1 grades 4 times, phase 2 78 times, and the
    // first grading of phase 3 meets the target.
    int attempts = 0;
    Recorder grader{[&](const std::string& p) {
        const int open = OpenCells(p);
        attempts += open == 1;
        if (open < 4)
            return 0;
        return attempts >= 2 ? 2 : 6;
    }};
    RandomSource rng(21);
    const GeneratedPuzzle g = NewPuzzle(2, rng, grader.AsGrader());
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(g.gradings, (4 + 78 + 78) + (4 + 78 + 1));
    EXPECT_EQ(grader.levels.back(), 2);
    EXPECT_EQ(OpenCells(g.puzzle), 4);
    for (const std::string& p : grader.puzzles)
        EXPECT_TRUE(AgreesWith(p, g.solution)) << p;
}

// Counts the gradings and the draws of a whole generation, so that a draw
// made where none belongs, or an entry skipped, shows. The first 163
// gradings form attempt 1: phase 1 stops at its first grading (one cell),
// phases 2 and 3 grade each of the 81 entries once. Attempt 2 then meets
// the target at the first grading of phase 3.
TEST(NewPuzzle, DrawsAndGradingsOfEachPhase)
{
    struct Case {
        int target;
        int firstAttemptLevel; // what every grading of attempt 1 says
        int coinDraws;         // phase 3 of attempt 1 tosses a coin per easier grade
    } cases[] = {{6, 1, 81}, {2, 6, 0}};
    for (const Case& c : cases) {
        int calls = 0;
        Recorder grader{[&](const std::string&) { return ++calls <= 163 ? c.firstAttemptLevel : c.target; }};
        RandomSource rng(5);
        int draws = 0;
        const UniformDraw draw = [&] { return ++draws == 1 ? 0.5 : rng.Next(); };
        const GeneratedPuzzle g = NewPuzzle(c.target, draw, grader.AsGrader());
        SCOPED_TRACE(testing::Message() << "target " << c.target);
        EXPECT_EQ(g.gradings, 163 + 1 + 81 + 1);
        // seed; per attempt one cell and 80 swaps of two entries; the coins
        EXPECT_EQ(draws, 1 + 2 * (1 + 160) + c.coinDraws);
        EXPECT_EQ(g.solution, SeedGrids[5]);
        EXPECT_EQ(OpenCells(g.puzzle), 1);
    }
}

TEST(NewPuzzle, SecondPhaseTriesEveryEntryOnceKeptOrNot)
{
    // Level 0 until cell 1 is emptied or 40 cells are open. Whatever phase 1
    // reached, every grading of phase 2 uses up one entry, kept open or not,
    // so the whole generation takes 82 gradings.
    int kept = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Recorder grader{[](const std::string& p) { return p[0] == '0' || OpenCells(p) >= 40 ? 1 : 0; }};
        RandomSource rng(seed);
        const GeneratedPuzzle g = NewPuzzle(0, rng, grader.AsGrader());
        std::size_t phase1 = 0;
        while (grader.levels[phase1] == 0)
            ++phase1;
        kept += OpenCells(g.puzzle) - (OpenCells(grader.puzzles[phase1]) - 1);
        EXPECT_EQ(g.gradings, 82) << "seed " << seed;
        EXPECT_NE(g.puzzle[0], '0');
        EXPECT_LT(OpenCells(g.puzzle), 40);
        EXPECT_TRUE(AgreesWith(g.puzzle, g.solution));
    }
    EXPECT_GT(kept, 0); // phase 2 did keep cells open
}

std::vector<int> OpenCellNumbers(const std::string& p)
{
    std::vector<int> cells;
    for (int i = 0; i < 81; ++i)
        if (p[static_cast<std::size_t>(i)] == '0')
            cells.push_back(i + 1);
    return cells;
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

TEST(NewPuzzle, ShuffleAndKeptCellFollowTheDraws)
{
    // Seed 0; phase 1 empties cell 1 and puts it back. The first of the 80
    // swaps exchanges entries 0 and 80, the others swap entry 0 with itself,
    // so phase 2 tries 81, 2, ..., 80, 1 - except that cell 81 stays open
    // (a coin of exactly 0.5 keeps it) and the last entry, cell 1, moves into
    // its place and is tried next (a coin of 0.51 puts it back).
    ScriptedDraws draws{{0.0, 0.0, 0.0, 0.99999}};
    for (int swap = 1; swap < 80; ++swap)
        draws.script.insert(draws.script.end(), {0.0, 0.0});
    draws.script.insert(draws.script.end(), {0.5, 0.51});
    int calls = 0;
    Recorder grader{[&](const std::string&) {
        ++calls;
        return calls == 2 || calls == 3 ? 0 : 1;
    }};
    const GeneratedPuzzle g = NewPuzzle(0, draws.AsDraw(), grader.AsGrader());
    EXPECT_EQ(draws.next, draws.script.size());
    EXPECT_EQ(g.solution, SeedGrids[0]);
    ASSERT_EQ(grader.puzzles.size(), 82u);
    EXPECT_EQ(OpenCellNumbers(grader.puzzles[0]), std::vector<int>({1}));
    EXPECT_EQ(OpenCellNumbers(grader.puzzles[1]), std::vector<int>({81}));
    EXPECT_EQ(OpenCellNumbers(grader.puzzles[2]), std::vector<int>({1, 81}));
    for (int cell = 2; cell <= 80; ++cell)
        EXPECT_EQ(OpenCellNumbers(grader.puzzles[static_cast<std::size_t>(cell + 1)]), std::vector<int>({cell, 81}));
    EXPECT_EQ(OpenCellNumbers(g.puzzle), std::vector<int>({81}));
}

TEST(NewPuzzle, FirstAndThirdPhasesFollowTheDraws)
{
    // Seed 0. Phase 1: a draw just below 1 empties cell 81 (level 0); the
    // same draw again finds it open and is drawn again without grading;
    // cell 1 then changes the level and is put back. The 79 swaps leave
    // the entries 1..80 in order, and phase 2 keeps none of them.
    // Phase 3 towards level 3: cell 1 grades easier and a coin of exactly
    // 0.5 keeps it open, so the last entry, cell 80, moves into its place
    // and is tried next; it grades easier too, but a coin of 0.51 puts it
    // back. Cell 2 grades harder and goes back without a coin; cell 3
    // meets the target.
    ScriptedDraws draws{{0.0, 0.99999, 0.99999, 0.0}};
    for (int swap = 0; swap < 79; ++swap)
        draws.script.insert(draws.script.end(), {0.0, 0.0});
    draws.script.insert(draws.script.end(), {0.5, 0.51});
    const int phase3Levels[] = {2, 2, 5, 3};
    int calls = 0;
    Recorder grader{[&](const std::string&) {
        ++calls;
        if (calls == 1)
            return 0;
        if (calls <= 82)
            return 1;
        return phase3Levels[calls - 83];
    }};
    const GeneratedPuzzle g = NewPuzzle(3, draws.AsDraw(), grader.AsGrader());
    EXPECT_EQ(draws.next, draws.script.size());
    EXPECT_EQ(g.solution, SeedGrids[0]);
    ASSERT_EQ(grader.puzzles.size(), 86u);
    EXPECT_EQ(OpenCellNumbers(grader.puzzles[0]), std::vector<int>({81}));
    EXPECT_EQ(OpenCellNumbers(grader.puzzles[1]), std::vector<int>({1, 81}));
    for (int cell = 1; cell <= 80; ++cell)
        EXPECT_EQ(OpenCellNumbers(grader.puzzles[static_cast<std::size_t>(cell + 1)]), std::vector<int>({cell, 81}));
    EXPECT_EQ(OpenCellNumbers(grader.puzzles[82]), std::vector<int>({1, 81}));
    EXPECT_EQ(OpenCellNumbers(grader.puzzles[83]), std::vector<int>({1, 80, 81}));
    EXPECT_EQ(OpenCellNumbers(grader.puzzles[84]), std::vector<int>({1, 2, 81}));
    EXPECT_EQ(OpenCellNumbers(grader.puzzles[85]), std::vector<int>({1, 3, 81}));
    EXPECT_EQ(g.puzzle, grader.puzzles[85]);
}

TEST(NewPuzzle, SameSeedSamePuzzle)
{
    Model model;
    model.InitGrid();
    for (const int level : {0, 4}) {
        RandomSource a(77), b(77);
        const GeneratedPuzzle first = NewPuzzle(model, level, a);
        const GeneratedPuzzle second = NewPuzzle(model, level, b);
        EXPECT_EQ(first.puzzle, second.puzzle);
        EXPECT_EQ(first.solution, second.solution);
        EXPECT_EQ(first.gradings, second.gradings);
        EXPECT_EQ(a.Next(), b.Next());
    }
}

// With the real grader: the grading that ended the generation gave the
// target level, and the game's overload does exactly what the recording
// wrapper does.
TEST(NewPuzzle, GradePuzzleEndsAtTheTargetLevel)
{
    Model model;
    model.InitGrid();
    for (const int target : {0, 2, 4, 6})
        for (std::uint64_t seed = 100; seed < 104; ++seed) {
            RandomSource rng(seed);
            Recorder grader{[&](const std::string& p) { return GradePuzzle(model, p, rng); }};
            const GeneratedPuzzle g = NewPuzzle(target, rng, grader.AsGrader());
            SCOPED_TRACE(testing::Message() << "level " << target << " seed " << seed);
            ASSERT_FALSE(grader.levels.empty());
            if (target > 0) {
                EXPECT_EQ(grader.levels.back(), target);
                EXPECT_EQ(grader.puzzles.back(), g.puzzle);
            } else {
                // Level 0 ends after phase 2, whose last grading may have
                // failed; the puzzle returned was graded 0 when it was reached.
                EXPECT_EQ(grader.LevelGivenTo(g.puzzle), 0);
            }
            EXPECT_TRUE(IsSeedGrid(g.solution));
            EXPECT_TRUE(AgreesWith(g.puzzle, g.solution));
            EXPECT_GT(OpenCells(g.puzzle), 0);

            RandomSource again(seed);
            const GeneratedPuzzle viaModel = NewPuzzle(model, target, again);
            EXPECT_EQ(viaModel.puzzle, g.puzzle);
            EXPECT_EQ(viaModel.gradings, g.gradings);
        }
}

} // namespace
} // namespace numerella
