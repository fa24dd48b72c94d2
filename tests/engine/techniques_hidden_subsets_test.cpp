// SPDX-License-Identifier: GPL-3.0-or-later
// Hidden subsets (method 5): k symbols that, within a unit, are candidates
// in exactly the same k cells and nowhere else narrow those cells to them.
#include <gtest/gtest.h>

#include <string>

#include "grid_fixture.h"
#include "solver/model.h"
#include "solver/techniques/techniques.h"

namespace numerella {
namespace {

using namespace fixture;

struct SubsetCase {
    const char* name;
    void (*setUp)(Model&);
    void (*narrowed)(Model&); // further changes the call should make
    bool applied;
};

const SubsetCase kCases[] = {
    {"1 and 2 only in the first and fifth cells of row 1",
     [](Model& m) {
         Strike(m, {2, 3, 4, 6, 7, 8, 9}, "12");
     },
     [](Model& m) {
         SetCandidates(m, 1, "12");
         SetCandidates(m, 5, "12");
     },
     true},
    {"1, 2 and 3 only in cells 1, 4 and 7 of row 1",
     [](Model& m) {
         Strike(m, {2, 3, 5, 6, 8, 9}, "123");
     },
     [](Model& m) {
         for (int cell : {1, 4, 7})
             SetCandidates(m, cell, "123");
     },
     true},
    {"1 to 4 only in cells 1, 3, 5 and 7 of row 1",
     [](Model& m) {
         Strike(m, {2, 4, 6, 8, 9}, "1234");
     },
     [](Model& m) {
         for (int cell : {1, 3, 5, 7})
             SetCandidates(m, cell, "1234");
     },
     true},
    // Both 1 and 2 are first met in cell 1 but sit in different second
    // cells: that group is rejected, and 3 and 4 (cells 2 and 7) still count.
    {"a rejected group does not stop the next one",
     [](Model& m) {
         Strike(m, {2, 3, 4, 6, 7, 8, 9}, "1");
         Strike(m, {2, 3, 4, 5, 7, 8, 9}, "2");
         Strike(m, {1, 3, 4, 5, 6, 8, 9}, "34");
     },
     [](Model& m) {
         SetCandidates(m, 2, "34");
         SetCandidates(m, 7, "34");
     },
     true},
    // Hidden in row 1 and in the first block: applied once, by the rows.
    {"a pair hidden in its row and its block",
     [](Model& m) {
         Strike(m, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20, 21}, "12");
     },
     [](Model& m) {
         SetCandidates(m, 1, "12");
         SetCandidates(m, 2, "12");
     },
     true},
    // Columns come first: column 1's pair takes 3 and 4 from cell 1, and
    // row 1's pair 3, 4 (cells 1 and 5) is gone before the rows are seen.
    {"columns before rows",
     [](Model& m) {
         Strike(m, {19, 28, 37, 46, 55, 64, 73}, "12");
         Strike(m, {2, 3, 4, 6, 7, 8, 9}, "34");
     },
     [](Model& m) {
         SetCandidates(m, 1, "12");
         SetCandidates(m, 10, "12");
     },
     true},
    // 1, 2 and 3 each in two cells, all first met in cell 1: one group of
    // three, passed over for pairs; no symbol is in three cells.
    {"three symbols in two cells each, one group",
     [](Model& m) {
         Strike(m, {2, 3, 4, 6, 7, 8, 9}, "12");
         Strike(m, {2, 3, 4, 5, 6, 8, 9}, "3");
     },
     [](Model&) {}, false},
    // Each of 1, 2, 3 in two of the cells 1, 4, 7: not a strict triple.
    {"a triple spread over three cells",
     [](Model& m) {
         Strike(m, {2, 3, 5, 6, 7, 8, 9}, "1");
         Strike(m, {1, 2, 3, 5, 6, 8, 9}, "2");
         Strike(m, {2, 3, 4, 5, 6, 8, 9}, "3");
     },
     [](Model&) {}, false},
    // Solved cells are counted too: row 1 has 1 in three cells.
    {"a set cell counts",
     [](Model& m) {
         Strike(m, {2, 3, 4, 6, 7, 8}, "12");
         SetCandidates(m, 9, "1");
     },
     [](Model&) {}, false},
    {"an empty grid", [](Model&) {}, [](Model&) {}, false},
};

TEST(HiddenSubsets, Patterns)
{
    for (const SubsetCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Model m;
        Fresh(m);
        c.setUp(m);
        Model want;
        Fresh(want);
        c.setUp(want);
        c.narrowed(want);
        StartHintMode(m);

        EXPECT_EQ(FindHiddenSubsets(m), c.applied);
        EXPECT_EQ(Texts(m), Texts(want));
        EXPECT_EQ(m.DifficultyScore, c.applied ? 80 : 0);
        EXPECT_EQ(m.MethodLetters, c.applied ? "5" : "");
        EXPECT_EQ(m.CurrentMethod, 5);
        EXPECT_FALSE(m.HintFound) << "hidden subsets never give a hint";

        // Found again, but its cells already hold exactly the subset.
        EXPECT_FALSE(FindHiddenSubsets(m));
        EXPECT_EQ(Texts(m), Texts(want));
        EXPECT_EQ(m.DifficultyScore, c.applied ? 80 : 0);
    }
}

// Two pairs in one call: each applied subset is one step of 80.
TEST(HiddenSubsets, EverySubsetOfTheCallIsApplied)
{
    Model m;
    Fresh(m);
    Strike(m, {2, 3, 4, 6, 7, 8, 9}, "12");
    Strike(m, {73, 74, 75, 76, 78, 79, 80}, "89");
    EXPECT_TRUE(FindHiddenSubsets(m));
    EXPECT_EQ(m.CandidateTextOf(1), "12");
    EXPECT_EQ(m.CandidateTextOf(5), "12");
    EXPECT_EQ(m.CandidateTextOf(77), "89");
    EXPECT_EQ(m.CandidateTextOf(81), "89");
    EXPECT_EQ(m.DifficultyScore, 160);
    EXPECT_EQ(m.MethodLetters, "5");
}

} // namespace
} // namespace numerella
