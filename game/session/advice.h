// SPDX-License-Identifier: GPL-3.0-or-later
// What "Suggerimento" tells the player about the board as it stands. A
// logical hint builds on every digit on the board as if it were right, so a
// mistake comes first: when the board can no longer be completed at all,
// the advice points at a digit of the player's that differs from the
// solution instead. Where no logical step is left, it offers to reveal the
// open box with the fewest candidates.
#pragma once

#include "solver/hint.h"
#include "solver/model.h"

#include <string>
#include <vector>

namespace numerella {

struct Advice {
    enum class Kind {
        Nothing, // no hint, no mistake, nothing to reveal
        Hint,    // the solver's hint, in `hint`
        Mistake, // `cell` holds a digit of the player's that is wrong
        Reveal,  // no logical step: `value` can be written into `cell`
    };
    Kind kind = Kind::Nothing;
    // The solver's hint, or its word that there is none; it offers to
    // write its digit whenever it leaves its box one digit, whatever the
    // technique.
    HintResult hint;
    int cell = kNoCell;
    int value = 0;
    // For a mistake, every box of the player's that differs from the
    // solution, in reading order; `cell` is the first.
    std::vector<int> mistakes;
    // The board the advice is about, as Advise was given it.
    std::string board;
    // A hint shown in its first step: the box and the technique, not yet
    // the digit, the cause or the offer to write it.
    bool vague = false;

    // The player learns something from it, and the game sets no record.
    bool Helps() const { return kind != Kind::Nothing; }
    // "Si" would change the board.
    bool Offers() const { return kind == Kind::Mistake || kind == Kind::Reveal || (hint.offer && !vague); }
};

// `board` and `puzzle` are PuzzleStrings of the board as it stands and of
// its givens ('0' for an open box); `solution` is the game's solution (81
// digits, or anything else when it is not known). The model is reloaded.
Advice Advise(Model& model, const std::string& board, const std::string& puzzle, const std::string& solution);

} // namespace numerella
