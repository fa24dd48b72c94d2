// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers for building solver states by hand in the engine tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "solver/model.h"

namespace numerella::fixture {

// A valid 9 x 9 solution, row by row. Rows 1, 4 and 7 hold the symbols 1, 2
// and 3 in their first three columns as a Latin square, and rows 3, 6 and 9
// hold 4, 5 and 6 in their last three columns the same way; several tests
// open those cells to get grids the methods cannot finish.
inline constexpr std::string_view kSolution = "231456789"
                                              "456789231"
                                              "789231456"
                                              "312564897"
                                              "564897312"
                                              "897312564"
                                              "123645978"
                                              "645978123"
                                              "978123645";

// Cell number of a 1-based row and column, as the hint texts count them.
inline int CellOf(int row, int col) { return (row - 1) * 9 + col; }

inline Candidates Set(std::string_view symbols)
{
    Candidates c = 0;
    for (char ch : symbols)
        c = static_cast<Candidates>(c | BitOf(SymbolNumber(ch)));
    return c;
}

// InitGrid and ResetModel: every cell open with the whole alphabet.
inline void Fresh(Model& m)
{
    m.InitGrid();
    m.ResetModel();
}

inline void SetCandidates(Model& m, int cell, std::string_view symbols) { m.CandidateSet[cell] = Set(symbols); }

// Removes the given symbols from each listed cell.
inline void Strike(Model& m, std::initializer_list<int> cells, std::string_view symbols)
{
    for (int cell : cells)
        m.CandidateSet[cell] = static_cast<Candidates>(m.CandidateSet[cell] & ~Set(symbols));
}

// Every cell set to the one symbol of the grid text, '0' leaving the cell
// with the whole alphabet. No propagation: a hand-made state.
inline void SetGrid(Model& m, std::string_view grid)
{
    for (int cell = 1; cell <= kCells; ++cell)
        m.CandidateSet[cell] = grid[cell - 1] == '0' ? kAllCandidates : Set(grid.substr(cell - 1, 1));
}

// The puzzle text's filled cells as values, through SetCell.
inline void Givens(Model& m, std::string_view puzzle)
{
    for (int cell = 1; cell <= kCells; ++cell)
        if (puzzle[cell - 1] != '0')
            m.SetCell(cell, puzzle.substr(cell - 1, 1));
}

// The grid text with the listed cells turned to '0'.
inline std::string Without(std::string_view grid, std::initializer_list<int> cells)
{
    std::string text(grid);
    for (int cell : cells)
        text[cell - 1] = '0';
    return text;
}

// The grid text with one cell replaced.
inline std::string With(std::string_view grid, int cell, char symbol)
{
    std::string text(grid);
    text[cell - 1] = symbol;
    return text;
}

// A grid whose every row and every column holds each symbol once, while its
// blocks do not: a Latin square that is no Sudoku solution.
inline std::string ShiftedRows()
{
    std::string grid;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            grid += static_cast<char>('1' + (r + c) % 9);
    return grid;
}

// The candidate texts of all 81 cells, for comparing whole states.
inline std::vector<std::string> Texts(const Model& m)
{
    std::vector<std::string> texts;
    for (int cell = 1; cell <= kCells; ++cell)
        texts.push_back(m.CandidateTextOf(cell));
    return texts;
}

// The texts a grid of single symbols has.
inline std::vector<std::string> Texts(std::string_view grid)
{
    std::vector<std::string> texts;
    for (int cell = 1; cell <= kCells; ++cell)
        texts.push_back(std::string(1, grid[cell - 1]));
    return texts;
}

inline std::string PropagationHint(int row, int col, std::string_view digit)
{
    return "Il numero da mettere nella casella di riga " + std::to_string(row) + " e colonna " + std::to_string(col)
           + " e' " + std::string(digit) + "\r\nScrivo il numero?";
}

inline std::string CouldOnlyBe(int row, int col, std::string_view symbols)
{
    return "Row " + std::to_string(row) + " column " + std::to_string(col) + " could only be " + std::string(symbols);
}

// Hint mode as a hint's solve starts it: nothing found, nothing offered.
inline void StartHintMode(Model& m)
{
    m.HintMode = true;
    m.HintFound = false;
    m.HintOffer = false;
}

// A hint recorded before the call under test; the call must leave it as it
// is unless it writes a hint of its own.
inline constexpr std::string_view kEarlierHintText = "earlier";
inline constexpr int kEarlierHintCell = 11;
inline constexpr int kEarlierHintValue = 3;

inline void SetEarlierHint(Model& m)
{
    m.HintText = kEarlierHintText;
    m.HintOffer = false;
    m.HintCell = kEarlierHintCell;
    m.HintValue = kEarlierHintValue;
}

// One of the solving methods 2 to 8, called as the driver calls it.
using Technique = bool (*)(Model&);

// A hand-made state for a method: setUp builds it on a fresh model, expected
// builds on another fresh model the state the call should leave, and score
// is what the call should add.
struct PatternCase {
    const char* name;
    void (*setUp)(Model&);
    void (*expected)(Model&);
    int score;
};

// Each case's call succeeds and leaves exactly the state wanted, the score,
// the method's own letter and number, and no hint, whether hints are asked
// for (hintMode) or not.
inline void ExpectPatternsApplied(Technique technique, int method, std::span<const PatternCase> cases,
                                  bool hintMode = false)
{
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        Fresh(m);
        c.setUp(m);
        Model want;
        Fresh(want);
        c.expected(want);
        m.HintMode = hintMode;
        m.HintFound = false;

        EXPECT_TRUE(technique(m));
        EXPECT_EQ(Texts(m), Texts(want));
        EXPECT_EQ(m.DifficultyScore, c.score);
        EXPECT_EQ(m.MethodLetters, std::to_string(method));
        EXPECT_EQ(m.CurrentMethod, method);
        EXPECT_FALSE(m.HintFound);
    }
}

// The call finds nothing in a state with no score yet: it returns false,
// changes no candidate, scores nothing and notes no letter, though its number
// is current.
inline void ExpectNothingDone(Model& m, Technique technique, int method)
{
    const auto before = Texts(m);
    EXPECT_FALSE(technique(m));
    EXPECT_EQ(Texts(m), before);
    EXPECT_EQ(m.DifficultyScore, 0);
    EXPECT_EQ(m.MethodLetters, "");
    EXPECT_EQ(m.CurrentMethod, method);
}

struct StateCase {
    const char* name;
    void (*setUp)(Model&); // on a fresh model
};

inline void ExpectNothingDone(Technique technique, int method, std::span<const StateCase> cases)
{
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        Fresh(m);
        c.setUp(m);
        ExpectNothingDone(m, technique, method);
    }
}

// The hints of methods 2, 3, 4 and 7 only say what a cell could be: unlike a
// propagation hint they offer nothing to write. In hint mode the call
// succeeds with this hint.
inline void ExpectHintWithoutOffer(Model& m, Technique technique, std::string_view text)
{
    StartHintMode(m);
    EXPECT_TRUE(technique(m));
    ASSERT_TRUE(m.HintFound);
    EXPECT_EQ(m.HintText, text);
    EXPECT_FALSE(m.HintOffer);
}

// Placing the givens as a technique of the table: it always runs.
inline bool PlaceGivens(Model& m)
{
    m.PlaceGivens();
    return true;
}

// Givens 1 to 8 in the listed cells, in that order of symbols.
inline void OneToEight(Model& m, std::initializer_list<int> cells)
{
    int symbol = 1;
    for (const int cell : cells)
        m.SetCell(cell, symbol++);
}

} // namespace numerella::fixture
