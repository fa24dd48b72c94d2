// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/hint_tints.h"

#include "solver/grid_geometry.h"

#include <algorithm>

namespace numerella {

namespace {

// Increasing, each once, without the cells of `leaveOut` nor the target.
std::vector<int> Tidy(std::vector<int> cells, int target, const std::vector<int>& leaveOut = {})
{
    // Sorting comes first because std::unique drops only neighbouring equals: {7, 3, 7} becomes
    // {3, 7, 7} and then {3, 7}.
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    std::erase_if(
        cells, [&](int k) { return k == target || std::find(leaveOut.begin(), leaveOut.end(), k) != leaveOut.end(); });
    return cells;
}

} // namespace

bool ShownOnBoard(const Advice& advice, int cell)
{
    // For cell 0 the cast wraps to a huge index, which is harmless because the range tests below
    // come before board is read.
    const auto at = static_cast<std::size_t>(cell - 1);
    return cell >= 1 && cell <= kCells && at < advice.board.size() && advice.board[at] >= '1'
           && advice.board[at] <= '9';
}

HintTints HintTintsOf(const Advice& advice)
{
    HintTints tints;
    if (advice.kind != Advice::Kind::Hint) {
        tints.target = advice.cell;
        return tints;
    }
    const HintResult& hint = advice.hint;
    tints.target = hint.target;
    tints.pattern = hint.pattern;
    if (advice.vague)
        return tints;

    const HintExplanation& why = hint.explanation;
    std::vector<int> causes;
    std::vector<int> removals;
    // Only a naked single is filtered by what the board shows; the other kinds keep every cause
    // the solver names.
    for (const HintCellDigits& cause : why.causes)
        if (hint.kind != HintKind::kPropagation || ShownOnBoard(advice, cause.cell))
            causes.push_back(cause.cell);
    switch (hint.kind) {
    case HintKind::kLineToBlock:
    case HintKind::kBlockToLine:
    case HintKind::kNakedPair:
        for (const HintCellDigits& removal : why.removals)
            removals.push_back(removal.cell);
        break;
    case HintKind::kForcingByTrial:
        // A trial with a failing cell tints that cell alone; its failing unit is looked at only
        // when there is none, and then all its cells are tinted.
        for (const HintTrial& trial : why.trials) {
            if (trial.failingCell != 0)
                removals.push_back(trial.failingCell);
            else if (trial.failingUnit.kind != HintUnitKind::kNone)
                for (const int k : CellsOfUnit(trial.failingUnit))
                    removals.push_back(k);
        }
        break;
    default:
        break;
    }
    tints.causes = Tidy(causes, hint.target);
    // This needs tints.causes already filled by the line above: a box that is both cause and
    // removal stays a cause.
    tints.removals = Tidy(removals, hint.target, tints.causes);
    return tints;
}

} // namespace numerella
