// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/play_time.h"

namespace numerella {

namespace {

bool IsLevel(int level) { return level >= 0 && level < kLevelCount; }

} // namespace

PlayTime::PlayTime(QObject* parent) : QObject(parent) {}

void PlayTime::UpdateClock()
{
    const bool run = inPlay_ && shown_ && !paused_ && !finished_;
    // Without a change of state no signal goes out, so callers that alter something else emit
    // changed() themselves.
    if (run == clock_.running())
        return;
    clock_.run(run);
    emit changed();
}

void PlayTime::Start(bool inPlay, int level)
{
    // Remembered before the reset below, so that pausedChanged is emitted only if a pause really
    // ends.
    const bool wasPaused = paused_;
    inPlay_ = inPlay;
    paused_ = false;
    finished_ = false;
    recordSet_ = false;
    assisted_ = false;
    level_ = level;
    clock_.reset();
    UpdateClock();
    if (wasPaused)
        emit pausedChanged(false);
    emit changed();
}

void PlayTime::setShown(bool shown)
{
    shown_ = shown;
    UpdateClock();
}

void PlayTime::setPaused(bool paused)
{
    const bool flips = paused != paused_;
    paused_ = paused;
    UpdateClock();
    if (flips)
        emit pausedChanged(paused);
    emit changed();
}

bool PlayTime::Finish()
{
    finished_ = true;
    // The clock is stopped before it is read, so the recorded time is also the one that stays on
    // display.
    UpdateClock();
    const std::int64_t time = clock_.elapsed();
    const std::optional<std::int64_t> best = bestTime(level_);
    // An equal time is no record, while a level without a best time takes any unassisted one.
    if (!IsLevel(level_) || assisted_ || (best && time >= *best))
        return false;
    setBestTime(level_, time);
    recordSet_ = true;
    return true;
}

void PlayTime::MarkAssisted()
{
    if (assisted_)
        return;
    assisted_ = true;
    emit changed();
}

// Help marked after a record was set does not count as losing it.
bool PlayTime::recordLost() const { return assisted_ && IsLevel(level_) && !recordSet_; }

// Leaves inPlay_, shown_ and paused_ alone, so the clock runs on only if Start has put a board in
// play. Calling Start afterwards would wipe what is restored here.
void PlayTime::Restore(std::int64_t elapsedMs, int level, bool assisted, bool finished)
{
    level_ = level;
    assisted_ = assisted;
    finished_ = finished;
    clock_.reset(elapsedMs);
    UpdateClock();
    emit changed();
}

std::optional<std::int64_t> PlayTime::bestTime(int level) const
{
    return IsLevel(level) ? bestTimes_[static_cast<std::size_t>(level)] : std::nullopt;
}

void PlayTime::setBestTime(int level, std::optional<std::int64_t> time)
{
    if (IsLevel(level))
        bestTimes_[static_cast<std::size_t>(level)] = time;
}

} // namespace numerella
