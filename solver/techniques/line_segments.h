// SPDX-License-Identifier: GPL-3.0-or-later
// Line segments: the three cells a row or a column shares with a block. The
// two reductions between lines and blocks reason about the candidates of
// segments; taking them for the whole grid at once is cheaper than walking
// every line and block again for each symbol.
#pragma once

#include "solver/model.h"

namespace numerella {

struct LineSegments {
    // Indexed [0 for rows, 1 for columns][line][segment along the line]: the
    // union of the candidates of the segment's open cells, and of all its
    // cells, set ones included.
    Candidates open[2][kSide][kBlockSide];
    Candidates all[2][kSide][kBlockSide];

    // From the grid as it is now; taken again after every change a
    // reduction makes, so that what it reads next sees that change.
    void Take(const Model& m)
    {
        for (int row = 0; row < kSide; ++row)
            for (int segment = 0; segment < kBlockSide; ++segment) {
                open[0][row][segment] = all[0][row][segment] = 0;
                open[1][row][segment] = all[1][row][segment] = 0;
            }
        for (int row = 0; row < kSide; ++row)
            for (int col = 0; col < kSide; ++col) {
                const Candidates cand = m.CandidateSet[CellAt(row, col)];
                const Candidates openCand = TwoOrMore(cand) ? cand : 0;
                open[0][row][col / kBlockSide] |= openCand;
                all[0][row][col / kBlockSide] |= cand;
                open[1][col][row / kBlockSide] |= openCand;
                all[1][col][row / kBlockSide] |= cand;
            }
    }
};

// What clearing a symbol from part of a unit came to.
enum class Cleared { kNothing, kSomething, kStoppedByHint };

} // namespace numerella
