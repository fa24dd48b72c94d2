// Method 2: a symbol that only one open cell of a unit can still take goes
// into that cell. Blocks first, then rows, then columns.
#include "solver/model.h"
#include "solver/techniques/techniques.h"

namespace numerella {

namespace {

struct UnitWalk {
    int plane;
    bool across;
    char letter;
};

constexpr UnitWalk kFamilies[] = {{1, false, kUnitBlock}, {0, false, kUnitRow}, {0, true, kUnitColumn}};

} // namespace

bool FindHiddenSingles(Model& m)
{
    m.CurrentMethod = kMethodHiddenSingles;
    bool result = false;
    int count[kSide + 1] = {};
    int lastCell[kSide + 1] = {};

    for (const UnitWalk& family : kFamilies) {
        for (int u = 0; u < kSide; ++u) {
            bool found;
            do {
                for (int p = 0; p < kSide; ++p) {
                    const int cell = family.across ? m.UnitTable[0][p][u] : m.UnitTable[family.plane][u][p];
                    const Candidates c = m.CandidateSet[cell];
                    if (CountOf(c) == 1)
                        continue;
                    for (Candidates rest = c; rest; rest &= rest - 1) {
                        const int k = __builtin_ctz(rest) + 1;
                        ++count[k];
                        lastCell[k] = cell;
                    }
                }
                found = false;
                for (int k = 1; k <= kSide; ++k) {
                    if (count[k] == 1) {
                        m.NoteMethod();
                        const int cell = lastCell[k];
                        m.RecordStep(kMethodHiddenSingles, family.letter, cell, k);
                        result = true;
                        if (m.HintFound)
                            return true;
                        m.CandidateSet[cell] = BitOf(k);
                        m.PlaceAndPropagate(cell);
                        found = true;
                    }
                    count[k] = 0;
                }
            } while (found);
        }
    }
    return result;
}

} // namespace numerella
