// SPDX-License-Identifier: GPL-3.0-or-later
// The solution counter over the benchmark sets: the referee the generator
// asks after every removal in its unique mode, so it must stay far cheaper
// than a grading.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_data.h"
#include "puzzles/solution_count.h"

namespace {

void CountSet(benchmark::State& state, const char* file)
{
    const auto puzzles = numerella::bench::LoadPuzzles(file);
    if (puzzles.empty()) {
        state.SkipWithError("no puzzles");
        return;
    }
    std::size_t next = 0;
    int unique = 0;
    for (auto _ : state) {
        unique += numerella::CountSolutions(puzzles[next]).count == 1;
        next = (next + 1) % puzzles.size();
    }
    state.counters["puzzles/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["unique"] = static_cast<double>(unique) / static_cast<double>(state.iterations());
}

void BM_CountMixed(benchmark::State& state) { CountSet(state, "mixed-1000.txt"); }
void BM_CountExpert(benchmark::State& state) { CountSet(state, "expert-200.txt"); }

// Famously hard puzzles, one count each per iteration: the bound on one
// count.
void BM_CountHardest(benchmark::State& state)
{
    const std::vector<std::string> puzzles = {
        "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1",
        "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..",
        "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..",
        // Built against naive backtracking: its first row is all open.
        "..............3.85..1.2.......5.7.....4...1...9.......5......73..2.1........4...9",
    };
    for (auto _ : state)
        for (const std::string& p : puzzles)
            benchmark::DoNotOptimize(numerella::CountSolutions(p));
    state.counters["puzzles/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * puzzles.size()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_CountMixed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CountExpert)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CountHardest)->Unit(benchmark::kMicrosecond);

} // namespace
