// SPDX-License-Identifier: GPL-3.0-or-later
// The solve driver: givens first, then the deduction methods in a fixed
// order, restarting after every success, and one-level guessing from a
// single saved state when the methods are stuck.
#include <array>

#include "solver/eight_sets.h"
#include "solver/model.h"
#include "solver/techniques/techniques.h"

namespace numerella {

namespace {

using MethodFn = bool (*)(Model&);
constexpr MethodFn kMethods[] = {
    FindHiddenSingles, ReduceLineToBlock, ReduceBlockToLine, FindHiddenSubsets,
    BreakRectangleTie, FindNakedPairs,    ForceByTrial,
};

bool AnyMethodApplies(Model& m)
{
    for (MethodFn method : kMethods)
        if (method(m))
            return true;
    return false;
}

} // namespace

bool Model::Solve(bool /*silent*/)
{
    SingleStackDepth = 0;
    bool result = false;
    bool snapshotTaken = false;
    int guessCell = 1;
    int tried = 0;
    int candidateCount = 0;

    PlaceGivens();
    for (;;) {
        if (HintMode && HintFound)
            break;
        if (IsSolved()) {
            result = true;
            break;
        }
        if (AnyMethodApplies(*this)) {
            if (GiveUpWhen && GiveUpWhen(*this))
                break;
            continue;
        }
        if (!UseGuessing || guessCell == kCells + 1)
            break;

        CurrentMethod = kMethodGuess;
        if (!snapshotTaken)
            SaveSnapshot(), tried = 0;
        else
            RestoreSnapshot();
        snapshotTaken = true;

        while (guessCell <= kCells && AtMostOne(CandidateSet[guessCell]))
            ++guessCell;
        if (guessCell > kCells) {
            guessCell = kCells + 1;
            continue;
        }
        candidateCount = CountOf(CandidateSet[guessCell]);
        const int cell = guessCell;
        CandidateSet[cell] = BitOf(NthSymbol(CandidateSet[cell], tried + 1));
        if (++tried == candidateCount) {
            guessCell = cell + 1;
            tried = 0;
        }
        PlaceAndPropagate(cell);
    }

    return result;
}

bool Model::SolvedByGivens()
{
    SingleStackDepth = 0;
    PlaceGivens();
    return IsSolved();
}

// A grid is solved when it is a complete grid (every cell one symbol, each
// symbol once per row, column and block) and every given kept its symbol (a
// given that propagation had already narrowed to another symbol means the
// puzzle contradicts itself).
bool Model::IsSolved() const
{
    // The driver asks after every step, mostly while cells are still open:
    // an open or empty cell fails the complete-grid test anyway. Eight
    // cells are looked at side by side, a row at a time.
    const Candidates* grid = &CandidateSet[1];
    for (int row = 0; row < kSide; ++row) {
        const Candidates* line = grid + row * kSide;
        const EightSets sets = LoadEight(line);
        const auto notSingle = (sets == 0) | ((sets & (sets - 1)) != 0);
        if (FoldedHalves(reinterpret_cast<EightSets>(notSingle)) != 0 || !IsSingle(line[kLanes]))
            return false;
    }
    // Every given kept, read without a branch: a given that was lost is
    // the exception. A value that is no symbol number matches no set.
    static constexpr auto kBitOfValue = [] {
        std::array<Candidates, 256> bits{};
        for (int value = 1; value <= kSide; ++value)
            bits[static_cast<std::size_t>(value)] = static_cast<Candidates>(1u << (value - 1));
        return bits;
    }();
    bool lost = false;
    for (int cell = 1; cell <= kCells; ++cell) {
        const int value = CellValues[cell];
        lost |= (value != 0) & (CandidateSet[cell] != kBitOfValue[static_cast<std::size_t>(value)]);
    }
    if (lost)
        return false;
    // Every cell holds one symbol now, so a unit holds each symbol once
    // when its nine cells together hold all nine: the columns are the rows
    // or-ed lane by lane, and a band's blocks its columns three by three.
    EightSets columns = {};
    Candidates lastColumn = 0;
    bool complete = true;
    for (int band = 0; band < kBlockSide; ++band) {
        EightSets bandColumns = {};
        Candidates bandLast = 0;
        for (int row = band * kBlockSide; row < (band + 1) * kBlockSide; ++row) {
            const Candidates* line = grid + row * kSide;
            const EightSets sets = LoadEight(line);
            bandColumns |= sets;
            bandLast |= line[kLanes];
            Candidates whole = line[kLanes];
            for (int lane = 0; lane < kLanes; ++lane)
                whole |= sets[lane];
            complete &= whole == kAllCandidates;
        }
        complete &= (bandColumns[0] | bandColumns[1] | bandColumns[2]) == kAllCandidates;
        complete &= (bandColumns[3] | bandColumns[4] | bandColumns[5]) == kAllCandidates;
        complete &= (bandColumns[6] | bandColumns[7] | bandLast) == kAllCandidates;
        columns |= bandColumns;
        lastColumn |= bandLast;
    }
    for (int lane = 0; lane < kLanes; ++lane)
        complete &= columns[lane] == kAllCandidates;
    return complete && lastColumn == kAllCandidates;
}

void Model::SaveSnapshot() { CandidateSnapshot = CandidateSet; }

void Model::RestoreSnapshot() { CandidateSet = CandidateSnapshot; }

} // namespace numerella
