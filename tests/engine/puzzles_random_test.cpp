// SPDX-License-Identifier: GPL-3.0-or-later
// The random source: a fixed, portable sequence per seed.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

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

// The engine is written out by hand; the library's is the reference, for
// seeds at both ends of the range, over several renewals of the state, and
// after a new seed in the middle of a state.
TEST(RandomSource, DrawsAsTheLibrarysMersenneTwisterDoes)
{
    for (const std::uint64_t seed : {0ull, 1ull, 5489ull, 20240601ull, 18446744073709551615ull}) {
        RandomSource rng(seed);
        std::mt19937_64 reference(seed);
        auto expected = [&] { return static_cast<double>(reference() >> 11) * 0x1.0p-53; };
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(rng.Next(), expected()) << "seed " << seed << ", draw " << i;
        rng.Seed(seed ^ 0x9e3779b97f4a7c15ull);
        reference.seed(seed ^ 0x9e3779b97f4a7c15ull);
        for (int i = 0; i < 700; ++i)
            ASSERT_EQ(rng.Next(), expected()) << "seed " << seed << " again, draw " << i;
    }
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
