// SPDX-License-Identifier: GPL-3.0-or-later
// Naked pairs (method 7): two cells of a unit holding the same two symbols
// take both symbols from every other cell of the unit.
#include <gtest/gtest.h>

#include <string>

#include "grid_fixture.h"
#include "solver/model.h"
#include "solver/techniques/techniques.h"

namespace numerella {
namespace {

using namespace fixture;

// 50 per header; removals weigh nothing.
const PatternCase kCases[] = {
    {"row 1, columns 1 and 4 (two blocks): one row header",
     [](Model& m) {
         SetCandidates(m, 1, "37");
         SetCandidates(m, 4, "37");
     },
     [](Model& m) {
         Strike(m, {2, 3, 5, 6, 7, 8, 9}, "37");
         SetCandidates(m, 1, "37");
         SetCandidates(m, 4, "37");
     },
     50},
    {"column 1, rows 1 and 4: one column header",
     [](Model& m) {
         SetCandidates(m, 1, "37");
         SetCandidates(m, 28, "37");
     },
     [](Model& m) {
         Strike(m, {10, 19, 37, 46, 55, 64, 73}, "37");
         SetCandidates(m, 1, "37");
         SetCandidates(m, 28, "37");
     },
     50},
    {"a pair in row 1 and in the first block: applied twice",
     [](Model& m) {
         SetCandidates(m, 1, "37");
         SetCandidates(m, 2, "37");
     },
     [](Model& m) {
         Strike(m, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20, 21}, "37");
         SetCandidates(m, 1, "37");
         SetCandidates(m, 2, "37");
     },
     100},
    {"a block pair on two rows and two columns",
     [](Model& m) {
         SetCandidates(m, 1, "49");
         SetCandidates(m, 21, "49");
     },
     [](Model& m) {
         Strike(m, {2, 3, 10, 11, 12, 19, 20}, "49");
         SetCandidates(m, 1, "49");
         SetCandidates(m, 21, "49");
     },
     50},
    // Row 1, column 2 loses 3 and keeps 5 and 8: recorded, not placed.
    {"a removal that leaves two candidates",
     [](Model& m) {
         Strike(m, {3, 5, 6, 7, 8, 9}, "37");
         SetCandidates(m, 1, "37");
         SetCandidates(m, 4, "37");
         SetCandidates(m, 2, "358");
     },
     [](Model& m) {
         Strike(m, {3, 5, 6, 7, 8, 9}, "37");
         SetCandidates(m, 1, "37");
         SetCandidates(m, 4, "37");
         SetCandidates(m, 2, "58");
     },
     50},
};

TEST(NakedPairs, Patterns)
{
    for (const bool hintMode : {false, true}) {
        SCOPED_TRACE(hintMode ? "hint mode" : "plain");
        ExpectPatternsApplied(FindNakedPairs, 7, kCases, hintMode);
    }
}

TEST(NakedPairs, APairWithNothingToRemove)
{
    Model m;
    Fresh(m);
    SetCandidates(m, 1, "37");
    SetCandidates(m, 4, "37");
    Strike(m, {2, 3, 5, 6, 7, 8, 9}, "37");
    ExpectNothingDone(m, FindNakedPairs, 7);
}

// A third cell with 3 and 7 in the row loses 3 first (x before y): in hint
// mode that leaves 7 alone, the hint, and the call ends there.
TEST(NakedPairs, HintAtTheFirstCellLeftWithOneCandidate)
{
    Model m;
    Fresh(m);
    for (int cell : {1, 4, 7})
        SetCandidates(m, cell, "37");
    ExpectHintWithoutOffer(m, FindNakedPairs, "By ruling out possibilities, row 1 column 7 could only be 7");
    EXPECT_EQ(m.CandidateTextOf(7), "7");
    EXPECT_EQ(m.CandidateTextOf(6), "1245689");
    EXPECT_EQ(m.CandidateTextOf(8), "123456789");
    EXPECT_EQ(m.CandidateTextOf(CellOf(2, 7)), "123456789") << "not placed";
    EXPECT_EQ(m.DifficultyScore, 50);
}

// Outside hint mode the third cell is placed with 7 after losing 3, which
// sets both pair cells to 3; the pair's second symbol, 7, is then taken from
// the third cell too, since it still lists it: nothing asks whether the
// cell is open.
TEST(NakedPairs, RemovesFromEveryCellThatListsTheSymbol)
{
    Model m;
    Fresh(m);
    for (int cell : {1, 4, 7})
        SetCandidates(m, cell, "37");
    EXPECT_TRUE(FindNakedPairs(m));
    EXPECT_EQ(m.CandidateTextOf(7), "");
    EXPECT_EQ(m.CandidateTextOf(1), "3");
    EXPECT_EQ(m.CandidateTextOf(4), "3");
    // The header, then two removal records of propagation (cells 4 and 1).
    EXPECT_EQ(m.DifficultyScore, 50 + 2);
    EXPECT_EQ(m.MethodLetters, "7");
}

} // namespace
} // namespace numerella
