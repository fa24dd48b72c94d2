// SPDX-License-Identifier: GPL-3.0-or-later
// The solution counter over the benchmark sets: the referee the generator
// asks after every removal in its unique mode, so it must stay far cheaper
// than a grading, and the check of a player's own puzzle, so that no board
// keeps the player waiting. The count sets come from scripts/count_sets.py.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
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

// One count per puzzle of a set, each timed on its own, the whole set once
// per iteration. Reports the median, 99th percentile and worst of each
// puzzle's best time over the iterations (in microseconds): the worst case is
// the figure that matters for a referee called inside a loop, and the best
// of several runs keeps another program's turn on a shared processor out of
// it.
void BM_CountTimes(benchmark::State& state, const char* file, int limit)
{
    const auto puzzles = numerella::bench::LoadPuzzles(file);
    if (puzzles.empty()) {
        state.SkipWithError("no puzzles");
        return;
    }
    std::vector<double> best(puzzles.size(), std::numeric_limits<double>::infinity());
    for (auto _ : state)
        for (std::size_t k = 0; k < puzzles.size(); ++k) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(numerella::CountSolutions(puzzles[k], limit));
            const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
            best[k] = std::min(best[k], took.count());
        }
    std::sort(best.begin(), best.end());
    const auto at = [&](double q) { return best[static_cast<std::size_t>(q * static_cast<double>(best.size() - 1))]; };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["worst_us"] = best.back();
    state.counters["puzzles/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * puzzles.size()), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(BM_CountTimes, hard, "count-hard-200.txt", 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountTimes, sparse, "count-sparse-200.txt", 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountTimes, contradictory, "count-contradictory-200.txt", 2)->Unit(benchmark::kMillisecond);
// A limit of one, as the game asks when any solution will do: the answer
// is then the first solution in a fixed order, which takes another route.
BENCHMARK_CAPTURE(BM_CountTimes, sparse_limit1, "count-sparse-200.txt", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountTimes, contradictory_limit1, "count-contradictory-200.txt", 1)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_CountMixed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CountExpert)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CountHardest)->Unit(benchmark::kMicrosecond);

} // namespace
