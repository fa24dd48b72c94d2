// SPDX-License-Identifier: GPL-3.0-or-later
// Line-to-block reduction (method 3): a symbol confined to one block within
// a row or column is removed from the rest of that block.
#include <gtest/gtest.h>

#include <string>

#include "grid_fixture.h"
#include "solver/model.h"
#include "solver/techniques/techniques.h"

namespace numerella {
namespace {

using namespace fixture;

constexpr std::initializer_list<int> kRowOneOutsideFirstBlock = {4, 5, 6, 7, 8, 9};
constexpr std::initializer_list<int> kFirstColumnBelowFirstBand = {28, 37, 46, 55, 64, 73};

const PatternCase kPatterns[] = {
    {"row 1: 5 only in the first block, taken from its six other cells",
     [](Model& m) { Strike(m, kRowOneOutsideFirstBlock, "5"); },
     [](Model& m) {
         Strike(m, kRowOneOutsideFirstBlock, "5");
         Strike(m, {10, 11, 12, 19, 20, 21}, "5");
     },
     100},
    {"row 1: 5 only in the first block, three cells to clear, one header",
     [](Model& m) {
         Strike(m, kRowOneOutsideFirstBlock, "5");
         Strike(m, {19, 20, 21}, "5");
     },
     [](Model& m) {
         Strike(m, kRowOneOutsideFirstBlock, "5");
         Strike(m, {10, 11, 12, 19, 20, 21}, "5");
     },
     100},
    {"column 1: 5 only in the first band, taken from the block's other columns",
     [](Model& m) { Strike(m, kFirstColumnBelowFirstBand, "5"); },
     [](Model& m) {
         Strike(m, kFirstColumnBelowFirstBand, "5");
         Strike(m, {2, 3, 11, 12, 20, 21}, "5");
     },
     100},
    {"the first block reduced by row 1 and again by column 1",
     [](Model& m) {
         Strike(m, kRowOneOutsideFirstBlock, "5");
         Strike(m, kFirstColumnBelowFirstBand, "6");
     },
     [](Model& m) {
         Strike(m, kRowOneOutsideFirstBlock, "5");
         Strike(m, {10, 11, 12, 19, 20, 21}, "5");
         Strike(m, kFirstColumnBelowFirstBand, "6");
         Strike(m, {2, 3, 11, 12, 20, 21}, "6");
     },
     200},
};

TEST(LineToBlock, AppliesEveryPatternOfTheCall) { ExpectPatternsApplied(ReduceLineToBlock, 3, kPatterns); }

TEST(LineToBlock, NothingToRemove)
{
    const StateCase cases[] = {
        {"every symbol spread over three blocks", [](Model&) {}},
        {"the block holds 5 only inside the row",
         [](Model& m) {
             Strike(m, kRowOneOutsideFirstBlock, "5");
             Strike(m, {10, 11, 12, 19, 20, 21}, "5");
         }},
        // A set cell counts for nothing: the row has no open cell with 5.
        {"5 already set in the row",
         [](Model& m) {
             SetCandidates(m, 1, "5");
             Strike(m, {2, 3, 4, 5, 6, 7, 8, 9}, "5");
         }},
    };
    ExpectNothingDone(ReduceLineToBlock, 3, cases);
}

// Row 1 holds 5 only in the first block; row 2, column 1 holds only 5 and 7.
void FiveOfRowOneInTheFirstBlock(Model& m)
{
    Fresh(m);
    Strike(m, kRowOneOutsideFirstBlock, "5");
    SetCandidates(m, 10, "57");
}

// Row 2, column 1 holds 5 and 7; losing the 5 sets it to 7, which is placed.
TEST(LineToBlock, ACellLeftWithOneCandidateIsPlaced)
{
    Model m;
    FiveOfRowOneInTheFirstBlock(m);
    EXPECT_TRUE(ReduceLineToBlock(m));
    EXPECT_EQ(m.CandidateTextOf(10), "7");
    EXPECT_EQ(m.CandidateTextOf(11), "1234689");
    EXPECT_EQ(m.CandidateTextOf(21), "1234689");
    EXPECT_EQ(m.CandidateTextOf(1), "12345689");
    EXPECT_EQ(m.CandidateTextOf(CellOf(2, 9)), "12345689");
    EXPECT_EQ(m.CandidateTextOf(CellOf(9, 1)), "12345689");
    // The single's own record weighs nothing.
    EXPECT_EQ(m.DifficultyScore, 100);
    EXPECT_EQ(m.MethodLetters, "3");
}

TEST(LineToBlock, HintModeEndsTheCallAtTheFirstSingle)
{
    Model m;
    FiveOfRowOneInTheFirstBlock(m);
    SetCandidates(m, 11, "58");
    Strike(m, kFirstColumnBelowFirstBand, "6");
    ExpectHintWithoutOffer(m, ReduceLineToBlock, "Row 2 column 1 could only be 7");
    // Not placed, and nothing after it examined.
    EXPECT_EQ(m.CandidateTextOf(10), "7");
    EXPECT_EQ(m.CandidateTextOf(1), "123456789");
    EXPECT_EQ(m.CandidateTextOf(11), "58");
    EXPECT_EQ(m.CandidateTextOf(12), "123456789");
    EXPECT_EQ(m.CandidateTextOf(2), "123456789");
    EXPECT_EQ(m.DifficultyScore, 100);
}

// A cell with a value gives no hint: it is placed and the call goes on.
TEST(LineToBlock, NoHintForAFilledCell)
{
    Model m;
    FiveOfRowOneInTheFirstBlock(m);
    m.SetCell(10, "7");
    StartHintMode(m);
    EXPECT_TRUE(ReduceLineToBlock(m));
    EXPECT_FALSE(m.HintFound);
    EXPECT_EQ(m.CandidateTextOf(10), "7");
    EXPECT_EQ(m.CandidateTextOf(1), "12345689");
    EXPECT_EQ(m.CandidateTextOf(21), "1234689");
}

// The target block's cells are not tested for being open: a set cell that
// lists the symbol loses it too and is left empty.
TEST(LineToBlock, RemovesFromEveryCellOfTheBlockThatListsTheSymbol)
{
    Model m;
    Fresh(m);
    Strike(m, kRowOneOutsideFirstBlock, "5");
    SetCandidates(m, 20, "5");
    EXPECT_TRUE(ReduceLineToBlock(m));
    EXPECT_EQ(m.CandidateTextOf(20), "");
    EXPECT_EQ(m.CandidateTextOf(19), "12346789");
    EXPECT_EQ(m.DifficultyScore, 100);
}

} // namespace
} // namespace numerella
