// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/advice.h"

#include "puzzles/solution_count.h"
#include "solver/grid_geometry.h"

#include <bit>

namespace numerella {

namespace {

bool IsDigit(char c) { return c >= '1' && c <= '9'; }

std::size_t At(int k) { return static_cast<std::size_t>(k - 1); }

// The player's digits that differ from the solution.
std::vector<int> Mistakes(const std::string& board, const std::string& puzzle, const std::string& solution)
{
    std::vector<int> wrong;
    if (solution.size() < static_cast<std::size_t>(kCells))
        return wrong;
    for (int k = 1; k <= kCells; ++k) {
        const char c = board[At(k)];
        if (IsDigit(c) && !IsDigit(puzzle[At(k)]) && IsDigit(solution[At(k)]) && c != solution[At(k)])
            wrong.push_back(k);
    }
    return wrong;
}

// The open box whose row, column and block leave it the fewest digits; the
// first in reading order among equals. kNoCell on a full board.
int FewestCandidates(const std::string& board)
{
    int best = kNoCell;
    int fewest = kSide + 1;
    for (int k = 1; k <= kCells; ++k) {
        if (IsDigit(board[At(k)]))
            continue;
        unsigned seen = 0;
        for (int peer : kPeers[k])
            if (IsDigit(board[At(peer)]))
                seen |= 1u << (board[At(peer)] - '1');
        const int left = kSide - std::popcount(seen);
        if (left < fewest) {
            fewest = left;
            best = k;
        }
    }
    return best;
}

// The solver offers to write only the digit of a propagation step; any
// hint that leaves its box a single digit has settled it just as well.
void OfferTheDigit(HintResult& hint)
{
    const std::string& left = hint.explanation.remaining;
    if (hint.offer || left.size() != 1 || !IsDigit(left.front()))
        return;
    hint.offer = true;
    hint.cell = hint.target;
    hint.value = left.front() - '0';
}

} // namespace

Advice Advise(Model& model, const std::string& board, const std::string& puzzle, const std::string& solution)
{
    Advice advice;
    advice.board = board;
    const SolutionCount completion = CountSolutions(board, 1);
    if (completion.count == 0) {
        advice.mistakes = Mistakes(board, puzzle, solution);
        if (!advice.mistakes.empty()) {
            advice.kind = Advice::Kind::Mistake;
            advice.cell = advice.mistakes.front();
            return advice;
        }
    }
    model.HintOffer = false;
    model.ResetModel();
    model.LoadPuzzle(board);
    advice.hint = GetHint(model);
    if (advice.hint.found) {
        advice.kind = Advice::Kind::Hint;
        OfferTheDigit(advice.hint);
        return advice;
    }
    // The digit comes from a completion of the board as it stands, so that
    // it agrees with the player's digits where the puzzle has several
    // solutions.
    const int cell = FewestCandidates(board);
    if (cell != kNoCell && completion.count == 1 && completion.solution.size() == static_cast<std::size_t>(kCells)) {
        advice.kind = Advice::Kind::Reveal;
        advice.cell = cell;
        advice.value = completion.solution[At(cell)] - '0';
    }
    return advice;
}

} // namespace numerella
