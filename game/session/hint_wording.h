// SPDX-License-Identifier: GPL-3.0-or-later
// A hint as the player reads it, worded in the game's language from what
// the solver found: the step's kind, the cell and the digits.
#pragma once

#include "solver/hint.h"

#include <QString>

namespace numerella {

// Without a translator these are the solver's own words for every kind,
// character for character; a translation may word each kind differently.
QString HintWording(const HintResult& hint);

} // namespace numerella
