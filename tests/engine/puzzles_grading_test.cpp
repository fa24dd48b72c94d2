// SPDX-License-Identifier: GPL-3.0-or-later
// Grading: thresholds, the letter score, failed solves and the transformed
// copy that is actually solved.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "puzzles/grading.h"
#include "puzzles/random_source.h"
#include "puzzles/transform.h"
#include "solver/model.h"

namespace numerella {
namespace {

struct LevelEdge {
    double d;
    int level;
};

TEST(LevelOf, ValueOnABoundBelongsToTheNextLevel)
{
    const LevelEdge edges[] = {
        {0.0, 0},     {1.99, 0},     {2.0, 1},     {199.99, 1},    {200.0, 2},
        {2799.99, 2}, {2800.0, 3},   {5999.99, 3}, {6000.0, 4},    {28999.99, 4},
        {29000.0, 5}, {69999.99, 5}, {70000.0, 6}, {1001000.0, 6}, {1e30, 6},
    };
    for (const LevelEdge& e : edges)
        EXPECT_EQ(LevelOf(e.d), e.level) << "d = " << e.d;
}

TEST(LevelName, NamesTheSevenLevels)
{
    const char* names[] = {"Easy", "Mild", "Moderate", "Difficult", "Hard", "Harder", "Hardest"};
    for (int level = 0; level < 7; ++level)
        EXPECT_STREQ(LevelName(level), names[level]);
    EXPECT_EQ(LevelName(-1), nullptr);
    EXPECT_EQ(LevelName(7), nullptr);
}

struct LetterCase {
    const char* letters;
    bool solved;
    std::int64_t score;
};

TEST(LetterScore, WeighsEachLetterByItsPosition)
{
    const LetterCase cases[] = {
        {"", true, 0},
        {"1", true, 1},
        {"12", true, 61},         // 1x1 + 2x30
        {"21", true, 32},         // 1x30 + 2x1: later letters count more
        {"12345678", true, 7261}, // 1 + 60 + 300 + 400 + 400 + 600 + 700 + 4800
        {"", false, 100000},
        {"12", false, 100061},
        {"9A0x", true, 0},       // no method 1-8: weight 0
        {"1252352", true, 1611}, // 1 + 60 + 240 + 120 + 500 + 480 + 210
    };
    for (const LetterCase& c : cases)
        EXPECT_EQ(LetterScore(c.letters, c.solved), c.score) << '"' << c.letters << '"';
}

TEST(LetterScore, LongLettersDoNotOverflow)
{
    // 60 letters alternating 7 and 8, ending with 8: past the point where a
    // 16-bit product (55 x 600) would overflow.
    std::string letters;
    for (int i = 0; i < 30; ++i)
        letters += "78";
    // odd positions 1..59 sum to 900, even positions 2..60 to 930
    EXPECT_EQ(LetterScore(letters, true), 900 * 100 + 930 * 600);

    // Far past 32 bits: 600 x n(n + 1) / 2 for n = 200000.
    const std::int64_t n = 200000;
    EXPECT_EQ(LetterScore(std::string(static_cast<std::size_t>(n), '8'), false), 100000 + 600 * (n * (n + 1) / 2));
}

TEST(GradingValue, LargeProductsStayExact)
{
    const std::int64_t points = PointScore(std::numeric_limits<std::int32_t>::max(), false);
    EXPECT_EQ(points, 2147483647LL + 1000);
    const std::int64_t letters = 12000060000000LL; // product far beyond 64 bits
    const double d = GradingValue(points, letters);
    EXPECT_TRUE(std::isfinite(d));
    EXPECT_NEAR(d / (2147484647.0 * 12000060000000.0 / 100.0), 1.0, 1e-12);
    EXPECT_EQ(LevelOf(d), 6);
    EXPECT_DOUBLE_EQ(GradingValue(405, 61), 247.05);
}

// Rows 1 and 2 of the worked examples graded as given.
TEST(GradeDetailed, GradesThePuzzleAsGivenWithoutARandomSource)
{
    Model model;
    model.InitGrid();
    const Grading g = GradeDetailed(
        model, "000004000900005300060039200006050081000020000840003620320000040009000000580000030", nullptr);
    EXPECT_EQ(g.level, 4);
    EXPECT_TRUE(g.solved);
    EXPECT_EQ(g.score, 1114);
    EXPECT_EQ(g.letters, "1252352");
    EXPECT_DOUBLE_EQ(g.d, 17946.54);
}

TEST(GradeDetailed, FailedSolveGradesHardestAndRestoresUseGuessing)
{
    // A puzzle the techniques cannot finish, and one whose first row holds
    // two 5s, which no transform can repair.
    const std::string stuck = "030000000910506030806000040003000500000000080260004001005203408400900000000100960";
    std::string clash(81, '0');
    clash[0] = clash[4] = '5';
    for (const bool guessing : {false, true}) {
        Model model;
        model.InitGrid();
        model.UseGuessing = guessing;
        const Grading g = GradeDetailed(model, stuck, nullptr);
        EXPECT_FALSE(g.solved);
        EXPECT_EQ(g.level, 6);
        EXPECT_GE(g.d, 1000000.0);
        EXPECT_DOUBLE_EQ(g.d, GradingValue(g.score + 1000, LetterScore(g.letters, true) + 100000));
        EXPECT_EQ(model.UseGuessing, guessing);

        RandomSource rng(11);
        for (const std::string& p : {clash, std::string(81, '0')}) {
            EXPECT_EQ(GradePuzzle(model, p, rng), 6) << p;
            EXPECT_EQ(model.UseGuessing, guessing);
        }
    }
}

TEST(GradePuzzle, SolvesTheTransformedCopyAndDrawsOnlyForIt)
{
    const std::string puzzle = "000004000900005300060039200006050081000020000840003620320000040009000000580000030";
    Model model;
    model.InitGrid();
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        RandomSource graded(seed), replay(seed);
        const int level = GradePuzzle(model, puzzle, graded);
        const Grading copy = GradeDetailed(model, TransformGrid(puzzle, replay), nullptr);
        EXPECT_EQ(level, copy.level) << "seed " << seed;
        EXPECT_EQ(graded.Next(), replay.Next()) << "seed " << seed;
    }
}

// What the generator asks: the level when it is at most a ceiling, and
// only that it lies above otherwise. The quick answers must be the
// grading's, with the same draws, for puzzles on both sides of every
// ceiling: a seed grid thinned cell by cell in a random order until
// propagation no longer finishes it and well beyond, benchmark puzzles of
// every level, and puzzles no grid agrees with.
class BoundedGrading : public testing::Test {
protected:
    static std::vector<std::string> Puzzles()
    {
        const std::string grid = "147398256682475193539612748378249561915867324264531987796154832853726419421983675";
        std::vector<std::string> puzzles;
        RandomSource order(5);
        for (int round = 0; round < 6; ++round) {
            std::string p = grid;
            for (int emptied = 0; emptied < 64; ++emptied) {
                std::size_t cell;
                do
                    cell = static_cast<std::size_t>(order.Next() * 81);
                while (p[cell] == '0');
                p[cell] = '0';
                puzzles.push_back(p);
            }
        }
        for (const char* set : {"/mixed-1000.txt", "/expert-200.txt"}) {
            std::ifstream in(std::string(NUMERELLA_BENCH_DATA) + set);
            int taken = 0;
            for (std::string line; taken < 100 && std::getline(in, line);)
                if (line.size() >= 81) {
                    puzzles.push_back(line.substr(0, 81));
                    ++taken;
                }
        }
        std::string clash(81, '0');
        clash[0] = clash[4] = '5';
        std::string wrongGiven = grid; // a complete grid with one 1 written as 4
        wrongGiven[0] = '4';
        std::string contradicts = puzzles[40]; // a given no solution of the rest agrees with
        const std::size_t open = contradicts.find('0');
        contradicts[open] = grid[open] == '9' ? '8' : '9';
        for (const std::string& p : {clash, wrongGiven, contradicts, std::string(81, '0'), grid, std::string("123")})
            puzzles.push_back(p);
        return puzzles;
    }
};

TEST_F(BoundedGrading, LevelZeroAnswersAsTheGradingWithTheSameDraws)
{
    const std::vector<std::string> puzzles = Puzzles();
    Model model;
    model.InitGrid();
    int levelZero = 0;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        RandomSource graded(i), quick(i);
        const int level = GradePuzzle(model, puzzles[i], graded);
        EXPECT_EQ(GradesLevelZero(model, puzzles[i], quick), level == 0) << puzzles[i] << " level " << level;
        EXPECT_EQ(graded.Next(), quick.Next()) << puzzles[i];
        levelZero += level == 0;
    }
    // Both answers were met often.
    EXPECT_GT(levelZero, 50);
    EXPECT_GT(static_cast<int>(puzzles.size()) - levelZero, 50);
}

TEST_F(BoundedGrading, UpToACeilingTheLevelAboveItOnlyThat)
{
    const std::vector<std::string> puzzles = Puzzles();
    Model model;
    model.InitGrid();
    std::array<int, kLevelCount> seen{};
    for (int ceiling = 0; ceiling < kLevelCount; ++ceiling)
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            RandomSource graded(i), bounded(i);
            const int level = GradePuzzle(model, puzzles[i], graded);
            const int answer = GradePuzzleUpTo(model, puzzles[i], bounded, ceiling);
            SCOPED_TRACE(testing::Message() << puzzles[i] << " level " << level << " ceiling " << ceiling);
            if (level <= ceiling)
                EXPECT_EQ(answer, level);
            else
                EXPECT_GT(answer, ceiling);
            EXPECT_EQ(graded.Next(), bounded.Next());
            EXPECT_FALSE(model.GiveUpWhen); // a later solve runs to its end
            ++seen[static_cast<std::size_t>(level)];
        }
    for (int level = 0; level < kLevelCount; ++level)
        EXPECT_GT(seen[static_cast<std::size_t>(level)], 0) << "level " << level;
}

} // namespace
} // namespace numerella
