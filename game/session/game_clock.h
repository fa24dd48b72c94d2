// SPDX-License-Identifier: GPL-3.0-or-later
// The time spent on a game: a clock that runs and stops and keeps what has
// run. It reads milliseconds from a time source that tests can drive.
#pragma once

#include <cstdint>
#include <functional>

namespace numerella {

// Milliseconds of a clock that never goes back.
using TimeSource = std::function<std::int64_t()>;

// The system's steady clock.
TimeSource SteadyTimeSource();

class GameClock {
public:
    explicit GameClock(TimeSource now = SteadyTimeSource());

    // A new source takes over from the old one without losing a moment
    // that has run.
    void setTimeSource(TimeSource now);
    std::int64_t elapsed() const;
    bool running() const { return running_; }
    // Starts or stops; what has run is kept.
    void run(bool on);
    // Sets the time that has run; a running clock runs on from it.
    void reset(std::int64_t elapsed = 0);

private:
    TimeSource now_;
    bool running_ = false;
    std::int64_t startedAt_ = 0; // the source's reading when it last started
    std::int64_t before_ = 0;    // what ran before that
};

} // namespace numerella
