// SPDX-License-Identifier: GPL-3.0-or-later
// The hint service: the first step of a logical solve that settles something
// about an open cell.
#pragma once

#include "solver/model.h"

#include <string>
#include <vector>

namespace numerella {

inline constexpr const char* kNoHintText = "Nessun aiuto disponibile!";

struct HintResult {
    bool found = false;
    std::string text;   // the hint, or kNoHintText
    bool offer = false; // a number can be written: cell and value below
    int cell = 0;
    int value = 0;
    int target = 0; // the cell the hint is about, 0 without a hint
    // The cells the hint rests on, in increasing order; empty without a hint.
    std::vector<int> pattern;
    // What the text says, for wording it elsewhere: the step's kind, the
    // target's row and column counted from 1 as the text counts them, and
    // the symbols the text ends with. kNone, 0, 0 and "" without a hint.
    HintKind kind = HintKind::kNone;
    int row = 0;
    int column = 0;
    std::string digits;
    // Why the step holds (solver/explanation.h); empty without a hint.
    HintExplanation explanation;
};

// The model must hold the grid (ResetModel, SetCell). Runs one solve in hint
// mode with guessing off and puts UseGuessing back afterwards. The offer
// fields of the model are left as the solve set them; the caller clears
// HintOffer beforehand.
HintResult GetHint(Model& m);

} // namespace numerella
