// SPDX-License-Identifier: GPL-3.0-or-later
// The random source: a fixed, portable sequence per seed.
#include <gtest/gtest.h>

#include <cstdint>

#include "puzzles/random_source.h"

namespace numerella {
namespace {

TEST(RandomSource, FollowsTheStandardMersenneTwisterSequence)
{
    // The 10000th output of a 64-bit Mersenne Twister seeded with 5489 is
    // fixed by the C++ standard; the draw is its 53 high bits over 2^53.
    RandomSource rng(5489);
    for (int i = 1; i < 10000; ++i)
        rng.Next();
    const std::uint64_t tenThousandth = 9981545732273789042ull;
    EXPECT_EQ(rng.Next(), static_cast<double>(tenThousandth >> 11) * 0x1.0p-53);
}

TEST(RandomSource, SameSeedSameDrawsAndEveryDrawBelowOne)
{
    RandomSource a(42), b(7);
    b.Seed(42);
    bool differsFromOtherSeed = false;
    RandomSource other(43);
    for (int i = 0; i < 100000; ++i) {
        const double u = a.Next();
        ASSERT_EQ(u, b.Next()) << "draw " << i;
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        differsFromOtherSeed |= u != other.Next();
    }
    EXPECT_TRUE(differsFromOtherSeed);
}

} // namespace
} // namespace numerella
