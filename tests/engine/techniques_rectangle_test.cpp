// SPDX-License-Identifier: GPL-3.0-or-later
// Rectangle tie-break (method 6): four cells with the same two candidates at
// the corners of a rectangle spanning two blocks; the top-left corner gets
// the first candidate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid_fixture.h"
#include "solver/model.h"
#include "solver/techniques/techniques.h"

namespace numerella {
namespace {

using namespace fixture;

struct RectangleCase {
    const char* name;
    std::vector<int> corners; // top-left first when it is a pattern
    bool settled;
};

const RectangleCase kCases[] = {
    {"rows 1 and 2, columns 1 and 5 (rows share a band)", {1, 5, 10, 14}, true},
    {"rows 2 and 3, columns 4 and 9", {CellOf(2, 4), CellOf(2, 9), CellOf(3, 4), CellOf(3, 9)}, true},
    {"rows 1 and 5, columns 1 and 2 (columns share a stack)", {1, 2, 37, 38}, true},
    {"rows 4 and 9, columns 8 and 9", {CellOf(4, 8), CellOf(4, 9), CellOf(9, 8), CellOf(9, 9)}, true},
    {"rows 1 and 5, columns 1 and 5: four blocks", {1, 5, 37, 41}, false},
    {"rows 3 and 4 (two bands), columns 3 and 4 (two stacks)",
     {CellOf(3, 3), CellOf(3, 4), CellOf(4, 3), CellOf(4, 4)},
     false},
};

TEST(RectangleTieBreak, SettlesTheTopLeftCornerWithItsFirstCandidate)
{
    for (const RectangleCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Model m;
        Fresh(m);
        for (int cell : c.corners)
            SetCandidates(m, cell, "37");
        if (!c.settled) {
            ExpectNothingDone(m, BreakRectangleTie, 6);
            continue;
        }

        EXPECT_TRUE(BreakRectangleTie(m));
        EXPECT_EQ(m.CurrentMethod, 6);
        // The top-left corner is placed with 3; its propagation sets the
        // other three corners (three removal records).
        const int topLeft = c.corners[0];
        EXPECT_EQ(m.CandidateTextOf(topLeft), "3");
        EXPECT_EQ(m.CandidateTextOf(c.corners[1]), "7");
        EXPECT_EQ(m.CandidateTextOf(c.corners[2]), "7");
        EXPECT_EQ(m.CandidateTextOf(c.corners[3]), "3");
        EXPECT_EQ(m.DifficultyScore, 50 + 3);
        EXPECT_EQ(m.MethodLetters, "6");
    }
}

// Rows 1 and 2, columns 1 and 5, each corner holding 3 and 7.
void OneRectangle(Model& m)
{
    Fresh(m);
    for (int cell : {1, 5, 10, 14})
        SetCandidates(m, cell, "37");
}

TEST(RectangleTieBreak, AnyOtherCornerBreaksThePattern)
{
    for (const char* fourth : {"137", "38", "7", ""}) {
        SCOPED_TRACE(fourth);
        Model m;
        OneRectangle(m);
        SetCandidates(m, 14, fourth);
        ExpectNothingDone(m, BreakRectangleTie, 6);
    }
}

TEST(RectangleTieBreak, EveryRectangleOfTheCallIsSettled)
{
    Model m;
    OneRectangle(m);
    for (int cell : {CellOf(7, 1), CellOf(7, 9), CellOf(9, 1), CellOf(9, 9)})
        SetCandidates(m, cell, "28");
    EXPECT_TRUE(BreakRectangleTie(m));
    EXPECT_EQ(m.CandidateTextOf(1), "3");
    EXPECT_EQ(m.CandidateTextOf(14), "3");
    EXPECT_EQ(m.CandidateTextOf(CellOf(7, 1)), "2");
    EXPECT_EQ(m.CandidateTextOf(CellOf(9, 1)), "8");
    EXPECT_EQ(m.CandidateTextOf(CellOf(9, 9)), "2");
    EXPECT_EQ(m.DifficultyScore, 2 * 53);
}

// Kind 6 never gives a hint, but placing the corner does: the block pass
// leaves row 2, column 1 with 7. A hint found before the call makes it
// return at the first rectangle, its corner reduced but not placed.
TEST(RectangleTieBreak, HintMode)
{
    Model m;
    OneRectangle(m);
    StartHintMode(m);
    EXPECT_TRUE(BreakRectangleTie(m));
    EXPECT_TRUE(m.HintFound);
    EXPECT_EQ(m.HintText, PropagationHint(2, 1, "7"));
    EXPECT_TRUE(m.HintOffer);
    EXPECT_EQ(m.HintCell, 10);
    EXPECT_EQ(m.HintValue, 7);
    EXPECT_EQ(m.CandidateTextOf(1), "3");
    EXPECT_EQ(m.CandidateTextOf(5), "37");
    EXPECT_EQ(m.DifficultyScore, 50 + 1);

    Model f;
    OneRectangle(f);
    f.HintMode = true;
    f.HintFound = true;
    EXPECT_TRUE(BreakRectangleTie(f));
    EXPECT_EQ(f.CandidateTextOf(1), "3");
    EXPECT_EQ(f.CandidateTextOf(5), "37");
    EXPECT_EQ(f.CandidateTextOf(2), "123456789");
    EXPECT_EQ(f.DifficultyScore, 50);
}

} // namespace
} // namespace numerella
