// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/statistics_feed.h"

#include "game/session/session.h"
#include "game/session/statistics.h"

namespace numerella {

// Turns the session's signals into calls on the statistics, which are also the context object, so
// each connection ends with whichever object goes first. A game already finished starts under
// kUnknownLevel; its puzzle's first kCells characters identify it.
void FollowGames(const GameSession& session, Statistics& statistics)
{
    QObject::connect(&session, &GameSession::gameStarted, &statistics, [&session, &statistics] {
        const PlayTime& time = session.playTime();
        statistics.GameStarted(time.finished() ? kUnknownLevel : time.level(), session.gamePuzzle().left(kCells));
    });
    QObject::connect(&session, &GameSession::gameEnded, &statistics, [&session, &statistics](bool solved) {
        if (solved)
            statistics.GameSolved(session.playTime().elapsed(), session.playTime().assisted());
        else
            statistics.GameGivenUp();
    });
}

} // namespace numerella
