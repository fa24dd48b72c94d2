// SPDX-License-Identifier: GPL-3.0-or-later
// Running numerella-cli from the tool's tests: through the shell, with the
// input, the output and the standard error in files of a scratch folder.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace numerella::cli::testing_support {

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string ReadWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// JSON records with their last key, the input line, left out: records of
// the same puzzles read from different places compare equal.
inline std::string WithoutInputLines(const std::string& records)
{
    static const std::regex line(R"(, "line": \d+\}$)", std::regex::multiline);
    return std::regex_replace(records, line, "}");
}

// The text's lines, without their line ends.
inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A JSON object's keys, in the order the tool wrote them.
inline std::vector<std::string> Keys(const nlohmann::ordered_json& object)
{
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}

// A scratch folder per test, in the test's working folder.
class CliScratch : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& ch : name)
            if (ch == '/')
                ch = '_';
        dir_ = std::filesystem::current_path() / ("cli_" + name);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const auto path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Runs `numerella-cli arguments` on `input` as its standard input.
    // `output` is where standard output goes; by default a file that is
    // read back into the result.
    CliResult Run(const std::string& arguments, const std::string& input, const std::string& output = "") const
    {
        const auto in = (dir_ / "stdin").string();
        const auto out = (dir_ / "stdout").string();
        const auto err = (dir_ / "stderr").string();
        std::ofstream(in, std::ios::binary) << input;
        std::filesystem::remove(out);
        const std::string command = std::string(NUMERELLA_CLI) + " " + arguments + " < '" + in + "' "
                                    + (output.empty() ? "> '" + out + "'" : output) + " 2> '" + err + "'";
        return Collect(std::system(command.c_str()), out, err);
    }

    // Runs a shell script; `@CLI@` in it stands for the tool. The script's
    // status is the result's, and what it writes to the files "out" and
    // "err" of the scratch folder is read back.
    CliResult RunScript(std::string script) const
    {
        for (auto at = script.find("@CLI@"); at != std::string::npos; at = script.find("@CLI@"))
            script.replace(at, 5, NUMERELLA_CLI);
        const std::string command = "cd '" + dir_.string() + "' && " + script;
        return Collect(std::system(command.c_str()), dir_ / "out", dir_ / "err");
    }

    std::filesystem::path dir_;

private:
    static CliResult Collect(int status, const std::filesystem::path& out, const std::filesystem::path& err)
    {
        CliResult result;
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = ReadWhole(out);
        result.err = ReadWhole(err);
        return result;
    }
};

} // namespace numerella::cli::testing_support
