// SPDX-License-Identifier: GPL-3.0-or-later
// numerella-cli: the engine from a terminal.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sched.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/commands.h"
#include "cli/fd_input.h"
#include "cli/json_line.h"
#include "cli/output.h"
#include "cli/puzzle_input.h"
#include "numerella/version.h"
#include "puzzles/generator.h"
#include "puzzles/grading.h"
#include "puzzles/random_source.h"
#include "puzzles/transform.h"
#include "solver/model.h"

namespace {

using namespace numerella;
using namespace numerella::cli;

// Reads the command line, checks its numbers and runs one command over its puzzles. Number options
// arrive as text and are checked against the NumberOption bounds below once parsing is done, so a
// bad one ends the run before any puzzle is touched. For the commands that read puzzles, main
// fills a PuzzleCommand and RunOnArguments feeds it from puzzle arguments, files and standard
// input in turn; generate has a loop of its own. One Output and one random source serve the whole
// run. The status is 0 for success, 1 when some input line was bad and 2 for a usage error or a
// failure.
constexpr std::uint64_t kAnyNumber = std::numeric_limits<std::uint64_t>::max();
// Far beyond any machine's cores: a larger number is a slip of the keyboard.
constexpr std::uint64_t kMaxJobs = 256;

// The last field is only the wording of the usage message, so a changed bound needs its text
// changed as well.
const NumberOption kSeedOption{"--seed", 0, kAnyNumber, "a whole number from 0 to 18446744073709551615"};
const NumberOption kCountOption{"--count", 0, kAnyNumber, "a whole number from 0 to 18446744073709551615"};
// The upper bound follows kLevelCount, but the text beside it does not.
const NumberOption kLevelOption{"--level", 0, kLevelCount - 1, "0 to 6 (0 Easy ... 6 Hardest)"};
const NumberOption kJobsOption{"--jobs", 1, kMaxJobs, "a whole number from 1 to 256"};

// Usage errors share the status of unreadable input.
constexpr int kUsageError = 2;

// The CPUs this process may run on, which under taskset or a container's
// limits is fewer than the machine has.
int DefaultJobs()
{
    // May be 0 when the number cannot be determined; the clamp at the end turns that into one job.
    std::uint64_t cpus = std::thread::hardware_concurrency();
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // If the call fails, the machine's count from above stands.
    if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0)
        cpus = static_cast<std::uint64_t>(CPU_COUNT(&allowed));
    // Keeps the default within the bounds of --jobs: 0 becomes 1, and 300 becomes 256.
    return static_cast<int>(std::clamp<std::uint64_t>(cpus, 1, kMaxJobs));
}

int RunOnStandardInput(const PuzzleCommand& command, int jobs, Output& out)
{
    // The stream only points to this buffer, so the buffer is declared first and is destroyed
    // last.
    FdInput standardInput(STDIN_FILENO);
    std::istream in(&standardInput);
    return RunPuzzleCommand(in, command, jobs, out);
}

// "-" stands for standard input and an argument naming an existing file
// (or folder, refused when read) is that file; anything else is a puzzle.
bool IsFileArgument(const std::string& argument) { return argument == "-" || access(argument.c_str(), F_OK) == 0; }

// 1-based position of the first argument that holds nothing to work on
// (empty, blanks only, or a comment), 0 when there is none. Skipping it as
// a blank input line would end a run on nothing with success.
std::size_t FirstEmptyArgument(const std::vector<std::string>& arguments)
{
    // An argument that reads like a comment may still be the name of a file, hence the second
    // test.
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if (IsSkippedLine(arguments[i]) && !IsFileArgument(arguments[i]))
            return i + 1;
    // Positions start at 1, which leaves 0 free to mean none and lets the caller use the result as
    // a condition.
    return 0;
}

