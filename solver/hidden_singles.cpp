// SPDX-License-Identifier: GPL-3.0-or-later
// Method 2: a symbol that only one open cell of a unit can still take goes
// into that cell. Blocks first, then rows, then columns.
#include "solver/eight_sets.h"
#include "solver/model.h"
#include "solver/techniques/techniques.h"
#include "solver/unit_sets.h"

namespace numerella {

namespace {

struct UnitFamily {
    int first; // index of its unit 0 in kUnitCells
    char letter;
};

constexpr UnitFamily kFamilies[] = {{kBlockUnits, kUnitBlock}, {kRowUnits, kUnitRow}, {kColumnUnits, kUnitColumn}};

// The symbols seen once and the symbols seen twice or more in the open
// cells of a unit; taking in a further cell, or a further part of the unit,
// is one step of the count.
struct Seen {
    Candidates once = 0;
    Candidates twice = 0;

    void Add(Seen other)
    {
        twice = static_cast<Candidates>(twice | other.twice | (once & other.once));
        once |= other.once;
    }
    Candidates Singles() const { return static_cast<Candidates>(once & ~twice); }
};

// The count of every column of `grid` (81 candidate sets by rows), or of
// every column's part in a band, for all nine at once: the grid is read row
// by row and each row adds to the nine counts side by side, the first eight
// in vector lanes. Most calls find nothing, and then this is all they do.
void CountColumns(const Candidates* grid, int firstRow, int rows, Seen seen[kSide])
{
    EightSets once = {};
    EightSets twice = {};
    Seen last;
    for (int row = firstRow; row < firstRow + rows; ++row) {
        const Candidates* line = grid + row * kSide;
        const EightSets open = OpenOnly(LoadEight(line));
        twice |= once & open;
        once |= open;
        const Candidates lastCand = line[kLanes];
        last.Add({OpenOnly(lastCand), 0});
    }
    for (int col = 0; col < kLanes; ++col)
        seen[col] = {once[col], twice[col]};
    seen[kLanes] = last;
}

// The symbols in exactly one open cell, for each of the nine units of the
// family that starts at `first`. Rows are counted as the columns of the
// grid turned over its diagonal.
void SinglesOfFamily(const Model& m, int first, Candidates singles[kSide])
{
    const Candidates* grid = &m.CandidateSet[1];
    Candidates turned[kCells];
    if (first == kRowUnits) {
        for (int row = 0; row < kSide; ++row)
            for (int col = 0; col < kSide; ++col)
                turned[col * kSide + row] = grid[row * kSide + col];
        grid = turned;
    }
    Seen seen[kSide];
    if (first != kBlockUnits) {
        CountColumns(grid, 0, kSide, seen);
        for (int col = 0; col < kSide; ++col)
            singles[col] = seen[col].Singles();
        return;
    }
    for (int band = 0; band < kBlockSide; ++band) {
        CountColumns(grid, band * kBlockSide, kBlockSide, seen);
        for (int stack = 0; stack < kBlockSide; ++stack) {
            Seen block;
            for (int col = stack * kBlockSide; col < (stack + 1) * kBlockSide; ++col)
                block.Add(seen[col]);
            singles[band * kBlockSide + stack] = block.Singles();
        }
    }
}

} // namespace

bool FindHiddenSingles(Model& m)
{
    m.CurrentMethod = kMethodHiddenSingles;
    bool result = false;
    int cellOf[kSide + 1] = {};

    for (const UnitFamily& family : kFamilies) {
        // The nine units of a family are counted at once, and counted again
        // after a unit has placed something; a unit whose count shows no
        // single is passed over, since nothing has changed since.
        Candidates counted[kSide];
        bool countsHold = false;
        for (int unit = 0; unit < kSide; ++unit) {
            if (!countsHold)
                SinglesOfFamily(m, family.first, counted);
            countsHold = true;
            if (counted[unit] == 0)
                continue;
            countsHold = false;
            const UnitCells& cells = kUnitCells[family.first + unit];
            // The first count of the unit is the one just taken with its
            // family; after placing, the unit is counted again on its own.
            Candidates singles = counted[unit];
            for (bool first = true;; first = false) {
                if (!first) {
                    // Count pass over the open cells: the symbols seen in
                    // exactly one of them are those seen once and never twice.
                    Seen seen;
                    for (const int cell : cells)
                        seen.Add({OpenOnly(m.CandidateSet[cell]), 0});
                    singles = seen.Singles();
                    if (singles == 0)
                        break;
                }
                // Each single's cell as counted: the placements below do not
                // refresh the count.
                for (const int cell : cells)
                    for (Candidates hit = OpenOnly(m.CandidateSet[cell]) & singles; hit;
                         hit &= static_cast<Candidates>(hit - 1))
                        cellOf[FirstSymbol(hit)] = cell;
                // In ascending symbol order; then the unit is counted again.
                for (Candidates rest = singles; rest; rest &= static_cast<Candidates>(rest - 1)) {
                    const int symbol = FirstSymbol(rest);
                    const int cell = cellOf[symbol];
                    m.NoteMethod();
                    m.NoteStepContext([&] {
                        return StepNote{kUnitSets[family.first + unit], {UnitAt(family.first + unit), {}, {0, 0}}};
                    });
                    m.RecordStep(kMethodHiddenSingles, family.letter, cell, symbol);
                    result = true;
                    if (m.HintFound)
                        return true;
                    m.CandidateSet[cell] = BitOf(symbol);
                    m.PlaceAndPropagate(cell);
                }
            }
        }
    }
    return result;
}

} // namespace numerella
