// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "solver/model.h"

namespace numerella {
namespace {

TEST(GridModel, InitGridBuildsTheNineByNineModel)
{
    Model m;
    // A new model has size 0, so the 3 checked below must come from InitGrid.
    ASSERT_EQ(m.GRIDSIZE, 0);
    m.InitGrid();
    EXPECT_EQ(m.GRIDSIZE, 3);
    EXPECT_EQ(m.GridSide, 9);
    EXPECT_EQ(m.CellCount, 81);
    EXPECT_EQ(m.SymbolAlphabet, "123456789");
    // No candidates yet: the full alphabet only arrives with ResetModel.
    for (int cell = 1; cell <= kCells; ++cell)
        EXPECT_EQ(m.CandidateSet[cell], 0) << "cell " << cell;
}

TEST(GridModel, UnitTableRowsColumnsAndBlocks)
{
    Model m;
    m.InitGrid();
    const int block0[] = {1, 2, 3, 10, 11, 12, 19, 20, 21};
    // Units and positions count from 0 but cells from 1: block 4 starts at row 4, column 4, which
    // is cell 3 * 9 + 4 = 31.
    const int block4[] = {31, 32, 33, 40, 41, 42, 49, 50, 51};
    for (int p = 0; p < 9; ++p) {
        EXPECT_EQ(m.UnitTable[1][0][p], block0[p]);
        EXPECT_EQ(m.UnitTable[1][4][p], block4[p]);
        // Plane 0 holds the rows, plane 1 the blocks; row index 4 runs from 37 to 45.
        EXPECT_EQ(m.UnitTable[0][4][p], 4 * 9 + p + 1);
        // Column 6 read across the row plane.
        EXPECT_EQ(m.UnitTable[0][p][6], 7 + p * 9);
    }
}

TEST(GridModel, ResetModelClearsAFinishedSolve)
{
    Model m;
    m.InitGrid();
    m.ResetModel();
    m.LoadPuzzle("004051060006070430100000079000000000000800300000069000080010006600005000030400907");
    m.UseGuessing = true;
    ASSERT_TRUE(m.Solve(true));
    // Without letters left by the solve, the empty check after the reset would prove nothing.
    ASSERT_FALSE(m.MethodLetters.empty());
    m.ResetModel();
    for (int cell = 1; cell <= kCells; ++cell) {
        EXPECT_EQ(m.CandidateTextOf(cell), "123456789");
        EXPECT_EQ(m.CellValues[cell], 0);
    }
    EXPECT_EQ(m.MethodLetters, "");
    EXPECT_EQ(m.DifficultyScore, 0);
    EXPECT_EQ(m.LastNotedMethod, 0);
    EXPECT_FALSE(m.HintMode);
    // Guessing is a setting, not solve state, so it outlives the reset.
    EXPECT_TRUE(m.UseGuessing);
}

TEST(GridModel, SetCellStoresTheValueOnly)
{
    Model m;
    m.InitGrid();
    m.ResetModel();
    m.SetCell(5, "7");
    EXPECT_EQ(m.CellValues[5], 7);
    // The candidates stay whole until the givens are placed.
    EXPECT_EQ(m.CandidateTextOf(5), "123456789");
    m.SetCell(6, "");
    m.SetCell(7, "x");
    EXPECT_EQ(m.CellValues[6], 0);
    EXPECT_EQ(m.CellValues[7], 0);
}

} // namespace
} // namespace numerella
