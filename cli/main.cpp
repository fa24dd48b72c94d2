// numerella-cli: the engine from a terminal.
#include <cstdint>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/puzzle_input.h"
#include "numerella/version.h"
#include "puzzles/grading.h"
#include "puzzles/random_source.h"
#include "solver/model.h"

namespace {

struct Options {
    std::vector<std::string> puzzles;
    bool json = false;
};

// Feeds every puzzle of the arguments, or of standard input when there are
// none, to `run`; bad lines are reported and counted.
int ForEachPuzzle(const Options& options, const std::function<void(const std::string&)>& run)
{
    auto report = [](long line, const std::string& reason) {
        std::cerr << "numerella-cli: line " << line << ": " << reason << " (skipped)\n";
    };
    int bad = 0;
    if (options.puzzles.empty()) {
        bad = numerella::cli::ReadPuzzles(std::cin, run, report);
    } else {
        std::string text;
        for (const auto& p : options.puzzles)
            text += p + "\n";
        std::istringstream in(text);
        bad = numerella::cli::ReadPuzzles(in, run, report);
    }
    return bad == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"numerella-cli: solve, hint, grade and generate Sudoku puzzles with the Numerella engine.\n"
                 "Puzzles are 81 characters, '0' or '.' for an open cell, given as arguments or one per line on "
                 "standard input."};
    app.require_subcommand(1);
    app.set_version_flag("--version", "numerella-cli " NUMERELLA_VERSION);

    Options options;
    bool noGuess = false;
    auto* solve = app.add_subcommand("solve", "Solve each puzzle (guessing on unless --no-guess)");
    solve->add_option("puzzles", options.puzzles, "Puzzles (default: read standard input)");
    solve->add_flag("--json", options.json, "One JSON object per puzzle");
    solve->add_flag("--no-guess", noGuess, "Solve with the techniques only");

    auto* hint = app.add_subcommand("hint", "Give the next logical step of each grid");
    hint->add_option("puzzles", options.puzzles, "Grids (default: read standard input)");
    hint->add_flag("--json", options.json, "One JSON object per grid");

    std::uint64_t seed = 0;
    bool noTransform = false;
    auto* grade = app.add_subcommand("grade", "Grade each puzzle: level 0 (Easy) to 6 (Hardest)");
    grade->add_option("puzzles", options.puzzles, "Puzzles (default: read standard input)");
    grade->add_flag("--json", options.json, "One JSON object per puzzle");
    grade->add_flag("--no-transform", noTransform, "Grade the puzzle as given, not a random equivalent copy");
    auto* gradeSeed = grade->add_option("--seed", seed, "Seed of the random source (default: the clock)");

    auto* transform = app.add_subcommand("transform", "Print a random equivalent copy of each puzzle");
    transform->add_option("puzzles", options.puzzles, "Puzzles (default: read standard input)");
    transform->add_flag("--json", options.json, "One JSON object per puzzle");
    auto* transformSeed = transform->add_option("--seed", seed, "Seed of the random source (default: the clock)");

    int level = -1;
    int count = 1;
    auto* generate = app.add_subcommand("generate", "Generate puzzles of one level");
    generate->add_option("--level", level, "Level 0 (Easy) to 6 (Hardest)")->required();
    generate->add_option("--count", count, "How many puzzles (default 1)");
    generate->add_flag("--json", options.json, "One JSON object per puzzle");
    auto* generateSeed = generate->add_option("--seed", seed, "Seed of the random source (default: the clock)");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) { // --help or --version
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return 2; // usage errors share the status of unreadable input
    }

    // One random source for the whole run, seeded once.
    const bool seeded = gradeSeed->count() + transformSeed->count() + generateSeed->count() > 0;
    numerella::RandomSource rng(seeded ? seed : numerella::RandomSource::ClockSeed());

    numerella::Model model;
    model.InitGrid();
    std::ostream& out = std::cout;

    try {
        if (solve->parsed())
            return ForEachPuzzle(options, [&](const std::string& p) {
                out << numerella::cli::SolveOne(model, p, !noGuess, options.json) << '\n';
            });
        if (hint->parsed())
            return ForEachPuzzle(
                options, [&](const std::string& p) { out << numerella::cli::HintOne(model, p, options.json) << '\n'; });
        if (grade->parsed())
            return ForEachPuzzle(options, [&](const std::string& p) {
                out << numerella::cli::GradeOne(model, p, noTransform ? nullptr : &rng, options.json) << '\n';
            });
        if (transform->parsed())
            return ForEachPuzzle(options, [&](const std::string& p) {
                out << numerella::cli::TransformOne(p, rng, options.json) << '\n';
            });
        if (generate->parsed()) {
            if (level < 0 || level >= numerella::kLevelCount) {
                std::cerr << "numerella-cli: --level must be 0 to 6 (0 Easy ... 6 Hardest), not " << level << '\n';
                return 2;
            }
            if (count < 0) {
                std::cerr << "numerella-cli: --count must not be negative, not " << count << '\n';
                return 2;
            }
            for (int i = 0; i < count; ++i)
                out << numerella::cli::GenerateOne(model, level, rng, options.json) << '\n' << std::flush;
            return 0;
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "numerella-cli: " << e.what() << '\n';
        return 2;
    }
}
