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
        if (CountOf(c) < 2 || (c & bit) == 0)
            continue;
        m.NoteMethod();
        if (!headerDone) {
            m.RecordStep(kMethodBlockToLine, columns ? kUnitColumn : kUnitRow, m.UnitTable[1][b][0], s);
            headerDone = true;
            result = true;
        }
        m.CandidateSet[cell] &= static_cast<Candidates>(~bit);
        m.RecordStep(kMethodBlockToLine, kNoUnit, cell, s);
        if (CountOf(m.CandidateSet[cell]) == 1) {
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
        std::uint16_t rowsOf[kSide + 1] = {};
        std::uint16_t colsOf[kSide + 1] = {};
        for (int p = 0; p < kSide; ++p) {
            const int cell = m.UnitTable[1][b][p];
            const Candidates c = m.CandidateSet[cell];
            if (CountOf(c) < 2)
                continue;
            for (Candidates rest = c; rest; rest &= rest - 1) {
                const int s = __builtin_ctz(rest) + 1;
                rowsOf[s] |= static_cast<std::uint16_t>(1u << Model::RowOf(cell));
                colsOf[s] |= static_cast<std::uint16_t>(1u << Model::ColOf(cell));
            }
        }
        for (int s = 1; s <= kSide; ++s)
            if (CountOf(rowsOf[s]) == 1 && !ClearLineOutsideBlock(m, b, s, false, __builtin_ctz(rowsOf[s]), result))
                return true;
        for (int s = 1; s <= kSide; ++s)
            if (CountOf(colsOf[s]) == 1 && !ClearLineOutsideBlock(m, b, s, true, __builtin_ctz(colsOf[s]), result))
                return true;
    }
    return result;
}

} // namespace numerella
