// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/game_clock.h"

#include <chrono>

namespace numerella {

// Measures time as a banked sum, before_, plus, while running, the source's advance since
// startedAt_.
TimeSource SteadyTimeSource()
{
    return [] {
        using namespace std::chrono;
        return static_cast<std::int64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    };
}

GameClock::GameClock(TimeSource now) : now_(std::move(now)) {}

void GameClock::setTimeSource(TimeSource now)
{
    // Must be read from the old source: startedAt_ has no meaning against the new one until reset
    // takes a fresh reading.
    const std::int64_t kept = elapsed();
    now_ = std::move(now);
    reset(kept);
}

std::int64_t GameClock::elapsed() const { return running_ ? before_ + (now_() - startedAt_) : before_; }

void GameClock::run(bool on)
{
    if (on == running_)
        return;
    // Bank the time before running_ changes; once it is false, elapsed() would leave out the
    // stretch just run.
    before_ = elapsed();
    running_ = on;
    startedAt_ = now_();
}

void GameClock::reset(std::int64_t elapsed)
{
    before_ = elapsed;
    startedAt_ = now_();
}

} // namespace numerella
