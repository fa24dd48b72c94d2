// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one source of uniform random numbers in [0, 1). Every random
// choice of the transform and the generator draws from it, so a fixed seed
// reproduces a puzzle exactly, on every run and every platform.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace numerella {

// One uniform draw in [0, 1). The transform and the generator are written
// against this so that a test can feed them a chosen sequence of draws.
using UniformDraw = std::function<double()>;

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed);
    // Seeded from the clock; what the game uses at start-up.
    static RandomSource FromClock();
    static std::uint64_t ClockSeed();

    void Seed(std::uint64_t seed);
    // Uniform in [0, 1). The conversion is our own (53 high bits of the
    // engine's output) because the standard distributions' output is not
    // fixed across library implementations.
    double Next() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

} // namespace numerella
