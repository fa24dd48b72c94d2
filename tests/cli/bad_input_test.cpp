// SPDX-License-Identifier: GPL-3.0-or-later
// The tool's input under damage: binary bytes, endless lines, CRLF endings,
// no final newline and inputs that cannot be read.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "cli/puzzle_input.h"

namespace {

using namespace std::string_literals;
using numerella::cli::InputError;
using numerella::cli::kMaxLineLength;
using numerella::cli::ReadPuzzleFile;
using numerella::cli::ReadPuzzles;

// Checks how the puzzle reader and the command-line tool cope with damaged input, at three levels.
// Text or a custom stream buffer goes through Read into ReadPuzzles, whose two callbacks fill an
// Outcome that ExpectOutcome compares with the expected puzzles and errors. Files written by the
// Scratch fixture go to ReadPuzzleFile, and the text of its InputError is compared. CliRunner
// builds on the same fixture to start the tool through the shell and check its exit status and
// both outputs.
const std::string kPuzzle = "004051060006070430100000079000000000000800300000069000080010006600005000030400907";
const std::string kOther = "700000000009010000300005040000700020004901800005200194538092070000000010027500000";

// The -1 cannot be mistaken for a count of bad lines, so an unfilled result differs from a read
// without errors.
struct Outcome {
    std::vector<std::string> puzzles;
    std::vector<std::pair<long, std::string>> errors;
    int bad = -1;
};

Outcome Read(std::istream& in)
{
    Outcome outcome;
    outcome.bad = ReadPuzzles(
        in, [&](const std::string& p) { outcome.puzzles.push_back(p); },
        [&](long line, const std::string& reason) { outcome.errors.emplace_back(line, reason); });
    return outcome;
}

Outcome ReadText(const std::string& text)
{
    std::istringstream in(text);
    return Read(in);
}

struct LineCase {
    const char* name;
    std::string input;
    std::vector<std::string> puzzles;
    // Line number and a part of the reason, for every bad line in order.
    std::vector<std::pair<long, std::string>> errors;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

// Reasons are matched as substrings, so a case gives only the telling part, such as "found 82".
void ExpectOutcome(const Outcome& got, const LineCase& c)
{
    EXPECT_EQ(got.puzzles, c.puzzles);
    // ASSERT leaves this function at once, which keeps the loop below from indexing past the end
    // of got.errors.
    ASSERT_EQ(got.errors.size(), c.errors.size());
    EXPECT_EQ(got.bad, static_cast<int>(c.errors.size()));
    for (std::size_t i = 0; i < c.errors.size(); ++i) {
        EXPECT_EQ(got.errors[i].first, c.errors[i].first) << "error " << i;
        EXPECT_NE(got.errors[i].second.find(c.errors[i].second), std::string::npos)
            << "error " << i << ": " << got.errors[i].second;
    }
}

class DamagedLines : public testing::TestWithParam<LineCase> {};

TEST_P(DamagedLines, GoodLinesReadAndBadLinesReportedWithTheirNumbers)
{
    ExpectOutcome(ReadText(GetParam().input), GetParam());
}

std::string Dotted(std::string puzzle)
{
    std::replace(puzzle.begin(), puzzle.end(), '0', '.');
    return puzzle;
}

// The index counts from 0 but the reported position from 1: index 4 is reported as "character 5",
// index 80 as "character 81".
std::string WithByte(std::string puzzle, std::size_t index, char byte)
{
    puzzle[index] = byte;
    return puzzle;
}

INSTANTIATE_TEST_SUITE_P(
    PuzzleInput, DamagedLines,
    testing::Values(
        LineCase{"Crlf", kPuzzle + "\r\n# note\r\n\r\n" + kOther + "\r\n", {kPuzzle, kOther}, {}},
        LineCase{"NoFinalNewline", kPuzzle + "\n" + kOther, {kPuzzle, kOther}, {}},
        LineCase{"CrlfNoFinalNewline", kPuzzle + "\r\n" + kOther + "\r", {kPuzzle, kOther}, {}},
        LineCase{"DotsAreOpenCells", Dotted(kPuzzle) + "\r\n", {kPuzzle}, {}}, LineCase{"EmptyInput", "", {}, {}},
        LineCase{"OnlyLineBreaks", "\n\r\n\n \t\r\n", {}, {}},
        LineCase{"BinaryBytes",
                 "\0\x01\xff"s + "\n" + kPuzzle + "\n" + WithByte(kPuzzle, 4, '\0') + "\n"
                     + WithByte(kOther, 80, '\xfe') + "\n",
                 {kPuzzle},
                 {{1, "found 3"}, {3, "character 5 is 0x00"}, {4, "character 81 is 0xFE"}}},
        LineCase{"CarriageReturnInsideALine",
                 kPuzzle.substr(0, 40) + "\r" + kPuzzle.substr(40) + "\n",
                 {},
                 {{1, "found 82"}}},
        LineCase{"LoneCarriageReturnsAreNotLineBreaks", kPuzzle + "\r" + kOther + "\r", {}, {{1, "found 163"}}},
        LineCase{"NumbersCountSkippedLines", "# a\n\n   \n" + kPuzzle + "1\n" + kOther, {kOther}, {{4, "found 82"}}},
        LineCase{"LongestKeptLine",
                 std::string(kMaxLineLength, '5') + "\n" + kPuzzle,
                 {kPuzzle},
                 {{1, "expected 81 characters, found " + std::to_string(kMaxLineLength)}}},
        LineCase{"OneCharacterMoreIsTooLong",
                 std::string(kMaxLineLength + 1, '5') + "\n" + kPuzzle,
                 {kPuzzle},
                 {{1, "line too long: " + std::to_string(kMaxLineLength + 1) + " characters"}}},
        LineCase{"LongLineWithCrlfAndNoFinalNewline",
                 kPuzzle + "\r\n" + std::string(100000, '1') + "\r",
                 {kPuzzle},
                 {{2, "line too long: 100001 characters"}}},
        LineCase{"LongCommentSkipped", "  #" + std::string(100000, 'x') + "\n" + kPuzzle, {kPuzzle}, {}},
        LineCase{"LongBlankLineSkipped", std::string(100000, ' ') + "\t\r\n" + kPuzzle, {kPuzzle}, {}},
        LineCase{"CarriageReturnAmidBlanksIsText",
                 " \r \n" + std::string(100000, ' ') + "\r\t\n" + kPuzzle,
                 {kPuzzle},
                 {{1, "found 3"}, {2, "line too long: 100002 characters"}}},
        LineCase{"TextAfterLongBlanksIsTooLong",
                 std::string(100000, ' ') + "1\n" + kPuzzle,
                 {kPuzzle},
                 {{1, "line too long: 100001 characters"}}},
        LineCase{"CommentAfterLongBlanksSkipped", std::string(5000, ' ') + "\t# note\r\n" + kPuzzle, {kPuzzle}, {}}),
    [](const testing::TestParamInfo<LineCase>& test) { return std::string(test.param.name); });

// An input produced on demand: `length` copies of one character, then a tail.
class EndlessLine : public std::streambuf {
public:
    EndlessLine(unsigned long long length, char fill, std::string tail)
        : remaining_(length),
          tail_(std::move(tail)),
          chunk_(1 << 16, fill)
    {
    }

protected:
    // Runs when the get area is used up. Each refill points at the same chunk of 65536 characters,
    // shortened for the last part: 4500000000 characters take 68664 full chunks and one of 36096.
    // The tail follows once.
    int_type underflow() override
    {
        if (remaining_ > 0) {
            const auto n = static_cast<std::size_t>(std::min<unsigned long long>(remaining_, chunk_.size()));
            remaining_ -= n;
            setg(chunk_.data(), chunk_.data(), chunk_.data() + n);
        } else if (!tailServed_) {
            tailServed_ = true;
            setg(tail_.data(), tail_.data(), tail_.data() + tail_.size());
        }
        // After the tail neither branch moves the pointers, so the area is still used up and this
        // reports the end. An empty tail ends the same way.
        return gptr() == egptr() ? traits_type::eof() : traits_type::to_int_type(*gptr());
    }

private:
    unsigned long long remaining_;
    std::string tail_;
    std::string chunk_;
    bool tailServed_ = false;
};

// A line of more than 4 GiB is reported with its exact length, and the
// puzzle after it is still read: the line is never held in memory whole.
TEST(PuzzleInput, LineBeyondFourGibibytesIsCountedNotStored)
{
    // Above 2^32 = 4294967296, so a 32-bit counter would wrap and report 205032704.
    const unsigned long long length = 4'500'000'000ULL;
    EndlessLine source(length, '7', "\n" + kPuzzle + "\n");
    std::istream in(&source);
    const Outcome got = Read(in);
    ExpectOutcome(got, LineCase{"", "", {kPuzzle}, {{1, "line too long: 4500000000 characters"}}});
}

// Gives `text`, then fails the way a broken device does.
class FailingInput : public std::streambuf {
public:
    explicit FailingInput(std::string text) : text_(std::move(text)) {}

protected:
    // The first call serves the whole text, which must not be empty; the next one throws. The
    // input functions of std::istream catch such an exception and by default only set badbit, a
    // state the reader has to tell from a plain end of input.
    int_type underflow() override
    {
        if (served_)
            throw std::ios_base::failure("device gone");
        served_ = true;
        setg(text_.data(), text_.data(), text_.data() + text_.size());
        return traits_type::to_int_type(*gptr());
    }

private:
    std::string text_;
    bool served_ = false;
};

TEST(PuzzleInput, ReadFailureIsAnErrorNotAnEndOfInput)
{
    FailingInput source(kPuzzle + "\n" + kOther + "\n");
    std::istream in(&source);
    std::vector<std::string> puzzles;
    try {
        ReadPuzzles(
            in, [&](const std::string& p) { puzzles.push_back(p); }, [](long, const std::string&) {});
        FAIL() << "a failed read ended like the end of the input";
    } catch (const InputError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot read the input after line 2"), std::string::npos) << e.what();
    }
    // Lines read before the failure must have reached the callback, not been dropped with the
    // error.
    EXPECT_EQ(puzzles, (std::vector<std::string>{kPuzzle, kOther}));
}

// Scratch files live in the test's working folder inside the build tree.
class Scratch : public testing::Test {
protected:
    void SetUp() override
    {
        // The folder is named after the test without its suite, so two tests of one name would
        // share it. Leftovers of an interrupted run are removed first.
        dir_ = std::filesystem::current_path()
               / ("bad_input_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override
    {
        // Owner rights are added back first, because entries cannot be removed from a folder that
        // lacks write and search rights. The error code overloads keep a failed cleanup from
        // throwing.
        std::error_code ignored;
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
        std::filesystem::remove_all(dir_, ignored);
    }

    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const auto path = (dir_ / name).string();
        // The temporary stream is closed at the end of this statement, so the file is complete
        // when its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path dir_;
};

using PuzzleFile = Scratch;

// Returns the text of the InputError, or an empty string when the read succeeds; an exception of
// an unrelated type passes through to the test.
std::string ErrorOfReadingFile(const std::string& path)
{
    try {
        ReadPuzzleFile(
            path, [](const std::string&) {}, [](long, const std::string&) {});
    } catch (const InputError& e) {
        return e.what();
    }
    return "";
}

TEST_F(PuzzleFile, ReadsCrlfFileWithoutFinalNewline)
{
    const auto path = Write("crlf.txt", kPuzzle + "\r\n" + kOther);
    std::vector<std::string> puzzles;
    EXPECT_EQ(ReadPuzzleFile(
                  path, [&](const std::string& p) { puzzles.push_back(p); }, [](long, const std::string&) {}),
              0);
    EXPECT_EQ(puzzles, (std::vector<std::string>{kPuzzle, kOther}));
}

TEST_F(PuzzleFile, FilesThatCannotBeReadAreNamedInTheError)
{
    const auto missing = (dir_ / "missing.txt").string();
    EXPECT_EQ(ErrorOfReadingFile(missing), "cannot open " + missing + ": No such file or directory");
    // On Linux a directory can be opened for reading and fails only when read, so it needs a
    // message of its own.
    EXPECT_EQ(ErrorOfReadingFile(dir_.string()), "cannot read " + dir_.string() + ": it is a directory");
}

TEST_F(PuzzleFile, FileWithoutReadPermissionIsAnError)
{
    const auto path = Write("locked.txt", kPuzzle + "\n");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    // Root reads files whatever their mode, so the expected error could not occur there.
    if (access(path.c_str(), R_OK) == 0)
        GTEST_SKIP() << "running with rights that read any file";
    EXPECT_EQ(ErrorOfReadingFile(path), "cannot open " + path + ": Permission denied");
}

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Slurp(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class CliRunner : public Scratch {
protected:
    // Each call overwrites the same two output files, so they are read into the result before
    // returning, which lets a test compare two runs. Paths stand in single quotes and must not
    // contain one; the arguments are left for the shell to split.
    CliRun Run(const std::string& arguments, const std::string& stdinPath)
    {
        const auto out = dir_ / "stdout";
        const auto err = dir_ / "stderr";
        const std::string command = std::string(NUMERELLA_CLI) + " " + arguments + " < '" + stdinPath + "' > '"
                                    + out.string() + "' 2> '" + err.string() + "'";
        CliRun run;
        const int status = std::system(command.c_str());
        // WEXITSTATUS has a meaning only after a normal exit; otherwise the status is -1.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = Slurp(out);
        run.err = Slurp(err);
        return run;
    }
};

// Tabs, carriage returns and escape characters fail too; the newline is the one control character
// let through.
bool AllPrintable(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char ch) {
        const auto byte = static_cast<unsigned char>(ch);
        return byte == '\n' || (byte >= 0x20 && byte < 0x7f);
    });
}

std::size_t LineCount(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST_F(CliRunner, BinaryInputIsReportedLineByLineAndGoodLinesStillSolved)
{
    std::string garbage;
    for (int i = 0; i < 4096; ++i)
        garbage += static_cast<char>((i * 131 + 7) % 256);
    const auto input = Write("binary.bin", garbage + "\n" + kPuzzle + "\n");
    const CliRun run = Run("solve --json", input);
    // Status 1 goes with bad lines that were skipped; input that cannot be read at all gives 2.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(LineCount(run.out), 1u);
    EXPECT_NE(run.out.find("\"puzzle\": \"" + kPuzzle + "\""), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("numerella-cli: line 1: "), std::string::npos) << run.err;
    EXPECT_TRUE(AllPrintable(run.err)) << "raw bytes echoed to the terminal";
}

TEST_F(CliRunner, CrlfInputGivesTheSameOutputAsLf)
{
    const auto lf = Run("solve --json", Write("lf.txt", kPuzzle + "\n" + kOther + "\n"));
    const auto crlf = Run("solve --json", Write("crlf.txt", kPuzzle + "\r\n" + kOther));
    EXPECT_EQ(crlf.status, 0);
    EXPECT_EQ(crlf.err, "");
    EXPECT_EQ(LineCount(crlf.out), 2u);
    EXPECT_EQ(crlf.out, lf.out);
}

TEST_F(CliRunner, EndlessLineIsReportedAsTooLong)
{
    const auto input = Write("long.txt", std::string(3'000'000, '1') + "\r\n" + kPuzzle);
    const CliRun run = Run("hint", input);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "numerella-cli: line 1: line too long: 3000001 characters, expected 81 (skipped)\n");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(run.out.rfind(kPuzzle + "\n", 0), 0u) << run.out;
}

TEST_F(CliRunner, UnreadableStandardInputIsAnInputError)
{
    const CliRun run = Run("solve", dir_.string());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("numerella-cli: cannot read the input after line 0", 0), 0u) << run.err;
}

TEST_F(CliRunner, EmptyInputIsNotAnError)
{
    const CliRun run = Run("solve", Write("empty.txt", ""));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

} // namespace
