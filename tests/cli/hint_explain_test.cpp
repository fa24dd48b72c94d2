// SPDX-License-Identifier: GPL-3.0-or-later
// hint --explain: the explanation comes after every key the hint line had,
// and leaves the rest of the output as it was.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli_run.h"

namespace numerella::cli {
namespace {

using testing_support::CliResult;
using testing_support::CliScratch;
using testing_support::Keys;
using testing_support::Lines;
using testing_support::ReadWhole;

// Runs the tool on one set of hint inputs with and without --explain and compares the two outputs,
// so that the option can add text but not alter any. The JSON test cuts the explanation out of
// each record, demands the plain record byte for byte, then parses the full line to check its keys
// and content. The plain-text test drops the added lines, compares what is left, and takes the
// expected number of them from a JSON run. Each run overwrites the same scratch files, but its
// result holds copies, so earlier results stay usable.
class HintExplain : public CliScratch {
protected:
    static std::string Hints() { return ReadWhole(std::string(NUMERELLA_TEST_DATA) + "/hints.txt"); }
};

TEST_F(HintExplain, JsonKeepsEveryLineAndAddsTheExplanationLast)
{
    const CliResult plain = Run("hint --json", Hints());
    const CliResult explained = Run("hint --explain --json", Hints());
    ASSERT_EQ(plain.status, 0);
    ASSERT_EQ(explained.status, 0);
    const auto before = Lines(plain.out);
    const auto after = Lines(explained.out);
    ASSERT_EQ(before.size(), after.size());
    ASSERT_FALSE(before.empty());

    // Order counts here: Keys reads an ordered_json, which keeps the keys as written, where
    // nlohmann::json would sort them.
    const std::vector<std::string> hintKeys = {"puzzle", "found",  "text",    "offer",       "cell",
                                               "value",  "target", "pattern", "explanation", "line"};
    const std::vector<std::string> explanationKeys = {"technique", "unit",     "lockedTo",  "digit",     "causes",
                                                      "earlier",   "removals", "remaining", "triedCell", "trials"};
    std::set<std::string> techniques;
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(after[i]);
        // The line as it was, byte for byte, with the new key before the
        // input's line number, which ends every record.
        const std::string::size_type at = after[i].rfind(", \"explanation\": ");
        const std::string::size_type lineAt = after[i].rfind(", \"line\": ");
        // Both positions must be found before the cut, since substr throws when it starts at npos.
        ASSERT_NE(at, std::string::npos);
        ASSERT_NE(lineAt, std::string::npos);
        EXPECT_EQ(after[i].substr(0, at) + after[i].substr(lineAt), before[i]);

        const auto line = nlohmann::ordered_json::parse(after[i]);
        EXPECT_EQ(Keys(line), hintKeys);
        const auto& explanation = line["explanation"];
        // A grid without a hint still carries the explanation key, checked above, but with null as
        // its value.
        if (!line["found"].get<bool>()) {
            EXPECT_TRUE(explanation.is_null());
            continue;
        }
        EXPECT_EQ(Keys(explanation), explanationKeys);
        techniques.insert(explanation["technique"].get<std::string>());
        // The explanation is about the hint's own cell.
        const int target = line["target"].get<int>();
        // One removal at the target is enough; the others may concern different cells.
        bool targetLoses = false;
        for (const auto& removal : explanation["removals"])
            targetLoses = targetLoses || removal["cell"].get<int>() == target;
        EXPECT_TRUE(targetLoses);
        EXPECT_FALSE(explanation["causes"].empty());
    }
    // Equality works both ways: the inputs must bring up each of these six techniques and no
    // seventh, so editing hints.txt can fail here.
    EXPECT_EQ(techniques, (std::set<std::string>{"naked single", "hidden single", "line to block", "block to line",
                                                 "naked pair", "forcing by trial"}));
}

// Without --json, a "Why" line follows each hint's text and nothing else
// changes; a grid without a hint gets none.
TEST_F(HintExplain, PlainOutputGainsOneWhyLinePerHint)
{
    const CliResult plain = Run("hint", Hints());
    const CliResult explained = Run("hint --explain", Hints());
    ASSERT_EQ(explained.status, 0);
    std::string withoutWhy;
    int why = 0;
    for (const std::string& line : Lines(explained.out)) {
        if (line.rfind("Why (", 0) == 0) {
            ++why;
            continue;
        }
        // Lines strips the line ends, so each is put back before the comparison.
        withoutWhy += line + "\n";
    }
    EXPECT_EQ(withoutWhy, plain.out);
    const CliResult json = Run("hint --json", Hints());
    int found = 0;
    for (const std::string& line : Lines(json.out))
        found += nlohmann::ordered_json::parse(line)["found"].get<bool>() ? 1 : 0;
    EXPECT_EQ(why, found);
    // These bounds keep the equality above from holding trivially: the inputs need a grid with a
    // hint and one without.
    EXPECT_GT(found, 0);
    EXPECT_LT(found, static_cast<int>(Lines(json.out).size()));

    // Row 3 is 300000078. Column 2 could hold 1, 4 or 5, so losing 1 and 5 to the pair leaves 4.
    const CliResult pair =
        Run("hint --explain 020000936609300042300000078003600095290070680000000010900000457004050321030400869", "");
    EXPECT_NE(pair.out.find("Why (naked pair): row 3 column 3 and row 3 column 7 hold only 15, so in row 3 the pair "
                            "removes 15 from row 3 column 2"),
              std::string::npos)
        << pair.out;
}

} // namespace
} // namespace numerella::cli
