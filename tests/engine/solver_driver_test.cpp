// SPDX-License-Identifier: GPL-3.0-or-later
// The solve driver: method order, the solved test, and one-level guessing
// from a single saved state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid_fixture.h"
#include "solver/model.h"

namespace numerella {
namespace {

using namespace fixture;

// The solution with the nine cells of rows 1, 4 and 7, columns 1 to 3
// opened to these candidates. Row 1 reads 2 3 1 in the solution. Three
// fillings fit: the solution, and two with row 1 reading 1 2 3 whose
// rows 4 and 7 can be swapped. None of the methods decides anything here.
void OpenLatinCorner(Model& m)
{
    SetGrid(m, kSolution);
    SetCandidates(m, 1, "12");
    SetCandidates(m, 2, "23");
    SetCandidates(m, 3, "13");
    SetCandidates(m, 28, "23");
    SetCandidates(m, 29, "13");
    SetCandidates(m, 30, "12");
    SetCandidates(m, 55, "123");
    SetCandidates(m, 56, "123");
    SetCandidates(m, 57, "123");
}

// Six cells of rows 3, 6 and 9 in two columns of the last stack, opened to
// pairs: two fillings swap the pairs around, each as good as the other, and
// any single placement among them settles all six.
struct SixCells {
    int cells[6];
    const char* candidates[6];
};
constexpr SixCells kLastColumns{{26, 27, 53, 54, 80, 81}, {"56", "56", "46", "46", "45", "45"}};
constexpr SixCells kMiddleColumns{{25, 26, 52, 53, 79, 80}, {"45", "45", "56", "56", "46", "46"}};

void OpenSixCells(Model& m, std::string_view grid, const SixCells& six)
{
    SetGrid(m, grid);
    for (int i = 0; i < 6; ++i)
        SetCandidates(m, six.cells[i], six.candidates[i]);
}

TEST(SolveDriver, GivensAloneCompleteThePuzzle)
{
    // All 81 givens, and the same with a few cells left to propagation.
    for (const std::string& puzzle :
         {std::string(kSolution), Without(kSolution, {1, 41, 81}), Without(kSolution, {5, 14, 23, 50})}) {
        SCOPED_TRACE(puzzle);
        Model m;
        Fresh(m);
        m.UseGuessing = true;
        Givens(m, puzzle);
        EXPECT_TRUE(m.Solve(true));
        EXPECT_EQ(Texts(m), Texts(kSolution));
        EXPECT_EQ(m.MethodLetters, "1");
        // No method started: methods 2 to 7 store their number first thing.
        EXPECT_EQ(m.CurrentMethod, 1);
    }
}

TEST(SolveDriver, StuckWithoutGuessingKeepsTheStuckState)
{
    Model m;
    Fresh(m);
    OpenLatinCorner(m);
    const auto before = Texts(m);
    m.UseGuessing = false;
    EXPECT_FALSE(m.Solve(true));
    EXPECT_EQ(Texts(m), before);
    EXPECT_EQ(m.DifficultyScore, 0);
    // Forcing by trial places its trials while method 7's number is current.
    EXPECT_EQ(m.MethodLetters, "7");
    EXPECT_EQ(m.CurrentMethod, 7);
}

TEST(SolveDriver, AnEmptyGridIsStuckWithoutGuessing)
{
    Model m;
    Fresh(m);
    m.UseGuessing = false;
    EXPECT_FALSE(m.Solve(true));
    EXPECT_EQ(Texts(m), std::vector<std::string>(kCells, "123456789"));
    EXPECT_EQ(m.DifficultyScore, 0);
    EXPECT_EQ(m.MethodLetters, "7");
}

// The first guess is the first candidate (5) of the lowest open cell (26);
// it settles all six cells by propagation, five removal records.
TEST(SolveDriver, FirstGuessIsTheFirstCandidateOfTheLowestOpenCell)
{
    Model m;
    Fresh(m);
    OpenSixCells(m, kSolution, kLastColumns);
    m.UseGuessing = true;
    EXPECT_TRUE(m.Solve(true));
    EXPECT_EQ(Texts(m), Texts(kSolution));
    EXPECT_EQ(m.DifficultyScore, 5);
    EXPECT_EQ(m.MethodLetters, "7");
}

// Guessing 1 in cell 1 leaves rows 4 and 7 undecided (two removal records)
// and the methods stuck; the state is restored and 2 is guessed in cell 1,
// which settles the other eight cells (eight records).
TEST(SolveDriver, NextGuessIsTheNextCandidateFromTheRestoredState)
{
    Model m;
    Fresh(m);
    OpenLatinCorner(m);
    m.UseGuessing = true;
    EXPECT_TRUE(m.Solve(true));
    EXPECT_EQ(Texts(m), Texts(kSolution));
    EXPECT_EQ(m.DifficultyScore, 2 + 8);
    EXPECT_EQ(m.MethodLetters, "7");
}

// With two cells of the first row swapped the grid can never pass the solved
// test: every candidate of every open cell is guessed once, each from the
// saved state and each settling all six cells (5 records), 12 guesses.
TEST(SolveDriver, ExhaustedGuessingFails)
{
    const std::string broken = With(With(kSolution, 1, '3'), 2, '2');
    struct Case {
        const char* name;
        const SixCells* six;
        bool endsAfterLastGuess;
    };
    for (const Case& c : {Case{"last guess in cell 81", &kLastColumns, true},
                          Case{"last guess before cell 81", &kMiddleColumns, false}}) {
        SCOPED_TRACE(c.name);
        Model m;
        Fresh(m);
        OpenSixCells(m, broken, *c.six);
        const auto saved = Texts(m);
        m.UseGuessing = true;
        EXPECT_FALSE(m.Solve(true));
        EXPECT_EQ(m.DifficultyScore, 12 * 5);
        EXPECT_EQ(m.MethodLetters, "7");
        // Cell 81's last candidate, 5, was the last guess: its filling is the
        // one of the solution.
        EXPECT_EQ(Texts(m), c.endsAfterLastGuess ? Texts(broken) : saved);
    }
}

// A guess runs as method 99 and notes no letter; once a placement has noted
// 99, the forcing trials add none either.
TEST(SolveDriver, AGuessedSolveKeepsOnlyTheLettersNotedBeforeIt)
{
    Model m;
    Fresh(m);
    OpenSixCells(m, kSolution, kLastColumns);
    m.SetCell(1, "2");
    m.CandidateSet[1] = kAllCandidates;
    m.UseGuessing = true;
    EXPECT_TRUE(m.Solve(true));
    // Method 1 placed the given; the forcing trials then found the 99 noted
    // and added nothing, and neither did the guess.
    EXPECT_EQ(m.MethodLetters, "1");
    EXPECT_EQ(Texts(m), Texts(kSolution));
}

// Row 1 can take 5 only in the first block, row 2 only in columns 1 to 3
// and 9. Line-to-block clears the first block below row 1 and then, row 2
// now holding 5 only in column 9, the rest of the third block (two patterns,
// 200). That leaves 5 hidden alone in row 2, column 9 of the third block:
// hidden singles, run again right after that success, place it (30) before
// block-to-line could reduce column 9 from the same block. Then the methods
// are stuck.
TEST(SolveDriver, AfterEverySuccessTheMethodsStartAgainFromHiddenSingles)
{
    Model m;
    Fresh(m);
    Strike(m, {4, 5, 6, 7, 8, 9, 13, 14, 15, 16, 17}, "5");
    m.UseGuessing = false;
    EXPECT_FALSE(m.Solve(true));
    EXPECT_EQ(m.MethodLetters, "32");
    EXPECT_EQ(m.DifficultyScore, 200 + 30);
    EXPECT_EQ(m.CandidateTextOf(18), "5");
    EXPECT_EQ(m.CandidateTextOf(CellOf(5, 9)), "12346789");
}

// A caller may end a solve after any step of the methods, seeing the score
// and the letters so far; unset, the same solve runs to its end.
TEST(SolveDriver, GiveUpWhenEndsTheSolveAfterTheStepThatAsksIt)
{
    const std::string puzzle = "000004000900005300060039200006050081000020000840003620320000040009000000580000030";
    Model whole;
    whole.InitGrid();
    whole.ResetModel();
    whole.LoadPuzzle(puzzle);
    ASSERT_TRUE(whole.Solve(true));
    ASSERT_GT(whole.MethodLetters.size(), 3u);

    Model m;
    m.InitGrid();
    m.ResetModel();
    m.LoadPuzzle(puzzle);
    std::vector<std::string> asked;
    m.GiveUpWhen = [&asked](const Model& seen) {
        asked.push_back(seen.MethodLetters);
        return seen.MethodLetters.size() == 3;
    };
    EXPECT_FALSE(m.Solve(true));
    EXPECT_EQ(m.MethodLetters, whole.MethodLetters.substr(0, 3));
    EXPECT_LT(m.DifficultyScore, whole.DifficultyScore);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), m.MethodLetters);
}