// Runs `command` over the arguments in order: each run of puzzle arguments
// as lines numbered from 1, each file and "-" on its own, or over standard
// input when there are no arguments. 0 when every line was good, 1
// otherwise.
int RunOnArguments(const std::vector<std::string>& arguments, const PuzzleCommand& command, int jobs, Output& out)
{
    if (arguments.empty())
        return RunOnStandardInput(command, jobs, out) == 0 ? 0 : 1;
    int bad = 0;
    std::string text;
    auto runText = [&] {
        if (text.empty())
            return;
        std::istringstream in(text);
        bad += RunPuzzleCommand(in, command, jobs, out);
        text.clear();
    };
    for (const auto& argument : arguments) {
        if (!IsFileArgument(argument)) {
            text += argument + "\n";
            continue;
        }
        // The puzzles named before this file must be written before it, or the output would leave
        // the order of the arguments.
        runText();
        if (argument == "-") {
            bad += RunOnStandardInput(command, jobs, out);
            continue;
        }
        // Holding `argument` by reference is enough, since RunPuzzleCommand calls the reader and
        // returns only when the work is over.
        const PuzzleReader read = [&](const NumberedPuzzle& onPuzzle, const auto& onError) {
            return ReadPuzzleFile(argument, onPuzzle, onError);
        };
        // The name goes along as the source, so reports on bad lines say which file they mean.
        // Puzzle arguments and standard input use the other overload, which gives line numbers
        // alone.
        bad += RunPuzzleCommand(read, argument, command, jobs, out);
    }
    // Puzzles after the last file, or all of them when no file was named, are still waiting here.
    runText();
    return bad == 0 ? 0 : 1;
}

