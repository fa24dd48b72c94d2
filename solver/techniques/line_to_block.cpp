// Method 3, claiming: when every open cell of a row (or column) that lists a
// symbol lies in one block, the symbol leaves the rest of that block.
#include "solver/model.h"
#include "solver/techniques/techniques.h"

namespace numerella {

namespace {

// Removes symbol s from the cells of block b outside the line; returns false
// when a hint stopped the call.
bool ClearBlockOutsideLine(Model& m, int b, int s, bool columns, int line, char header, bool& result)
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
            m.RecordStep(kMethodLineToBlock, header, block[0], s);
            headerDone = true;
            result = true;
        }
        m.CandidateSet[cell] &= static_cast<Candidates>(~bit);
        if (IsSingle(m.CandidateSet[cell])) {
            m.RecordStep(kMethodLineToBlock, kNoUnit, cell, s);
            if (m.HintFound)
                return false;
            m.PlaceAndPropagate(cell);
        }
    }
    return true;
}

// One line: the symbols whose open cells in the line all lie in one block.
bool ReduceLine(Model& m, bool columns, int line, bool& result)
{
    // The candidates of the line's open cells, by stack (or band). Taken
    // once, before the line's removals.
    Candidates bySegment[kBlockSide] = {};
    for (int i = 0; i < kSide; ++i) {
        const int cell = columns ? Model::CellAt(i, line) : Model::CellAt(line, i);
        const Candidates cand = m.CandidateSet[cell];
        if (TwoOrMore(cand))
            bySegment[i / kBlockSide] |= cand;
    }
    const Candidates inOneBlock = InExactlyOne(bySegment, kBlockSide);
    for (Candidates rest = inOneBlock; rest; rest &= static_cast<Candidates>(rest - 1)) {
        const int s = FirstSymbol(rest);
        int d = 0;
        while ((bySegment[d] & BitOf(s)) == 0)
            ++d;
        const int b = columns ? d * kBlockSide + line / kBlockSide : line / kBlockSide * kBlockSide + d;
        if (!ClearBlockOutsideLine(m, b, s, columns, line, columns ? kUnitColumn : kUnitRow, result))
            return false;
    }
    return true;
}

} // namespace

bool ReduceLineToBlock(Model& m)
{
    m.CurrentMethod = kMethodLineToBlock;
    bool result = false;
    for (const bool columns : {false, true})
        for (int line = 0; line < kSide; ++line)
            if (!ReduceLine(m, columns, line, result))
                return true;
    return result;
}

} // namespace numerella
