// SPDX-License-Identifier: GPL-3.0-or-later
// Where the tool takes its puzzles from (puzzles, files and "-" as
// arguments), how it refuses a command line, and its bash completion.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"

namespace numerella::cli {
namespace {

using testing_support::CliResult;
using testing_support::CliScratch;
using testing_support::ReadWhole;
using testing_support::WithoutInputLines;

// One solution, none, and several: three different records.
const std::string kOne = "004051060006070430100000079000000000000800300000069000080010006600005000030400907";
const std::string kNone = "114051060006070430100000079000000000000800300000069000080010006600005000030400907";
const std::string kMany = std::string(81, '0');

struct SourceCase {
    const char* name;
    std::string arguments; // a.txt holds kOne and kNone, b.txt kMany
    std::string input;
    std::vector<std::string> order; // the puzzles the run must give, in order
};

void PrintTo(const SourceCase& c, std::ostream* os) { *os << c.name; }

class Sources : public CliScratch, public testing::WithParamInterface<SourceCase> {};

// Every mix of sources gives the records that the same puzzles give on
// standard input, in argument order, on one job or several; only the input
// lines they name differ (see InputLines).
TEST_P(Sources, GiveTheRecordsOfTheirPuzzlesInArgumentOrder)
{
    Write("a.txt", "# two\n" + kOne + "\r\n\n" + kNone);
    Write("b.txt", kMany + "\n");
    std::string joined;
    for (const auto& puzzle : GetParam().order)
        joined += puzzle + "\n";
    const CliResult want = Run("count --json --jobs 1", joined);
    ASSERT_EQ(want.status, 0) << want.err;
    for (const char* jobs : {"--jobs 1", "-j 3"}) {
        const CliResult run = RunScript("@CLI@ count --json " + std::string(jobs) + " " + GetParam().arguments
                                        + " > out 2> err <<'END'\n" + GetParam().input + "END\n");
        EXPECT_EQ(run.status, 0) << jobs << run.err;
        EXPECT_EQ(WithoutInputLines(run.out), WithoutInputLines(want.out)) << jobs;
        EXPECT_EQ(run.err, "") << jobs;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cli, Sources,
    testing::Values(
        SourceCase{"OneFile", "a.txt", "", {kOne, kNone}},
        SourceCase{"TwoFiles", "b.txt a.txt", "", {kMany, kOne, kNone}},
        SourceCase{"PuzzlesAroundAFile", kMany + " a.txt " + kOne, "", {kMany, kOne, kNone, kOne}},
        SourceCase{"DashBetweenFiles", "a.txt - b.txt", kNone + "\n" + kOne + "\n", {kOne, kNone, kNone, kOne, kMany}},
        SourceCase{"DashAlone", "-", kMany + "\n", {kMany}}),
    [](const testing::TestParamInfo<SourceCase>& test) { return std::string(test.param.name); });

using FileArguments = CliScratch;

// A bad line of a file names the file; the numbering of puzzle arguments
// starts again after each file.
TEST_F(FileArguments, BadLinesNameTheirFileAndLine)
{
    const std::string path = Write("bad.txt", kOne + "\n12345\n");
    const std::string want = Run("count " + kOne + " " + kOne, "").out;
    const CliResult run = Run("count 99 '" + path + "' " + kOne + " 77", "");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "numerella-cli: line 1: expected 81 characters, found 2 (skipped)\n"
                       "numerella-cli: "
                           + path
                           + ": line 2: expected 81 characters, found 5 (skipped)\n"
                             "numerella-cli: line 2: expected 81 characters, found 2 (skipped)\n");
    EXPECT_EQ(run.out, want);
}

// Each JSON record names the line of its own input: of the file, of
// standard input, or of the run of puzzle arguments it is in.
TEST_F(FileArguments, JsonRecordsNameTheirInputLine)
{
    Write("a.txt", "# two\n" + kOne + "\r\n\n" + kNone);
    const CliResult run = RunScript("@CLI@ count --json -j 2 " + kMany + " " + kOne + " a.txt - " + kNone
                                    + " > out 2> err <<'END'\n\n" + kMany + "\nEND\n");
    EXPECT_EQ(run.status, 0) << run.err;
    std::istringstream records(run.out);
    std::vector<std::string> lines;
    static const std::regex tail(R"(, "line": (\d+)\}$)");
    for (std::string record; std::getline(records, record);) {
        std::smatch match;
        lines.push_back(std::regex_search(record, match, tail) ? match[1].str() : "none");
    }
    EXPECT_EQ(lines, std::vector<std::string>({"1", "2", "2", "4", "2", "1"}));
}

// A folder is a file that cannot be read: an input error, not a bad line.
TEST_F(FileArguments, FolderIsAnInputError)
{
    const CliResult run = Run("solve '" + dir_.string() + "'", "");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "numerella-cli: cannot read " + dir_.string() + ": it is a directory\n");
    EXPECT_EQ(run.out, "");
}

struct RefusedLine {
    const char* name;
    std::string arguments;
    std::string errorStart; // what standard error must begin with
};

void PrintTo(const RefusedLine& c, std::ostream* os) { *os << c.name; }

class RefusedCommandLines : public CliScratch, public testing::WithParamInterface<RefusedLine> {};

// Nothing is done: no output, status 2, and one message that says what is
// wrong, prefixed with the tool's name.
TEST_P(RefusedCommandLines, AreUsageErrors)
{
    const CliResult run = Run(GetParam().arguments, kOne + "\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind(GetParam().errorStart, 0), 0u) << run.err;
    EXPECT_EQ(run.err.find("numerella-cli: ", 1), std::string::npos) << run.err;
}

const std::string kCommands = "(the commands are solve, hint, grade, transform, count, generate)";

INSTANTIATE_TEST_SUITE_P(
    Cli, RefusedCommandLines,
    testing::Values(RefusedLine{"UnknownCommand", "solv " + kOne,
                                "numerella-cli: unknown command 'solv' " + kCommands + "\n"},
                    RefusedLine{"UnknownOption", "solve --bogus",
                                "numerella-cli: The following argument was not expected: --bogus"},
                    RefusedLine{"NoCommand", "", "numerella-cli: A subcommand is required"},
                    RefusedLine{"EmptyArgument", "count " + kOne + " ''",
                                "numerella-cli: argument 2 holds no puzzle (it is empty, blank or a comment)\n"},
                    RefusedLine{"BlankArgument", "solve '  \t'",
                                "numerella-cli: argument 1 holds no puzzle (it is empty, blank or a comment)\n"},
                    RefusedLine{"CommentArgument", "grade '# " + kOne + "'",
                                "numerella-cli: argument 1 holds no puzzle (it is empty, blank or a comment)\n"}),
    [](const testing::TestParamInfo<RefusedLine>& test) { return std::string(test.param.name); });

struct CompletionCase {
    const char* name;
    std::string words; // the command line so far, the word being completed last
    std::string want;  // the offers, one a line
};

void PrintTo(const CompletionCase& c, std::ostream* os) { *os << c.name; }

class Completion : public CliScratch, public testing::WithParamInterface<CompletionCase> {};

TEST_P(Completion, OffersTheWordsThatFit)
{
    Write("puzzles.txt", kOne + "\n");
    Write("complete.sh", std::string("source ") + NUMERELLA_CLI_COMPLETION + "\nCOMP_WORDS=(" + GetParam().words
                             + ")\nCOMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n_numerella_cli\n"
                               "printf '%s\\n' \"${COMPREPLY[@]}\" | sort\n");
    const CliResult run = RunScript("bash complete.sh > out 2> err");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, Completion,
    testing::Values(CompletionCase{"Command", "numerella-cli g", "generate\ngrade\n"},
                    CompletionCase{"SolveOption", "numerella-cli solve --no", "--no-guess\n"},
                    CompletionCase{"JobsOnGrade", "numerella-cli grade -",
                                   "--help\n--jobs\n--json\n--no-transform\n"
                                   "--seed\n-j\n"},
                    CompletionCase{"GenerateOption", "numerella-cli generate --seed 4 --u", "--unique\n"},
                    CompletionCase{"NothingAfterANumberOption", "numerella-cli count --jobs ''", "\n"},
                    CompletionCase{"PuzzleFile", "numerella-cli count puz", "puzzles.txt\n"}),
    [](const testing::TestParamInfo<CompletionCase>& test) { return std::string(test.param.name); });

} // namespace
} // namespace numerella::cli
