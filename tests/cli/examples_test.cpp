// The tool's JSON output for the worked examples, line for line.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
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
    const char* name;
    const char* arguments;
    const char* input;
    const char* expected;
    bool endsWithHintTarget; // lines carry a last "target" key the examples predate
};

// The cell a hint text names ("row R column C", any case), 0 for none.
int CellNamedIn(const std::string& line)
{
    static const std::regex rowColumn(R"((?:riga|[Rr]ow) (\d) (?:e colonna|column) (\d))");
    std::smatch match;
    if (!std::regex_search(line, match, rowColumn))
        return 0;
    return (std::stoi(match[1]) - 1) * 9 + std::stoi(match[2]);
}

// Splits `, "target": N}` off the end of a hint line and checks N against
// the cell the hint names.
std::string WithoutTarget(const std::string& line)
{
    static const std::regex target(R"(, "target": (\d+)\}$)");
    std::smatch match;
    if (!std::regex_search(line, match, target)) {
        ADD_FAILURE() << "no target key: " << line;
        return line;
    }
    EXPECT_EQ(std::stoi(match[1]), CellNamedIn(line)) << line;
    return line.substr(0, static_cast<std::size_t>(match.position(0))) + "}";
}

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
        EXPECT_EQ(c.endsWithHintTarget ? WithoutTarget(got) : got, want) << "line " << line;
    }
    EXPECT_FALSE(std::getline(actual, got)) << "extra output: " << got;
}

INSTANTIATE_TEST_SUITE_P(Cli, WorkedExamples,
                         testing::Values(ExampleCase{"Solve", "solve --json", "puzzles.txt", "solve.jsonl", false},
                                         ExampleCase{"SolveNoGuess", "solve --no-guess --json", "puzzles.txt",
                                                     "solve-no-guess.jsonl", false},
                                         ExampleCase{"Hint", "hint --json", "hints.txt", "hint.jsonl", true},
                                         ExampleCase{"GradeNoTransform", "grade --no-transform --json", "puzzles.txt",
                                                     "grade-no-transform.jsonl", false}),
                         [](const testing::TestParamInfo<ExampleCase>& test) { return std::string(test.param.name); });

} // namespace