// CLI11 names an unknown command only as an unexpected argument.
std::string UsageMessage(const CLI::App& app, const CLI::ParseError& e, int argc, char** argv)
{
    // An empty first argument starts with the terminating zero, not '-', so it too is reported as
    // an unknown command.
    if (argc > 1 && argv[1][0] != '-' && app.get_subcommands().empty()) {
        std::string names;
        // With an empty filter this lists every registered command; without an argument, as above,
        // only those found on the command line.
        for (const auto* command : app.get_subcommands({}))
            names += (names.empty() ? "" : ", ") + command->get_name();
        return std::string("unknown command '") + argv[1] + "' (the commands are " + names + ")";
    }
    return e.what();
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"numerella-cli: solve, hint, grade, count and generate Sudoku puzzles with the Numerella engine.\n"
                 "Puzzles are 81 characters, '0' or '.' for an open cell, given as arguments or one per line on "
                 "standard input."};
    // Exactly one command per run, which is what lets the commands share variables such as
    // `puzzles`, `json` and `seedText`.
    app.require_subcommand(1);
    app.set_version_flag("--version", "numerella-cli " NUMERELLA_VERSION);

    // The options and the lambdas further down refer to these locals, so they must live until the
    // run is over.
    std::vector<std::string> puzzles;
    bool json = false;
    // Kept as text, like the other numbers, so that ParseOptionNumber decides what counts as a
    // number and not the conversion in CLI11.
    std::string jobsText;
    std::vector<CLI::Option*> jobsOptions;
    // The options every command that reads puzzles takes.
    auto addPuzzleCommand = [&](const char* name, const char* description, const char* jsonHelp) {
        auto* command = app.add_subcommand(name, description);
        command->add_option("puzzles", puzzles,
                            "Puzzles, files of puzzles, or - for standard input (default: read standard input)");
        command->add_flag("--json", json, jsonHelp);
        // Each command gets its own option object over the one `jobsText`; the pointers are kept
        // so that main can ask later whether any of them was given.
        jobsOptions.push_back(
            command->add_option("-j,--jobs", jobsText,
                                "Threads to work on (default: the CPUs this process may use; 1 works in order "
                                "on one thread); the output is the same with any number"));
        return command;
    };

    bool noGuess = false;
    auto* solve =
        addPuzzleCommand("solve", "Solve each puzzle (guessing on unless --no-guess)", "One JSON object per puzzle");
    solve->add_flag("--no-guess", noGuess, "Solve with the techniques only");

    bool explain = false;
    auto* hint = addPuzzleCommand("hint", "Give the next logical step of each grid", "One JSON object per grid");
    hint->add_flag("--explain", explain,
                   "Say why the step holds: an \"explanation\" key after the others with --json, "
                   "otherwise a \"Why\" line after the hint");

    std::string seedText;
    bool noTransform = false;
    auto* grade =
        addPuzzleCommand("grade", "Grade each puzzle: level 0 (Easy) to 6 (Hardest)", "One JSON object per puzzle");
    grade->add_flag("--no-transform", noTransform, "Grade the puzzle as given, not a random equivalent copy");
    auto* gradeSeed = grade->add_option("--seed", seedText, "Seed of the random source (default: the clock)");

    auto* transform =
        addPuzzleCommand("transform", "Print a random equivalent copy of each puzzle", "One JSON object per puzzle");
    auto* transformSeed = transform->add_option("--seed", seedText, "Seed of the random source (default: the clock)");

    auto* count = addPuzzleCommand("count", "Count the solutions of each puzzle: 0, 1, or 2 for two or more",
                                   "One JSON object per puzzle");

    std::string levelText;
    std::string countText;
    bool unique = false;
    auto* generate = app.add_subcommand("generate", "Generate puzzles of one level");
    // Being required, it guarantees that `levelText` was given whenever generate was parsed.
    generate->add_option("--level", levelText, "Level 0 (Easy) to 6 (Hardest)")->required();
    auto* generateCount = generate->add_option("--count", countText, "How many puzzles (default 1)");
    generate->add_flag("--json", json, "One JSON object per puzzle");
    generate->add_flag("--unique", unique, "Only puzzles with exactly one solution");
    bool symmetric = false;
    generate->add_flag("--symmetric", symmetric,
                       "Givens symmetric under a half turn: a cell is given exactly when its mirror through the "
                       "centre is");
    auto* generateSeed = generate->add_option("--seed", seedText, "Seed of the random source (default: the clock)");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) { // --help or --version
        // CLI::Success derives from CLI::ParseError, so this handler has to come before the
        // general one, or --help would end as a usage error.
        const int status = app.exit(e);
        // A failed write may show only when the buffer is flushed, so this is checked before a
        // status of success is returned.
        if (!std::cout.flush())
            CannotWriteOutput();
        return status;
    } catch (const CLI::ParseError& e) {
        WriteErrorLine("numerella-cli: " + UsageMessage(app, e, argc, argv)
                       + "\nRun 'numerella-cli --help' for the commands and options.\n");
        return kUsageError;
    }
    if (const std::size_t empty = FirstEmptyArgument(puzzles)) {
        WriteErrorLine("numerella-cli: argument " + std::to_string(empty)
                       + " holds no puzzle (it is empty, blank or a comment)\n");
        return kUsageError;
    }

    std::string error;
    // On a refusal `value` keeps its default and `error` holds the message.
    auto number = [&](const NumberOption& option, const std::string& text, std::uint64_t& value) {
        const auto parsed = ParseOptionNumber(option, text, error);
        if (parsed)
            value = *parsed;
        return parsed.has_value();
    };
    // Asks whether the option appeared, not whether its text is empty: --seed "" counts as given
    // and is then refused as no number.
    auto given = [](const CLI::Option* option) { return option->count() > 0; };

    std::uint64_t seed = 0;
    const bool seeded = given(gradeSeed) || given(transformSeed) || given(generateSeed);
    std::uint64_t jobs = static_cast<std::uint64_t>(DefaultJobs());
    const bool jobsGiven = std::any_of(jobsOptions.begin(), jobsOptions.end(), given);
    std::uint64_t level = 0;
    std::uint64_t puzzlesToMake = 1;
    // An absent option is skipped because its empty text would be refused. The chain stops at the
    // first failure, so `error` describes one option only: with a bad seed and a level of 9, the
    // seed is reported.
    const bool valid = (!seeded || number(kSeedOption, seedText, seed))
                       && (!jobsGiven || number(kJobsOption, jobsText, jobs))
                       && (!generate->parsed() || number(kLevelOption, levelText, level))
                       && (!given(generateCount) || number(kCountOption, countText, puzzlesToMake));
    if (!valid) {
        WriteErrorLine("numerella-cli: " + error + "\n");
        return kUsageError;
    }

    // One random source for the whole run, seeded once.
    RandomSource rng(seeded ? seed : RandomSource::ClockSeed());
    // Declared outside the try block so that the handler can still report through it and flush it.
    Output out;

    try {
        if (generate->parsed()) {
            Model model;
            model.InitGrid();
            GenerationOptions options;
            options.uniqueSolution = unique;
            options.symmetric = symmetric;
            for (std::uint64_t i = 0; i < puzzlesToMake; ++i) {
                // The plain text already ends its line, so the break added here closes the record
                // with an empty line. The cast loses nothing, as the level was checked against its
                // bounds.
                out.WriteRecord(GenerateOne(model, static_cast<int>(level), rng, options, json) + "\n");
                out.Flush(); // each puzzle shows as soon as it is made
            }
            return 0;
        }

        // The one-puzzle work of the command; a JSON record also says which
        // input line it answers.
        std::function<std::string(Model&, const std::string&, const std::string&)> one;
        // With several jobs, `work` runs on many threads at once: what it shares with them it only
        // reads, and the model comes in as a parameter. `rng` changes with each draw, so only
        // `draw`, which stays on the reading thread, may use it.
        PuzzleCommand command;
        if (solve->parsed()) {
            one = [&](Model& model, const std::string& p, const std::string&) {
                return SolveOne(model, p, !noGuess, json);
            };
        } else if (hint->parsed()) {
            one = [&](Model& model, const std::string& p, const std::string&) {
                return HintOne(model, p, json, explain);
            };
        } else if (grade->parsed()) {
            if (!noTransform)
                command.draw = [&](const std::string& p) { return TransformGrid(p, rng); };
            // Under --no-transform there is no `draw`, so `transformed` arrives empty and the
            // puzzle itself is graded.
            one = [&](Model& model, const std::string& p, const std::string& transformed) {
                return GradeOne(model, p, noTransform ? p : transformed, json);
            };
        } else if (transform->parsed()) {
            // The transform is itself the random draw, so it is made on the reading thread and the
            // workers only format the result.
            command.draw = [&](const std::string& p) { return TransformGrid(p, rng); };
            one = [&](Model&, const std::string& p, const std::string& transformed) {
                return TransformOne(p, transformed, json);
            };
        } else if (count->parsed()) {
            // Since generate has returned above and exactly one command is required, count is the
            // last one possible, and `one` is set from here on.
            one = [&](Model&, const std::string& p, const std::string&) { return CountOne(p, json); };
        }
        command.work = [&](Model& model, const std::string& p, const std::string& drawn, long line) {
            // The line number goes in before the line break, because WithInputLine expects a bare
            // JSON object. Plain records already end their last line, so the break sets them apart
            // with an empty line.
            std::string record = one(model, p, drawn);
            if (json)
                record = WithInputLine(std::move(record), line);
            record += '\n';
            return record;
        };
        const int status = RunOnArguments(puzzles, command, static_cast<int>(jobs), out);
        out.Flush();
        return status;
    } catch (const std::exception& e) {
        // Failures on this thread or in the reader end up here. One inside a worker thread does
        // not: the batch code ends the process itself, with the same status.
        out.Report(std::string("numerella-cli: ") + e.what() + "\n");
        out.Flush();
        return 2;
    }
}
