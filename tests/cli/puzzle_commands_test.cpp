// SPDX-License-Identifier: GPL-3.0-or-later
// numerella-cli grade, transform, generate and count: the same draws as the
// engine for a given seed, the JSON layout, refused levels, and counted
// solutions.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli_run.h"
#include "puzzles/generator.h"
#include "puzzles/grading.h"
#include "puzzles/random_source.h"
#include "puzzles/solution_count.h"
#include "puzzles/transform.h"
#include "solver/model.h"

namespace numerella {
namespace {

using cli::testing_support::Keys;

// The outcome of one run. The status stays -1 when the pipe could not be opened or the tool did
// not exit normally; a real exit status lies in 0 to 255, so the two cannot be confused.
struct CliRun {
    std::string out;
    int status = -1;
};

// Runs the tool; its standard error is read with its output.
CliRun RunCli(const std::string& arguments)
{
    // popen hands this string to a shell, which splits it at spaces and handles the redirection.
    // Because both streams arrive in one string, a stray message in a JSON run makes the parse in
    // JsonLines fail.
    const std::string command = std::string(NUMERELLA_CLI) + " " + arguments + " 2>&1";
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> buffer;
    std::size_t n;
    // Reads until the tool closes its end, and only then calls pclose; a tool still writing to a
    // full pipe would otherwise block. The last block is usually short, so n characters are
    // appended, not the whole buffer.
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    // pclose returns a wait status, from which WEXITSTATUS is meaningful only after a normal exit.
    // A tool killed by a signal gives -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Parses each line as a JSON document of its own. ordered_json keeps the keys as they were
// written, where plain json would sort them and the key order checks would prove nothing. A line
// that is not JSON throws, which fails the test.
std::vector<nlohmann::ordered_json> JsonLines(const std::string& text)
{
    std::vector<nlohmann::ordered_json> lines;
    for (const std::string& line : cli::testing_support::Lines(text))
        lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

// Input for the transform and grade tests. The order counts: one random source serves both
// puzzles, so the second result depends on the draws made for the first.
const std::string kPuzzles[] = {
    "004051060006070430100000079000000000000800300000069000080010006600005000030400907",
    "000004000900005300060039200006050081000020000840003620320000040009000000580000030",
};

TEST(GenerateCommand, RefusesLevelsOutsideZeroToSix)
{
    // The nearest values on either side of the range, and one far above it.
    for (const char* level : {"7", "-1", "100"}) {
        const CliRun run = RunCli(std::string("generate --level ") + level + " --seed 1 --json");
        EXPECT_NE(run.status, 0) << level;
        EXPECT_NE(run.out.find("--level must be 0 to 6"), std::string::npos) << run.out;
        // No brace in the output means that no JSON record was written before the refusal.
        EXPECT_EQ(run.out.find("{"), std::string::npos) << run.out;
    }
    EXPECT_NE(RunCli("generate --seed 1").status, 0); // --level is required
}

TEST(GenerateCommand, AcceptsTheEdgeLevels)
{
    Model model;
    model.InitGrid();
    for (const int level : {0, 6}) {
        const CliRun run = RunCli("generate --level " + std::to_string(level) + " --seed 9 --json");
        ASSERT_EQ(run.status, 0) << level << ": " << run.out;
        const auto lines = JsonLines(run.out);
        ASSERT_EQ(lines.size(), 1u) << level;
        // Each run is a new process seeded with 9, so the expected side also starts a new source
        // for each level.
        RandomSource rng(9);
        EXPECT_EQ(lines[0]["puzzle"], NewPuzzle(model, level, rng).puzzle) << level;
        EXPECT_EQ(lines[0]["level"], level);
    }
}

TEST(GenerateCommand, SeededRunGivesTheEnginesPuzzlesInTheJsonLayout)
{
    const CliRun run = RunCli("generate --level 4 --count 3 --seed 12 --json");
    ASSERT_EQ(run.status, 0) << run.out;
    const auto lines = JsonLines(run.out);
    ASSERT_EQ(lines.size(), 3u);

    Model model;
    model.InitGrid();
    // One source feeds all three puzzles. It must be made outside the loop: the second puzzle
    // starts from the state the first one left, and a fresh source would give the first puzzle
    // three times.
    RandomSource rng(12);
    for (const auto& line : lines) {
        EXPECT_EQ(Keys(line), std::vector<std::string>({"puzzle", "level", "solution", "gradings", "ms"}));
        const GeneratedPuzzle expected = NewPuzzle(model, 4, rng);
        EXPECT_EQ(line["puzzle"], expected.puzzle);
        EXPECT_EQ(line["level"], 4);
        EXPECT_EQ(line["solution"], expected.solution);
        EXPECT_EQ(line["gradings"], expected.gradings);
        // The time differs from run to run, so only its type and sign can be checked.
        EXPECT_TRUE(line["ms"].is_number());
        EXPECT_GE(line["ms"].template get<double>(), 0.0);
    }
}

TEST(GenerateCommand, UniqueGivesTheEnginesPuzzlesWithOneSolution)
{
    Model model;
    model.InitGrid();
    for (const int level : {0, 4, 6}) {
        const CliRun run = RunCli("generate --unique --level " + std::to_string(level) + " --count 2 --seed 5 --json");
        ASSERT_EQ(run.status, 0) << level << ": " << run.out;
        const auto lines = JsonLines(run.out);
        ASSERT_EQ(lines.size(), 2u) << level;
        RandomSource rng(5);
        for (const auto& line : lines) {
            // The one option set here is uniqueSolution, the first member of the struct.
            const GeneratedPuzzle expected = NewPuzzle(model, level, rng, GenerationOptions{true});
            EXPECT_EQ(line["puzzle"], expected.puzzle) << level;
            EXPECT_EQ(line["solution"], expected.solution) << level;
            EXPECT_EQ(line["gradings"], expected.gradings) << level;
            // Counts again from the printed text, so uniqueness is checked apart from the
            // generator that promised it.
            const SolutionCount counted = CountSolutions(line["puzzle"].get<std::string>());
            EXPECT_EQ(counted.count, 1) << level;
            EXPECT_EQ(line["solution"], counted.solution) << level;
        }
    }
}

// --symmetric, alone and with --unique in either order: the engine's
// puzzles for the seed, with givens mirrored through the centre.
TEST(GenerateCommand, SymmetricGivesTheEnginesMirroredPuzzles)
{
    // The options are given as unique, then symmetric, and must match the flags beside them. The
    // last two rows swap the flags, whose order must not matter.
    const struct {
        const char* flags;
        GenerationOptions options;
        int level;
    } cases[] = {
        {"--symmetric", {false, true}, 0},
        {"--symmetric", {false, true}, 4},
        {"--symmetric --unique", {true, true}, 2},
        {"--unique --symmetric", {true, true}, 6},
    };
    Model model;
    model.InitGrid();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flags << " level " << c.level);
        const CliRun run = RunCli(std::string("generate ") + c.flags + " --level " + std::to_string(c.level)
                                  + " --count 2 --seed 3 --json");
        ASSERT_EQ(run.status, 0) << run.out;
        const auto lines = JsonLines(run.out);
        ASSERT_EQ(lines.size(), 2u);
        RandomSource rng(3);
        for (const auto& line : lines) {
            const GeneratedPuzzle expected = NewPuzzle(model, c.level, rng, c.options);
            const std::string puzzle = line["puzzle"].get<std::string>();
            EXPECT_EQ(puzzle, expected.puzzle);
            EXPECT_EQ(line["solution"], expected.solution);
            EXPECT_EQ(line["gradings"], expected.gradings);
            EXPECT_EQ(line["level"], c.level);
            // Must stop the test on a wrong length, since the loop below indexes up to 80.
            ASSERT_EQ(puzzle.size(), 81u);
            // Index i and 80 - i are opposite cells: 2 (row 1, column 3) pairs with 78 (row 9,
            // column 7), and 40, the centre, with itself. Only open or filled is compared, not the
            // digits.
            for (std::size_t i = 0; i < 81; ++i)
                EXPECT_EQ(puzzle[i] == '0', puzzle[80 - i] == '0') << "cell " << i + 1 << " of " << puzzle;
            if (c.options.uniqueSolution) {
                EXPECT_EQ(CountSolutions(puzzle).count, 1) << puzzle;
            }
        }
    }
}

// Puzzles with no solution (clashing givens, and givens that look sound),
// one, and several.
const std::string kNoSolution = "000002100200860009600094003000056020000000000000928000000005038580010046003000910";
// Two 1s side by side in row 1, then 79 open cells to make 81.
const std::string kClashingGivens = "11" + std::string(79, '0');
// Differs from kNoSolution only in cell 6, which holds 3 instead of 2.
const std::string kOneSolution = "000003100200860009600094003000056020000000000000928000000005038580010046003000910";
const std::string kItsSolution = "948573162235861479671294583394156827852437691716928354129645738587319246463782915";
const std::string kEmptyGrid(81, '0');

TEST(CountCommand, JsonGivesTheCountAndTheOneSolutionInKeyOrder)
{
    const CliRun run =
        RunCli("count --json " + kNoSolution + " " + kClashingGivens + " " + kOneSolution + " " + kEmptyGrid);
    // A puzzle without a solution is a valid answer, not a failure, so the status is still 0.
    ASSERT_EQ(run.status, 0) << run.out;
    const auto lines = JsonLines(run.out);
    ASSERT_EQ(lines.size(), 4u);
    const struct {
        const std::string& puzzle;
        // The count stops at 2, which stands for two or more: the empty grid has far more
        // solutions and still gives 2. The solution text is empty unless the count is exactly 1.
        int solutions;
        std::string solution;
    } expected[] = {
        {kNoSolution, 0, ""}, {kClashingGivens, 0, ""}, {kOneSolution, 1, kItsSolution}, {kEmptyGrid, 2, ""}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(Keys(lines[i]), std::vector<std::string>({"puzzle", "solutions", "solution", "line"}));
        EXPECT_EQ(lines[i]["line"], i + 1); // each argument is a line
        EXPECT_EQ(lines[i]["puzzle"], expected[i].puzzle);
        EXPECT_EQ(lines[i]["solutions"], expected[i].solutions);
        EXPECT_EQ(lines[i]["solution"], expected[i].solution);
    }
}

TEST(CountCommand, TextNamesTheCountAndShowsTheOneSolution)
{
    // The first five cells of this puzzle are open, so dots can replace their zeros without
    // changing it. The output below must show it with zeros again.
    const std::string dotted = std::string(kOneSolution).replace(0, 5, ".....");
    const CliRun run = RunCli("count " + kNoSolution + " " + dotted + " " + kEmptyGrid + " 12345");
    EXPECT_EQ(run.status, 1); // a bad line, as with the other commands
    std::string rows;
    // Cuts the solution into nine rows: r = 0 takes characters 0 to 8, r = 8 takes 72 to 80.
    for (std::size_t r = 0; r < 9; ++r)
        rows += kItsSolution.substr(r * 9, 9) + "\n";
    EXPECT_EQ(run.out, kNoSolution + "\nno solution\n\n" + kOneSolution + "\none solution\n" + rows + "\n" + kEmptyGrid
                           + "\ntwo or more solutions\n\n"
                           + "numerella-cli: line 4: expected 81 characters, found 5 (skipped)\n");
}

TEST(TransformCommand, SeededRunDrawsLikeTheEngine)
{
    const CliRun run = RunCli("transform --seed 4 --json " + kPuzzles[0] + " " + kPuzzles[1]);
    ASSERT_EQ(run.status, 0) << run.out;
    const auto lines = JsonLines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    RandomSource rng(4); // one source for the whole run
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Keys(lines[i]), std::vector<std::string>({"puzzle", "transformed", "line"}));
        EXPECT_EQ(lines[i]["puzzle"], kPuzzles[i]);
        // Draws from the shared source, so the calls must follow the argument order.
        EXPECT_EQ(lines[i]["transformed"], TransformGrid(kPuzzles[i], rng));
    }
}

