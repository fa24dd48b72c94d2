// SPDX-License-Identifier: GPL-3.0-or-later
// Line segments: the three cells a row or a column shares with a block. The
// two reductions between lines and blocks reason about the candidates of
// segments; taking them for the whole grid at once is cheaper than walking
// every line and block again for each symbol.
#pragma once

#include "solver/eight_sets.h"
#include "solver/model.h"

namespace numerella {

// Each lane or-ed with the two lanes after it (empty past the last).
inline EightSets OfThree(EightSets sets) { return sets | FromNextLane(sets) | FromSecondLane(sets); }

struct LineSegments {
    // Indexed [0 for rows, 1 for columns][line][segment along the line]: the
    // union of the candidates of the segment's open cells, and of all its
    // cells, set ones included.
    Candidates open[2][kSide][kBlockSide];
    Candidates all[2][kSide][kBlockSide];

    // The candidates of the block of a line's segment off the line: the
    // whole segments, set cells included, of the band's other lines there.
    Candidates OffLine(bool columns, int line, int segment) const
    {
        const int firstOfBand = line / kBlockSide * kBlockSide;
        Candidates off = 0;
        for (int other = firstOfBand; other < firstOfBand + kBlockSide; ++other)
            if (other != line)
                off |= all[columns][other][segment];
        return off;
    }

    // The candidates of a line's open cells outside one of its segments.
    Candidates OutsideSegment(bool columns, int line, int segment) const
    {
        Candidates outside = 0;
        for (int other = 0; other < kBlockSide; ++other)
            if (other != segment)
                outside |= open[columns][line][other];
        return outside;
    }

    // From the grid as it is now; taken again after every change a
    // reduction makes, so that what it reads next sees that change.
    void Take(const Model& m)
    {
        const Candidates* grid = &m.CandidateSet[1];
        for (int band = 0; band < kBlockSide; ++band) {
            // The columns' segments of the band, eight columns side by side.
            EightSets allOfBand = {};
            EightSets openOfBand = {};
            Candidates allOfLast = 0;
            Candidates openOfLast = 0;
            for (int row = band * kBlockSide; row < (band + 1) * kBlockSide; ++row) {
                const Candidates* line = grid + row * kSide;
                const EightSets cand = LoadEight(line);
                allOfBand |= cand;
                openOfBand |= OpenOnly(cand);
                allOfLast |= line[kLanes];
                openOfLast |= OpenOnly(line[kLanes]);
                // The row's own segments: each lane or-ed with the two after
                // it, so that lanes 0, 3 and 6 hold the three segments (the
                // last one without the ninth cell, which is added alone).
                const EightSets allOfThree = OfThree(cand);
                const EightSets openOfThree = OfThree(OpenOnly(cand));
                for (int segment = 0; segment < kBlockSide; ++segment) {
                    all[0][row][segment] = allOfThree[segment * kBlockSide];
                    open[0][row][segment] = openOfThree[segment * kBlockSide];
                }
                all[0][row][kBlockSide - 1] |= line[kLanes];
                open[0][row][kBlockSide - 1] |= OpenOnly(line[kLanes]);
            }
            for (int col = 0; col < kLanes; ++col) {
                all[1][col][band] = allOfBand[col];
                open[1][col][band] = openOfBand[col];
            }
            all[1][kLanes][band] = allOfLast;
            open[1][kLanes][band] = openOfLast;
        }
    }
};

// What clearing a symbol from part of a unit came to.
enum class Cleared { kNothing, kSomething, kStoppedByHint };

} // namespace numerella
