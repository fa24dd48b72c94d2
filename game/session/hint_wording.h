// SPDX-License-Identifier: GPL-3.0-or-later
// A hint as the player reads it, worded in the game's language from what
// the solver found: the step's kind, the cell and the digits.
#pragma once

#include "game/session/advice.h"
#include "game/session/game_maker.h"
#include "solver/hint.h"

#include <QString>

namespace numerella {

// Without a translator these are the solver's own words for every kind,
// character for character; a translation may word each kind differently.
QString HintWording(const HintResult& hint);

// The whole advice: the hint, or the mistake and the offer to clear it, or
// the offer to reveal a box where no hint is left.
QString AdviceWording(const Advice& advice);

// Why a typed puzzle was refused, or the note on one accepted with several
// solutions; empty where the verdict has no words of its own.
QString VerdictWording(const PuzzleVerdict& verdict);

} // namespace numerella
