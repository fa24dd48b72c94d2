// SPDX-License-Identifier: GPL-3.0-or-later
// Method 8, a cell forcing chain: every candidate of an open cell is tried
// in turn and propagated; a cell that ends with the same single symbol in
// every trial must hold it. Each trial is undone, so only the conclusion
// counts.
#include <array>

#include "solver/model.h"
#include "solver/techniques/techniques.h"
#include "solver/unit_sets.h"

namespace numerella {

namespace {

// The cells that can still be the conclusion for the tried cell, by the
// symbol they would hold: open at the start, set to that symbol by every
// trial so far. The tried cell itself is never one: each trial gives it
// another symbol. Propagation never empties a cell, so a cell that is not
// open after a trial holds one symbol.
struct PossibleConclusions : WatchedCells {

    // After the first trial: the cells it set among `candidates`, each one
    // by its symbol.
    void Start(const CountedBoards& trial, CellSet candidates)
    {
        for (int symbol = 1; symbol <= kSide; ++symbol)
            bySymbol[symbol] = candidates;
        Keep(trial);
    }

    // After each trial: keeps the cells this trial set to the symbol they
    // are kept by.
    void Keep(const CountedBoards& trial)
    {
        const CellSet set = trial.Singles();
        any = {};
        for (int symbol = 1; symbol <= kSide; ++symbol) {
            bySymbol[symbol] = bySymbol[symbol] & trial.holding[symbol] & set;
            any = any | bySymbol[symbol];
        }
    }

    int SymbolAt(int cell) const
    {
        for (int symbol = 1; symbol <= kSide; ++symbol)
            if (bySymbol[symbol].Has(cell))
                return symbol;
        return 0;
    }
};

// Whether one of the trials of `cell` sets no other cell: its placement
// leaves no peer with one candidate, so its chain ends there. Such a cell
// can be no conclusion's, whatever its other trials do.
bool SomeTrialSetsNothing(const CountedBoards& start, int cell, Candidates candidates)
{
    const CellSet peersHoldingTwo = kPeerSets[cell].all & start.HoldingTwo();
    for (Candidates rest = candidates; rest; rest &= static_cast<Candidates>(rest - 1))
        if ((peersHoldingTwo & start.holding[FirstSymbol(rest)]).Empty())
            return true;
    return false;
}

} // namespace

bool ForceByTrial(Model& m)
{
    // The trials run on the bit boards alone: the candidate sets stay as
    // they are, and each trial starts again from a copy of the boards.
    m.LoadBoards();
    const CountedBoards start = m.Boards;
    const CellSet startOpen = start.Open();
    PossibleConclusions possible;

    // Set cells, and cells left without candidates, have nothing to try:
    // the open cells are walked as a set, in cell order.
    for (CellSet toTry = startOpen; !toTry.Empty();) {
        const int triedCell = toTry.First();
        toTry.Remove(triedCell);

        // Trials place without recording: no score to take back, and no
        // hint from a hypothesis. They still note the method letter as any
        // placement does. Once no cell can be the conclusion, the remaining
        // trials of this cell cannot make one.
        possible = {};
        const Candidates candidates = m.CandidateSet[triedCell];
        if (SomeTrialSetsNothing(start, triedCell, candidates)) {
            // No trial is run, but the first trial of a call notes the
            // method as every placement does.
            m.NotePropagation();
        } else {
            bool firstTrial = true;
            for (Candidates untried = candidates; untried; untried &= static_cast<Candidates>(untried - 1)) {
                m.Boards = start;
                if (firstTrial) {
                    m.PlaceOnBoards(triedCell, FirstSymbol(untried));
                    possible.Start(m.Boards, startOpen.Without(CellSet::Of(triedCell)));
                } else if (m.PlaceOnBoardsWatching(triedCell, FirstSymbol(untried), possible)) {
                    possible.Keep(m.Boards);
                } else {
                    possible = {}; // the trial took every possible conclusion's symbol
                }
                firstTrial = false;
                if (possible.any.Empty())
                    break;
            }
        }

        // The first cell in cell order that every trial set to the same
        // symbol is the conclusion.
        m.HintFound = false;
        const int concludedCell = possible.any.First();
        if (concludedCell == 0)
            continue;
        const int conclusion = possible.SymbolAt(concludedCell);

        m.CurrentMethod = kMethodForcing;
        m.NoteMethod();
        m.NoteStepContext([&] { return StepNote{CellSet::Of(triedCell), {{}, {}, {triedCell, 0}}}; });
        m.RecordStep(kMethodForcing, kNoUnit, concludedCell, conclusion);
        if (!m.HintFound) {
            m.CandidateSet[concludedCell] = BitOf(conclusion);
            m.PlaceAndPropagate(concludedCell);
        }
        return true;
    }
    return false;
}

} // namespace numerella
