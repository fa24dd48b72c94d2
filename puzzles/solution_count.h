// SPDX-License-Identifier: GPL-3.0-or-later
// How many solutions a puzzle has: a complete search, independent of the
// human-style solver, that referees the generator and tells an own puzzle
// with one solution from one with none or several.
#pragma once

#include <string>
#include <string_view>

namespace numerella {

struct SolutionCount {
    int count = 0;        // 0, 1, ... up to the limit asked for
    std::string solution; // the 81 digits when count is 1, otherwise empty
};

// `puzzle` is a PuzzleString: 81 characters, '0' or '.' for an open cell,
// '1'-'9' for a given. Counts its solutions up to `limit` and stops there,
// so a count equal to `limit` means "`limit` or more"; a limit below 1 is
// taken as 1. Givens that contradict each other, and any text that is not
// a PuzzleString, have no solution.
SolutionCount CountSolutions(std::string_view puzzle, int limit = 2);

} // namespace numerella
