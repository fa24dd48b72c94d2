// SPDX-License-Identifier: GPL-3.0-or-later
// The engine on any 81-cell grid: contradictory, empty, or with anything in
// between. Bytes 0-80 are the cells (the digits '0'-'9' and '.' read as
// themselves, every other byte taken modulo 10; missing cells are open),
// bytes 81-88 seed the grader's transform. Each grid goes through Solve
// without and with guessing, GetHint, the grader as given and GradePuzzle.
// A single call that uses more than one second of processor time is a
// finding: the program aborts and libFuzzer keeps the grid.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <time.h>

#include "puzzles/grading.h"
#include "puzzles/random_source.h"
#include "solver/hint.h"
#include "solver/model.h"

namespace {

using numerella::kCells;
using numerella::Model;

// NUMERELLA_FUZZ_CALL_LIMIT_MS overrides the limit of one second: the
// instrumented build runs several times slower than a release build, so
// scripts/fuzz.sh raises it there and holds the release build of this
// target (fuzz_engine_release) to the one second.
std::chrono::milliseconds CallLimit()
{
    static const std::chrono::milliseconds limit = [] {
        const char* text = std::getenv("NUMERELLA_FUZZ_CALL_LIMIT_MS");
        const long ms = text ? std::strtol(text, nullptr, 10) : 0;
        return std::chrono::milliseconds(ms > 0 ? ms : 1000);
    }();
    return limit;
}

// The thread's processor time, so that other work on a busy machine does
// not count against the engine.
std::chrono::nanoseconds CpuNow()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "engine_fuzz: %s\n", what);
        std::abort();
    }
}

// Runs `call` and aborts when it takes longer than kCallLimit.
template <typename Call>
auto Timed(const char* name, Call&& call)
{
    const auto start = CpuNow();
    auto result = call();
    const auto elapsed = CpuNow() - start;
    if (elapsed > CallLimit()) {
        std::fprintf(stderr, "engine_fuzz: %s took %lld ms\n", name,
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
        std::abort();
    }
    return result;
}

std::string GridOf(const std::uint8_t* data, std::size_t size)
{
    std::string grid(kCells, '0');
    for (std::size_t i = 0; i < size && i < static_cast<std::size_t>(kCells); ++i)
        grid[i] = data[i] == '.' ? '0' : static_cast<char>('0' + (data[i] + 2) % 10); // '0' is 48
    return grid;
}

struct SolveOutcome {
    bool solved = false;
    std::array<numerella::Candidates, kCells + 1> cells{};
    std::string letters;
    std::int32_t score = 0;
};

SolveOutcome SolveGrid(Model& model, const std::string& grid, bool guessing, bool silent)
{
    model.ResetModel();
    model.LoadPuzzle(grid);
    model.UseGuessing = guessing;
    SolveOutcome outcome;
    outcome.solved = model.Solve(silent);
    outcome.cells = model.CandidateSet;
    outcome.letters = model.MethodLetters;
    outcome.score = model.DifficultyScore;
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string grid = GridOf(data, size);
    std::uint64_t seed = 0;
    for (std::size_t i = kCells; i < size && i < static_cast<std::size_t>(kCells) + 8; ++i)
        seed = seed << 8 | data[i];

    Model model;
    model.InitGrid();

    const SolveOutcome logical = Timed("Solve without guessing", [&] { return SolveGrid(model, grid, false, true); });
    const SolveOutcome guessed = Timed("Solve with guessing", [&] { return SolveGrid(model, grid, true, false); });
    // Guessing only starts where the methods stall, so it cannot change a
    // solve that never stalls.
    if (logical.solved)
        Check(guessed.solved && guessed.cells == logical.cells && guessed.letters == logical.letters
                  && guessed.score == logical.score,
              "guessing changed a solve that needed none");

    model.ResetModel();
    model.LoadPuzzle(grid);
    model.UseGuessing = true;
    model.HintOffer = false;
    const numerella::HintResult hint = Timed("GetHint", [&] { return numerella::GetHint(model); });
    Check(model.UseGuessing && !model.HintMode, "GetHint did not put the model's flags back");
    Check(!hint.text.empty(), "a hint without text");
    if (hint.offer) {
        Check(hint.found, "a number offered without a hint");
        Check(hint.cell >= 1 && hint.cell <= kCells && hint.value >= 1 && hint.value <= 9,
              "a hint offered a cell or value outside the grid");
        Check(grid[static_cast<std::size_t>(hint.cell - 1)] == '0', "a hint offered a number for a given");
    }

    const numerella::Grading asGiven =
        Timed("GradeDetailed", [&] { return numerella::GradeDetailed(model, grid, nullptr); });
    Check(asGiven.solved == logical.solved && asGiven.score == logical.score && asGiven.letters == logical.letters,
          "the grader's solve differs from a solve without guessing");
    Check(model.UseGuessing, "the grader did not put UseGuessing back");

    numerella::RandomSource rng(seed);
    const int level = Timed("GradePuzzle", [&] { return numerella::GradePuzzle(model, grid, rng); });
    Check(level >= 0 && level < numerella::kLevelCount, "a level outside 0-6");
    return 0;
}
