// SPDX-License-Identifier: GPL-3.0-or-later
// Method 6: four open cells at the corners of a rectangle spanning two blocks
// that all hold the same two candidates could be completed two ways; the tie
// is settled by giving the top-left corner its first candidate.
#include "solver/model.h"
#include "solver/techniques/techniques.h"

namespace numerella {

namespace {

// Cell at (line i, position j) of the pass: rows pass reads (i, j), columns
// pass reads (j, i).
int CellOf(bool columns, int i, int j) { return columns ? CellAt(j, i) : CellAt(i, j); }

// Returns false when a hint stopped the call.
bool SettleRectangles(Model& m, bool columns, bool& result)
{
    for (int i = 0; i < kSide; ++i) {
        const int offset = (i + 1) % kBlockSide;
        if (offset == 0)
            continue;
        for (int j = 0; j <= kSide - 2; ++j) {
            const int a = CellOf(columns, i, j);
            if (CountOf(m.CandidateSet[a]) != 2)
                continue;
            for (int k = 1; k <= kSide - 1 - j; ++k) {
                if (m.CandidateSet[CellOf(columns, i, j + k)] != m.CandidateSet[a])
                    continue;
                for (int l = 1; l <= kBlockSide - offset; ++l) {
                    if (m.CandidateSet[CellOf(columns, i + l, j)] != m.CandidateSet[a]
                        || m.CandidateSet[CellOf(columns, i + l, j + k)] != m.CandidateSet[a])
                        continue;
                    m.NoteMethod();
                    m.RecordStep(kMethodRectangle, kNoUnit, kNoCellFirst, 0);
                    m.CandidateSet[a] = BitOf(FirstSymbol(m.CandidateSet[a]));
                    if (m.HintFound)
                        return false;
                    m.PlaceAndPropagate(a);
                    result = true;
                }
            }
        }
    }
    return true;
}

} // namespace

bool BreakRectangleTie(Model& m)
{
    m.CurrentMethod = kMethodRectangle;
    bool result = false;
    if (!SettleRectangles(m, false, result) || !SettleRectangles(m, true, result))
        return true;
    return result;
}

} // namespace numerella
