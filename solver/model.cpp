// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/model.h"

#include <algorithm>

namespace numerella {

// Translates between candidate bits, symbol numbers and text, and prepares the model for a solve.
// InitGrid sets sizes and unit tables, ResetModel opens every cell with all candidates, and
// SetCell or LoadPuzzle then writes givens to CellValues alone; candidates narrow only once
// PlaceGivens places those values.
int NthSymbol(Candidates cand, int i)
{
    // Each round drops the lowest bit: for symbols 3, 5 and 7 with i = 2, bit 2 goes first and bit
    // 4 returns 5.
    for (; cand; cand &= static_cast<Candidates>(cand - 1))
        if (--i == 0)
            return __builtin_ctz(cand) + 1;
    return 0;
}

std::string CandidateText(Candidates cand)
{
    std::string text;
    for (; cand; cand &= static_cast<Candidates>(cand - 1))
        text += SymbolChar(__builtin_ctz(cand) + 1);
    return text;
}

int SymbolNumber(char ch)
{
    // By table: every grading loads a puzzle character by character.
    static constexpr auto kNumbers = [] {
        // Characters not filled in below stay 0, which SetCell stores as an open cell.
        std::array<std::uint8_t, 256> numbers{};
        for (int symbol = 1; symbol <= kSide; ++symbol)
            numbers[static_cast<unsigned char>(kAllSymbols[symbol - 1])] = static_cast<std::uint8_t>(symbol);
        return numbers;
    }();
    return kNumbers[static_cast<unsigned char>(ch)];
}

void Model::InitGrid()
{
    if (GRIDSIZE == 0)
        GRIDSIZE = kBlockSide;
    GridSide = static_cast<std::int16_t>(GRIDSIZE * GRIDSIZE);
    CellCount = static_cast<std::int16_t>(GridSide * GridSide);
    SymbolAlphabet = std::string(kAllSymbols.substr(0, GridSide));

    CandidateSet.fill(0);
    CellValues.fill(0);
    CandidateSnapshot.fill(0);
    SingleStack.fill(0);
    SingleStackDepth = 0;

    for (int u = 0; u < kSide; ++u)
        for (int p = 0; p < kSide; ++p)
            UnitTable[0][u][p] = static_cast<std::int16_t>(u * kSide + p + 1);

    int block = -1;
    for (int band = 0; band < kBlockSide; ++band)
        for (int stack = 0; stack < kBlockSide; ++stack) {
            ++block;
            int position = -1;
            // Block 4 is band 1, stack 1, so its position 0 is cell (3 + 0) * 9 + 3 + 0 + 1 = 31.
            for (int row = 0; row < kBlockSide; ++row)
                for (int col = 0; col < kBlockSide; ++col)
                    UnitTable[1][block][++position] =
                        static_cast<std::int16_t>((band * kBlockSide + row) * kSide + stack * kBlockSide + col + 1);
        }
    HintMode = false;
}

void Model::ResetModel()
{
    for (int cell = 1; cell <= kCells; ++cell) {
        CellValues[cell] = 0;
        // Givens start full too: PlaceGivens skips a cell with fewer than two candidates.
        CandidateSet[cell] = kAllCandidates;
    }
    // No method has number 0, so the first propagation always notes its letter.
    LastNotedMethod = 0;
    MethodLetters.clear();
    DifficultyScore = 0;
    HintMode = false;
}

void Model::SetCell(int cell, std::string_view symbol)
{
    // Anything but one symbol of the alphabet leaves the cell open.
    SetCell(cell, symbol.size() == 1 ? SymbolNumber(symbol[0]) : 0);
}

void Model::SetCell(int cell, int symbol) { CellValues[cell] = static_cast<std::uint8_t>(symbol); }

void Model::LoadPuzzle(std::string_view puzzle)
{
    // Without a branch on which cells are given, which comes in no order a
    // machine can foretell: a character that is no symbol ('0', '.') is
    // symbol 0 and leaves the cell as it is.
    const int cells = std::min(kCells, static_cast<int>(puzzle.size()));
    for (int cell = 1; cell <= cells; ++cell) {
        const int symbol = SymbolNumber(puzzle[static_cast<std::size_t>(cell - 1)]);
        CellValues[cell] = static_cast<std::uint8_t>(symbol != 0 ? symbol : CellValues[cell]);
    }
}

} // namespace numerella
