// Method 4, pointing: when every open cell of a block that lists a symbol
// lies in one row (or column), the symbol leaves the rest of that line.
#include "solver/model.h"
#include "solver/techniques/techniques.h"

namespace numerella {

namespace {

// Removes symbol s from the open cells of the line outside block b; returns
// false when a hint stopped the call.
bool ClearLineOutsideBlock(Model& m, int b, int s, bool columns, int line, bool& result)
{
    bool headerDone = false;
    const Candidates bit = BitOf(s);
    const int ownSegment = columns ? b / kBlockSide : b % kBlockSide;
    for (int i = 0; i < kSide; ++i) {
        if (i / kBlockSide == ownSegment)
            continue;
        const int cell = columns ? Model::CellAt(i, line) : Model::CellAt(line, i);
        const Candidates c = m.CandidateSet[cell];
        if (AtMostOne(c) || (c & bit) == 0)
            continue;
        m.NoteMethod();
        if (!headerDone) {
            m.RecordStep(kMethodBlockToLine, columns ? kUnitColumn : kUnitRow, m.UnitTable[1][b][0], s);
            headerDone = true;
            result = true;
        }
        m.CandidateSet[cell] &= static_cast<Candidates>(~bit);
        m.RecordStep(kMethodBlockToLine, kNoUnit, cell, s);
        if (IsSingle(m.CandidateSet[cell])) {
            if (m.HintFound)
                return false;
            m.PlaceAndPropagate(cell);
        }
    }
    return true;
}

} // namespace

bool ReduceBlockToLine(Model& m)
{
    m.CurrentMethod = kMethodBlockToLine;
    bool result = false;
    for (int b = 0; b < kSide; ++b) {
        // The candidates of the block's open cells, by the row and by the
        // column of the block they lie in. Taken once, before the block's
        // removals.
        Candidates byRow[kBlockSide] = {};
        Candidates byCol[kBlockSide] = {};
        for (int p = 0; p < kSide; ++p) {
            const Candidates cand = m.CandidateSet[m.UnitTable[1][b][p]];
            if (AtMostOne(cand))
                continue;
            byRow[p / kBlockSide] |= cand;
            byCol[p % kBlockSide] |= cand;
        }
        const int top = b / kBlockSide * kBlockSide;
        const int left = b % kBlockSide * kBlockSide;
        for (const bool columns : {false, true}) {
            const Candidates* byLine = columns ? byCol : byRow;
            const Candidates inOneLine = InExactlyOne(byLine, kBlockSide);
            for (Candidates rest = inOneLine; rest; rest &= static_cast<Candidates>(rest - 1)) {
                const int s = FirstSymbol(rest);
                int offset = 0;
                while ((byLine[offset] & BitOf(s)) == 0)
                    ++offset;
                const int line = (columns ? left : top) + offset;
                if (!ClearLineOutsideBlock(m, b, s, columns, line, result))
                    return true;
            }
        }
    }
    return result;
}

} // namespace numerella
