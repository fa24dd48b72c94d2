// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/hint.h"

#include "solver/model.h"

namespace numerella {

// Runs one solve as a search for a hint: the fields a previous hint left are cleared first, Solve
// fills them again, and the results are copied out before the flags are reset.
HintResult GetHint(Model& m)
{
    const bool useGuessing = m.UseGuessing;
    m.HintMode = true;
    m.HintFound = false;
    m.HintTarget = 0;
    m.StepContext = {};
    m.HintPattern = {};
    m.StepDetails = {};
    m.HintWhy = {};
    m.UseGuessing = false;

    m.Solve(true);

    HintResult hint;
    hint.found = m.HintFound;
    hint.text = m.HintFound ? m.HintText : kNoHintText;
    hint.offer = m.HintOffer;
    hint.cell = m.HintOffer ? m.HintCell : 0;
    hint.value = m.HintOffer ? m.HintValue : 0;
    hint.target = m.HintFound ? m.HintTarget : 0;
    if (m.HintFound) {
        hint.kind = m.HintStepKind;
        // RowOf and ColOf count from 0: target 14 gives row 2, column 5.
        hint.row = RowOf(m.HintTarget) + 1;
        hint.column = ColOf(m.HintTarget) + 1;
        hint.digits = m.HintDigits;
        m.HintPattern.ForEach([&](int cell) { hint.pattern.push_back(cell); });
        hint.explanation = m.HintWhy;
    }

    m.UseGuessing = useGuessing;
    m.HintMode = false;
    // PlaceAndPropagate returns early while this is set, and ResetModel does not clear it.
    m.HintFound = false;
    return hint;
}

} // namespace numerella