TEST(GradeCommand, SeededRunGradesTheEnginesTransformedCopies)
{
    const CliRun run = RunCli("grade --seed 31 --json " + kPuzzles[0] + " " + kPuzzles[1]);
    ASSERT_EQ(run.status, 0) << run.out;
    const auto lines = JsonLines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    Model model;
    model.InitGrid();
    RandomSource rng(31);
    for (std::size_t i = 0; i < 2; ++i) {
        // The source goes in by pointer and is advanced by each grading. The record still names
        // the puzzle as it was given, as the check on its text shows.
        const Grading g = GradeDetailed(model, kPuzzles[i], &rng);
        EXPECT_EQ(Keys(lines[i]),
                  std::vector<std::string>({"puzzle", "level", "name", "solved", "score", "letters", "d", "line"}));
        EXPECT_EQ(lines[i]["puzzle"], kPuzzles[i]);
        EXPECT_EQ(lines[i]["level"], g.level);
        EXPECT_EQ(lines[i]["name"], LevelName(g.level));
        EXPECT_EQ(lines[i]["solved"], g.solved);
        EXPECT_EQ(lines[i]["score"], g.score);
        EXPECT_EQ(lines[i]["letters"], g.letters);
        // An exact comparison of doubles: the JSON must carry enough digits to read back the same
        // value.
        EXPECT_EQ(lines[i]["d"].template get<double>(), g.d);
    }
}

TEST(GradeCommand, TextOutputNamesTheLevel)
{
    // Without a transformation there are no random draws to fix, so no seed is given and the
    // expected text can be spelled out.
    const CliRun run = RunCli("grade --no-transform " + kPuzzles[1]);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, kPuzzles[1] + "\nlevel 4 Hard, solved, score 1114, methods 1252352, d 17946.54\n\n");
}

} // namespace
} // namespace numerella
