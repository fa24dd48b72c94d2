// SPDX-License-Identifier: GPL-3.0-or-later
// Running one puzzle command over every line of the input, on as many
// threads as asked, with the output exactly as one thread gives it.
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <string>
#include <string_view>

#include "cli/output.h"
#include "cli/puzzle_input.h"
#include "solver/model.h"

namespace numerella::cli {

struct PuzzleCommand {
    // The puzzle's random draws, for a command that makes any (empty
    // otherwise). Called on the reading thread in input order, so that a
    // seed gives the same draws whatever the number of jobs; what it
    // returns is handed to `work`.
    std::function<std::string(const std::string& puzzle)> draw;
    // The output for one puzzle read from `line` of its input, its line
    // break included. Called on any worker thread, each with a model of its
    // own.
    std::function<std::string(Model& model, const std::string& puzzle, const std::string& drawn, long line)> work;
};

// How many lines one job may have read but not yet written: what bounds
// memory on endless input.
inline constexpr std::size_t kLinesInFlightPerJob = 64;

// Reads `in` as ReadPuzzles does and writes every puzzle's output and every
// bad line's report in input order, with `jobs` worker threads (1: all on
// this thread). At most `linesInFlight` lines (by default jobs times
// kLinesInFlightPerJob) are held between reading and writing. Returns the
// number of bad lines; throws InputError, as ReadPuzzles does, once the
// output of every line before the failure has been written.
int RunPuzzleCommand(std::istream& in, const PuzzleCommand& command, int jobs, Output& out,
                     std::size_t linesInFlight = 0);

// A source of puzzle lines with ReadPuzzles' contract: calls its first
// argument for each good puzzle, its second for each bad line, and returns
// the number of bad lines.
using PuzzleReader =
    std::function<int(const NumberedPuzzle& onPuzzle, const std::function<void(long, const std::string&)>& onError)>;

// RunPuzzleCommand on any reader (a file, for one). A bad line's report
// names `source` before its line number when `source` is not empty, so that
// the reports of several files can be told apart.
int RunPuzzleCommand(const PuzzleReader& read, std::string_view source, const PuzzleCommand& command, int jobs,
                     Output& out, std::size_t linesInFlight = 0);

} // namespace numerella::cli
