// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzles/random_source.h"

#include <chrono>

namespace numerella {

// Seeds the engine behind the draws: an equal seed restarts the same sequence, while the clock's
// tick count since its epoch supplies a varying one.
RandomSource::RandomSource(std::uint64_t seed) : engine_(seed) {}

std::uint64_t RandomSource::ClockSeed()
{
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

RandomSource RandomSource::FromClock() { return RandomSource(ClockSeed()); }

void RandomSource::Seed(std::uint64_t seed) { engine_.seed(seed); }

} // namespace numerella
