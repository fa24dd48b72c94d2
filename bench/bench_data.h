// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark puzzle sets: one puzzle per line, '.' or '0' for an open cell.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace numerella::bench {

inline std::vector<std::string> LoadPuzzles(const char* name)
{
    std::vector<std::string> puzzles;
    std::ifstream in(std::string(NUMERELLA_BENCH_DATA) + "/" + name);
    for (std::string line; std::getline(in, line);)
        if (line.size() >= 81)
            puzzles.push_back(line.substr(0, 81));
    return puzzles;
}

// Runs `each` on every puzzle of a set, the whole set once per iteration, so
// that every figure covers the same puzzles and runs compare one for one.
// `rate` names the counter of puzzles per second.
template <class Each>
void ForWholeSet(benchmark::State& state, const char* file, const char* rate, Each&& each)
{
    const auto puzzles = LoadPuzzles(file);
    if (puzzles.empty()) {
        state.SkipWithError("no puzzles");
        return;
    }
    for (auto _ : state)
        for (const std::string& puzzle : puzzles)
            each(puzzle);
    const auto count = static_cast<double>(state.iterations()) * static_cast<double>(puzzles.size());
    state.SetItemsProcessed(static_cast<std::int64_t>(count));
    state.counters[rate] = benchmark::Counter(count, benchmark::Counter::kIsRate);
}

} // namespace numerella::bench
