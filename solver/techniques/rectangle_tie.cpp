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

// The cells of two candidates of every row and of every column, as bits by
// position along the line: a rectangle's two lines hold such cells in the
// same two places, and most lines share no two with any line after them in
// their band. Taken once a call, and read only until a rectangle is
// settled.
struct TwoCandidateCells {
    std::uint16_t byLine[2][kSide] = {}; // [0 rows, 1 columns][line]

    explicit TwoCandidateCells(const Model& m)
    {
        for (int row = 0; row < kSide; ++row)
            for (int col = 0; col < kSide; ++col) {
                const Candidates cand = m.CandidateSet[CellAt(row, col)];
                const auto rest = static_cast<Candidates>(cand & (cand - 1));
                const unsigned two = (rest != 0) & AtMostOne(rest);
                byLine[0][row] |= static_cast<std::uint16_t>(two << col);
                byLine[1][col] |= static_cast<std::uint16_t>(two << row);
            }
    }

    // Whether line i shares two such places with a later line of its band.
    bool MayStart(bool columns, int i, int laterLines) const
    {
        for (int l = 1; l <= laterLines; ++l)
            if (TwoOrMore(static_cast<Candidates>(byLine[columns][i] & byLine[columns][i + l])))
                return true;
        return false;
    }
};

// Returns false when a hint stopped the call.
bool SettleRectangles(Model& m, bool columns, bool& result, const TwoCandidateCells& cells)
{
    for (int i = 0; i < kSide; ++i) {
        const int offset = (i + 1) % kBlockSide;
        if (offset == 0)
            continue;
        if (!result && !cells.MayStart(columns, i, kBlockSide - offset))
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
    const TwoCandidateCells cells(m);
    if (!SettleRectangles(m, false, result, cells) || !SettleRectangles(m, true, result, cells))
        return true;
    return result;
}

} // namespace numerella
