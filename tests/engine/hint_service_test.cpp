// SPDX-License-Identifier: GPL-3.0-or-later
// GetHint: one solve in hint mode with guessing off.
#include <gtest/gtest.h>

#include <string>

#include "grid_fixture.h"
#include "solver/hint.h"
#include "solver/model.h"

namespace numerella {
namespace {

using namespace fixture;

HintResult HintFor(Model& m, std::string_view puzzle)
{
    Fresh(m);
    Givens(m, puzzle);
    m.HintOffer = false;
    return GetHint(m);
}

void ExpectNoHint(const HintResult& hint)
{
    EXPECT_FALSE(hint.found);
    EXPECT_EQ(hint.text, "Nessun aiuto disponibile!");
    EXPECT_FALSE(hint.offer);
    EXPECT_EQ(hint.cell, 0);
    EXPECT_EQ(hint.value, 0);
}

TEST(HintService, OneOpenCellGivesThePropagationHintWithTheOffer)
{
    struct Case {
        int cell;
        int row, col, digit;
    };
    for (const Case& c : {Case{41, 5, 5, 9}, Case{1, 1, 1, 2}, Case{81, 9, 9, 5}, Case{73, 9, 1, 9}}) {
        SCOPED_TRACE(c.cell);
        Model m;
        const HintResult hint = HintFor(m, Without(kSolution, {c.cell}));
        EXPECT_TRUE(hint.found);
        EXPECT_EQ(hint.text, PropagationHint(c.row, c.col, std::to_string(c.digit)));
        EXPECT_TRUE(hint.offer);
        EXPECT_EQ(hint.cell, c.cell);
        EXPECT_EQ(hint.value, c.digit);
        EXPECT_TRUE(m.HintOffer);
        EXPECT_EQ(m.HintCell, c.cell);
        EXPECT_EQ(m.HintValue, c.digit);
        EXPECT_FALSE(m.HintMode);
        EXPECT_FALSE(m.HintFound);
    }

    Model m;
    EXPECT_EQ(HintFor(m, Without(kSolution, {41})).text,
              "Il numero da mettere nella casella di riga 5 e colonna 5 e' 9\r\nScrivo il numero?");
}

TEST(HintService, AFullGridHasNoHint)
{
    Model m;
    ExpectNoHint(HintFor(m, kSolution));
    EXPECT_FALSE(m.HintOffer);
    EXPECT_FALSE(m.HintMode);
    EXPECT_FALSE(m.HintFound);
}

TEST(HintService, UseGuessingIsPutBack)
{
    for (const bool useGuessing : {true, false}) {
        Model m;
        Fresh(m);
        Givens(m, Without(kSolution, {26, 27, 53, 54, 80, 81}));
        m.UseGuessing = useGuessing;
        const HintResult hint = GetHint(m);
        // Guessing stayed off during the hint's solve, or the open cells
        // would have been settled.
        EXPECT_FALSE(hint.found);
        EXPECT_EQ(m.CandidateTextOf(26), "56");
        EXPECT_EQ(m.UseGuessing, useGuessing);
    }
}

// Rows 3, 6 and 9 open in their last two columns: the givens leave two
// equally good fillings, and neither the methods nor the forcing trials
// settle them, so there is no hint. The trials placed cells in hint mode,
// but no trial may leave a hint or an offer behind.
TEST(HintService, AnUndecidedGridHasNoHintAndNoOffer)
{
    Model m;
    Fresh(m);
    Givens(m, Without(kSolution, {26, 27, 53, 54, 80, 81}));
    m.HintOffer = false;
    m.HintCell = 7;
    m.HintValue = 3;
    ExpectNoHint(GetHint(m));
    EXPECT_FALSE(m.HintOffer);
    EXPECT_EQ(m.HintCell, 7);
    EXPECT_EQ(m.HintValue, 3);
}

// Same grid, but the player wrote 6 in row 3, column 8, where the solution
// has 5. The entry is placed like a given, and its propagation gives the
// hint for its neighbour, as if the entry were right.
TEST(HintService, AWrongEntryIsTreatedAsAGiven)
{
    Model m;
    const HintResult hint = HintFor(m, With(Without(kSolution, {26, 27, 53, 54, 80, 81}), 26, '6'));
    EXPECT_TRUE(hint.found);
    EXPECT_EQ(hint.text, "Il numero da mettere nella casella di riga 3 e colonna 9 e' 5\r\nScrivo il numero?");
    EXPECT_TRUE(hint.offer);
    EXPECT_EQ(hint.cell, 27);
    EXPECT_EQ(hint.value, 5);
}

// Four givens 5 shut every cell of the first block but the top-left one out
// of 5; no cell is left single by propagation, so the hidden single of the
// first block is the hint.
TEST(HintService, AHiddenSingleHintWhenPropagationGivesNone)
{
    std::string puzzle(81, '0');
    for (int cell : {CellOf(2, 4), CellOf(3, 7), CellOf(5, 2), CellOf(8, 3)})
        puzzle[cell - 1] = '5';
    Model m;
    const HintResult hint = HintFor(m, puzzle);
    EXPECT_TRUE(hint.found);
    EXPECT_EQ(hint.text, "Row 1 column 1 could only be 5");
    EXPECT_FALSE(hint.offer);
    EXPECT_FALSE(m.HintOffer);
}

} // namespace
} // namespace numerella
