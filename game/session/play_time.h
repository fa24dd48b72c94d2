// SPDX-License-Identifier: GPL-3.0-or-later
// The time of the game in play and what it can still win: the clock, which
// runs only while a game is played, on the player's screen, neither paused
// nor finished; whether the game was helped along; and the best time of
// each level, which a finished game may beat.
#pragma once

#include "game/session/game_clock.h"
#include "game/storage/saved_notes.h"
#include "puzzles/grading.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <optional>

namespace numerella {

class PlayTime : public QObject {
    Q_OBJECT
public:
    explicit PlayTime(QObject* parent = nullptr);

    void setTimeSource(TimeSource now) { clock_.setTimeSource(std::move(now)); }
    // Milliseconds spent on the game in play.
    std::int64_t elapsed() const { return clock_.elapsed(); }
    bool running() const { return clock_.running(); }
    bool paused() const { return paused_; }
    // The level the game in play was made for, kOwnPuzzleLevel or
    // kUnknownLevel.
    int level() const { return level_; }
    // A hint was used or the solution shown: the game sets no record.
    bool assisted() const { return assisted_; }
    // The board was found correct; the clock has stopped for good.
    bool finished() const { return finished_; }
    // Finishing made the time the best of the game's level.
    bool recordSet() const { return recordSet_; }
    // The game's level keeps a record, but help was used: this game can no
    // longer set it.
    bool recordLost() const;

    // A new board: nothing has run, nothing was helped, no pause. Only a
    // board in play runs the clock.
    void Start(bool inPlay, int level);
    // The game is on the player's screen: its board shown, the window
    // neither hidden nor minimised.
    void setShown(bool shown);
    void setPaused(bool paused);
    void MarkAssisted();
    // The game is won: the clock stops, and the time becomes the best of its
    // level when it beats it, unless the game was helped along or has no
    // level. True when it did.
    bool Finish();
    // What a saved game kept of its time.
    void Restore(std::int64_t elapsedMs, int level, bool assisted, bool finished);

    // The best time of each level 0-6, as the window keeps them.
    std::optional<std::int64_t> bestTime(int level) const;
    void setBestTime(int level, std::optional<std::int64_t> time);

signals:
    // The clock started, stopped or was set, or the game's level, pause,
    // help or record changed.
    void changed();
    void pausedChanged(bool paused);

private:
    void UpdateClock();

    GameClock clock_;
    bool inPlay_ = false;
    bool shown_ = false;
    bool paused_ = false;
    bool finished_ = false;
    bool recordSet_ = false;
    bool assisted_ = false;
    int level_ = kUnknownLevel;
    std::array<std::optional<std::int64_t>, kLevelCount> bestTimes_{};
};

} // namespace numerella
