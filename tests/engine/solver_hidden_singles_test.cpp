// SPDX-License-Identifier: GPL-3.0-or-later
// Hidden singles: blocks, then rows, then columns; a unit is counted again
// after every pass that placed something.
#include <gtest/gtest.h>

#include <string>

#include "grid_fixture.h"
#include "solver/model.h"
#include "solver/techniques/techniques.h"

namespace numerella {
namespace {

using namespace fixture;

// In block 2 (rows 1-3, columns 7-9) only row 3, column 7 admits 5, and 6
// is possible only there and in row 3, column 8. In row 1 only column 1
// admits 7.
void BlockTwoFixture(Model& m)
{
    Fresh(m);
    Strike(m, {7, 8, 9, 16, 17, 18, 26, 27}, "5");
    Strike(m, {7, 8, 9, 16, 17, 18, 27}, "6");
    Strike(m, {2, 3, 4, 5, 6, 7, 8, 9}, "7");
}

TEST(HiddenSingles, PlacesAndPropagatesTheOnlyPlaceOfASymbol)
{
    Model m;
    BlockTwoFixture(m);
    EXPECT_TRUE(FindHiddenSingles(m));
    EXPECT_EQ(m.CandidateTextOf(25), "5");
    // Placing 5 left 6 only in the next cell of the block; then row 1's 7.
    EXPECT_EQ(m.CandidateTextOf(26), "6");
    EXPECT_EQ(m.CandidateTextOf(1), "7");
    EXPECT_EQ(m.DifficultyScore, 3 * 30);
    EXPECT_EQ(m.MethodLetters, "2");
    EXPECT_EQ(m.CurrentMethod, 2);
    // Propagated: 5 left row 3 and column 7; row 3 lost 6 and the first
    // block 7 as well.
    EXPECT_EQ(m.CandidateTextOf(19), "123489");
    EXPECT_EQ(m.CandidateTextOf(CellOf(9, 7)), "12346789");
}

// Cell 25 has a value, so its hidden single gives no hint. The hint then
// comes from counting block 2 again, before row 1 is looked at.
TEST(HiddenSingles, ABlockIsCountedAgainBeforeTheNextUnit)
{
    Model m;
    BlockTwoFixture(m);
    m.SetCell(25, "5");
    ExpectHintWithoutOffer(m, FindHiddenSingles, "Row 3 column 8 could only be 6");
    EXPECT_EQ(m.CandidateTextOf(25), "5");
    // The hinted cell is not placed, row 1 not examined.
    EXPECT_EQ(m.CandidateTextOf(26), "12346789");
    EXPECT_EQ(m.CandidateTextOf(1), "123456789");
    EXPECT_EQ(m.DifficultyScore, 60);
}

// Row 1: 4 fits only column 2, 3 only column 7. Both are placed in one pass,
// the lower symbol first.
TEST(HiddenSingles, TwoSymbolsOfOneRowArePlacedLowerSymbolFirst)
{
    for (const bool hintMode : {false, true}) {
        SCOPED_TRACE(hintMode ? "hint mode" : "plain");
        Model m;
        Fresh(m);
        Strike(m, {1, 3, 4, 5, 6, 7, 8, 9}, "4");
        Strike(m, {1, 2, 3, 4, 5, 6, 8, 9}, "3");
        m.HintMode = hintMode;
        m.HintFound = false;
        EXPECT_TRUE(FindHiddenSingles(m));
        if (hintMode) {
            EXPECT_EQ(m.HintText, "Row 1 column 7 could only be 3");
            EXPECT_EQ(m.CandidateTextOf(7), "12356789");
            EXPECT_EQ(m.CandidateTextOf(2), "12456789");
            EXPECT_EQ(m.DifficultyScore, 30);
        } else {
            EXPECT_EQ(m.CandidateTextOf(7), "3");
            EXPECT_EQ(m.CandidateTextOf(2), "4");
            EXPECT_EQ(m.DifficultyScore, 60);
            EXPECT_FALSE(m.HintFound);
        }
    }
}

// Both symbols fit only column 5 of row 1. The counts are not refreshed
// during the pass: 3 is placed, then 4 is placed over it.
TEST(HiddenSingles, CountsOfAPassAreNotRefreshed)
{
    Model m;
    Fresh(m);
    Strike(m, {1, 2, 3, 4, 6, 7, 8, 9}, "34");
    EXPECT_TRUE(FindHiddenSingles(m));
    EXPECT_EQ(m.CandidateTextOf(5), "4");
    EXPECT_EQ(m.DifficultyScore, 60);
    // Both placements were propagated.
    EXPECT_EQ(m.CandidateTextOf(CellOf(2, 5)), "1256789");
    EXPECT_EQ(m.CandidateTextOf(CellOf(9, 5)), "1256789");
}

TEST(HiddenSingles, NothingInAnEmptyGrid)
{
    Model m;
    Fresh(m);
    ASSERT_EQ(Texts(m), std::vector<std::string>(kCells, "123456789"));
    ExpectNothingDone(m, FindHiddenSingles, 2);
}

// A set cell and an empty cell are not counted: the first block's 5 is
// already set, so it is not placed again, and the empty cell adds nothing.
TEST(HiddenSingles, SetAndEmptyCellsAreNotCounted)
{
    Model m;
    Fresh(m);
    SetCandidates(m, 1, "5");
    Strike(m, {2, 3, 10, 11, 12, 19, 20, 21}, "5");
    SetCandidates(m, 41, "");
    ExpectNothingDone(m, FindHiddenSingles, 2);
}

// Only column 9 can take 8 at row 5; no block or row sees it.
TEST(HiddenSingles, ColumnsComeLast)
{
    Model m;
    Fresh(m);
    for (int row = 1; row <= 9; ++row)
        if (row != 5)
            Strike(m, {CellOf(row, 9)}, "8");
    ExpectHintWithoutOffer(m, FindHiddenSingles, "Row 5 column 9 could only be 8");
}

} // namespace
} // namespace numerella
