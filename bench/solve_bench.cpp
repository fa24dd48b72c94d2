// SPDX-License-Identifier: GPL-3.0-or-later
// Solver throughput over the benchmark puzzle sets, and the cost of a hint.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_data.h"
#include "solver/hint.h"
#include "solver/model.h"

namespace {

// Times full solves and hints, one pass over a puzzle set per iteration. SolveSet and HintSet each
// prepare one model outside the timed loop and hand ForWholeSet a callback, which has to reset and
// load that model for every puzzle because it carries over from one to the next. The small
// functions below them only pick the set and whether guessing is on.
void SolveSet(benchmark::State& state, const char* file, bool useGuessing)
{
    numerella::Model model;
    model.InitGrid();
    int solved = 0;
    numerella::bench::ForWholeSet(state, file, "puzzles/s", [&](const std::string& puzzle) {
        model.ResetModel();
        model.LoadPuzzle(puzzle);
        model.UseGuessing = useGuessing;
        solved += model.Solve(true);
    });
    // `solved` adds up over every pass, so dividing by the passes gives the puzzles solved per
    // set: 2850 over 3 passes is 950. The test avoids a division by zero when an empty set skipped
    // the run.
    if (state.iterations() > 0)
        state.counters["solved"] = static_cast<double>(solved) / static_cast<double>(state.iterations());
}

void BM_SolveMixed(benchmark::State& state) { SolveSet(state, "mixed-1000.txt", true); }
void BM_SolveExpert(benchmark::State& state) { SolveSet(state, "expert-200.txt", true); }
// The techniques alone, as the grader runs them.
void BM_SolveMixedNoGuess(benchmark::State& state) { SolveSet(state, "mixed-1000.txt", false); }
void BM_SolveExpertNoGuess(benchmark::State& state) { SolveSet(state, "expert-200.txt", false); }

void HintSet(benchmark::State& state, const char* file)
{
    numerella::Model model;
    model.InitGrid();
    numerella::bench::ForWholeSet(state, file, "hints/s", [&](const std::string& puzzle) {
        model.ResetModel();
        model.LoadPuzzle(puzzle);
        model.HintOffer = false;
        // Keeps the otherwise unused hint from being optimized away.
        benchmark::DoNotOptimize(numerella::GetHint(model));
    });
}

void BM_GetHint(benchmark::State& state) { HintSet(state, "mixed-1000.txt"); }
void BM_GetHintExpert(benchmark::State& state) { HintSet(state, "expert-200.txt"); }

BENCHMARK(BM_SolveMixed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveExpert)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveMixedNoGuess)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveExpertNoGuess)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetHint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetHintExpert)->Unit(benchmark::kMillisecond);

} // namespace
