// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle supply: the cost of one grading (a transform and a full silent
// solve), of the transform alone, and of a whole new puzzle per game level.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_data.h"
#include "puzzles/generator.h"
#include "puzzles/grading.h"
#include "puzzles/random_source.h"
#include "puzzles/transform.h"
#include "solver/model.h"

namespace {

// Each puzzle is graded as a new random copy.
void GradeSet(benchmark::State& state, const char* file)
{
    numerella::Model model;
    model.InitGrid();
    numerella::RandomSource rng(1);
    numerella::bench::ForWholeSet(state, file, "gradings/s", [&](const std::string& puzzle) {
        benchmark::DoNotOptimize(numerella::GradePuzzle(model, puzzle, rng));
    });
}

void BM_GradePuzzle(benchmark::State& state) { GradeSet(state, "mixed-1000.txt"); }
BENCHMARK(BM_GradePuzzle)->Unit(benchmark::kMillisecond);
void BM_GradePuzzleExpert(benchmark::State& state) { GradeSet(state, "expert-200.txt"); }
BENCHMARK(BM_GradePuzzleExpert)->Unit(benchmark::kMillisecond);

void BM_TransformGrid(benchmark::State& state)
{
    numerella::RandomSource rng(1);
    const std::string puzzle(numerella::SeedGrids[3]);
    for (auto _ : state)
        benchmark::DoNotOptimize(numerella::TransformGrid(puzzle, rng));
}
BENCHMARK(BM_TransformGrid);

// The gradings the generator makes are on thinned seed grids, mostly easy
// ones; this grades the puzzles a level-4 generation passes through.
void BM_GradeGeneratorPuzzles(benchmark::State& state)
{
    numerella::Model model;
    model.InitGrid();
    numerella::RandomSource rng(7);
    std::vector<std::string> seen;
    numerella::NewPuzzle(4, rng, [&](const std::string& p) {
        seen.push_back(p);
        return numerella::GradePuzzle(model, p, rng);
    });
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(numerella::GradePuzzle(model, seen[next], rng));
        next = (next + 1) % seen.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GradeGeneratorPuzzles);

void BM_NewPuzzle(benchmark::State& state)
{
    const int level = static_cast<int>(state.range(0));
    numerella::Model model;
    model.InitGrid();
    numerella::RandomSource rng(2024);
    long gradings = 0;
    for (auto _ : state)
        gradings += numerella::NewPuzzle(model, level, rng).gradings;
    state.counters["gradings/puzzle"] = static_cast<double>(gradings) / static_cast<double>(state.iterations());
    state.counters["gradings/s"] = benchmark::Counter(static_cast<double>(gradings), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NewPuzzle)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// The options of generate at the game's levels: mode 1 one solution, 2
// symmetric givens, 3 both.
void BM_NewPuzzleWithOptions(benchmark::State& state)
{
    const int level = static_cast<int>(state.range(0));
    const auto mode = state.range(1);
    const numerella::GenerationOptions options{(mode & 1) != 0, (mode & 2) != 0};
    numerella::Model model;
    model.InitGrid();
    numerella::RandomSource rng(2024);
    long gradings = 0;
    for (auto _ : state)
        gradings += numerella::NewPuzzle(model, level, rng, options).gradings;
    state.counters["gradings/puzzle"] = static_cast<double>(gradings) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_NewPuzzleWithOptions)
    ->ArgsProduct({{0, 2, 4, 6}, {1, 2, 3}})
    ->ArgNames({"level", "mode"})
    ->Unit(benchmark::kMillisecond);

} // namespace
