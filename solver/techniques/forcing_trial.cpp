// Method 8, a cell forcing chain: every candidate of an open cell is tried
// in turn and propagated; a cell that ends with the same single symbol in
// every trial must hold it. Each trial is undone, score included, so only
// the conclusion counts.
#include <array>

#include "solver/model.h"
#include "solver/techniques/techniques.h"

namespace numerella {

namespace {

using Grid = std::array<Candidates, kCells + 1>;

// Runs the trials of cell a; trials[i] holds the grid after trial i + 1 for
// all but the last, which stays in the model. Trials are hypotheses: the
// hint rule is off while they run.
void RunTrials(Model& m, int a, const Grid& start, std::int32_t savedScore, Grid* trials)
{
    const Candidates candidates = start[a];
    const int b = CountOf(candidates);
    const bool hintMode = m.HintMode;
    m.HintMode = false;
    for (int i = 1; i <= b; ++i) {
        m.CandidateSet[a] = BitOf(NthSymbol(candidates, i));
        m.PlaceAndPropagate(a);
        if (i < b) {
            trials[i - 1] = m.CandidateSet;
            m.CandidateSet = start;
            m.DifficultyScore = savedScore;
        }
    }
    m.HintMode = hintMode;
}

// First cell, open at the start, that every trial leaves with the same text
// of at most one symbol; 0 when there is none. The common text goes to v.
int FindCommonConclusion(const Model& m, const Grid& start, const Grid* trials, int b, Candidates& v)
{
    for (int j = 1; j <= kCells; ++j) {
        if (CountOf(start[j]) < 2)
            continue;
        const Candidates last = m.CandidateSet[j];
        bool same = CountOf(last) <= 1;
        for (int i = 0; same && i < b - 1; ++i)
            same = trials[i][j] == last;
        if (same) {
            v = last;
            return j;
        }
    }
    return 0;
}

} // namespace

bool ForceByTrial(Model& m)
{
    const Grid start = m.CandidateSet;
    const std::int32_t savedScore = m.DifficultyScore;
    Grid trials[kSide];

    for (int a = 1; a <= kCells; ++a) {
        // Set cells, and cells left without candidates, have nothing to try.
        if (CountOf(start[a]) < 2)
            continue;
        const int b = CountOf(start[a]);
        RunTrials(m, a, start, savedScore, trials);

        m.HintFound = false;
        Candidates v = 0;
        const int j = FindCommonConclusion(m, start, trials, b, v);
        m.CandidateSet = start;
        m.DifficultyScore = savedScore;
        if (j == 0 || v == 0)
            continue;

        m.CurrentMethod = kMethodForcing;
        m.NoteMethod();
        m.RecordStep(kMethodForcing, kNoUnit, j, FirstSymbol(v));
        if (!m.HintFound) {
            m.CandidateSet[j] = v;
            m.PlaceAndPropagate(j);
        }
        return true;
    }
    m.DifficultyScore = savedScore;
    return false;
}

} // namespace numerella
