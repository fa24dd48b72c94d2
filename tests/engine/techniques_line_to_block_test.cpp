// Line-to-block reduction (method 3): a symbol confined to one block within
// a row or column is removed from the rest of that block.
#include <gtest/gtest.h>

#include <string>

#include "grid_fixture.h"
#include "solver/model.h"
#include "solver/techniques/techniques.h"

namespace numerella {
namespace {

using namespace fixture;

constexpr std::initializer_list<int> kRowOneOutsideFirstBlock = {4, 5, 6, 7, 8, 9};
constexpr std::initializer_list<int> kFirstColumnBelowFirstBand = {28, 37, 46, 55, 64, 73};

struct PatternCase {
    const char* name;
    void (*setUp)(Model&);
    void (*expected)(Model&); // applied to a fresh model to get the state wanted
    int score;
};

const PatternCase kPatterns[] = {
    {"row 1: 5 only in the first block, taken from its six other cells",
     [](Model& m) { Strike(m, kRowOneOutsideFirstBlock, "5"); },
     [](Model& m) {
         Strike(m, kRowOneOutsideFirstBlock, "5");
         Strike(m, {10, 11, 12, 19, 20, 21}, "5");
     },
     100},
    {"row 1: 5 only in the first block, three cells to clear, one header",
     [](Model& m) {
         Strike(m, kRowOneOutsideFirstBlock, "5");
         Strike(m, {19, 20, 21}, "5");
     },
     [](Model& m) {
         Strike(m, kRowOneOutsideFirstBlock, "5");
         Strike(m, {10, 11, 12, 19, 20, 21}, "5");
     },
     100},
    {"column 1: 5 only in the first band, taken from the block's other columns",
     [](Model& m) { Strike(m, kFirstColumnBelowFirstBand, "5"); },
     [](Model& m) {
         Strike(m, kFirstColumnBelowFirstBand, "5");
         Strike(m, {2, 3, 11, 12, 20, 21}, "5");
     },
     100},
    {"the first block reduced by row 1 and again by column 1",
     [](Model& m) {
         Strike(m, kRowOneOutsideFirstBlock, "5");
         Strike(m, kFirstColumnBelowFirstBand, "6");
     },
     [](Model& m) {
         Strike(m, kRowOneOutsideFirstBlock, "5");
         Strike(m, {10, 11, 12, 19, 20, 21}, "5");
         Strike(m, kFirstColumnBelowFirstBand, "6");
         Strike(m, {2, 3, 11, 12, 20, 21}, "6");
     },
     200},
};

TEST(LineToBlock, AppliesEveryPatternOfTheCall)
{
    for (const PatternCase& c : kPatterns) {
        SCOPED_TRACE(c.name);
        Model m;
        Fresh(m);
        c.setUp(m);
        Model want;
        Fresh(want);
        c.expected(want);

        EXPECT_TRUE(ReduceLineToBlock(m));
        EXPECT_EQ(Texts(m), Texts(want));
        EXPECT_EQ(m.DifficultyScore, c.score);
        EXPECT_EQ(m.MethodLetters, "3");
        EXPECT_EQ(m.CurrentMethod, 3);
    }
}

TEST(LineToBlock, NothingToRemove)
{
    struct Case {
        const char* name;
        void (*setUp)(Model&);
    };
    const Case cases[] = {
        {"every symbol spread over three blocks", [](Model&) {}},
        {"the block holds 5 only inside the row",
         [](Model& m) {
             Strike(m, kRowOneOutsideFirstBlock, "5");
             Strike(m, {10, 11, 12, 19, 20, 21}, "5");
         }},
        // A set cell counts for nothing: the row has no open cell with 5.
        {"5 already set in the row",
         [](Model& m) {
             SetCandidates(m, 1, "5");
             Strike(m, {2, 3, 4, 5, 6, 7, 8, 9}, "5");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        Fresh(m);
        c.setUp(m);
        const auto before = Texts(m);
        EXPECT_FALSE(ReduceLineToBlock(m));
        EXPECT_EQ(Texts(m), before);
        EXPECT_EQ(m.DifficultyScore, 0);
        EXPECT_EQ(m.MethodLetters, "");
        EXPECT_EQ(m.CurrentMethod, 3);
    }
}

// Row 2, column 1 holds 5 and 7; losing the 5 sets it to 7, which is placed.
TEST(LineToBlock, ACellLeftWithOneCandidateIsPlaced)
{
    Model m;
    Fresh(m);
    Strike(m, kRowOneOutsideFirstBlock, "5");
    SetCandidates(m, 10, "57");
    EXPECT_TRUE(ReduceLineToBlock(m));
    EXPECT_EQ(m.CandidateTextOf(10), "7");
    EXPECT_EQ(m.CandidateTextOf(11), "1234689");
    EXPECT_EQ(m.CandidateTextOf(21), "1234689");
    EXPECT_EQ(m.CandidateTextOf(1), "12345689");
    EXPECT_EQ(m.CandidateTextOf(CellAt(2, 9)), "12345689");
    EXPECT_EQ(m.CandidateTextOf(CellAt(9, 1)), "12345689");
    // The single's own record weighs nothing.
    EXPECT_EQ(m.DifficultyScore, 100);
    EXPECT_EQ(m.MethodLetters, "3");
}

TEST(LineToBlock, HintModeEndsTheCallAtTheFirstSingle)
{
    Model m;
    Fresh(m);
    Strike(m, kRowOneOutsideFirstBlock, "5");
    SetCandidates(m, 10, "57");
    SetCandidates(m, 11, "58");
    Strike(m, kFirstColumnBelowFirstBand, "6");
    m.HintMode = true;
    m.HintFound = false;
    m.HintOffer = false;
    EXPECT_TRUE(ReduceLineToBlock(m));
    ASSERT_TRUE(m.HintFound);
    EXPECT_EQ(m.HintText, "Row 2 column 1 could only be 7");
    EXPECT_FALSE(m.HintOffer);
    // Not placed, and nothing after it examined.
    EXPECT_EQ(m.CandidateTextOf(10), "7");
    EXPECT_EQ(m.CandidateTextOf(1), "123456789");
    EXPECT_EQ(m.CandidateTextOf(11), "58");
    EXPECT_EQ(m.CandidateTextOf(12), "123456789");
    EXPECT_EQ(m.CandidateTextOf(2), "123456789");
    EXPECT_EQ(m.DifficultyScore, 100);
}

// A cell with a value gives no hint: it is placed and the call goes on.
TEST(LineToBlock, NoHintForAFilledCell)
{
    Model m;
    Fresh(m);
    Strike(m, kRowOneOutsideFirstBlock, "5");
    SetCandidates(m, 10, "57");
    m.SetCell(10, "7");
    m.HintMode = true;
    m.HintFound = false;
    EXPECT_TRUE(ReduceLineToBlock(m));
    EXPECT_FALSE(m.HintFound);
    EXPECT_EQ(m.CandidateTextOf(10), "7");
    EXPECT_EQ(m.CandidateTextOf(1), "12345689");
    EXPECT_EQ(m.CandidateTextOf(21), "1234689");
}

// The target block's cells are not tested for being open: a set cell that
// lists the symbol loses it too and is left empty.
TEST(LineToBlock, RemovesFromEveryCellOfTheBlockThatListsTheSymbol)
{
    Model m;
    Fresh(m);
    Strike(m, kRowOneOutsideFirstBlock, "5");
    SetCandidates(m, 20, "5");
    EXPECT_TRUE(ReduceLineToBlock(m));
    EXPECT_EQ(m.CandidateTextOf(20), "");
    EXPECT_EQ(m.CandidateTextOf(19), "12346789");
    EXPECT_EQ(m.DifficultyScore, 100);
}

} // namespace
} // namespace numerella
