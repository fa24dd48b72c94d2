// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one source of uniform random numbers in [0, 1). Every random
// choice of the transform and the generator draws from it, so a fixed seed
// reproduces a puzzle exactly, on every run and every platform.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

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
    double Next()
    {
        if (next_ == kStateSize)
            Renew();
        return static_cast<double>(output_[static_cast<std::size_t>(next_++)] >> 11) * 0x1.0p-53;
    }

private:
    // The 64-bit Mersenne Twister of the C++ standard (std::mt19937_64),
    // output for output. It is written out here so that the state is
    // renewed and tempered for all its 312 outputs at once, in loops the
    // compiler turns into vector code: a grading draws some two hundred
    // numbers, and the library's engine, one output at a time, cost more
    // than the transform that uses them.
    static constexpr int kStateSize = 312;
    static constexpr int kShiftSize = 156;

    void Renew();

    std::array<std::uint64_t, kStateSize> state_;
    std::array<std::uint64_t, kStateSize> output_; // the tempered state
    int next_ = kStateSize;
};

} // namespace numerella
