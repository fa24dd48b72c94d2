// SPDX-License-Identifier: GPL-3.0-or-later
// Why a hint holds, as plain data for a user interface to word: the cells
// that justify the step, the units it reasons about, the candidates it takes
// away and, for forcing by trial, what each trial led to. Rows, columns,
// blocks and cells are counted as HintResult counts them (rows, columns and
// blocks from 1, blocks row by row; cells 1 to 81).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace numerella {

enum class HintUnitKind : std::int8_t { kNone, kRow, kColumn, kBlock };

struct HintUnit {
    HintUnitKind kind = HintUnitKind::kNone;
    int number = 0; // 1 to 9; 0 with kNone

    friend bool operator==(const HintUnit&, const HintUnit&) = default;
};

// A cell and some of its digits, in alphabet order ("37").
struct HintCellDigits {
    int cell = 0;
    std::string digits;

    friend bool operator==(const HintCellDigits&, const HintCellDigits&) = default;
};

// One trial of forcing by trial: the tried cell given `value` and
// propagated. Every trial leaves the hint's target with the hinted digit;
// a trial that also runs into a contradiction names where. failingCell is a
// cell the trial set to failingDigit while a peer of it was set to the same
// digit, so one of the two has no candidate left; otherwise failingUnit is a
// unit where no cell keeps failingDigit. All zero (and kNone) for a trial
// without a contradiction in sight.
struct HintTrial {
    int value = 0;
    int failingCell = 0;
    HintUnit failingUnit;
    int failingDigit = 0;

    friend bool operator==(const HintTrial&, const HintTrial&) = default;
};

// Which fields a hint fills depends on its kind (HintResult::kind names the
// technique); the others stay empty.
//
// - Propagation (a naked single): causes holds, for every digit other than
//   the answer, one peer of the target that holds it: a filled box of the
//   board if one holds it, otherwise a cell the solve had set; each looked
//   for in peer order (the other cells of the target's block by position,
//   then its row left to right, then its column top to bottom). A digit no
//   peer holds was taken away by an earlier step: it goes to `earlier`, with
//   the target's cell. unit is the unit through which the last other digit
//   was struck.
// - Hidden single: unit is the unit the digit is hidden in, digit the digit.
//   causes holds, for every other open cell of the unit in unit order, one
//   cell holding the digit that sees it (one already named if it does; else
//   the first in that cell's peer order, filled boxes first), each named
//   once. An open cell no such cell sees lost the digit to an earlier step:
//   it goes to `earlier` with the digit.
// - Line to block (claiming): unit is the row or column, lockedTo the block
//   it shares with it: "in row 5 the 7 can only be in block 4". Block to line
//   (pointing): unit is the block, lockedTo the row or column. digit is the
//   digit; causes are the open cells of `unit` that held it when the pattern
//   was found, all inside lockedTo.
// - Naked pair: unit is the unit, causes the two cells with their two digits.
// - Forcing by trial: triedCell is the cell whose candidates were tried,
//   causes that cell with those candidates, trials one entry per candidate
//   in alphabet order.
//
// removals lists, in cell order, every cell the step takes candidates from
// and those candidates: for a naked single, the last digit struck from the
// target; for a hidden single or a trial, the target's other candidates; for
// the reductions and the pair, every cell the pattern clears, the target
// among them (the solve stops at the hint, so some of them may still hold
// the digit). remaining is the target's candidates after the step.
struct HintExplanation {
    std::vector<HintCellDigits> causes;
    std::vector<HintCellDigits> earlier;
    HintUnit unit;
    HintUnit lockedTo;
    int digit = 0;
    std::vector<HintCellDigits> removals;
    std::string remaining;
    int triedCell = 0;
    std::vector<HintTrial> trials;

    friend bool operator==(const HintExplanation&, const HintExplanation&) = default;
};

} // namespace numerella
