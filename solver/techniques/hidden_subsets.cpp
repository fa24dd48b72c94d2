// SPDX-License-Identifier: GPL-3.0-or-later
// Method 5, hidden pairs, triples and quads: k symbols that, within a unit,
// are candidates in exactly the same k cells and nowhere else; those cells
// keep only these k symbols. Columns first, then rows, then blocks.
#include "solver/model.h"
#include "solver/techniques/techniques.h"

namespace numerella {

namespace {

constexpr int kMinSubset = 2;
constexpr int kMaxSubset = 4;

// Positions within a unit, as a bit set: bit p stands for the unit's cell at
// position p, so the lowest bit is the first cell in unit order.
using Positions = std::uint16_t;

// How many cells of a unit hold each symbol, counted for all nine symbols
// at once: bit s-1 of `ones`, `twos`, `fours` and `eights` are the binary
// digits of the count of symbol s.
struct SymbolCounts {
    Candidates ones = 0;
    Candidates twos = 0;
    Candidates fours = 0;
    Candidates eights = 0;

    void Add(Candidates cand)
    {
        const Candidates carryTwo = ones & cand;
        ones ^= cand;
        const Candidates carryFour = twos & carryTwo;
        twos ^= carryTwo;
        eights |= fours & carryFour;
        fours ^= carryFour;
    }

    // The symbols counted exactly `count` times (count below 16).
    Candidates Exactly(int count) const
    {
        auto digit = [count](Candidates bits, int value) {
            return (count & value) ? bits : static_cast<Candidates>(~bits);
        };
        return static_cast<Candidates>(digit(ones, 1) & digit(twos, 2) & digit(fours, 4) & digit(eights, 8)
                                       & kAllCandidates);
    }
};

// A group gathers the symbols of one subset size whose first cell is the
// same; only a group of exactly that many members whose members all share
// their cells is a subset.
struct Group {
    Positions positions; // the cells of its first member
    Candidates symbols;
    int size;
    bool sameCells;
};

bool ApplyGroup(Model& m, const Group& group, const UnitCells& cells)
{
    bool nothingToRemove = true;
    for (Positions rest = group.positions; rest; rest &= static_cast<Positions>(rest - 1))
        nothingToRemove = nothingToRemove && m.CandidateSet[cells[__builtin_ctz(rest)]] == group.symbols;
    if (nothingToRemove)
        return false;

    m.RecordStep(kMethodHiddenSubsets, kNoUnit, kNoCellFirst, 0);
    for (Positions rest = group.positions; rest; rest &= static_cast<Positions>(rest - 1))
        m.CandidateSet[cells[__builtin_ctz(rest)]] = group.symbols;
    m.NoteMethod();
    return true;
}

bool ReduceUnit(Model& m, const UnitCells& cells)
{
    // Every cell of the unit is counted, set or open. The counts and cells
    // are taken once, before the unit's pairs are applied; triples and
    // quads are formed from the same counts.
    Candidates unitCands[kSide];
    for (int p = 0; p < kSide; ++p)
        unitCands[p] = m.CandidateSet[cells[static_cast<std::size_t>(p)]];
    SymbolCounts counts;
    for (const Candidates cand : unitCands)
        counts.Add(cand);
    Candidates bySize[kMaxSubset + 1] = {};
    Candidates anySize = 0;
    for (int size = kMinSubset; size <= kMaxSubset; ++size) {
        // A subset of k symbols needs k symbols counted k times; with fewer
        // every group of that size is passed over.
        bySize[size] = counts.Exactly(size);
        if (CountOf(bySize[size]) < size)
            bySize[size] = 0;
        anySize |= bySize[size];
    }
    if (anySize == 0)
        return false;

    // Every cell of a subset of k holds its k symbols, so a subset can
    // only have something to remove when a cell that holds k of the
    // symbols counted k times holds more than k symbols. The subsets
    // applied before, of fewer symbols, change none of the others' cells.
    anySize = 0;
    for (int size = kMinSubset; size <= kMaxSubset; ++size) {
        if (bySize[size] == 0)
            continue;
        bool wider = false;
        for (const Candidates cand : unitCands)
            wider |= (CountOf(static_cast<Candidates>(cand & bySize[size])) >= size) & (CountOf(cand) > size);
        if (!wider)
            bySize[size] = 0;
        anySize |= bySize[size];
    }
    if (anySize == 0)
        return false;

    // The places of each symbol that may join a subset, read cell by cell
    // without a branch.
    Positions positionsOf[kSide + 1] = {};
    for (Candidates rest = anySize; rest; rest &= static_cast<Candidates>(rest - 1)) {
        const int symbol = FirstSymbol(rest);
        Positions positions = 0;
        for (int p = 0; p < kSide; ++p)
            positions |= static_cast<Positions>(((unitCands[p] >> (symbol - 1)) & 1u) << p);
        positionsOf[symbol] = positions;
    }

    bool applied = false;
    for (int size = kMinSubset; size <= kMaxSubset; ++size) {
        // Groups in creation order, keyed by the position of their first
        // cell; only the first groupCount entries are ever read.
        Group groups[kSide];
        int groupCount = 0;
        int groupAt[kSide];
        for (int& index : groupAt)
            index = -1;
        for (Candidates rest = bySize[size]; rest; rest &= static_cast<Candidates>(rest - 1)) {
            const int symbol = FirstSymbol(rest);
            const Positions positions = positionsOf[symbol];
            int& index = groupAt[__builtin_ctz(positions)];
            if (index < 0) {
                index = groupCount++;
                groups[index] = Group{positions, 0, 0, true};
            }
            Group& group = groups[index];
            group.symbols |= BitOf(symbol);
            ++group.size;
            group.sameCells = group.sameCells && positions == group.positions;
        }
        for (int index = 0; index < groupCount; ++index)
            if (groups[index].size == size && groups[index].sameCells && ApplyGroup(m, groups[index], cells))
                applied = true;
    }
    return applied;
}

} // namespace

bool FindHiddenSubsets(Model& m)
{
    m.CurrentMethod = kMethodHiddenSubsets;
    bool result = false;
    for (const int family : {kColumnUnits, kRowUnits, kBlockUnits})
        for (int unit = 0; unit < kSide; ++unit)
            if (ReduceUnit(m, kUnitCells[family + unit]))
                result = true;
    return result;
}

} // namespace numerella
