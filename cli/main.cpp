// numerella-cli: the engine from a terminal.
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "solver/model.h"
#include "cli/puzzle_input.h"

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

    Options options;
    bool noGuess = false;
    auto* solve = app.add_subcommand("solve", "Solve each puzzle (guessing on unless --no-guess)");
    solve->add_option("puzzles", options.puzzles, "Puzzles (default: read standard input)");
    solve->add_flag("--json", options.json, "One JSON object per puzzle");
    solve->add_flag("--no-guess", noGuess, "Solve with the techniques only");

    auto* hint = app.add_subcommand("hint", "Give the next logical step of each grid");
    hint->add_option("puzzles", options.puzzles, "Grids (default: read standard input)");
    hint->add_flag("--json", options.json, "One JSON object per grid");

    CLI11_PARSE(app, argc, argv);

    numerella::Model model;
    model.InitGrid();
    std::ostream& out = std::cout;

    try {
        if (solve->parsed())
            return ForEachPuzzle(options, [&](const std::string& p) {
                out << numerella::cli::SolveOne(model, p, !noGuess, options.json) << '\n';
            });
        if (hint->parsed())
            return ForEachPuzzle(options, [&](const std::string& p) {
                out << numerella::cli::HintOne(model, p, options.json) << '\n';
            });
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "numerella-cli: " << e.what() << '\n';
        return 2;
    }
}
