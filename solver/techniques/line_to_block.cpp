// SPDX-License-Identifier: GPL-3.0-or-later
// Method 3, claiming: when every open cell of a row (or column) that lists a
// symbol lies in one block, the symbol leaves the rest of that block.
#include "solver/model.h"
#include "solver/techniques/line_segments.h"
#include "solver/techniques/techniques.h"
#include "solver/unit_sets.h"

namespace numerella {

namespace {

// Removes symbol s from the cells of block b outside the line.
Cleared ClearBlockOutsideLine(Model& m, int b, int s, bool columns, int line, bool& result)
{
    bool headerDone = false;
    const Candidates bit = BitOf(s);
    const UnitCells& block = kUnitCells[kBlockUnits + b];
    // The line crosses the block in one row (or column) of its positions.
    const int crossing = line % kBlockSide;
    for (int p = 0; p < kSide; ++p) {
        const bool onLine = (columns ? p % kBlockSide : p / kBlockSide) == crossing;
        const int cell = block[p];
        if (onLine || (m.CandidateSet[cell] & bit) == 0)
            continue;
        m.NoteMethod();
        if (!headerDone) {
            m.RecordStep(kMethodLineToBlock, columns ? kUnitColumn : kUnitRow, block[0], s);
            headerDone = true;
            result = true;
        }
        m.CandidateSet[cell] &= static_cast<Candidates>(~bit);
        if (IsSingle(m.CandidateSet[cell])) {
            m.NoteStepContext([&] {
                return StepNote{LineAndBlockSet(columns, line, b), {LineUnit(columns, line), BlockUnit(b), {0, 0}}};
            });
            m.RecordStep(kMethodLineToBlock, kNoUnit, cell, s);
            if (m.HintFound)
                return Cleared::kStoppedByHint;
            m.PlaceAndPropagate(cell);
        }
    }
    return headerDone ? Cleared::kSomething : Cleared::kNothing;
}

// One line: the symbols whose open cells in the line all lie in one block.
// False when a hint stopped the call.
bool ReduceLine(Model& m, LineSegments& segments, bool columns, int line, bool& result)
{
    // The candidates of the line's open cells, by stack (or band). Taken
    // once, before the line's removals.
    Candidates bySegment[kBlockSide];
    for (int d = 0; d < kBlockSide; ++d)
        bySegment[d] = segments.open[columns][line][d];
    // The symbols the block off the line may lose, all of them at once:
    // mostly none, and then the line is done. The block's cells only lose
    // candidates as the line's removals go on, so a symbol left out here
    // could not be removed later either; each one kept is asked again below.
    Candidates removable = 0;
    for (int d = 0; d < kBlockSide; ++d)
        removable |= bySegment[d] & segments.OffLine(columns, line, d);
    removable &= InExactlyOne(bySegment, kBlockSide);
    for (Candidates rest = removable; rest; rest &= static_cast<Candidates>(rest - 1)) {
        const int s = FirstSymbol(rest);
        int d = 0;
        while ((bySegment[d] & BitOf(s)) == 0)
            ++d;
        // Nothing to remove when no cell of the block off the line holds s.
        if ((segments.OffLine(columns, line, d) & BitOf(s)) == 0)
            continue;
        const int b = columns ? d * kBlockSide + line / kBlockSide : line / kBlockSide * kBlockSide + d;
        switch (ClearBlockOutsideLine(m, b, s, columns, line, result)) {
        case Cleared::kStoppedByHint:
            return false;
        case Cleared::kSomething:
            segments.Take(m);
            break;
        case Cleared::kNothing:
            break;
        }
    }
    return true;
}

} // namespace

bool ReduceLineToBlock(Model& m)
{
    m.CurrentMethod = kMethodLineToBlock;
    bool result = false;
    LineSegments segments;
    segments.Take(m);
    for (const bool columns : {false, true})
        for (int line = 0; line < kSide; ++line)
            if (!ReduceLine(m, segments, columns, line, result))
                return true;
    return result;
}

} // namespace numerella
