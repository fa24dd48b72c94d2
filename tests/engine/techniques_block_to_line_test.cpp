// SPDX-License-Identifier: GPL-3.0-or-later
// Block-to-line reduction (method 4): a symbol confined to one row or column
// within a block is removed from the open cells of that line outside it.
#include <gtest/gtest.h>

#include <string>

#include "grid_fixture.h"
#include "solver/model.h"
#include "solver/techniques/techniques.h"

namespace numerella {
namespace {

using namespace fixture;

constexpr std::initializer_list<int> kFirstBlockBelowRowOne = {10, 11, 12, 19, 20, 21};
constexpr std::initializer_list<int> kRowOneOutsideFirstBlock = {4, 5, 6, 7, 8, 9};
constexpr std::initializer_list<int> kFirstColumnBelowFirstBand = {28, 37, 46, 55, 64, 73};

// A header weighs 200, every removal 100.
const PatternCase kPatterns[] = {
    {"first block: 5 only in row 1", [](Model& m) { Strike(m, kFirstBlockBelowRowOne, "5"); },
     [](Model& m) {
         Strike(m, kFirstBlockBelowRowOne, "5");
         Strike(m, kRowOneOutsideFirstBlock, "5");
     },
     200 + 6 * 100},
    {"first block: 5 only in column 1",
     [](Model& m) {
         Strike(m, {2, 3, 11, 12, 20, 21}, "5");
     },
     [](Model& m) {
         Strike(m, {2, 3, 11, 12, 20, 21}, "5");
         Strike(m, kFirstColumnBelowFirstBand, "5");
     },
     200 + 6 * 100},
    {"first block: 5 in rows 1 and 2 but only in column 1",
     [](Model& m) {
         Strike(m, {2, 3, 11, 12, 19, 20, 21}, "5");
     },
     [](Model& m) {
         Strike(m, {2, 3, 11, 12, 19, 20, 21}, "5");
         Strike(m, kFirstColumnBelowFirstBand, "5");
     },
     200 + 6 * 100},
    // The first block's pattern leaves the second block's 5 in row 2 only,
    // which then clears the rest of row 2; the third block is left with 5
    // in row 3 only, but row 3 has no 5 outside it any more.
    {"a later block sees the removals of an earlier one",
     [](Model& m) {
         Strike(m, kFirstBlockBelowRowOne, "5");
         Strike(m, {22, 23, 24}, "5");
     },
     [](Model& m) {
         Strike(m, {4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 18, 19, 20, 21, 22, 23, 24}, "5");
     },
     200 + 6 * 100 + 200 + 3 * 100},
};

TEST(BlockToLine, AppliesEveryPatternOfTheCall) { ExpectPatternsApplied(ReduceBlockToLine, 4, kPatterns); }

TEST(BlockToLine, NothingToRemove)
{
    const StateCase cases[] = {
        {"every symbol spread over the block", [](Model&) {}},
        {"row 1 holds 5 only inside the first block",
         [](Model& m) {
             Strike(m, kFirstBlockBelowRowOne, "5");
             Strike(m, kRowOneOutsideFirstBlock, "5");
         }},
        {"5 set in the first block, open nowhere in it",
         [](Model& m) {
             SetCandidates(m, 1, "5");
             Strike(m, {2, 3, 10, 11, 12, 19, 20, 21}, "5");
         }},
        // Only open cells outside the block lose the symbol.
        {"row 1 lists 5 outside the block only in a set cell",
         [](Model& m) {
             Strike(m, kFirstBlockBelowRowOne, "5");
             SetCandidates(m, 4, "5");
             Strike(m, {5, 6, 7, 8, 9}, "5");
         }},
    };
    ExpectNothingDone(ReduceBlockToLine, 4, cases);
}

// The first block holds 5 only in row 1; row 1, column 4 holds 5, 7 and 8.
void FiveOfTheFirstBlockInRowOne(Model& m)
{
    Fresh(m);
    Strike(m, kFirstBlockBelowRowOne, "5");
    SetCandidates(m, 4, "578");
}

// Row 1, column 4 keeps 7 and 8 and stays open; column 7 keeps 6 alone and
// is placed.
TEST(BlockToLine, RemovalsLeavingOneOrSeveralCandidates)
{
    Model m;
    FiveOfTheFirstBlockInRowOne(m);
    SetCandidates(m, 7, "56");
    EXPECT_TRUE(ReduceBlockToLine(m));
    EXPECT_EQ(m.CandidateTextOf(4), "78");
    EXPECT_EQ(m.CandidateTextOf(7), "6");
    EXPECT_EQ(m.CandidateTextOf(8), "1234789");
    EXPECT_EQ(m.CandidateTextOf(CellOf(9, 7)), "12345789");
    EXPECT_EQ(m.DifficultyScore, 200 + 6 * 100);
    EXPECT_FALSE(m.HintFound);
}

// In hint mode every removal record about an open cell writes the hint, the
// last one standing; the call is cut short only after a removal that leaves
// one candidate.
TEST(BlockToLine, HintModeEndsTheCallOnlyAtASingle)
{
    {
        SCOPED_TRACE("a single at column 7");
        Model m;
        FiveOfTheFirstBlockInRowOne(m);
        SetCandidates(m, 7, "56");
        ExpectHintWithoutOffer(m, ReduceBlockToLine, "Row 1 column 7 could only be 6");
        EXPECT_EQ(m.CandidateTextOf(7), "6");
        EXPECT_EQ(m.CandidateTextOf(CellOf(9, 7)), "123456789");
        EXPECT_EQ(m.CandidateTextOf(8), "123456789");
        EXPECT_EQ(m.DifficultyScore, 200 + 4 * 100);
    }
    {
        SCOPED_TRACE("no single: the call runs on");
        Model m;
        FiveOfTheFirstBlockInRowOne(m);
        m.SetCell(9, "9");
        // Column 9 has a value, so column 8's removal wrote the last hint.
        ExpectHintWithoutOffer(m, ReduceBlockToLine, "Row 1 column 8 could only be 12346789");
        EXPECT_EQ(m.CandidateTextOf(9), "12346789");
        EXPECT_EQ(m.DifficultyScore, 200 + 6 * 100);
    }
    {
        SCOPED_TRACE("several candidates quoted");
        Model m;
        FiveOfTheFirstBlockInRowOne(m);
        for (int cell : {5, 6, 7, 8, 9})
            m.SetCell(cell, "1");
        ExpectHintWithoutOffer(m, ReduceBlockToLine, "Row 1 column 4 could only be 78");
    }
}

} // namespace
} // namespace numerella
