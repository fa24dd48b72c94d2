// Placement and propagation: the naked-single chain that follows every
// decision of the solver.
#include "solver/model.h"

namespace numerella {

void Model::PlaceAndPropagate(int cell)
{
    // Propagation notes itself under the fixed number 99, but the letter
    // written is the one of the method that is running.
    if (LastNotedMethod != kPropagationNote) {
        LastNotedMethod = kPropagationNote;
        AppendMethodLetter();
    }
    const int r = RowOf(cell);
    const int c = ColOf(cell);
    const int b = BlockOf(r, c);
    const Candidates symbolBit = CandidateSet[cell];

    RecordStep(kStepPropagation, kNoUnit, cell, FirstSymbol(symbolBit));
    if (HintFound)
        return;

    if (PropagateThroughUnit(1, b, false, kUnitBlock, symbolBit))
        return;
    if (PropagateThroughUnit(0, r, false, kUnitRow, symbolBit))
        return;
    // Columns are recorded as "R" too: the letter only tells a placement
    // record from a removal record.
    if (PropagateThroughUnit(0, c, true, kUnitRow, symbolBit))
        return;

    while (SingleStackDepth > 0)
        PlaceAndPropagate(SingleStack[--SingleStackDepth]);
}

// One pass over a unit's peers; true when a hint has been found. Each peer
// that still holds the symbol loses it (RemoveCandidate), and one left with
// a single candidate goes on the stack. The removal is written out here, as
// this loop is the solver's hottest.
bool Model::PropagateThroughUnit(int plane, int unit, bool across, char letter, Candidates symbolBit)
{
    for (int p = 0; p < kSide; ++p) {
        const int m = across ? UnitTable[plane][p][unit] : UnitTable[plane][unit][p];
        Candidates c = CandidateSet[m];
        if ((c & symbolBit) == 0 || CountOf(c) <= 1)
            continue;
        c &= static_cast<Candidates>(~symbolBit);
        CandidateSet[m] = c;
        if (CountOf(c) == 1) {
            PushSingle(m);
            RecordStep(kStepPropagation, letter, m, FirstSymbol(symbolBit));
            if (HintFound)
                return true;
        }
    }
    return false;
}

void Model::PlaceGivens()
{
    CurrentMethod = kMethodGivens;
    for (int cell = 1; cell <= kCells; ++cell) {
        if (CountOf(CandidateSet[cell]) >= 2 && CellValues[cell] != 0) {
            CandidateSet[cell] = BitOf(CellValues[cell]);
            PlaceAndPropagate(cell);
        }
    }
}

} // namespace numerella
