// SPDX-License-Identifier: GPL-3.0-or-later
// Method 2: a symbol that only one open cell of a unit can still take goes
// into that cell. Blocks first, then rows, then columns.
#include "solver/model.h"
#include "solver/techniques/techniques.h"
#include "solver/unit_sets.h"

namespace numerella {

namespace {

struct UnitFamily {
    int first; // index of its unit 0 in kUnitCells
    char letter;
};

constexpr UnitFamily kFamilies[] = {{kBlockUnits, kUnitBlock}, {kRowUnits, kUnitRow}, {kColumnUnits, kUnitColumn}};

} // namespace

bool FindHiddenSingles(Model& m)
{
    m.CurrentMethod = kMethodHiddenSingles;
    bool result = false;
    int cellOf[kSide + 1] = {};

    for (const UnitFamily& family : kFamilies) {
        for (int unit = 0; unit < kSide; ++unit) {
            const UnitCells& cells = kUnitCells[family.first + unit];
            for (;;) {
                // Count pass over the open cells: the symbols seen in exactly
                // one of them are those seen once and never twice.
                Candidates seenOnce = 0;
                Candidates seenTwice = 0;
                for (const int cell : cells) {
                    const Candidates cand = m.CandidateSet[cell];
                    const Candidates open = TwoOrMore(cand) ? cand : 0;
                    seenTwice |= seenOnce & open;
                    seenOnce |= open;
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
                    m.NoteStepContext([&] {
                        return StepNote{kUnitSets[family.first + unit], {UnitAt(family.first + unit), {}, {0, 0}}};
                    });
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
