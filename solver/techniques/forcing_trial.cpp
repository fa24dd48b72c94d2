// SPDX-License-Identifier: GPL-3.0-or-later
// Method 8, a cell forcing chain: every candidate of an open cell is tried
// in turn and propagated; a cell that ends with the same single symbol in
// every trial must hold it. Each trial is undone, so only the conclusion
// counts.
#include <array>

#include "solver/model.h"
#include "solver/techniques/techniques.h"

namespace numerella {

namespace {

using Grid = std::array<Candidates, kCells + 1>;

// The cells that can still be the conclusion for the tried cell, in cell
// order, each with the text the first trial left it: open at the start, at
// most one candidate after every trial so far, the same text in each. The
// tried cell itself is never one: each trial gives it another symbol.
struct PossibleConclusions {
    std::array<std::int8_t, kCells> cells;
    std::array<Candidates, kCells> texts;
    int count = 0;

    // After the first trial: the cells it set, as the boards show them
    // (propagation leaves no cell empty).
    void Start(const Model& m, const CandidateBoards& startBoards, int triedCell)
    {
        count = 0;
        startBoards.open.Without(m.Boards.open).Without(CellSet::Of(triedCell)).ForEach([&](int cell) {
            cells[count] = static_cast<std::int8_t>(cell);
            texts[count++] = m.CandidateSet[cell];
        });
    }

    // After each later trial: keeps the cells this trial left the same.
    void Keep(const Grid& trial)
    {
        int kept = 0;
        for (int i = 0; i < count; ++i)
            if (trial[cells[i]] == texts[i]) {
                cells[kept] = cells[i];
                texts[kept++] = texts[i];
            }
        count = kept;
    }
};

} // namespace

bool ForceByTrial(Model& m)
{
    const Grid start = m.CandidateSet;
    m.LoadBoards();
    const CandidateBoards startBoards = m.Boards;
    PossibleConclusions possible;

    for (int triedCell = 1; triedCell <= kCells; ++triedCell) {
        // Set cells, and cells left without candidates, have nothing to try.
        const Candidates options = start[triedCell];
        if (AtMostOne(options))
            continue;

        // Trials place without recording: no score to take back, and no
        // hint from a hypothesis. They still note the method letter as any
        // placement does. Once no cell can be the conclusion, the remaining
        // trials of this cell cannot make one.
        bool firstTrial = true;
        for (Candidates untried = options; untried; untried &= static_cast<Candidates>(untried - 1)) {
            m.CandidateSet[triedCell] = LowestOf(untried);
            m.PlaceForTrial(triedCell);
            if (firstTrial)
                possible.Start(m, startBoards, triedCell);
            else
                possible.Keep(m.CandidateSet);
            firstTrial = false;
            m.CandidateSet = start;
            m.Boards = startBoards;
            if (possible.count == 0)
                break;
        }

        // The first cell in cell order that every trial left with the same
        // text is the conclusion; if every trial emptied it, this tried cell
        // concludes nothing.
        m.HintFound = false;
        if (possible.count == 0 || possible.texts[0] == 0)
            continue;
        const int concludedCell = possible.cells[0];
        const Candidates conclusion = possible.texts[0];

        m.CurrentMethod = kMethodForcing;
        m.NoteMethod();
        m.NoteStepContext([&] { return StepNote{CellSet::Of(triedCell), {{}, {}, {triedCell, 0}}}; });
        m.RecordStep(kMethodForcing, kNoUnit, concludedCell, FirstSymbol(conclusion));
        if (!m.HintFound) {
            m.CandidateSet[concludedCell] = conclusion;
            m.PlaceAndPropagate(concludedCell);
        }
        return true;
    }
    return false;
}

} // namespace numerella
