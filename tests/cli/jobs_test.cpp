// SPDX-License-Identifier: GPL-3.0-or-later
// --jobs: the same output, reports and exit status with any number of jobs,
// and no more than a bounded number of lines held on endless input.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <istream>
#include <streambuf>
#include <string>
#include <thread>

#include "cli/batch.h"
#include "cli/output.h"
#include "cli_run.h"

namespace numerella::cli {
namespace {

using testing_support::CliResult;
using testing_support::CliScratch;
using testing_support::ReadWhole;

// Puzzles of the benchmark set with every kind of line the reader meets
// between them: comments, blank lines, CRLF endings, short lines, bad
// characters.
std::string MixedInput()
{
    std::ifstream in(std::string(NUMERELLA_BENCH_DATA) + "/mixed-1000.txt");
    std::string text;
    int n = 0;
    for (std::string line; std::getline(in, line) && n < 240; ++n) {
        switch (n % 12) {
        case 3:
            text += "# a comment\n\n";
            break;
        case 5:
            text += line.substr(0, 60) + "\n";
            break;
        case 8: {
            std::string badCharacter = line;
            badCharacter[10] = 'x';
            text += badCharacter + "\r\n";
            break;
        }
        default:
            break;
        }
        text += line + (n % 7 == 0 ? "\r\n" : "\n");
    }
    return text;
}

struct JobsCase {
    const char* name;
    const char* arguments;
};

void PrintTo(const JobsCase& c, std::ostream* os) { *os << c.name; }

class SameWithAnyJobs : public CliScratch, public testing::WithParamInterface<JobsCase> {};

TEST_P(SameWithAnyJobs, OutputReportsAndStatus)
{
    const std::string arguments = GetParam().arguments;
    const std::string input = MixedInput();
    const CliResult one = Run(arguments + " --jobs 1", input);
    EXPECT_EQ(one.status, 1);
    EXPECT_NE(one.err.find("numerella-cli: line 8: expected 81 characters, found 60 (skipped)\n"), std::string::npos)
        << one.err;
    EXPECT_GT(std::count(one.out.begin(), one.out.end(), '\n'), 180);
    for (const char* jobs : {" --jobs 3", " --jobs 2", ""}) {
        const CliResult many = Run(arguments + jobs, input);
        EXPECT_EQ(many.status, one.status) << jobs;
        EXPECT_EQ(many.out, one.out) << jobs;
        EXPECT_EQ(many.err, one.err) << jobs;
    }
    // Reports stay in place among the records when both streams share a
    // file.
    Write("input.txt", input);
    const CliResult oneShared = RunScript("@CLI@ " + arguments + " --jobs 1 < input.txt > out 2>&1");
    const CliResult threeShared = RunScript("@CLI@ " + arguments + " --jobs 3 < input.txt > out 2>&1");
    EXPECT_EQ(threeShared.out, oneShared.out);
    EXPECT_EQ(oneShared.out.size(), one.out.size() + one.err.size());
}

INSTANTIATE_TEST_SUITE_P(Cli, SameWithAnyJobs,
                         testing::Values(JobsCase{"Solve", "solve"},
                                         JobsCase{"SolveNoGuessJson", "solve --no-guess --json"},
                                         JobsCase{"HintJson", "hint --json"},
                                         JobsCase{"GradeSeeded", "grade --seed 17"},
                                         JobsCase{"GradeNoTransformJson", "grade --no-transform --json"},
                                         JobsCase{"TransformSeededJson", "transform --seed 3 --json"},
                                         JobsCase{"Count", "count"}, JobsCase{"CountJson", "count --json"}),
                         [](const testing::TestParamInfo<JobsCase>& test) { return std::string(test.param.name); });

using UnreadableInput = CliScratch;

TEST_F(UnreadableInput, SameErrorWithAnyJobs)
{
    const CliResult one = RunScript("@CLI@ solve --jobs 1 < . > out 2> err");
    const CliResult three = RunScript("@CLI@ solve --jobs 3 < . > out 2> err");
    EXPECT_EQ(one.err.rfind("numerella-cli: cannot read the input after line 0", 0), 0u) << one.err;
    EXPECT_EQ(three.err, one.err);
    EXPECT_EQ(three.out, one.out);
}

// Hands out puzzle lines one at a time and notes, as each is asked for,
// how far reading is ahead of the output written so far: records of
// kOutputFlushSize bytes are written one by one, so the output file's size
// counts them.
class WatchedInput : public std::streambuf {
public:
    WatchedInput(int lines, int outputFd) : lines_(lines), outputFd_(outputFd) {}

    long maxLead = 0;

protected:
    int_type underflow() override
    {
        if (served_ == lines_)
            return traits_type::eof();
        ++served_;
        struct stat written {};
        fstat(outputFd_, &written);
        maxLead = std::max(maxLead, served_ - static_cast<long>(written.st_size) / static_cast<long>(kOutputFlushSize));
        setg(line_.data(), line_.data(), line_.data() + line_.size());
        return traits_type::to_int_type(*gptr());
    }

private:
    long lines_;
    long served_ = 0;
    int outputFd_;
    std::string line_ = std::string(81, '0') + "\n";
};

using BoundedPipeline = CliScratch;

TEST_F(BoundedPipeline, ReadsNoFurtherAheadThanItsLinesInFlight)
{
    const std::string path = (dir_ / "records").string();
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    const int nowhere = open("/dev/null", O_WRONLY);
    ASSERT_GE(fd, 0);
    constexpr int kLines = 100;
    constexpr std::size_t kInFlight = 4;
    {
        Output out(fd, nowhere);
        std::atomic<bool> first{true};
        PuzzleCommand command;
        command.work = [&](Model&, const std::string&, const std::string&, long) {
            // A slow first puzzle: an unbounded reader would read all the
            // input meanwhile.
            if (first.exchange(false))
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return std::string(kOutputFlushSize - 1, 'x') + "\n";
        };
        WatchedInput source(kLines, fd);
        std::istream in(&source);
        EXPECT_EQ(RunPuzzleCommand(in, command, 2, out, kInFlight), 0);
        out.Flush();
        // Read ahead: the slots in flight, a batch being written, and the
        // line being read.
        EXPECT_LE(source.maxLead, static_cast<long>(2 * kInFlight + 1));
    }
    struct stat written {};
    fstat(fd, &written);
    EXPECT_EQ(written.st_size, static_cast<off_t>(kLines * kOutputFlushSize));
    close(fd);
    close(nowhere);
}

} // namespace
} // namespace numerella::cli
