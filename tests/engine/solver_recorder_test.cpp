// SPDX-License-Identifier: GPL-3.0-or-later
// The step recorder: weights, hint texts and the write offer, method letters.
#include <gtest/gtest.h>

#include <string>

#include "grid_fixture.h"
#include "solver/model.h"

namespace numerella {
namespace {

using namespace fixture;

TEST(StepRecorder, WeightsByKindAndUnit)
{
    struct Case {
        int kind;
        char unit;
        int weight;
    };
    const Case cases[] = {
        {1, kNoUnit, 0},   {1, 'R', 1},     {1, 'C', 1},       {1, 'B', 1},      {1, 'r', 1},   {1, 'c', 1},
        {1, 'b', 1},       {1, 'X', 0},     {2, kNoUnit, 30},  {2, 'R', 30},     {2, 'C', 30},  {2, 'B', 30},
        {2, 'x', 30},      {3, kNoUnit, 0}, {3, 'R', 100},     {3, 'C', 100},    {3, 'r', 100}, {3, 'c', 100},
        {3, 'B', 0},       {3, 'X', 0},     {4, 'R', 200},     {4, 'C', 200},    {4, 'r', 200}, {4, 'c', 200},
        {4, kNoUnit, 100}, {4, 'B', 100},   {4, 'X', 100},     {5, kNoUnit, 80}, {5, 'R', 80},  {5, 'B', 80},
        {6, kNoUnit, 50},  {6, 'C', 50},    {7, 'R', 50},      {7, 'C', 50},     {7, 'B', 50},  {7, 'b', 50},
        {7, kNoUnit, 0},   {7, 'X', 0},     {8, kNoUnit, 200}, {8, 'R', 200},    {0, 'R', 0},   {9, kNoUnit, 0},
        {9, 'R', 0},       {99, 'B', 0},    {-1, 'C', 0},
    };
    for (const bool hintMode : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " unit '" << c.unit << "' hint mode " << hintMode);
            Model m;
            Fresh(m);
            m.DifficultyScore = 1000;
            m.HintMode = hintMode;
            m.HintFound = false;
            m.RecordStep(c.kind, c.unit, 25, 5);
            EXPECT_EQ(m.DifficultyScore, 1000 + c.weight);
        }
    }
}

struct HintCase {
    int kind;
    char unit;
    int cell;
    int symbol;           // 0: no symbol
    const char* cand;     // the cell's candidates at the moment of the step
    bool hasValue;        // the cell is a given or an entry
    const char* expected; // nullptr: no hint
};

TEST(StepRecorder, HintRule)
{
    const HintCase cases[] = {
        // Propagation: Italian text quoting the remaining candidate.
        {1, 'B', 25, 9, "4", false,
         "Il numero da mettere nella casella di riga 3 e colonna 7 e' 4\r\nScrivo il numero?"},
        {1, 'R', 1, 2, "7", false,
         "Il numero da mettere nella casella di riga 1 e colonna 1 e' 7\r\nScrivo il numero?"},
        {1, 'r', 81, 1, "3", false,
         "Il numero da mettere nella casella di riga 9 e colonna 9 e' 3\r\nScrivo il numero?"},
        {1, 'C', 73, 1, "8", false,
         "Il numero da mettere nella casella di riga 9 e colonna 1 e' 8\r\nScrivo il numero?"},
        {1, kNoUnit, 25, 4, "4", false, nullptr},
        {1, 'B', 25, 9, "4", true, nullptr},
        // Hidden singles quote the step's symbol, not the candidates.
        {2, 'B', 25, 5, "1569", false, "Row 3 column 7 could only be 5"},
        {2, 'R', 9, 3, "123", false, "Row 1 column 9 could only be 3"},
        {2, 'c', 9, 3, "123", false, "Row 1 column 9 could only be 3"},
        {2, 'R', 9, 0, "123", false, "Row 1 column 9 could only be "},
        {2, kNoUnit, 25, 5, "15", false, nullptr},
        {2, 'B', 25, 5, "15", true, nullptr},
        // Removals of methods 3 and 4 quote the candidates unchanged.
        {3, kNoUnit, 25, 5, "4", false, "Row 3 column 7 could only be 4"},
        {3, 'R', 25, 5, "4", false, nullptr},
        {3, kNoUnit, 25, 5, "4", true, nullptr},
        {4, kNoUnit, 25, 5, "37", false, "Row 3 column 7 could only be 37"},
        {4, kNoUnit, 41, 5, "2", false, "Row 5 column 5 could only be 2"},
        {4, 'C', 25, 5, "37", false, nullptr},
        {4, kNoUnit, 25, 5, "37", true, nullptr},
        {5, kNoUnit, 25, 0, "4", false, nullptr},
        {6, kNoUnit, 25, 0, "4", false, nullptr},
        // Naked pairs: only a removal that leaves one candidate.
        {7, kNoUnit, 25, 3, "7", false, "By ruling out possibilities, row 3 column 7 could only be 7"},
        {7, kNoUnit, 25, 3, "78", false, nullptr},
        {7, 'R', 25, 3, "7", false, nullptr},
        {7, kNoUnit, 25, 3, "7", true, nullptr},
        // Forcing by trial: any unit, filled cell or not, quoting the symbol.
        {8, kNoUnit, 66, 7, "57", false,
         "By making certain assumptions in a field it seems that row 8 column 3 could only be 7"},
        {8, 'B', 66, 7, "57", true,
         "By making certain assumptions in a field it seems that row 8 column 3 could only be 7"},
        {9, kNoUnit, 25, 4, "4", false, nullptr},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " unit '" << c.unit << "' cell " << c.cell);
        Model m;
        Fresh(m);
        SetCandidates(m, c.cell, c.cand);
        if (c.hasValue)
            m.SetCell(c.cell, "4");
        StartHintMode(m);
        SetEarlierHint(m);
        m.RecordStep(c.kind, c.unit, c.cell, c.symbol);

        EXPECT_EQ(m.HintFound, c.expected != nullptr);
        EXPECT_EQ(m.HintText, c.expected ? c.expected : kEarlierHintText);
        // Only a propagation hint writes the offer.
        const bool offer = c.expected && c.kind == 1;
        EXPECT_EQ(m.HintOffer, offer);
        EXPECT_EQ(m.HintCell, offer ? c.cell : kEarlierHintCell);
        EXPECT_EQ(m.HintValue, offer ? std::stoi(c.cand) : kEarlierHintValue);
    }
}

