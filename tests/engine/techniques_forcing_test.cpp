// SPDX-License-Identifier: GPL-3.0-or-later
// Forcing by trial (method 8): every candidate of an open cell is tried and
// propagated; a cell that ends with the same single symbol in every trial
// gets it for real. Trials are hypotheses: they leave no trace but letters.
#include <gtest/gtest.h>

#include <string>

#include "grid_fixture.h"
#include "solver/model.h"
#include "solver/techniques/techniques.h"

namespace numerella {
namespace {

using namespace fixture;

constexpr const char* kConclusionHint =
    "By making certain assumptions in a field it seems that row 8 column 3 could only be 7";

// Everything set except three cells of column 3: row 3 holds 1 and 5, row 6
// holds 1 and 5, row 8 holds 5 and 7. Trying 1 in row 3 sets row 6 to 5 and
// so row 8 to 7; trying 5 sets row 8 to 7 directly.
void ColumnThreeFixture(Model& m)
{
    Fresh(m);
    SetGrid(m, kSolution);
    SetCandidates(m, CellOf(3, 3), "15");
    SetCandidates(m, CellOf(6, 3), "15");
    SetCandidates(m, CellOf(8, 3), "57");
    // As when the driver calls it, right after naked pairs.
    m.CurrentMethod = 7;
    m.DifficultyScore = 1234;
}

TEST(ForcingByTrial, PlacesTheCommonSymbol)
{
    Model m;
    ColumnThreeFixture(m);
    Model want;
    ColumnThreeFixture(want);
    SetCandidates(want, CellOf(8, 3), "7");

    EXPECT_TRUE(ForceByTrial(m));
    EXPECT_EQ(Texts(m), Texts(want));
    // Only the conclusion is scored; placing 7 reduces no cell.
    EXPECT_EQ(m.DifficultyScore, 1234 + 200);
    EXPECT_EQ(m.CurrentMethod, 8);
    // The first trial placed a cell while method 7 was current.
    EXPECT_EQ(m.MethodLetters, "78");
}

TEST(ForcingByTrial, ThreeCandidatesTried)
{
    Model m;
    ColumnThreeFixture(m);
    SetCandidates(m, CellOf(3, 3), "159");
    SetCandidates(m, CellOf(7, 3), "59");
    Model want;
    ColumnThreeFixture(want);
    SetCandidates(want, CellOf(3, 3), "159");
    SetCandidates(want, CellOf(7, 3), "59");
    SetCandidates(want, CellOf(8, 3), "7");

    EXPECT_TRUE(ForceByTrial(m));
    EXPECT_EQ(Texts(m), Texts(want));
    EXPECT_EQ(m.DifficultyScore, 1234 + 200);
}

// In hint mode the conclusion is the hint and is not placed. The first
// trial's propagation sets row 6 (an open cell) to 5, a step that would be
// a propagation hint outside a trial: it must neither stop the trial nor
// leave a write offer behind.
TEST(ForcingByTrial, HintModeReportsTheConclusionOnly)
{
    for (const bool filled : {false, true}) {
        SCOPED_TRACE(filled ? "concluded cell filled" : "concluded cell open");
        Model m;
        ColumnThreeFixture(m);
        if (filled)
            m.SetCell(CellOf(8, 3), "7");
        SetEarlierHint(m);
        m.HintMode = true;
        m.HintFound = false;
        const auto before = Texts(m);

        EXPECT_TRUE(ForceByTrial(m));
        EXPECT_TRUE(m.HintFound);
        EXPECT_EQ(m.HintText, kConclusionHint);
        EXPECT_EQ(Texts(m), before);
        EXPECT_FALSE(m.HintOffer);
        EXPECT_EQ(m.HintCell, kEarlierHintCell);
        EXPECT_EQ(m.HintValue, kEarlierHintValue);
        EXPECT_EQ(m.DifficultyScore, 1234 + 200);
    }
}

struct NoConclusionCase {
    const char* name;
    void (*setUp)(Model&);
};

const NoConclusionCase kNoConclusion[] = {
    // Row 8 is 7 after trying 1 and 5 in row 3, but keeps 5 and 7 after
    // trying 9 in row 6; no other cell or trial does better.
    {"a cell with two candidates after one trial",
     [](Model& m) {
         ColumnThreeFixture(m);
         SetCandidates(m, CellOf(6, 3), "159");
     }},
    // Row 9, column 9 keeps 4 and 5 through every trial of the others, and
    // its own trials change nothing else: two candidates never qualify.
    {"an open cell no trial touches",
     [](Model& m) {
         ColumnThreeFixture(m);
         SetCandidates(m, CellOf(6, 3), "159");
         SetCandidates(m, 81, "45");
     }},
    // Two ways to fill these six cells; every trial settles all of them,
    // each cell differently from one trial to the other.
    {"two equally good fillings",
     [](Model& m) {
         Fresh(m);
         SetGrid(m, kSolution);
         const int cells[] = {26, 27, 53, 54, 80, 81};
         const char* candidates[] = {"56", "56", "46", "46", "45", "45"};
         for (int i = 0; i < 6; ++i)
             SetCandidates(m, cells[i], candidates[i]);
         m.CurrentMethod = 7;
         m.DifficultyScore = 1234;
     }},
};

// With no conclusion, candidate sets and score are exactly as before, in hint
// mode too, where no trial may raise a hint or write an offer.
TEST(ForcingByTrial, NoConclusionLeavesNoTrace)
{
    for (const bool hintMode : {false, true}) {
        for (const NoConclusionCase& c : kNoConclusion) {
            SCOPED_TRACE(testing::Message() << c.name << (hintMode ? ", hint mode" : ""));
            Model m;
            c.setUp(m);
            SetEarlierHint(m);
            m.HintMode = hintMode;
            m.HintFound = false;
            const auto before = Texts(m);

            EXPECT_FALSE(ForceByTrial(m));
            EXPECT_EQ(Texts(m), before);
            EXPECT_EQ(m.DifficultyScore, 1234);
            EXPECT_EQ(m.CurrentMethod, 7);
            EXPECT_EQ(m.MethodLetters, "7");
            EXPECT_FALSE(m.HintFound);
            EXPECT_EQ(m.HintText, kEarlierHintText);
            EXPECT_FALSE(m.HintOffer);
            EXPECT_EQ(m.HintCell, kEarlierHintCell);
            EXPECT_EQ(m.HintValue, kEarlierHintValue);
        }
    }
}

// A cell with no candidates has nothing to try: it is passed over, and the
// conclusion further on is still found.
TEST(ForcingByTrial, AnEmptyCellIsPassedOver)
{
    Model m;
    ColumnThreeFixture(m);
    SetCandidates(m, 1, "");
    EXPECT_TRUE(ForceByTrial(m));
    EXPECT_EQ(m.CandidateTextOf(1), "");
    EXPECT_EQ(m.CandidateTextOf(CellOf(8, 3)), "7");
    EXPECT_EQ(m.CandidateTextOf(CellOf(3, 3)), "15");
    EXPECT_EQ(m.DifficultyScore, 1234 + 200);
}

TEST(ForcingByTrial, NothingToTryInASetGrid)
{
    Model m;
    Fresh(m);
    SetGrid(m, kSolution);
    m.CurrentMethod = 7;
    EXPECT_FALSE(ForceByTrial(m));
    EXPECT_EQ(Texts(m), Texts(kSolution));
    EXPECT_EQ(m.MethodLetters, "");
    EXPECT_EQ(m.DifficultyScore, 0);
}

} // namespace
} // namespace numerella
