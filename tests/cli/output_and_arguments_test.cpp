// SPDX-License-Identifier: GPL-3.0-or-later
// The tool against a hostile environment: output that cannot be written,
// numbers that are not numbers, and a flood of bad lines.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli_run.h"
#include "puzzles/random_source.h"
#include "puzzles/transform.h"

// Calls ParseWholeNumber directly for number parsing, and otherwise runs the tool as a child
// process and compares its exit status and standard error. The suites with parameters pass an
// argument string or a shell script through the CliScratch helpers; results come back in a
// CliResult or, for some statuses, in a file of the scratch folder. The last test spawns the tool
// itself, because it needs a socket as the tool's standard error, and environ is declared here to
// hand that child the test's own environment.
extern char** environ;

namespace numerella::cli {
namespace {

using testing_support::CliResult;
using testing_support::CliScratch;
using testing_support::ReadWhole;

const std::string kPuzzle = "004051060006070430100000079000000000000800300000069000080010006600005000030400907";

TEST(ParseWholeNumber, OnlyDecimalDigitsThatFitInSixtyFourBits)
{
    // An empty optional marks a text that must be refused. The long numbers sit around the 64-bit
    // limit: 18446744073709551615 still fits, one more would wrap to 0, and 184467440737095516150
    // would wrap to 18446744073709551606, which looks like a sound value. 99999999999999999999 has
    // as many digits as the largest value, so counting digits is not enough.
    const struct {
        const char* text;
        std::optional<std::uint64_t> value;
    } cases[] = {
        {"0", 0},
        {"5", 5},
        {"007", 7},
        {"18446744073709551615", std::numeric_limits<std::uint64_t>::max()},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"1e23", std::nullopt},
        {"10^23", std::nullopt},
        {"0x10", std::nullopt},
        {"18446744073709551616", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"184467440737095516150", std::nullopt},
    };
    // Optionals are compared here, so "0" has to give a present 0: a refusal does not equal it.
    for (const auto& c : cases)
        EXPECT_EQ(ParseWholeNumber(c.text), c.value) << "'" << c.text << "'";
}

struct RefusedCase {
    const char* name;
    // The single quotes in the cases are for the shell, so that an empty or blank value reaches
    // the tool as one argument. The quotes in the expected message are the tool's own, which is
    // why -1 is written bare here but shown as '-1' there.
    std::string arguments;
    std::string message; // standard error, whole
};

// gtest finds this by argument lookup and prints the case's name in failure messages; without it
// the struct would be shown as raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

// CliScratch is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class RefusedNumbers : public CliScratch, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedNumbers, AreUsageErrorsWithAClearMessageAndNoOutput)
{
    // A sound puzzle waits on standard input, so a command that reads puzzles and went on past the
    // bad option would have something to print and would fail the check for empty output.
    const CliResult run = Run(GetParam().arguments, kPuzzle + "\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "numerella-cli: " + GetParam().message + "\n");
}

// These four end just before the refused value, which the cases append in single quotes.
const std::string kSeedRange = "--seed must be a whole number from 0 to 18446744073709551615, not ";
const std::string kCountRange = "--count must be a whole number from 0 to 18446744073709551615, not ";
const std::string kLevelRange = "--level must be 0 to 6 (0 Easy ... 6 Hardest), not ";
const std::string kJobsRange = "--jobs must be a whole number from 1 to 256, not ";

// 0 and 257 jobs and level 7 lie just outside their ranges. 1e0 would be a good level 1 to a
// parser that reads floating point, so it shows that the digits-only rule holds for levels too.
INSTANTIATE_TEST_SUITE_P(
    Cli, RefusedNumbers,
    testing::Values(RefusedCase{"NegativeSeed", "transform --seed -1", kSeedRange + "'-1'"},
                    RefusedCase{"SeedBeyondSixtyFourBits", "grade --seed 18446744073709551616",
                                kSeedRange + "'18446744073709551616'"},
                    RefusedCase{"SeedWithExponent", "generate --level 1 --seed 1e23", kSeedRange + "'1e23'"},
                    RefusedCase{"SeedAsPower", "transform --seed 10^23", kSeedRange + "'10^23'"},
                    RefusedCase{"EmptySeed", "transform --seed ''", kSeedRange + "''"},
                    RefusedCase{"SeedWithPlus", "transform --seed +5", kSeedRange + "'+5'"},
                    RefusedCase{"SeedWithBlank", "transform --seed ' 5'", kSeedRange + "' 5'"},
                    RefusedCase{"NegativeCount", "generate --level 0 --count -1", kCountRange + "'-1'"},
                    RefusedCase{"FractionalCount", "generate --level 0 --count 1.5", kCountRange + "'1.5'"},
                    RefusedCase{"LevelAboveSix", "generate --level 7", kLevelRange + "'7'"},
                    RefusedCase{"LevelWithExponent", "generate --level 1e0", kLevelRange + "'1e0'"},
                    RefusedCase{"EmptyLevel", "generate --level ''", kLevelRange + "''"},
                    RefusedCase{"NoJobs", "solve --jobs 0", kJobsRange + "'0'"},
                    RefusedCase{"NegativeJobs", "count --jobs -2", kJobsRange + "'-2'"},
                    RefusedCase{"TooManyJobs", "hint --jobs 257", kJobsRange + "'257'"},
                    RefusedCase{"JobsWithText", "grade --jobs 2x", kJobsRange + "'2x'"}),
    [](const testing::TestParamInfo<RefusedCase>& test) { return std::string(test.param.name); });

using NumberOptions = CliScratch;

// The largest seed is taken whole, and leading zeros change nothing.
TEST_F(NumberOptions, SeedsAreTakenAsWritten)
{
    // The largest value would be rounded up to 2^64 by a parser that went through double, so it
    // shows that all 64 bits arrive.
    for (const std::uint64_t seed : {std::numeric_limits<std::uint64_t>::max(), std::uint64_t{7}}) {
        const std::string written = seed == 7 ? "007" : std::to_string(seed);
        const CliResult run = Run("transform --seed " + written + " " + kPuzzle, "");
        EXPECT_EQ(run.status, 0) << run.err;
        // A new source for each seed, as each run of the tool is a new process. The outputs match
        // only if the tool makes no draw before it transforms the puzzle.
        RandomSource rng(seed);
        EXPECT_EQ(run.out, kPuzzle + "\n" + TransformGrid(kPuzzle, rng) + "\n\n") << written;
    }
}

struct UnwritableCase {
    const char* name;
    std::string script; // writes the tool's standard error to "err"
};

void PrintTo(const UnwritableCase& c, std::ostream* os) { *os << c.name; }

class UnwritableOutput : public CliScratch, public testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableOutput, IsReportedWithStatusTwo)
{
    std::string lines;
    // 3000 lines of 82 bytes, 246,000 bytes in all. Only the two-job cases read the file; the
    // others take a puzzle as an argument or need none.
    for (int i = 0; i < 3000; ++i)
        lines += kPuzzle + "\n";
    Write("many.txt", lines);
    // $? is the tool's status because the tool is the last command of each script. The echo then
    // sets the script's own status, so the test reads the file and not run.status.
    const CliResult run = RunScript(GetParam().script + "; echo $? > status");
    EXPECT_EQ(ReadWhole(dir_ / "status"), "2\n");
    EXPECT_EQ(run.err, "numerella-cli: cannot write the output\n");
}

// /dev/full accepts the open and fails the writes for lack of space, while >&- starts the tool
// with descriptor 1 closed.
INSTANTIATE_TEST_SUITE_P(
    Cli, UnwritableOutput,
    testing::Values(UnwritableCase{"FullDisk", "@CLI@ solve " + kPuzzle + " > /dev/full 2> err"},
                    UnwritableCase{"FullDiskManyLinesOnTwoJobs", "@CLI@ count --jobs 2 < many.txt > /dev/full 2> err"},
                    UnwritableCase{"FullDiskGenerate", "@CLI@ generate --level 0 --seed 1 > /dev/full 2> err"},
                    UnwritableCase{"FullDiskHelp", "@CLI@ --help > /dev/full 2> err"},
                    UnwritableCase{"ClosedOutput", "@CLI@ hint " + kPuzzle + " >&- 2> err"},
                    UnwritableCase{"ClosedOutputOnTwoJobs", "@CLI@ transform --jobs 2 < many.txt >&- 2> err"}),
    [](const testing::TestParamInfo<UnwritableCase>& test) { return std::string(test.param.name); });

// The trap text is put in front of the script as it stands, so it must be empty or end in a
// separator. The status includes the newline that echo writes.
struct ClosedPipeCase {
    const char* name;
    std::string trap; // how the shell leaves SIGPIPE for the tool
    std::string status;
    std::string err;
};

void PrintTo(const ClosedPipeCase& c, std::ostream* os) { *os << c.name; }

class ClosedPipe : public CliScratch, public testing::WithParamInterface<ClosedPipeCase> {};

// A reader that goes away ends the run at once, after the one record it
// read: as other filters end, by SIGPIPE (which the shell shows as 141), or,
// with SIGPIPE ignored, by the failed write instead of generating on. The
// time limit only keeps a failing run from hanging the test suite.
TEST_P(ClosedPipe, EndsTheRunAtOnce)
{
    // The status is saved inside the subshell because the pipeline's own status is that of head.
    // An ignored signal stays ignored across exec, so the trap reaches the tool through timeout as
    // well. A run that hits the time limit gives 124, which matches neither case.
    const CliResult run = RunScript(GetParam().trap
                                    + "(timeout 120 @CLI@ generate --level 0 --count 1000000 --seed 1 "
                                      "2> err; echo $? > status) | head -n 1 > out");
    EXPECT_EQ(ReadWhole(dir_ / "status"), GetParam().status);
    EXPECT_EQ(run.err, GetParam().err);
    // The 81 cells of the first puzzle and its newline.
    EXPECT_EQ(run.out.size(), 82u) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Cli, ClosedPipe,
                         testing::Values(ClosedPipeCase{"SigpipeAsTheShellLeavesIt", "", "141\n", ""},
                                         ClosedPipeCase{"SigpipeIgnored", "trap '' PIPE; ", "2\n",
                                                        "numerella-cli: cannot write the output\n"}),
                         [](const testing::TestParamInfo<ClosedPipeCase>& test) {
                             return std::string(test.param.name);
                         });

// Standard error as a packet socket keeps the boundaries of the writes,
// so a report split over several writes shows as a packet that is not a
// whole number of report lines.
TEST(BadLineReports, EachReportIsWrittenInOnePiece)
{
    int sockets[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, sockets), 0);
    const std::string input = ::testing::TempDir() + "bad_line_reports.txt";
    {
        std::ofstream lines(input, std::ios::binary);
        // 30 of the lines are sound, those where i is a multiple of 100. The others get 1 to 80
        // characters: i = 79 gives 80 and i = 81 gives 2, so none is empty or reaches 81.
        for (int i = 0; i < 3000; ++i)
            lines << (i % 100 == 0 ? kPuzzle : kPuzzle.substr(0, 1 + i % 80)) << "\n";
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the child in the order they are added.
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, sockets[1], 2);
    posix_spawn_file_actions_addclose(&actions, sockets[0]);
    std::string tool = NUMERELLA_CLI;
    std::string command = "count";
    char* argv[] = {tool.data(), command.data(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, tool.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its copy of the writing end, or recv would not see the end of the
    // stream when the child exits and the loop below would hang.
    close(sockets[1]);

    std::vector<std::string> packets;
    // A packet that does not fit the buffer loses its tail, so the buffer is made far larger than
    // a report.
    std::vector<char> buffer(1 << 20);
    // Read before waiting for the child: the socket holds a limited amount, and a child blocked on
    // a full one would not exit.
    for (ssize_t n; (n = recv(sockets[0], buffer.data(), buffer.size(), 0)) > 0;)
        packets.emplace_back(buffer.data(), static_cast<std::size_t>(n));
    close(sockets[0]);
    int status = 0;
    waitpid(child, &status, 0);
    std::remove(input.c_str());

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    static const std::regex report(R"(numerella-cli: line \d+: expected 81 characters, found \d+ \(skipped\))");
    std::size_t reports = 0;
    for (const std::string& packet : packets) {
        // back() is valid because the loop above keeps only packets with n > 0.
        EXPECT_EQ(packet.back(), '\n') << "a write that ends inside a report";
        std::istringstream lines(packet);
        for (std::string line; std::getline(lines, line); ++reports)
            EXPECT_TRUE(std::regex_match(line, report)) << "a write that is not whole reports: '" << line << "'";
    }
    // One report for each short line, none for the 30 sound ones: 2970.
    EXPECT_EQ(reports, 3000u - 30u);
}

} // namespace
} // namespace numerella::cli
