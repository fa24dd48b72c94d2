// Small helpers for building solver states by hand in the engine tests.
#pragma once

#include <initializer_list>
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
inline int CellAt(int row, int col) { return (row - 1) * 9 + col; }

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

} // namespace numerella::fixture
