// SPDX-License-Identifier: GPL-3.0-or-later
// The cells a hint rests on: the unit, or the line and block, or the tried
// cell of the step that became the hint.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "grid_fixture.h"
#include "solver/hint.h"
#include "solver/model.h"
#include "solver/techniques/techniques.h"

namespace numerella {
namespace {

using namespace fixture;

// Units by 1-based number, as the hint texts count rows and columns; blocks
// 1 to 9 row by row.
std::vector<int> Row(int row)
{
    std::vector<int> cells;
    for (int col = 1; col <= 9; ++col)
        cells.push_back(CellOf(row, col));
    return cells;
}

std::vector<int> Column(int col)
{
    std::vector<int> cells;
    for (int row = 1; row <= 9; ++row)
        cells.push_back(CellOf(row, col));
    return cells;
}

std::vector<int> Block(int block)
{
    const int top = (block - 1) / 3 * 3 + 1;
    const int left = (block - 1) % 3 * 3 + 1;
    std::vector<int> cells;
    for (int row = top; row < top + 3; ++row)
        for (int col = left; col < left + 3; ++col)
            cells.push_back(CellOf(row, col));
    return cells;
}

// The cells of the units together, each once, in increasing order.
std::vector<int> Union(std::initializer_list<std::vector<int>> units)
{
    std::vector<int> cells;
    for (const auto& unit : units)
        cells.insert(cells.end(), unit.begin(), unit.end());
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

std::vector<int> Cells(CellSet set)
{
    std::vector<int> cells;
    set.ForEach([&](int cell) { cells.push_back(cell); });
    return cells;
}

// Hint mode over the givens' placement: the propagation hints.
struct PatternHintCase {
    const char* name;
    Technique technique;
    void (*setUp)(Model&); // on a fresh model
    int kind;              // of the step that became the hint
    int target;
    std::vector<int> pattern;
};

const std::vector<PatternHintCase>& PatternHintCases()
{
    static const std::vector<PatternHintCase> cases = {
        // The last given of the first block strikes 8 through the block.
        {"propagation through a block", PlaceGivens,
         [](Model& m) {
             OneToEight(m, {1, 2, 3, 10, 11, 12, 19, 20});
         },
         1, 21, Block(1)},
        // Row 1, column 9's given strikes 9 from column 1 along the row.
        {"propagation through a row", PlaceGivens,
         [](Model& m) {
             OneToEight(m, {2, 3, 4, 5, 6, 7, 8});
             m.SetCell(9, 9);
         },
         1, 1, Row(1)},
        // The given of row 9 strikes 9 from row 1 along column 1; propagation
        // records a column like a row, but the pattern is the column.
        {"propagation through a column", PlaceGivens,
         [](Model& m) {
             OneToEight(m, {19, 28, 37, 46, 55, 64, 10});
             m.SetCell(73, 9);
         },
         1, 1, Column(1)},
        {"hidden single of a block", FindHiddenSingles,
         [](Model& m) {
             Strike(m, {2, 3, 10, 11, 12, 19, 20, 21}, "5");
         },
         2, 1, Block(1)},
        // 7 stays possible in several cells of the first block.
        {"hidden single of a row", FindHiddenSingles,
         [](Model& m) {
             Strike(m, {2, 3, 4, 5, 6, 7, 8, 9}, "7");
         },
         2, 1, Row(1)},
        {"hidden single of a column", FindHiddenSingles,
         [](Model& m) {
             Strike(m, {9, 18, 27, 36, 54, 63, 72, 81}, "8");
         },
         2, CellOf(5, 9), Column(9)},
        // In row 1, 5 lies only in the first block; row 2, column 1 loses
        // it and keeps 7.
        {"line to block, a row", ReduceLineToBlock,
         [](Model& m) {
             Strike(m, {4, 5, 6, 7, 8, 9}, "5");
             SetCandidates(m, 10, "57");
         },
         3, 10, Union({Row(1), Block(1)})},
        // In column 1, 5 lies only in the first block; row 1, column 2
        // loses it and keeps 6.
        {"line to block, a column", ReduceLineToBlock,
         [](Model& m) {
             Strike(m, {28, 37, 46, 55, 64, 73}, "5");
             SetCandidates(m, 2, "56");
         },
         3, 2, Union({Column(1), Block(1)})},
        // In the first block, 5 lies only in row 1; row 1, column 4 loses it
        // and keeps 6.
        {"block to line", ReduceBlockToLine,
         [](Model& m) {
             Strike(m, {10, 11, 12, 19, 20, 21}, "5");
             SetCandidates(m, 4, "56");
         },
         4, 4, Union({Row(1), Block(1)})},
        {"naked pair of a row", FindNakedPairs,
         [](Model& m) {
             SetCandidates(m, 1, "37");
             SetCandidates(m, 2, "37");
             SetCandidates(m, 5, "38");
         },
         7, 5, Row(1)},
        // The pair shares no line, only the first block.
        {"naked pair of a block", FindNakedPairs,
         [](Model& m) {
             SetCandidates(m, 1, "37");
             SetCandidates(m, 11, "37");
             SetCandidates(m, 21, "38");
         },
         7, 21, Block(1)},
        // Row 3, column 3 is tried with 1 and with 5; both settle row 8,
        // column 3 to 7.
        {"forcing by trial",
         ForceByTrial,
         [](Model& m) {
             SetGrid(m, kSolution);
             SetCandidates(m, CellOf(3, 3), "15");
             SetCandidates(m, CellOf(6, 3), "15");
             SetCandidates(m, CellOf(8, 3), "57");
         },
         8,
         CellOf(8, 3),
         {CellOf(3, 3)}},
    };
    return cases;
}

TEST(HintPattern, EachKindNamesItsCells)
{
    for (const PatternHintCase& c : PatternHintCases()) {
        SCOPED_TRACE(c.name);
        Model m;
        Fresh(m);
        c.setUp(m);
        StartHintMode(m);
        c.technique(m);
        ASSERT_TRUE(m.HintFound);
        EXPECT_EQ(m.HintTarget, c.target);
        EXPECT_EQ(Cells(m.HintPattern), c.pattern);
        // The hint is the step the case is about, not one found on the way.
        EXPECT_EQ(m.HintOffer, c.kind == kStepPropagation);
        if (c.kind == kMethodForcing) {
            EXPECT_EQ(m.CurrentMethod, kMethodForcing);
        }
    }
}

// GetHint hands the pattern on, in increasing order, with the target in it
// when it lies in the pattern's units.
TEST(HintPattern, GetHintReportsThePattern)
{
    Model m;
    Fresh(m);
    for (int cell : {CellOf(2, 4), CellOf(3, 7), CellOf(5, 2), CellOf(8, 3)})
        m.SetCell(cell, 5);
    const HintResult hint = GetHint(m);
    ASSERT_TRUE(hint.found);
    EXPECT_EQ(hint.text, "Row 1 column 1 could only be 5");
    EXPECT_EQ(hint.target, 1);
    EXPECT_EQ(hint.pattern, Block(1));
}

// Block to line records every removal as a possible hint, but tests the
// flag only after one that leaves a single. The row pattern's removal from
// row 1, column 4 leaves eight candidates and raises a hint; the column
// pattern's removal from row 4, column 1 leaves one and replaces it, with
// its own line.
TEST(HintPattern, AReplacedHintTakesTheLaterPattern)
{
    Model m;
    Fresh(m);
    Strike(m, {10, 11, 12, 19, 20, 21}, "5");
    Strike(m, {2, 3, 11, 12, 20, 21}, "6");
    SetCandidates(m, CellOf(4, 1), "67");
    StartHintMode(m);
    EXPECT_TRUE(ReduceBlockToLine(m));
    ASSERT_TRUE(m.HintFound);
    EXPECT_EQ(m.HintText, CouldOnlyBe(4, 1, "7"));
    EXPECT_EQ(m.HintTarget, CellOf(4, 1));
    EXPECT_EQ(Cells(m.HintPattern), Union({Column(1), Block(1)}));
    // The row pattern did run first and took 5 from the row.
    EXPECT_EQ(m.CandidateTextOf(4), "12346789");
}

// Outside hint mode no context is noted: a whole solve that passes every
// kind of step leaves both sets empty. Without a hint, GetHint reports none.
TEST(HintPattern, NoPatternOutsideHintMode)
{
    for (const PatternHintCase& c : PatternHintCases()) {
        SCOPED_TRACE(c.name);
        Model m;
        Fresh(m);
        c.setUp(m);
        c.technique(m);
        EXPECT_FALSE(m.HintFound);
        EXPECT_TRUE(m.StepContext.Empty());
        EXPECT_TRUE(m.HintPattern.Empty());
    }

    Model m;
    Fresh(m);
    Givens(m, kSolution);
    EXPECT_TRUE(GetHint(m).pattern.empty());
}

} // namespace
} // namespace numerella
