// SPDX-License-Identifier: GPL-3.0-or-later
// The tool's JSON output for the worked examples, line for line.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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
    bool endsWithHintCells; // lines end with "target" and "pattern" keys the examples predate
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

// The cells of the 27 units: rows, columns, blocks.
std::vector<std::set<int>> Units()
{
    std::vector<std::set<int>> units(27);
    for (int cell = 1; cell <= 81; ++cell) {
        const int row = (cell - 1) / 9;
        const int col = (cell - 1) % 9;
        units[row].insert(cell);
        units[9 + col].insert(cell);
        units[18 + row / 3 * 3 + col / 3].insert(cell);
    }
    return units;
}

// The pattern a hint line may carry: nothing without a hint; the tried cell
// alone for a forcing trial, never the target; otherwise a whole unit, or a
// row or column with a block it crosses, and the target among its cells.
void CheckPattern(const std::vector<int>& pattern, int target, const std::string& line)
{
    EXPECT_TRUE(std::is_sorted(pattern.begin(), pattern.end())) << line;
    const std::set<int> cells(pattern.begin(), pattern.end());
    EXPECT_EQ(cells.size(), pattern.size()) << line;
    if (target == 0) {
        EXPECT_TRUE(pattern.empty()) << line;
        return;
    }
    if (line.find("By making certain assumptions") != std::string::npos) {
        EXPECT_EQ(pattern.size(), 1u) << line;
        EXPECT_FALSE(cells.contains(target)) << line;
        return;
    }
    EXPECT_TRUE(cells.contains(target)) << line;
    const auto units = Units();
    bool shaped = false;
    for (int u = 0; u < 27; ++u) {
        shaped = shaped || units[u] == cells;
        for (int block = 18; block < 27 && u < 18; ++block) {
            std::set<int> both = units[u];
            both.insert(units[block].begin(), units[block].end());
            shaped = shaped || (both.size() == 15 && both == cells);
        }
    }
    EXPECT_TRUE(shaped) << line;
}

// Splits `, "target": N, "pattern": [...]}` off the end of a hint line and
// checks N against the cell the hint names, and the pattern against both.
std::string WithoutHintCells(const std::string& line)
{
    static const std::regex tail(R"(, "target": (\d+), "pattern": \[([\d, ]*)\]\}$)");
    std::smatch match;
    if (!std::regex_search(line, match, tail)) {
        ADD_FAILURE() << "no target and pattern keys: " << line;
        return line;
    }
    const int target = std::stoi(match[1]);
    EXPECT_EQ(target, CellNamedIn(line)) << line;
    std::vector<int> pattern;
    std::istringstream list(match[2].str());
    for (std::string cell; std::getline(list, cell, ',');)
        pattern.push_back(std::stoi(cell));
    CheckPattern(pattern, target, line);
    return line.substr(0, static_cast<std::size_t>(match.position(0))) + "}";
}

// Splits `, "line": N` off the end of a record and checks that line N of
// the input holds the record's puzzle. The worked examples predate the key;
// every other key is still compared byte for byte.
std::string WithoutInputLine(const std::string& record, const std::vector<std::string>& input)
{
    static const std::regex tail(R"(, "line": (\d+)\}$)");
    static const std::regex puzzle(R"re(^\{"puzzle": "(\d{81})")re");
    std::smatch match;
    if (!std::regex_search(record, match, tail)) {
        ADD_FAILURE() << "no line key: " << record;
        return record;
    }
    const auto line = std::stoul(match[1]);
    const std::string rest = record.substr(0, static_cast<std::size_t>(match.position(0))) + "}";
    std::smatch given;
    EXPECT_TRUE(std::regex_search(rest, given, puzzle)) << record;
    EXPECT_TRUE(line >= 1 && line <= input.size()) << record;
    if (line >= 1 && line <= input.size()) {
        std::string want = input[line - 1];
        std::replace(want.begin(), want.end(), '.', '0');
        EXPECT_EQ(given[1].str(), want) << record;
    }
    return rest;
}

class WorkedExamples : public testing::TestWithParam<ExampleCase> {};

TEST_P(WorkedExamples, OutputMatchesLineForLine)
{
    const ExampleCase& c = GetParam();
    const std::string data = NUMERELLA_TEST_DATA;
    const RunResult run = RunCli(c.arguments, data + "/" + c.input);
    EXPECT_EQ(run.status, 0);
    std::istringstream expected(ReadFile(data + "/" + c.expected));
    std::vector<std::string> input;
    std::istringstream inputText(ReadFile(data + "/" + c.input));
    for (std::string line; std::getline(inputText, line);)
        input.push_back(line.substr(0, line.find('\r')));
    std::istringstream actual(run.out);
    std::string want, got;
    int line = 0;
    while (std::getline(expected, want)) {
        ++line;
        ASSERT_TRUE(std::getline(actual, got)) << "missing line " << line;
        got = WithoutInputLine(got, input);
        EXPECT_EQ(c.endsWithHintCells ? WithoutHintCells(got) : got, want) << "line " << line;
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
