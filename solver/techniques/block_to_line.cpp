// SPDX-License-Identifier: GPL-3.0-or-later
// Method 4, pointing: when every open cell of a block that lists a symbol
// lies in one row (or column), the symbol leaves the rest of that line.
#include "solver/model.h"
#include "solver/techniques/line_segments.h"
#include "solver/techniques/techniques.h"
#include "solver/unit_sets.h"

namespace numerella {

namespace {

// Removes symbol s from the open cells of the line outside block b.
Cleared ClearLineOutsideBlock(Model& m, int b, int s, bool columns, int line, bool& result)
{
    bool headerDone = false;
    const Candidates bit = BitOf(s);
    const int ownSegment = columns ? b / kBlockSide : b % kBlockSide;
    for (int i = 0; i < kSide; ++i) {
        if (i / kBlockSide == ownSegment)
            continue;
        const int cell = columns ? CellAt(i, line) : CellAt(line, i);
        const Candidates cand = m.CandidateSet[cell];
        if (AtMostOne(cand) || (cand & bit) == 0)
            continue;
        m.NoteMethod();
        if (!headerDone) {
            m.RecordStep(kMethodBlockToLine, columns ? kUnitColumn : kUnitRow, kUnitCells[kBlockUnits + b][0], s);
            headerDone = true;
            result = true;
        }
        m.CandidateSet[cell] &= static_cast<Candidates>(~bit);
        m.NoteStepContext([&] {
            return StepNote{LineAndBlockSet(columns, line, b), {BlockUnit(b), LineUnit(columns, line), {0, 0}}};
        });
        m.RecordStep(kMethodBlockToLine, kNoUnit, cell, s);
        if (IsSingle(m.CandidateSet[cell])) {
            if (m.HintFound)
                return Cleared::kStoppedByHint;
            m.PlaceAndPropagate(cell);
        }
    }
    return headerDone ? Cleared::kSomething : Cleared::kNothing;
}

} // namespace

bool ReduceBlockToLine(Model& m)
{
    m.CurrentMethod = kMethodBlockToLine;
    bool result = false;
    LineSegments segments;
    segments.Take(m);
    for (int b = 0; b < kSide; ++b) {
        const int band = b / kBlockSide;
        const int stack = b % kBlockSide;
        // The candidates of the block's open cells, by the row and by the
        // column of the block they lie in. Taken once, before the block's
        // removals.
        Candidates byLine[2][kBlockSide];
        for (int i = 0; i < kBlockSide; ++i) {
            byLine[0][i] = segments.open[0][band * kBlockSide + i][stack];
            byLine[1][i] = segments.open[1][stack * kBlockSide + i][band];
        }
        for (const bool columns : {false, true}) {
            const int ownSegment = columns ? band : stack;
            const int firstLine = (columns ? stack : band) * kBlockSide;
            // The symbols the lines outside the block may lose, all of them
            // at once: mostly none. Open cells only lose candidates as the
            // removals go on, so a symbol left out here could not be
            // removed later either; each one kept is asked again below.
            Candidates removable = 0;
            for (int offset = 0; offset < kBlockSide; ++offset)
                removable |= byLine[columns][offset] & segments.OutsideSegment(columns, firstLine + offset, ownSegment);
            removable &= InExactlyOne(byLine[columns], kBlockSide);
            for (Candidates rest = removable; rest; rest &= static_cast<Candidates>(rest - 1)) {
                const int s = FirstSymbol(rest);
                int offset = 0;
                while ((byLine[columns][offset] & BitOf(s)) == 0)
                    ++offset;
                const int line = firstLine + offset;
                // Nothing to remove when no open cell of the line outside
                // the block holds s.
                if ((segments.OutsideSegment(columns, line, ownSegment) & BitOf(s)) == 0)
                    continue;
                switch (ClearLineOutsideBlock(m, b, s, columns, line, result)) {
                case Cleared::kStoppedByHint:
                    return true;
                case Cleared::kSomething:
                    segments.Take(m);
                    break;
                case Cleared::kNothing:
                    break;
                }
            }
        }
    }
    return result;
}

} // namespace numerella
