// SPDX-License-Identifier: GPL-3.0-or-later
// The finished-grid test in its text form, as the game's check of the board
// and the saved-game reader use it, and the test that a grid keeps a
// puzzle's givens.
#include <gtest/gtest.h>

#include <string>

#include "grid_fixture.h"
#include "solver/full_grid.h"

namespace numerella {
namespace {

using namespace fixture;

TEST(FullGrid, TextFormAcceptsOnlyACompleteGrid)
{
    struct Case {
        const char* name;
        std::string cells;
        bool complete;
    };
    const Case cases[] = {
        {"the solution", std::string(kSolution), true},
        {"the solution with trailing spaces", std::string(kSolution) + "   ", true},
        {"rows and columns complete, blocks not", ShiftedRows(), false},
        {"two cells of one row swapped", With(With(kSolution, 1, '3'), 2, '2'), false},
        {"an open cell", With(kSolution, 81, '0'), false},
        {"a letter", With(kSolution, 40, 'A'), false},
        {"80 characters", std::string(kSolution).substr(0, 80), false},
        {"empty", std::string(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsCompleteGrid(c.cells), c.complete);
    }
}

TEST(FullGrid, KeepsGivensComparesOnlyTheGivens)
{
    const std::string puzzle = With(With(std::string(81, '0'), 1, kSolution[0]), 81, kSolution[80]);
    EXPECT_TRUE(KeepsGivens(kSolution, puzzle));
    EXPECT_TRUE(KeepsGivens(std::string(81, '0'), std::string(81, '0'))) << "no givens, nothing to keep";
    EXPECT_FALSE(KeepsGivens(With(kSolution, 81, '0'), puzzle)) << "the last given emptied";
    EXPECT_TRUE(KeepsGivens(With(kSolution, 80, '0'), puzzle)) << "an open cell emptied";
    EXPECT_FALSE(KeepsGivens(std::string(kSolution).substr(0, 80), puzzle)) << "a short grid";
}

} // namespace
} // namespace numerella
