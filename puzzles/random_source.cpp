// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzles/random_source.h"

#include <chrono>

namespace numerella {

// Produces the 64-bit Mersenne Twister's random words in batches. Seed fills the state from one
// number; Renew then advances the whole state in place and derives a fresh batch of output from
// it.
RandomSource::RandomSource(std::uint64_t seed) { Seed(seed); }

std::uint64_t RandomSource::ClockSeed()
{
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

RandomSource RandomSource::FromClock() { return RandomSource(ClockSeed()); }

void RandomSource::Seed(std::uint64_t seed)
{
    state_[0] = seed;
    for (std::size_t i = 1; i < kStateSize; ++i)
        state_[i] = 6364136223846793005ull * (state_[i - 1] ^ (state_[i - 1] >> 62)) + i;
    // Marks the batch as used up; Renew sets this back to 0.
    next_ = kStateSize;
}

namespace {

// One word of the new state from the upper bit of `word`, the lower bits
// of `following` and the word `kShiftSize` places on.
std::uint64_t Twisted(std::uint64_t word, std::uint64_t following, std::uint64_t ahead)
{
    // The upper 33 bits; the other 31 come from `following`.
    constexpr std::uint64_t kUpper = ~std::uint64_t{0} << 31;
    constexpr std::uint64_t kMatrix = 0xB5026F5AA96619E9ull;
    const std::uint64_t y = (word & kUpper) | (following & ~kUpper);
    // 0 - (y & 1) is all ones for an odd y and zero for an even one, which applies kMatrix without
    // a branch.
    return ahead ^ (y >> 1) ^ ((0 - (y & 1)) & kMatrix);
}

} // namespace

void RandomSource::Renew()
{
    constexpr std::size_t n = kStateSize;
    constexpr std::size_t m = kShiftSize;
    for (std::size_t i = 0; i < n - m; ++i)
        state_[i] = Twisted(state_[i], state_[i + 1], state_[i + m]);
    // From here the word m places on wraps round to the start, which this pass has already
    // renewed, so the ascending order matters.
    for (std::size_t i = n - m; i < n - 1; ++i)
        state_[i] = Twisted(state_[i], state_[i + 1], state_[i + m - n]);
    state_[n - 1] = Twisted(state_[n - 1], state_[0], state_[m - 1]);
    for (std::size_t i = 0; i < n; ++i) {
        std::uint64_t z = state_[i];
        z ^= (z >> 29) & 0x5555555555555555ull;
        z ^= (z << 17) & 0x71D67FFFEDA60000ull;
        z ^= (z << 37) & 0xFFF7EEE000000000ull;
        // The mixed word goes to output_ only; the next renewal needs state_ unmixed.
        output_[i] = z ^ (z >> 43);
    }
    next_ = 0;
}

} // namespace numerella
