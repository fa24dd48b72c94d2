// Method 5, hidden pairs, triples and quads: k symbols that, within a unit,
// are candidates in exactly the same k cells and nowhere else; those cells
// keep only these k symbols. Columns first, then rows, then blocks.
#include "solver/model.h"
#include "solver/techniques/techniques.h"

namespace numerella {

namespace {

constexpr int kMaxSubset = 4;

struct Occurrence {
    int count = 0;
    int cells[kMaxSubset] = {}; // the first four cells, in unit order
};

struct Group {
    int firstCell = 0;
    int members[kSide] = {};
    int size = 0;
};

bool SameCells(const Occurrence& a, const Occurrence& b, int k)
{
    for (int i = 0; i < k; ++i)
        if (a.cells[i] != b.cells[i])
            return false;
    return true;
}

bool ApplyGroup(Model& m, const Group& group, const Occurrence* occ, int k)
{
    const Occurrence& first = occ[group.members[0]];
    Candidates subset = 0;
    for (int i = 0; i < group.size; ++i) {
        if (!SameCells(first, occ[group.members[i]], k))
            return false;
        subset |= BitOf(group.members[i]);
    }
    bool nothingToRemove = true;
    for (int i = 0; i < k; ++i)
        nothingToRemove = nothingToRemove && m.CandidateSet[first.cells[i]] == subset;
    if (nothingToRemove)
        return false;

    m.RecordStep(kMethodHiddenSubsets, kNoUnit, kNoCellFirst, 0);
    for (int i = 0; i < k; ++i)
        m.CandidateSet[first.cells[i]] = subset;
    m.NoteMethod();
    return true;
}

bool ReduceUnit(Model& m, const int (&cells)[kSide])
{
    Occurrence occ[kSide + 1];
    for (const int cell : cells)
        for (Candidates rest = m.CandidateSet[cell]; rest; rest &= rest - 1) {
            Occurrence& o = occ[__builtin_ctz(rest) + 1];
            if (++o.count <= kMaxSubset)
                o.cells[o.count - 1] = cell;
        }

    bool applied = false;
    for (int k = 2; k <= kMaxSubset; ++k) {
        Group groups[kSide];
        int groupCount = 0;
        for (int s = 1; s <= kSide; ++s) {
            if (occ[s].count != k)
                continue;
            Group* group = nullptr;
            for (int g = 0; g < groupCount && !group; ++g)
                if (groups[g].firstCell == occ[s].cells[0])
                    group = &groups[g];
            if (!group) {
                group = &groups[groupCount++];
                group->firstCell = occ[s].cells[0];
            }
            group->members[group->size++] = s;
        }
        for (int g = 0; g < groupCount; ++g)
            if (groups[g].size == k && ApplyGroup(m, groups[g], occ, k))
                applied = true;
    }
    return applied;
}

} // namespace

bool FindHiddenSubsets(Model& m)
{
    m.CurrentMethod = kMethodHiddenSubsets;
    bool result = false;
    int cells[kSide];
    for (int family = 0; family < 3; ++family)
        for (int u = 0; u < kSide; ++u) {
            for (int p = 0; p < kSide; ++p)
                cells[p] = family == 0 ? m.UnitTable[0][p][u] : m.UnitTable[family == 1 ? 0 : 1][u][p];
            if (ReduceUnit(m, cells))
                result = true;
        }
    return result;
}

} // namespace numerella
