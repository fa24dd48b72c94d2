// SPDX-License-Identifier: GPL-3.0-or-later
// Which boxes the grid tints while advice is on screen, worked out from the
// advice alone: the box it is about, the unit its step reasons in and, once
// the hint is given in full, the boxes that cause the step and those that
// lose candidates by it.
#pragma once

#include "game/session/advice.h"

#include <vector>

namespace numerella {

struct HintTints {
    int target = 0; // kNoCell for none
    // The cells the step rests on, as the solver names them (a unit and
    // the cells beside it); the target may be among them.
    std::vector<int> pattern;
    // The full hint only, in increasing order, never the target:
    // - a naked single: for each other digit, a box of its row, column or
    //   block that holds it on the board;
    // - a hidden single: the boxes holding the digit that rule it out of the
    //   other boxes of the unit;
    // - locked candidates and a naked pair: the boxes of the pattern;
    // - a trial: the tried box.
    std::vector<int> causes;
    // The full hint only, in increasing order, never the target nor a
    // cause: the other boxes that lose candidates by the step, or for a
    // trial the box that runs out of candidates (or the unit that loses its
    // last place for a digit) when a value is tried.
    std::vector<int> removals;
};

HintTints HintTintsOf(const Advice& advice);

// The naked single's causes that the player can see: the board holds
// their digit. Others were found by the solve and are not on the board.
bool ShownOnBoard(const Advice& advice, int cell);

} // namespace numerella
