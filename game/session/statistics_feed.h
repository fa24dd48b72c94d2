// SPDX-License-Identifier: GPL-3.0-or-later
// Which of the session's games the statistics count, and as what: every game
// that comes on the board to be played (made, loaded, an own puzzle
// accepted) at the level its time keeps, except a saved game that was over
// when it was saved, which has nothing left to play; solved by the check,
// helped along when PlayTime says so; given up when its solution is shown.
// A game is known by its puzzle, so that a saved game of the game in play,
// loaded again, goes on as the same game.
#pragma once

namespace numerella {

class GameSession;
class Statistics;

// The statistics follow the session's games for as long as both live.
void FollowGames(const GameSession& session, Statistics& statistics);

} // namespace numerella
