// The tool's JSON output for the worked examples, line for line.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct RunResult {
    std::string out;
    int status = -1;
};

RunResult RunCli(const std::string& arguments, const std::string& inputFile)
{
    const std::string command = std::string(NUMERELLA_CLI) + " " + arguments + " < " + inputFile;
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ExampleCase {
    const char* arguments;
    const char* input;
    const char* expected;
};

class WorkedExamples : public testing::TestWithParam<ExampleCase> {};

TEST_P(WorkedExamples, OutputMatchesLineForLine)
{
    const ExampleCase& c = GetParam();
    const std::string data = NUMERELLA_TEST_DATA;
    const RunResult run = RunCli(c.arguments, data + "/" + c.input);
    EXPECT_EQ(run.status, 0);
    std::istringstream expected(ReadFile(data + "/" + c.expected));
    std::istringstream actual(run.out);
    std::string want, got;
    int line = 0;
    while (std::getline(expected, want)) {
        ++line;
        ASSERT_TRUE(std::getline(actual, got)) << "missing line " << line;
        EXPECT_EQ(got, want) << "line " << line;
    }
    EXPECT_FALSE(std::getline(actual, got)) << "extra output: " << got;
}

INSTANTIATE_TEST_SUITE_P(Cli, WorkedExamples,
                         testing::Values(ExampleCase{"solve --json", "puzzles.txt", "solve.jsonl"},
                                         ExampleCase{"solve --no-guess --json", "puzzles.txt", "solve-no-guess.jsonl"},
                                         ExampleCase{"hint --json", "hints.txt", "hint.jsonl"},
                                         ExampleCase{"grade --no-transform --json", "puzzles.txt",
                                                     "grade-no-transform.jsonl"}));

} // namespace
