// SPDX-License-Identifier: GPL-3.0-or-later
// A hint as the player reads it, worded in the game's language from what
// the solver found: the step's kind, the cell, the digits and why.
#pragma once

#include "game/session/advice.h"
#include "game/session/game_maker.h"
#include "solver/hint.h"

#include <QString>

namespace numerella {

// A hint in the game's language, from the explanation the solver hands
// over: in its first step (Advice::vague) the box and the technique, then
// the technique, its cause, the digits it removes and what the box can
// still be. The solver's own text is left to the tool.
QString HintWording(const Advice& advice);

// The whole advice: the hint, or the mistake and the offer to clear it, or
// the offer to reveal a box where no hint is left.
QString AdviceWording(const Advice& advice);

// Why a typed puzzle was refused, or the note on one accepted with several
// solutions; empty where the verdict has no words of its own.
QString VerdictWording(const PuzzleVerdict& verdict);

} // namespace numerella
