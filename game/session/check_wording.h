// SPDX-License-Identifier: GPL-3.0-or-later
// What "Controlla" tells the player, worded in the game's language, and
// whether it is a question: a full board with wrong boxes offers to mark
// them.
#pragma once

#include "game/session/game_kinds.h"
#include "game/session/session.h"

#include <QString>

namespace numerella {

struct CheckMessage {
    Message kind = Message::Notice;
    QString text;
};

// clockText is the game's time as the clock shows it.
CheckMessage CheckWording(const CheckOutcome& outcome, const QString& clockText);

} // namespace numerella
