// Solver throughput over the benchmark puzzle sets, and the cost of a hint.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_data.h"
#include "solver/hint.h"
#include "solver/model.h"

namespace {

void SolveSet(benchmark::State& state, const char* file)
{
    const auto puzzles = numerella::bench::LoadPuzzles(file);
    if (puzzles.empty()) {
        state.SkipWithError("no puzzles");
        return;
    }
    numerella::Model model;
    model.InitGrid();
    std::size_t next = 0;
    int solved = 0;
    for (auto _ : state) {
        model.ResetModel();
        model.LoadPuzzle(puzzles[next]);
        model.UseGuessing = true;
        solved += model.Solve(true);
        next = (next + 1) % puzzles.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["puzzles/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["solved"] = static_cast<double>(solved) / static_cast<double>(state.iterations());
}

void BM_SolveMixed(benchmark::State& state) { SolveSet(state, "mixed-1000.txt"); }
void BM_SolveExpert(benchmark::State& state) { SolveSet(state, "expert-200.txt"); }

void BM_GetHint(benchmark::State& state)
{
    const auto puzzles = numerella::bench::LoadPuzzles("mixed-1000.txt");
    numerella::Model model;
    model.InitGrid();
    std::size_t next = 0;
    for (auto _ : state) {
        model.ResetModel();
        model.LoadPuzzle(puzzles[next]);
        model.HintOffer = false;
        benchmark::DoNotOptimize(numerella::GetHint(model));
        next = (next + 1) % puzzles.size();
    }
}

BENCHMARK(BM_SolveMixed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolveExpert)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetHint)->Unit(benchmark::kMicrosecond);

} // namespace
