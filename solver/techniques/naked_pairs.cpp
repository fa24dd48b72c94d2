// SPDX-License-Identifier: GPL-3.0-or-later
// Method 7: two cells of a unit with the same two candidates own those two
// symbols; they leave every other cell of the unit. Rows, columns, blocks.
#include "solver/eight_sets.h"
#include "solver/model.h"
#include "solver/techniques/techniques.h"
#include "solver/unit_sets.h"

namespace numerella {

namespace {

// The symbols that lie in three cells of the unit or more when it holds a
// pair with something to remove (two cells with the same two candidates,
// one of which lies in a third cell); none when it holds no such pair.
// Most units hold none, and this tells it without a branch per cell: only
// the cells of two candidates whose symbols lie in three cells are
// compared.
Candidates InThreeWithPairToClear(const Model& m, const UnitCells& u)
{
    const EightSets first = {m.CandidateSet[u[0]], m.CandidateSet[u[1]], m.CandidateSet[u[2]], m.CandidateSet[u[3]],
                             m.CandidateSet[u[4]], m.CandidateSet[u[5]], m.CandidateSet[u[6]], m.CandidateSet[u[7]]};
    const Candidates last = m.CandidateSet[u[kLanes]];
    Candidates once = last;
    Candidates twice = 0;
    Candidates inThree = 0;
    for (int p = 0; p < kLanes; ++p) {
        inThree |= twice & first[p];
        twice |= once & first[p];
        once |= first[p];
    }
    // The cells of two candidates, one of them in three cells: eight side
    // by side and the ninth alone. A pair needs two of them.
    const EightSets rest = first & (first - 1);
    const auto candidate = (rest != 0) & ((rest & (rest - 1)) == 0) & ((first & inThree) != 0);
    const auto lastRest = static_cast<Candidates>(last & (last - 1));
    std::uint32_t cells = LaneBits(reinterpret_cast<EightSets>(candidate))
                          | static_cast<std::uint32_t>((lastRest != 0) & AtMostOne(lastRest) & ((last & inThree) != 0))
                                << kLanes;
    while ((cells & (cells - 1)) != 0) {
        const int p = __builtin_ctz(cells);
        cells &= cells - 1;
        const Candidates pair = first[p];
        for (std::uint32_t later = cells; later; later &= later - 1) {
            const int q = __builtin_ctz(later);
            if ((q < kLanes ? first[q] : last) == pair)
                return inThree;
        }
    }
    return 0;
}

// Returns false when a hint stopped the call. Made twice: the pair's cells
// are noted for a hint's explanation only in hint mode, and an ordinary
// solve runs a copy without a trace of that work. `inThree` is what
// InThreeWithPairToClear found for the unit: until something is removed, a
// pair has something to remove only when one of its symbols is among them.
template <bool kHintMode>
bool ClearPairsInUnit(Model& m, int unit, char header, bool& result, Candidates inThree)
{
    const UnitCells& u = kUnitCells[unit];
    bool unchanged = true;
    for (int j = 0; j <= kSide - 2; ++j) {
        const Candidates pair = m.CandidateSet[u[j]];
        if (CountOf(pair) != 2)
            continue;
        const int symbols[2] = {FirstSymbol(pair), FirstSymbol(static_cast<Candidates>(pair & (pair - 1)))};
        for (int k = j + 1; k < kSide; ++k) {
            if (m.CandidateSet[u[k]] != pair)
                continue;
            if (unchanged && (pair & inThree) == 0)
                continue;
            bool headerDone = false;
            for (int l = 0; l < kSide; ++l) {
                if (l == j || l == k)
                    continue;
                for (const int s : symbols) {
                    if ((m.CandidateSet[u[l]] & BitOf(s)) == 0)
                        continue;
                    m.NoteMethod();
                    if (!headerDone) {
                        m.RecordStep(kMethodNakedPairs, header, kNoCell, 0);
                        headerDone = true;
                    }
                    m.CandidateSet[u[l]] &= static_cast<Candidates>(~BitOf(s));
                    unchanged = false;
                    result = true;
                    if constexpr (kHintMode)
                        m.NoteStepContext([&] { return StepNote{kUnitSets[unit], {UnitAt(unit), {}, {u[j], u[k]}}}; });
                    m.RecordStep(kMethodNakedPairs, kNoUnit, u[l], s);
                    if (IsSingle(m.CandidateSet[u[l]])) {
                        if (m.HintFound)
                            return false;
                        m.PlaceAndPropagate(u[l]);
                    }
                }
            }
        }
    }
    return true;
}

template <bool kHintMode>
bool FindNakedPairsIn(Model& m)
{
    m.CurrentMethod = kMethodNakedPairs;
    bool result = false;
    constexpr struct {
        int first;
        char header;
    } kFamilies[] = {{kRowUnits, kUnitRow}, {kColumnUnits, kUnitColumn}, {kBlockUnits, kUnitBlock}};
    for (const auto& family : kFamilies)
        for (int unit = 0; unit < kSide; ++unit) {
            const Candidates inThree = InThreeWithPairToClear(m, kUnitCells[family.first + unit]);
            if (inThree != 0 && !ClearPairsInUnit<kHintMode>(m, family.first + unit, family.header, result, inThree))
                return true;
        }
    return result;
}

} // namespace

bool FindNakedPairs(Model& m) { return m.HintMode ? FindNakedPairsIn<true>(m) : FindNakedPairsIn<false>(m); }

} // namespace numerella
