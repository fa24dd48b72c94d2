// SPDX-License-Identifier: GPL-3.0-or-later
// Placement of givens and the naked-single chain that follows every placement.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "grid_fixture.h"
#include "solver/model.h"

namespace numerella {
namespace {

using namespace fixture;

TEST(Propagation, FirstGivenOfAnEmptyGridRecordsOnlyItsPlacement)
{
    Model m;
    Fresh(m);
    m.SetCell(1, "5");
    StartHintMode(m);
    m.PlaceGivens();

    EXPECT_EQ(m.CandidateTextOf(1), "5");
    for (int cell = 2; cell <= kCells; ++cell) {
        const int row = (cell - 1) / 9;
        const int col = (cell - 1) % 9;
        const bool peer = row == 0 || col == 0 || (row < 3 && col < 3);
        EXPECT_EQ(m.CandidateTextOf(cell), peer ? "12346789" : "123456789") << "cell " << cell;
    }
    EXPECT_EQ(m.DifficultyScore, 0);
    EXPECT_FALSE(m.HintFound);
    EXPECT_EQ(m.MethodLetters, "1");
    EXPECT_EQ(m.CurrentMethod, 1);
    EXPECT_EQ(m.LastNotedMethod, 99);
}

TEST(Propagation, AnEmptyGridPlacesNothing)
{
    Model m;
    Fresh(m);
    m.PlaceGivens();
    EXPECT_EQ(Texts(m), std::vector<std::string>(kCells, "123456789"));
    EXPECT_EQ(m.MethodLetters, "");
    EXPECT_EQ(m.DifficultyScore, 0);
}

// Givens 1 to 8 in the first row leave the last cell of the row with 9.
TEST(Propagation, RowOfEightGivensSetsTheNinthCell)
{
    Model m;
    Fresh(m);
    Givens(m, "123456780" + std::string(72, '0'));
    m.PlaceGivens();

    EXPECT_EQ(m.CandidateTextOf(9), "9");
    // One removal record (weight 1) for cell 9; the placement records weigh 0.
    EXPECT_EQ(m.DifficultyScore, 1);
    EXPECT_EQ(m.MethodLetters, "1");
    // Cell 9's own placement took 9 from its block and column.
    EXPECT_EQ(m.CandidateTextOf(CellOf(2, 7)), "123456");
    EXPECT_EQ(m.CandidateTextOf(CellOf(5, 9)), "12345678");
    EXPECT_EQ(m.SingleStackDepth, 0);
}

TEST(Propagation, HintModeStopsAtTheFirstRemovalThatLeavesAnOpenCellSingle)
{
    Model m;
    Fresh(m);
    Givens(m, "123456780" + std::string(71, '0') + "1");
    StartHintMode(m);
    m.PlaceGivens();

    ASSERT_TRUE(m.HintFound);
    EXPECT_EQ(m.HintText, "Il numero da mettere nella casella di riga 1 e colonna 9 e' 9\r\nScrivo il numero?");
    EXPECT_TRUE(m.HintOffer);
    EXPECT_EQ(m.HintCell, 9);
    EXPECT_EQ(m.HintValue, 9);
    // The block pass of the given 8 stopped at cell 9: the rest of the block,
    // the column of 8 and cell 9's own placement never happened.
    EXPECT_EQ(m.CandidateTextOf(9), "9");
    EXPECT_EQ(m.CandidateTextOf(CellOf(2, 7)), "12345689");
    EXPECT_EQ(m.CandidateTextOf(CellOf(3, 9)), "12345689");
    EXPECT_EQ(m.CandidateTextOf(CellOf(4, 8)), "123456789");
    ASSERT_EQ(m.SingleStackDepth, 1);
    EXPECT_EQ(m.SingleStack[0], 9);
    // A later given is still set, but takes nothing from its peers.
    EXPECT_EQ(m.CandidateTextOf(81), "1");
    EXPECT_EQ(m.CandidateTextOf(80), "123456789");
    EXPECT_EQ(m.CandidateTextOf(72), "123456789");
    EXPECT_EQ(m.DifficultyScore, 1);
}

TEST(Propagation, TwoGivensWithTheSameSymbolInARowAreBothPlaced)
{
    Model m;
    Fresh(m);
    m.SetCell(1, "5");
    m.SetCell(5, "5");
    m.PlaceGivens();
    EXPECT_EQ(m.CandidateTextOf(1), "5");
    EXPECT_EQ(m.CandidateTextOf(5), "5");
    EXPECT_EQ(m.CandidateTextOf(9), "12346789");
    EXPECT_EQ(m.CandidateTextOf(CellOf(2, 5)), "12346789");
    EXPECT_EQ(m.DifficultyScore, 0);
    EXPECT_FALSE(m.IsSolved());
}

// Cell 9 is reduced to 9 by the givens before its own given 5 is reached;
// it keeps the 9.
TEST(Propagation, AGivenAlreadyReducedIsNotPlacedAgain)
{
    Model m;
    Fresh(m);
    Givens(m, "123456785" + std::string(72, '0'));
    m.PlaceGivens();
    EXPECT_EQ(m.CandidateTextOf(9), "9");
    EXPECT_EQ(m.DifficultyScore, 1);
    EXPECT_EQ(m.CandidateTextOf(CellOf(2, 9)), "123456");
}

// Placing 8 in cell 8: the block pass reduces cell 9 (a given, so no hint),
// the column pass reduces cell 35 (another given); only then are they set,
// the last found first. Cell 35's placement reduces the open cell 34, whose
// hint therefore comes before anything cell 9's placement would do to the
// open cell 18.
TEST(Propagation, SinglesAreSetAfterThePassesLastFoundFirst)
{
    for (const bool hintMode : {true, false}) {
        SCOPED_TRACE(hintMode ? "hint mode" : "plain");
        Model m;
        Fresh(m);
        SetCandidates(m, 8, "8");
        SetCandidates(m, 9, "89");
        m.SetCell(9, "9");
        SetCandidates(m, 35, "48");
        m.SetCell(35, "4");
        SetCandidates(m, 34, "46");
        SetCandidates(m, 18, "39");
        m.HintMode = hintMode;
        m.HintFound = false;
        m.PlaceAndPropagate(8);

        EXPECT_EQ(m.CandidateTextOf(9), "9");
        EXPECT_EQ(m.CandidateTextOf(35), "4");
        EXPECT_EQ(m.CandidateTextOf(34), "6");
        if (hintMode) {
            ASSERT_TRUE(m.HintFound);
            EXPECT_EQ(m.HintText, PropagationHint(4, 7, "6"));
            EXPECT_EQ(m.HintCell, 34);
            EXPECT_EQ(m.HintValue, 6);
            EXPECT_EQ(m.CandidateTextOf(18), "39");
            EXPECT_EQ(m.DifficultyScore, 3);
        } else {
            EXPECT_FALSE(m.HintFound);
            EXPECT_EQ(m.CandidateTextOf(18), "3");
            EXPECT_EQ(m.DifficultyScore, 4);
            EXPECT_EQ(m.SingleStackDepth, 0);
        }
    }
}

TEST(Propagation, SetAndEmptyPeersAreLeftAlone)
{
    Model m;
    Fresh(m);
    SetCandidates(m, 1, "1");
    SetCandidates(m, 2, "1");
    SetCandidates(m, 3, "");
    SetCandidates(m, 4, "2");
    m.PlaceAndPropagate(1);
    EXPECT_EQ(m.CandidateTextOf(2), "1");
    EXPECT_EQ(m.CandidateTextOf(3), "");
    EXPECT_EQ(m.CandidateTextOf(4), "2");
    EXPECT_EQ(m.CandidateTextOf(5), "23456789");
    EXPECT_EQ(m.DifficultyScore, 0);
}

// Cell 2 shares block and row with cell 1: reduced in the block pass, it is
// already set when the row pass meets it, so it is recorded once.
TEST(Propagation, APeerInBlockAndRowIsRecordedOnce)
{
    Model m;
    Fresh(m);
    SetCandidates(m, 1, "1");
    SetCandidates(m, 2, "12");
    m.PlaceAndPropagate(1);
    EXPECT_EQ(m.CandidateTextOf(2), "2");
    EXPECT_EQ(m.CandidateTextOf(3), "3456789");
    EXPECT_EQ(m.DifficultyScore, 1);
}

TEST(Propagation, PlacementNotesTheRunningMethodsLetter)
{
    Model m;
    Fresh(m);
    SetCandidates(m, 1, "1");
    m.CurrentMethod = 5;
    m.PlaceAndPropagate(1);
    EXPECT_EQ(m.MethodLetters, "5");
    EXPECT_EQ(m.LastNotedMethod, 99);

    // Noted under 99 already: a second placement adds nothing, even for
    // another method.
    SetCandidates(m, 81, "9");
    m.CurrentMethod = 6;
    m.PlaceAndPropagate(81);
    EXPECT_EQ(m.MethodLetters, "5");

    // A guess (method 99) writes no letter.
    Model g;
    Fresh(g);
    SetCandidates(g, 1, "1");
    g.CurrentMethod = 99;
    g.PlaceAndPropagate(1);
    EXPECT_EQ(g.MethodLetters, "");
    EXPECT_EQ(g.LastNotedMethod, 99);
}

// A removal record about a filled cell gives no hint; the chain goes on.
TEST(Propagation, NoHintForACellWithAValue)
{
    Model m;
    Fresh(m);
    Givens(m, "123456789" + std::string(72, '0'));
    StartHintMode(m);
    m.PlaceGivens();
    EXPECT_FALSE(m.HintFound);
    EXPECT_EQ(m.CandidateTextOf(9), "9");
    EXPECT_EQ(m.CandidateTextOf(CellOf(2, 9)), "123456");
    EXPECT_EQ(m.DifficultyScore, 1);
}

// Outside hint mode the givens, and the trials of forcing by trial, are
// placed on bit boards instead of walking the peers one by one. A chain that
// meets a contradiction ends differently when its steps come in another
// order, so the boards must take the peers' steps in the same order: every
// candidate set, the score, the letters and the stack must come out as the
// recorded placement leaves them. Checked on consistent, contradictory and
// random grids, and for every trial their placed givens allow.
TEST(Propagation, BitBoardPlacementsFollowThePeerWalk)
{
    std::vector<std::string> grids = {
        std::string(kSolution),
        Without(kSolution, {1, 2, 3, 10, 11, 12, 19, 20, 21, 41, 81}),
        "123456780" + std::string(72, '0'),
        ShiftedRows(),
        "110000000" + std::string(63, '0') + "000000022",
        "000003100200860009600094003000056020000000000000928000000005038580010046003000910",
    };
    // Random givens, most of them contradictory: raw engine output, so the
    // grids are the same with every standard library.
    std::mt19937 draw(20240601u);
    for (int g = 0; g < 150; ++g) {
        std::string grid(kCells, '0');
        const int givens = 5 + static_cast<int>(draw() % 40);
        for (int i = 0; i < givens; ++i)
            grid[draw() % kCells] = static_cast<char>('1' + draw() % 9);
        grids.push_back(grid);
    }

    for (const std::string& grid : grids)
        for (const bool narrowed : {false, true}) {
            SCOPED_TRACE(grid + (narrowed ? ", a cell narrowed first" : ""));
            Model onBoards;
            Fresh(onBoards);
            Givens(onBoards, grid);
            // Mostly a solve starts from a grid just reset; a caller may have
            // narrowed candidate sets before.
            if (narrowed)
                onBoards.CandidateSet[41] &= static_cast<Candidates>(~BitOf(5));
            Model walked = onBoards;
            onBoards.PlaceGivens();
            walked.CurrentMethod = 1;
            for (int cell = 1; cell <= kCells; ++cell)
                if (CountOf(walked.CandidateSet[cell]) >= 2 && walked.CellValues[cell] != 0) {
                    walked.CandidateSet[cell] = BitOf(walked.CellValues[cell]);
                    walked.PlaceAndPropagate(cell);
                }
            ASSERT_EQ(Texts(onBoards), Texts(walked));
            EXPECT_EQ(onBoards.DifficultyScore, walked.DifficultyScore);
            EXPECT_EQ(onBoards.MethodLetters, walked.MethodLetters);
            EXPECT_EQ(onBoards.SingleStackDepth, walked.SingleStackDepth);

            // Trials run while another method is current: the first placement
            // writes its letter.
            walked.CurrentMethod = 7;
            walked.LastNotedMethod = 7;
            for (int cell = 1; cell <= kCells; ++cell) {
                if (CountOf(walked.CandidateSet[cell]) < 2)
                    continue;
                for (Candidates rest = walked.CandidateSet[cell]; rest;
                     rest = static_cast<Candidates>(rest & (rest - 1))) {
                    const auto symbol = static_cast<Candidates>(rest & -rest);
                    Model trial = walked;
                    trial.LoadBoards();
                    trial.CandidateSet[cell] = symbol;
                    trial.PlaceForTrial(cell);
                    Model recorded = walked;
                    recorded.CandidateSet[cell] = symbol;
                    recorded.PlaceAndPropagate(cell);
                    ASSERT_EQ(trial.CandidateSet, recorded.CandidateSet) << "trial of cell " << cell;
                    EXPECT_EQ(trial.MethodLetters, recorded.MethodLetters);
                    EXPECT_EQ(trial.DifficultyScore, walked.DifficultyScore);
                }
            }
        }
}

} // namespace
} // namespace numerella
