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
    int cells[kSide];
    int cellOf[kSide + 1] = {};

    for (const UnitWalk& family : kFamilies) {
        for (int unit = 0; unit < kSide; ++unit) {
            for (int p = 0; p < kSide; ++p)
                cells[p] = family.across ? m.UnitTable[0][p][unit] : m.UnitTable[family.plane][unit][p];
            for (;;) {
                // Count pass: the symbols seen in exactly one open cell are
                // those seen once and never twice.
                Candidates seenOnce = 0;
                Candidates seenTwice = 0;
                for (const int cell : cells) {
                    const Candidates cand = m.CandidateSet[cell];
                    if (AtMostOne(cand))
                        continue;
                    seenTwice |= seenOnce & cand;
                    seenOnce |= cand;
                }
                const Candidates singles = seenOnce & static_cast<Candidates>(~seenTwice);
                if (singles == 0)
                    break;
                // Each single's cell as counted: the placements below do not
                // refresh the count.
                for (const int cell : cells) {
                    const Candidates cand = m.CandidateSet[cell];
                    if (AtMostOne(cand))
                        continue;
                    for (Candidates hit = cand & singles; hit; hit &= static_cast<Candidates>(hit - 1))
                        cellOf[FirstSymbol(hit)] = cell;
                }
                // In ascending symbol order; then the unit is counted again.
                for (Candidates rest = singles; rest; rest &= static_cast<Candidates>(rest - 1)) {
                    const int symbol = FirstSymbol(rest);
                    const int cell = cellOf[symbol];
                    m.NoteMethod();
                    m.RecordStep(kMethodHiddenSingles, family.letter, cell, symbol);
                    result = true;
                    if (m.HintFound)
                        return true;
                    m.CandidateSet[cell] = BitOf(symbol);
                    m.PlaceAndPropagate(cell);
                }
            }
        }
    }
    return result;
}

} // namespace numerella
