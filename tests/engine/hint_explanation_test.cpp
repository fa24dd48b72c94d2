// SPDX-License-Identifier: GPL-3.0-or-later
// Why a hint holds: every cell an explanation names is checked against the
// grid by the rules of Sudoku, worked out here without the solver's help.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "grid_fixture.h"
#include "solver/hint.h"
#include "solver/model.h"
#include "solver/techniques/techniques.h"

namespace numerella {
namespace {

using namespace fixture;

int RowOf(int cell) { return (cell - 1) / 9; }
int ColOf(int cell) { return (cell - 1) % 9; }
int BlockOf(int cell) { return RowOf(cell) / 3 * 3 + ColOf(cell) / 3; }

bool Sees(int a, int b) { return a != b && (RowOf(a) == RowOf(b) || ColOf(a) == ColOf(b) || BlockOf(a) == BlockOf(b)); }

bool InUnit(HintUnit unit, int cell)
{
    switch (unit.kind) {
    case HintUnitKind::kRow:
        return RowOf(cell) + 1 == unit.number;
    case HintUnitKind::kColumn:
        return ColOf(cell) + 1 == unit.number;
    case HintUnitKind::kBlock:
        return BlockOf(cell) + 1 == unit.number;
    case HintUnitKind::kNone:
        break;
    }
    return false;
}

std::vector<int> CellsOf(HintUnit unit)
{
    std::vector<int> cells;
    for (int cell = 1; cell <= 81; ++cell)
        if (InUnit(unit, cell))
            cells.push_back(cell);
    return cells;
}

std::string Digit(int symbol) { return std::string(1, static_cast<char>('0' + symbol)); }

bool Holds(Candidates cand, std::string_view digits) { return (cand & Set(digits)) == Set(digits); }

// The cell holds the digit for the player (a filled box) or for the solve
// (its only candidate).
bool HoldsDigit(const Model& m, int cell, int symbol)
{
    return m.CellValues[cell] == symbol || m.CandidateSet[cell] == BitOf(symbol);
}

const HintCellDigits* Find(const std::vector<HintCellDigits>& cells, int cell)
{
    for (const HintCellDigits& item : cells)
        if (item.cell == cell)
            return &item;
    return nullptr;
}

bool Distinct(const std::vector<HintCellDigits>& cells)
{
    std::vector<int> numbers;
    for (const HintCellDigits& item : cells)
        numbers.push_back(item.cell);
    std::sort(numbers.begin(), numbers.end());
    return std::adjacent_find(numbers.begin(), numbers.end()) == numbers.end();
}

// The rules an explanation must meet in the grid the hint's solve stopped
// in (`m`, where nothing has moved since the step, beyond the givens a
// propagation hint leaves unplaced).
void ExpectExplanationHolds(const Model& m, HintKind kind, int target, const HintExplanation& why)
{
    EXPECT_TRUE(Distinct(why.causes));
    EXPECT_TRUE(Distinct(why.removals));
    // What the target loses and keeps. A removal hint stops with the removal
    // made; a hidden single or a trial's conclusion stops before the target
    // is set, so it still holds both.
    const HintCellDigits* own = Find(why.removals, target);
    const Candidates lost = own != nullptr ? Set(own->digits) : 0;
    const Candidates left = Set(why.remaining);
    EXPECT_NE(left, 0);
    EXPECT_EQ(lost & left, 0);
    const bool stepMade = kind != HintKind::kHiddenSingle && kind != HintKind::kForcingByTrial;
    EXPECT_EQ(m.CandidateSet[target], stepMade ? left : static_cast<Candidates>(left | lost));

    switch (kind) {
    case HintKind::kPropagation: {
        // Every digit but the answer is held by a cause that sees the
        // target, or was taken away earlier; one cause per digit.
        ASSERT_TRUE(IsSingle(left));
        ASSERT_NE(own, nullptr);
        const HintCellDigits* earlier = Find(why.earlier, target);
        EXPECT_EQ(why.causes.size() + (earlier ? earlier->digits.size() : 0), 8u);
        for (int symbol = 1; symbol <= 9; ++symbol) {
            if (BitOf(symbol) == left)
                continue;
            SCOPED_TRACE(symbol);
            const auto cause = std::find_if(why.causes.begin(), why.causes.end(),
                                            [&](const HintCellDigits& c) { return c.digits == Digit(symbol); });
            if (cause == why.causes.end()) {
                ASSERT_NE(earlier, nullptr);
                EXPECT_NE(earlier->digits.find(Digit(symbol)), std::string::npos);
                continue;
            }
            EXPECT_TRUE(Sees(cause->cell, target));
            EXPECT_TRUE(HoldsDigit(m, cause->cell, symbol));
        }
        ASSERT_NE(own, nullptr);
        EXPECT_TRUE(InUnit(why.unit, target));
        break;
    }
    case HintKind::kHiddenSingle: {
        // Every other open cell of the unit sees a cause holding the digit,
        // or lost the digit earlier and is named for it.
        ASSERT_TRUE(InUnit(why.unit, target));
        for (const HintCellDigits& cause : why.causes) {
            EXPECT_EQ(cause.digits, Digit(why.digit));
            EXPECT_TRUE(HoldsDigit(m, cause.cell, why.digit));
        }
        for (const int other : CellsOf(why.unit)) {
            if (other == target || !TwoOrMore(m.CandidateSet[other]))
                continue;
            SCOPED_TRACE(other);
            EXPECT_EQ(m.CandidateSet[other] & BitOf(why.digit), 0);
            const bool seen = std::any_of(why.causes.begin(), why.causes.end(),
                                          [&](const HintCellDigits& c) { return Sees(c.cell, other); });
            const HintCellDigits* earlier = Find(why.earlier, other);
            EXPECT_TRUE(seen || (earlier != nullptr && earlier->digits == Digit(why.digit)));
        }
        EXPECT_EQ(why.remaining, Digit(why.digit));
        break;
    }
    case HintKind::kLineToBlock:
    case HintKind::kBlockToLine: {
        // The digit's open cells in `unit` all lie in `lockedTo`: the causes
        // are those cells, and the removals lie in the rest of the unit the
        // digit is locked into.
        const bool claiming = kind == HintKind::kLineToBlock;
        EXPECT_EQ(why.unit.kind == HintUnitKind::kBlock, !claiming);
        EXPECT_EQ(why.lockedTo.kind == HintUnitKind::kBlock, claiming);
        for (const int cell : CellsOf(why.unit)) {
            const bool holds = TwoOrMore(m.CandidateSet[cell]) && (m.CandidateSet[cell] & BitOf(why.digit)) != 0;
            EXPECT_EQ(holds, Find(why.causes, cell) != nullptr) << cell;
            if (holds) {
                EXPECT_TRUE(InUnit(why.lockedTo, cell)) << cell;
            }
        }
        ASSERT_NE(own, nullptr);
        for (const HintCellDigits& removal : why.removals) {
            EXPECT_TRUE(InUnit(why.lockedTo, removal.cell) && !InUnit(why.unit, removal.cell)) << removal.cell;
            EXPECT_EQ(removal.digits, Digit(why.digit));
        }
        break;
    }
    case HintKind::kNakedPair: {
        ASSERT_EQ(why.causes.size(), 2u);
        const Candidates pair = Set(why.causes[0].digits);
        EXPECT_EQ(CountOf(pair), 2);
        for (const HintCellDigits& cause : why.causes) {
            EXPECT_EQ(m.CandidateSet[cause.cell], pair);
            EXPECT_TRUE(InUnit(why.unit, cause.cell));
        }
        ASSERT_NE(own, nullptr);
        for (const HintCellDigits& removal : why.removals) {
            EXPECT_TRUE(InUnit(why.unit, removal.cell) && Find(why.causes, removal.cell) == nullptr);
            EXPECT_EQ(Set(removal.digits) & ~pair, 0);
        }
        break;
    }
    case HintKind::kForcingByTrial: {
        // Each trial, run here by plain placement and propagation from the
        // grid the hint left, gives the target the hinted digit, and runs
        // into the contradiction it names.
        ASSERT_EQ(why.causes.size(), 1u);
        EXPECT_EQ(why.causes[0].cell, why.triedCell);
        std::string tried;
        for (const HintTrial& trial : why.trials)
            tried += Digit(trial.value);
        EXPECT_EQ(tried, m.CandidateTextOf(why.triedCell));
        EXPECT_EQ(why.causes[0].digits, tried);
        for (const HintTrial& trial : why.trials) {
            SCOPED_TRACE(trial.value);
            Model run = m;
            run.HintMode = false;
            run.HintFound = false;
            run.SingleStackDepth = 0;
            run.CandidateSet[why.triedCell] = BitOf(trial.value);
            run.PlaceAndPropagate(why.triedCell);
            EXPECT_EQ(run.CandidateTextOf(target), why.remaining);
            if (trial.failingCell != 0) {
                EXPECT_EQ(run.CandidateSet[trial.failingCell], BitOf(trial.failingDigit));
                bool twice = false;
                for (int peer = 1; peer <= 81; ++peer)
                    twice =
                        twice || (Sees(peer, trial.failingCell) && run.CandidateSet[peer] == BitOf(trial.failingDigit));
                EXPECT_TRUE(twice);
            } else if (trial.failingUnit.kind != HintUnitKind::kNone) {
                for (const int cell : CellsOf(trial.failingUnit))
                    EXPECT_EQ(run.CandidateSet[cell] & BitOf(trial.failingDigit), 0) << cell;
            } else {
                EXPECT_EQ(trial.failingDigit, 0);
            }
        }
        EXPECT_EQ(why.remaining.size(), 1u);
        break;
    }
    case HintKind::kNone:
        ADD_FAILURE() << "no kind";
        break;
    }
}

struct ExplainCase {
    const char* name;
    Technique technique;
    void (*setUp)(Model&); // on a fresh model
    HintKind kind;
    int target;
    HintUnit unit;
    HintUnit lockedTo;
    int digit;
    std::vector<HintCellDigits> removals;
};

HintUnit Row(int row) { return {HintUnitKind::kRow, row}; }
HintUnit Column(int col) { return {HintUnitKind::kColumn, col}; }
HintUnit Block(int block) { return {HintUnitKind::kBlock, block}; }

const std::vector<ExplainCase>& ExplainCases()
{
    static const std::vector<ExplainCase> cases = {
        {"naked single through a block",
         PlaceGivens,
         [](Model& m) {
             OneToEight(m, {1, 2, 3, 10, 11, 12, 19, 20});
         },
         HintKind::kPropagation,
         21,
         Block(1),
         {},
         0,
         {{21, "8"}}},
        // Row 1 holds 1 to 4, column 9 holds 5 to 7 and the block 8: the
        // causes come from all three units.
        {"naked single from row, column and block",
         PlaceGivens,
         [](Model& m) {
             OneToEight(m, {1, 2, 3, 4, 18, 27, 36, 25});
         },
         HintKind::kPropagation,
         9,
         Column(9),
         {},
         0,
         {{9, "7"}}},
        {"hidden single of a block",
         FindHiddenSingles,
         [](Model& m) {
             Strike(m, {2, 3, 10, 11, 12, 19, 20, 21}, "5");
         },
         HintKind::kHiddenSingle,
         1,
         Block(1),
         {},
         5,
         {{1, "12346789"}}},
        // 7 stays possible in several cells of the first block.
        {"hidden single of a row",
         FindHiddenSingles,
         [](Model& m) {
             Strike(m, {2, 3, 4, 5, 6, 7, 8, 9}, "7");
         },
         HintKind::kHiddenSingle,
         1,
         Row(1),
         {},
         7,
         {{1, "12345689"}}},
        {"hidden single of a column",
         FindHiddenSingles,
         [](Model& m) {
             Strike(m, {9, 18, 27, 36, 54, 63, 72, 81}, "8");
         },
         HintKind::kHiddenSingle,
         CellOf(5, 9),
         Column(9),
         {},
         8,
         {{CellOf(5, 9), "12345679"}}},
        {"line to block, a row",
         ReduceLineToBlock,
         [](Model& m) {
             Strike(m, {4, 5, 6, 7, 8, 9}, "5");
             SetCandidates(m, 10, "57");
         },
         HintKind::kLineToBlock,
         10,
         Row(1),
         Block(1),
         5,
         {{10, "5"}, {11, "5"}, {12, "5"}, {19, "5"}, {20, "5"}, {21, "5"}}},
        {"line to block, a column",
         ReduceLineToBlock,
         [](Model& m) {
             Strike(m, {28, 37, 46, 55, 64, 73}, "5");
             SetCandidates(m, 2, "56");
         },
         HintKind::kLineToBlock,
         2,
         Column(1),
         Block(1),
         5,
         {{2, "5"}, {3, "5"}, {11, "5"}, {12, "5"}, {20, "5"}, {21, "5"}}},
        {"block to line, a row",
         ReduceBlockToLine,
         [](Model& m) {
             Strike(m, {10, 11, 12, 19, 20, 21}, "5");
             SetCandidates(m, 4, "56");
         },
         HintKind::kBlockToLine,
         4,
         Block(1),
         Row(1),
         5,
         {{4, "5"}, {5, "5"}, {6, "5"}, {7, "5"}, {8, "5"}, {9, "5"}}},
        // Rows 4 and 5 of column 1 lose the 6 first and keep eight
        // candidates, each a hint in turn; row 6, column 1 is left with one
        // and ends the call. The whole pattern clears the column below.
        {"block to line, a column",
         ReduceBlockToLine,
         [](Model& m) {
             Strike(m, {2, 3, 11, 12, 20, 21}, "6");
             SetCandidates(m, CellOf(6, 1), "67");
         },
         HintKind::kBlockToLine,
         CellOf(6, 1),
         Block(1),
         Column(1),
         6,
         {{28, "6"}, {37, "6"}, {46, "6"}, {55, "6"}, {64, "6"}, {73, "6"}}},
        {"naked pair of a row",
         FindNakedPairs,
         [](Model& m) {
             SetCandidates(m, 1, "37");
             SetCandidates(m, 2, "37");
             SetCandidates(m, 5, "38");
         },
         HintKind::kNakedPair,
         5,
         Row(1),
         {},
         0,
         {{3, "37"}, {4, "37"}, {5, "3"}, {6, "37"}, {7, "37"}, {8, "37"}, {9, "37"}}},
        {"naked pair of a block",
         FindNakedPairs,
         [](Model& m) {
             SetCandidates(m, 1, "37");
             SetCandidates(m, 11, "37");
             SetCandidates(m, 21, "38");
             Strike(m, {2, 3, 10, 12, 19, 20}, "37");
         },
         HintKind::kNakedPair,
         21,
         Block(1),
         {},
         0,
         {{21, "3"}}},
        // Row 3, column 3 is tried with 1 and with 5; both settle row 8,
        // column 3 to 7. Trying 1 also meets the 1 of row 3, column 6.
        {"forcing by trial",
         ForceByTrial,
         [](Model& m) {
             SetGrid(m, kSolution);
             SetCandidates(m, CellOf(3, 3), "15");
             SetCandidates(m, CellOf(6, 3), "15");
             SetCandidates(m, CellOf(8, 3), "57");
         },
         HintKind::kForcingByTrial,
         CellOf(8, 3),
         {},
         {},
         0,
         {{CellOf(8, 3), "5"}}},
    };
    return cases;
}

TEST(HintExplanation, EachKindNamesCellsThatHoldWhatItSays)
{
    for (const ExplainCase& c : ExplainCases()) {
        SCOPED_TRACE(c.name);
        Model before;
        Fresh(before);
        c.setUp(before);

        Model m = before;
        StartHintMode(m);
        c.technique(m);
        ASSERT_TRUE(m.HintFound);
        ASSERT_EQ(m.HintStepKind, c.kind);
        ASSERT_EQ(m.HintTarget, c.target);
        const HintExplanation& why = m.HintWhy;
        EXPECT_EQ(why.unit, c.unit);
        EXPECT_EQ(why.lockedTo, c.lockedTo);
        EXPECT_EQ(why.digit, c.digit);
        EXPECT_EQ(why.removals, c.removals);
        ExpectExplanationHolds(m, c.kind, c.target, why);

        // What the step removes was a candidate before it, and is gone once
        // the same technique runs to its end outside hint mode.
        Model full = before;
        c.technique(full);
        for (const HintCellDigits& removal : why.removals) {
            SCOPED_TRACE(removal.cell);
            EXPECT_TRUE(Holds(before.CandidateSet[removal.cell], removal.digits) || before.CellValues[removal.cell]);
            if (c.kind != HintKind::kPropagation) {
                EXPECT_EQ(full.CandidateSet[removal.cell] & Set(removal.digits), 0);
            }
        }
    }
}

TEST(HintExplanation, ForcingByTrialNamesTheContradictionOfAWrongTrial)
{
    const ExplainCase& c = ExplainCases().back();
    Model m;
    Fresh(m);
    c.setUp(m);
    StartHintMode(m);
    ASSERT_TRUE(ForceByTrial(m));
    ASSERT_EQ(m.HintWhy.trials.size(), 2u);
    EXPECT_EQ(m.HintWhy.triedCell, CellOf(3, 3));
    // 1 in row 3, column 3 meets the 1 of row 3, column 6.
    EXPECT_EQ(m.HintWhy.trials[0], (HintTrial{1, CellOf(3, 3), {}, 1}));
    EXPECT_EQ(m.HintWhy.trials[1].value, 5);
}

// A digit the givens do not explain was taken by an earlier step: a struck
// candidate is named as such instead of a cause that is not there.
TEST(HintExplanation, WhatNoPlacedDigitExplainsIsEarlier)
{
    Model m;
    Fresh(m);
    OneToEight(m, {1, 2, 3, 10, 11, 12, 19});
    Strike(m, {20}, "8");
    StartHintMode(m);
    m.PlaceGivens();
    ASSERT_TRUE(m.HintFound);
    ASSERT_EQ(m.HintTarget, 20);
    EXPECT_EQ(m.HintWhy.earlier, (std::vector<HintCellDigits>{{20, "8"}}));
    EXPECT_EQ(m.HintWhy.causes.size(), 7u);
    ExpectExplanationHolds(m, HintKind::kPropagation, 20, m.HintWhy);
}

std::vector<std::string> PuzzlesOf(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> puzzles;
    for (std::string line; std::getline(in, line);)
        if (line.size() == 81)
            puzzles.push_back(line);
    return puzzles;
}

// Every hint of the tool's test set and of the benchmark sets explains
// itself by the same rules, through GetHint.
TEST(HintExplanation, EveryHintOfThePuzzleSetsHolds)
{
    int checked = 0;
    int kinds[7] = {};
    for (const std::string& path :
         {std::string(NUMERELLA_TEST_DATA) + "/hints.txt", std::string(NUMERELLA_BENCH_DATA) + "/mixed-1000.txt",
          std::string(NUMERELLA_BENCH_DATA) + "/expert-200.txt"}) {
        for (const std::string& puzzle : PuzzlesOf(path)) {
            SCOPED_TRACE(puzzle);
            Model m;
            Fresh(m);
            m.LoadPuzzle(puzzle);
            const HintResult hint = GetHint(m);
            if (!hint.found) {
                EXPECT_EQ(hint.explanation, HintExplanation{});
                continue;
            }
            ExpectExplanationHolds(m, hint.kind, hint.target, hint.explanation);
            ++kinds[static_cast<int>(hint.kind)];
            ++checked;
        }
    }
    EXPECT_GT(checked, 1000);
    // The test set reaches every kind.
    for (int kind = 1; kind < 7; ++kind)
        EXPECT_GT(kinds[kind], 0) << kind;
}

// An ordinary solve notes nothing of an explanation.
TEST(HintExplanation, NothingOutsideHintMode)
{
    for (const ExplainCase& c : ExplainCases()) {
        SCOPED_TRACE(c.name);
        Model m;
        Fresh(m);
        c.setUp(m);
        c.technique(m);
        EXPECT_EQ(m.HintWhy, HintExplanation{});
        EXPECT_EQ(m.PatternStart, (std::array<Candidates, kCells + 1>{}));
    }
}

} // namespace
} // namespace numerella