TEST(StepRecorder, NoHintOutsideHintMode)
{
    Model m;
    Fresh(m);
    SetCandidates(m, 25, "4");
    m.HintMode = false;
    m.HintFound = false;
    m.HintText = "earlier";
    m.HintOffer = false;
    m.RecordStep(1, 'B', 25, 9);
    m.RecordStep(8, kNoUnit, 25, 4);
    EXPECT_FALSE(m.HintFound);
    EXPECT_EQ(m.HintText, "earlier");
    EXPECT_FALSE(m.HintOffer);
    EXPECT_EQ(m.DifficultyScore, 201);
}

// Steps without a cell pass 0; their kind and unit rule out a hint before
// the cell is looked at.
TEST(StepRecorder, StepsWithoutACellGiveNoHint)
{
    Model m;
    Fresh(m);
    StartHintMode(m);
    m.RecordStep(7, 'R', 0, 0);
    m.RecordStep(5, kNoUnit, 1, 0);
    m.RecordStep(6, kNoUnit, 1, 0);
    EXPECT_FALSE(m.HintFound);
    EXPECT_EQ(m.DifficultyScore, 50 + 80 + 50);
}

// RecordStep does not look at HintFound: a later hint replaces the text, and
// a later hint of another kind leaves the write offer standing.
TEST(StepRecorder, ALaterHintReplacesTheTextButNotTheOffer)
{
    Model m;
    Fresh(m);
    SetCandidates(m, 25, "4");
    SetCandidates(m, 41, "26");
    StartHintMode(m);
    m.RecordStep(1, 'B', 25, 9);
    ASSERT_TRUE(m.HintOffer);
    m.RecordStep(4, kNoUnit, 41, 5);
    EXPECT_TRUE(m.HintFound);
    EXPECT_EQ(m.HintText, "Row 5 column 5 could only be 26");
    EXPECT_TRUE(m.HintOffer);
    EXPECT_EQ(m.HintCell, 25);
    EXPECT_EQ(m.HintValue, 4);
}

TEST(MethodLetters, NotedMethodsCollapseConsecutiveRepeats)
{
    Model m;
    Fresh(m);
    for (int method : {1, 2, 2, 3, 2}) {
        m.CurrentMethod = static_cast<std::int16_t>(method);
        m.NoteMethod();
        EXPECT_EQ(m.LastNotedMethod, method);
    }
    EXPECT_EQ(m.MethodLetters, "1232");
}

TEST(MethodLetters, AppendMethodLetter)
{
    Model m;
    Fresh(m);
    m.CurrentMethod = 99;
    m.AppendMethodLetter();
    EXPECT_EQ(m.MethodLetters, "");
    for (int method : {8, 8, 1, 99, 1, 4}) {
        m.CurrentMethod = static_cast<std::int16_t>(method);
        m.AppendMethodLetter();
    }
    EXPECT_EQ(m.MethodLetters, "814");
}

// A method whose placement already wrote its letter (noted as 99) is noted
// again by NoteMethod, but its letter is not repeated.
TEST(MethodLetters, NoteAfterAPlacementOfTheSameMethod)
{
    Model m;
    Fresh(m);
    m.CurrentMethod = 2;
    SetCandidates(m, 1, "1");
    m.PlaceAndPropagate(1);
    ASSERT_EQ(m.MethodLetters, "2");
    m.NoteMethod();
    EXPECT_EQ(m.LastNotedMethod, 2);
    EXPECT_EQ(m.MethodLetters, "2");
    m.CurrentMethod = 3;
    m.NoteMethod();
    EXPECT_EQ(m.MethodLetters, "23");
}

} // namespace
} // namespace numerella
