// SPDX-License-Identifier: GPL-3.0-or-later
// The generator with and without the one-solution option: plain puzzles
// exactly as before, and unique ones at every level.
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
#include "puzzles/transform.h"
#include "solver/full_grid.h"
#include "solver/model.h"

namespace numerella {
namespace {

int OpenCells(const std::string& p) { return static_cast<int>(std::count(p.begin(), p.end(), '0')); }

struct PlainCase {
    int level;
    std::uint64_t seed;
    const char* puzzle;
    const char* solution;
    int gradings;
};

// What `numerella-cli generate --level L --seed S` printed before the option
// existed.
const PlainCase kPlainCases[] = {
    {0, 1, "000190405000004180403008020900803060000060000160005340004000209238700000701000850",
     "876192435529634187413578926945813762382467591167925348654381279238759614791246853", 82},
    {1, 5, "630020800070008000900050000000100004000030200390006050206003000000001000503004102",
     "631429875475618329928357416857192634164735298392846751216583947749261583583974162", 92},
    {2, 2, "005304000014000007006007509040200000609400083203000000000700090302060005060900008",
     "725394861914586327836127549148239756679415283253678914481753692392861475567942138", 83},
    {3, 6, "000001900400000000020350006304008000002900405015006007000060800000000000650080721",
     "576821943431697258928354176394578612762913485815246397247165839189732564653489721", 2810},
    {4, 3, "005010208780002030290700060500030000074000000030170506300000091000000400400860300",
     "645913278781652934293784165516438729974526813832179546358247691167395482429861357", 550},
    {5, 7, "570800040001090008000004076300000002000010400010206000007100809000700060050480000",
     "576821943431697258928354176394578612762913485815246397247165839189732564653489721", 526},
    {6, 4, "500000943000000000000054000304500002060013005010240097007000800080702060000409000",
     "576821943431697258928354176394578612762913485815246397247165839189732564653489721", 83},
};

TEST(PlainGeneration, SameDrawsAndPuzzlesAsBeforeTheOption)
{
    Model model;
    model.InitGrid();
    for (const PlainCase& c : kPlainCases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " seed " << c.seed);
        RandomSource byDefault(c.seed);
        RandomSource optionOff(c.seed);
        const GeneratedPuzzle a = NewPuzzle(model, c.level, byDefault);
        const GeneratedPuzzle b = NewPuzzle(model, c.level, optionOff, GenerationOptions{});
        for (const GeneratedPuzzle& g : {a, b}) {
            EXPECT_EQ(g.puzzle, c.puzzle);
            EXPECT_EQ(g.solution, c.solution);
            EXPECT_EQ(g.gradings, c.gradings);
        }
        EXPECT_EQ(byDefault.Next(), optionOff.Next()); // no draw more or less
    }
}

// The digit map that turns `from` into `to` cell by cell, or an empty text
// when there is none (a digit would have to become two).
std::string Relabelling(const std::string& from, const std::string& to)
{
    std::string label(9, '?');
    for (std::size_t k = 0; k < from.size(); ++k) {
        char& mapped = label[static_cast<std::size_t>(from[k] - '1')];
        if (mapped != '?' && mapped != to[k])
            return "";
        mapped = to[k];
    }
    return label;
}

// With the real grader, for every level and a few seeds: one solution, the
// level asked for, and a solution that is a transformed, relabelled seed
// grid drawn from the same source right after the seed grid.
TEST(UniqueGeneration, EveryLevelGivesOneSolutionAtThatLevel)
{
    const bool sanitized = std::getenv("NUMERELLA_SANITIZED") != nullptr;
    const std::uint64_t seeds = sanitized ? 1 : 3;
    Model model;
    model.InitGrid();
    int relabelled = 0;
    for (int level = 0; level < kLevelCount; ++level)
        for (std::uint64_t seed = 40; seed < 40 + seeds; ++seed) {
            SCOPED_TRACE(testing::Message() << "level " << level << " seed " << seed);
            RandomSource rng(seed);
            Recorder grader{[&](const std::string& p) { return GradePuzzle(model, p, rng); }};
            const GeneratedPuzzle g = NewPuzzle(level, rng, grader.AsGrader(), GenerationOptions{true});

            const SolutionCount counted = CountSolutions(g.puzzle);
            EXPECT_EQ(counted.count, 1);
            EXPECT_EQ(counted.solution, g.solution);
            EXPECT_EQ(grader.LevelGivenTo(g.puzzle), level);
            if (level > 0) {
                EXPECT_EQ(grader.puzzles.back(), g.puzzle); // the last grading met the level
            }
            EXPECT_TRUE(IsCompleteGrid(g.solution));
            EXPECT_TRUE(KeepsGivens(g.solution, g.puzzle));
            EXPECT_GT(OpenCells(g.puzzle), 0);
            EXPECT_EQ(g.gradings, static_cast<int>(grader.puzzles.size()));
            // Nothing with a second solution was ever graded.
            for (const std::string& p : grader.puzzles)
                ASSERT_EQ(CountSolutions(p).count, 1) << p;

            RandomSource again(seed);
            int seedIndex;
            do
                seedIndex = SeedIndexOf(again.Next());
            while (seedIndex > 9);
            const std::string moved = TransformGrid(SeedGrids[static_cast<std::size_t>(seedIndex)], again);
            const std::string label = Relabelling(moved, g.solution);
            EXPECT_NE(label, "") << g.solution;
            relabelled += label != "123456789";

            // The game's overload does the same.
            RandomSource viaModel(seed);
            const GeneratedPuzzle h = NewPuzzle(model, level, viaModel, GenerationOptions{true});
            EXPECT_EQ(h.puzzle, g.puzzle);
            EXPECT_EQ(h.solution, g.solution);
            EXPECT_EQ(h.gradings, g.gradings);
        }
    EXPECT_GT(relabelled, 0);
}

// A grader that calls everything level 0 would let phase 1 empty the whole
// grid; in the unique mode the first removal that costs the puzzle its one
// solution ends the phase, without being graded.
TEST(UniqueGeneration, RemovalThatAddsASolutionIsPutBackUngraded)
{
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Recorder grader{[](const std::string&) { return 0; }};
        RandomSource rng(seed);
        const GeneratedPuzzle g = NewPuzzle(0, rng, grader.AsGrader(), GenerationOptions{true});
        EXPECT_EQ(CountSolutions(g.puzzle).count, 1);
        EXPECT_TRUE(KeepsGivens(g.solution, g.puzzle));
        for (const std::string& p : grader.puzzles)
            ASSERT_EQ(CountSolutions(p).count, 1) << p;
        // Phase 1 grades each puzzle it reaches and phase 2 each given left
        // once at most: without the check the generation would never end.
        EXPECT_LE(g.gradings, 81);
        EXPECT_GT(OpenCells(g.puzzle), 0);
    }
}

// Phase 3 towards a level set by the number of open cells: removals that
// would add a solution are skipped, and the puzzle is still met at the
// first grading that equals the target.
TEST(UniqueGeneration, ThirdPhaseSkipsRemovalsThatAddASolution)
{
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Recorder grader{[](const std::string& p) { return OpenCells(p) < 20 ? 0 : OpenCells(p) / 10; }};
        RandomSource rng(seed);
        const GeneratedPuzzle g = NewPuzzle(5, rng, grader.AsGrader(), GenerationOptions{true});
        EXPECT_EQ(CountSolutions(g.puzzle).count, 1);
        EXPECT_EQ(OpenCells(g.puzzle), 50);
        EXPECT_EQ(grader.levels.back(), 5);
        EXPECT_EQ(grader.puzzles.back(), g.puzzle);
        for (const std::string& p : grader.puzzles)
            ASSERT_EQ(CountSolutions(p).count, 1) << p;
    }
}

} // namespace
} // namespace numerella