TEST(SolveDriver, HintModeStopsTheSolveInsidePlaceGivens)
{
    Model m;
    Fresh(m);
    Givens(m, "123456780" + std::string(72, '0'));
    StartHintMode(m);
    m.UseGuessing = true;
    EXPECT_FALSE(m.Solve(true));
    EXPECT_TRUE(m.HintFound);
    EXPECT_EQ(m.CurrentMethod, 1);
    EXPECT_EQ(m.HintText, PropagationHint(1, 9, "9"));
}

TEST(SolveDriver, IsSolvedNeedsEveryRowColumnAndBlockComplete)
{
    struct Case {
        const char* name;
        std::string grid; // '0' is an empty candidate set here
        bool solved;
    };
    const Case cases[] = {
        {"the solution", std::string(kSolution), true},
        {"every row 123456789",
         [] {
             std::string g;
             for (int r = 0; r < 9; ++r)
                 g += "123456789";
             return g;
         }(),
         false},
        {"rows and columns complete, blocks not", ShiftedRows(), false},
        {"two cells of one row and block swapped", With(With(kSolution, 1, '3'), 2, '2'), false},
        {"the last two cells of the last row swapped", With(With(kSolution, 80, kSolution[80]), 81, kSolution[79]),
         false},
        {"the cell holding 1 in row 1 emptied", With(kSolution, 3, '0'), false},
        {"the last cell emptied", With(kSolution, 81, '0'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        Fresh(m);
        for (int cell = 1; cell <= kCells; ++cell)
            m.CandidateSet[cell] = c.grid[cell - 1] == '0' ? 0 : Set(c.grid.substr(cell - 1, 1));
        EXPECT_EQ(m.IsSolved(), c.solved);
    }

    Model m;
    Fresh(m);
    SetGrid(m, kSolution);
    SetCandidates(m, 40, "58");
    EXPECT_FALSE(m.IsSolved()) << "a cell with two candidates";
}

TEST(SolveDriver, AContradictoryPuzzleIsNotReportedSolved)
{
    // Rows complete, but the first two columns repeat symbols.
    Model m;
    Fresh(m);
    m.UseGuessing = true;
    Givens(m, With(With(kSolution, 1, '3'), 2, '2'));
    EXPECT_FALSE(m.Solve(true));
}

} // namespace
} // namespace numerella

namespace numerella {
namespace {

// Four 2s in the last row: propagation from the earlier givens narrows the
// later ones to other symbols before their turn, and the candidate grid then
// looks like a valid solution that overwrites the givens. That is not solved.
TEST(SolveDriver, AGivenOverwrittenByPropagationIsNotSolved)
{
    const std::string puzzle = "794351862856972431123648579572134698469827315318569724985713246647295183232222957";
    for (const bool guessing : {false, true}) {
        SCOPED_TRACE(guessing ? "with guessing" : "without guessing");
        Model m;
        m.InitGrid();
        m.ResetModel();
        m.LoadPuzzle(puzzle);
        m.UseGuessing = guessing;
        EXPECT_FALSE(m.Solve(true));
    }
}

} // namespace
} // namespace numerella
