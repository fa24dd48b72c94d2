// SPDX-License-Identifier: GPL-3.0-or-later
// Eight candidate sets side by side, one per lane of the compiler's vector
// type, which becomes one vector register where the machine has them. The
// techniques that count over whole rows read a row's first eight cells at
// once this way, the ninth on its own; the bit boards are loaded and stored
// eight cells at a time.
#pragma once

#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "solver/model.h"

namespace numerella {

using EightSets = Candidates __attribute__((vector_size(8 * sizeof(Candidates))));
inline constexpr int kLanes = 8;

// Lane i holds bit i: the lanes' place in an eight-bit word.
inline constexpr EightSets kLaneBit = {1, 2, 4, 8, 16, 32, 64, 128};

// The first eight of the nine sets from `line` on.
inline EightSets LoadEight(const Candidates* line)
{
    EightSets sets;
    std::memcpy(&sets, line, sizeof sets);
    return sets;
}

// The sets of two or more candidates, the others as empty sets; for one
// set as for eight, without a branch, since set and open cells come in no
// order.
inline EightSets OpenOnly(EightSets sets) { return sets & reinterpret_cast<EightSets>((sets & (sets - 1)) != 0); }
inline Candidates OpenOnly(Candidates cand)
{
    return static_cast<Candidates>(cand & -static_cast<Candidates>(TwoOrMore(cand)));
}

// The lanes moved down one place, or two: lane i then holds what lane i + 1
// (or i + 2) held, and the top lanes are empty. With them a row's three
// segments, or a band's three blocks, are joined eight columns at a time.
inline EightSets FromNextLane(EightSets sets)
{
    const EightSets none = {};
    return __builtin_shufflevector(sets, none, 1, 2, 3, 4, 5, 6, 7, 8);
}
inline EightSets FromSecondLane(EightSets sets)
{
    const EightSets none = {};
    return __builtin_shufflevector(sets, none, 2, 3, 4, 5, 6, 7, 8, 9);
}

// The lanes' two 64-bit halves or-ed together: zero when every lane is.
inline std::uint64_t FoldedHalves(EightSets lanes)
{
    std::uint64_t halves[2];
    std::memcpy(halves, &lanes, sizeof halves);
    return halves[0] | halves[1];
}

// Bit i set for every lane i that is all ones, from lanes that are all ones
// or all zeros. Where the machine has SSE2 (every x86-64) the lanes' bytes
// are packed and their top bits gathered in two instructions.
inline std::uint32_t LaneBits(EightSets lanes)
{
#if defined(__SSE2__)
    __m128i packed;
    std::memcpy(&packed, &lanes, sizeof packed);
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(packed, packed)) & 0xFF);
#else
    std::uint64_t folded = FoldedHalves(lanes & kLaneBit);
    folded |= folded >> 32;
    folded |= folded >> 16;
    return static_cast<std::uint32_t>(folded & 0xFF);
#endif
}

} // namespace numerella
