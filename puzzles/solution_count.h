// SPDX-License-Identifier: GPL-3.0-or-later
// How many solutions a puzzle has: a complete search, independent of the
// human-style solver, that referees the generator and tells an own puzzle
// with one solution from one with none or several.
#pragma once

#include <stop_token>
#include <string>
#include <string_view>

namespace numerella {

struct SolutionCount {
    int count = 0;        // 0, 1, ... up to the limit asked for
    std::string solution; // the 81 digits when count is 1 and not stopped, otherwise empty
    bool stopped = false; // the search ended on a stop request; count is then only a lower bound
};

// `puzzle` is a PuzzleString: 81 characters, '0' or '.' for an open cell,
// '1'-'9' for a given. Counts its solutions up to `limit` and stops there,
// so a count equal to `limit` means "`limit` or more"; a limit below 1 is
// taken as 1. Givens that contradict each other, and any text that is not
// a PuzzleString, have no solution.
//
// With a count of 1 below the limit the solution is the only one. With a
// limit of 1 and several solutions it is the first in a fixed order: open
// cells with the fewest candidates (after naked and hidden singles) first,
// the first such cell in reading order, its digits upwards. Callers keep
// that solution, so it stays the same whatever the search does inside.
//
// Every 9x9 grid, however sparse or contradictory, is meant to take a few
// milliseconds at most (bench/count_bench.cpp keeps the figures). The
// overload with `stop` reads the token once at the start of the search and
// then every thousand or so steps; after a stop request it returns soon with
// `stopped` set, its count only a lower bound and no solution. A text that
// is no PuzzleString, and givens whose contradiction shows before any
// search, still get their answer.
SolutionCount CountSolutions(std::string_view puzzle, int limit = 2);
SolutionCount CountSolutions(std::string_view puzzle, int limit, const std::stop_token& stop);

} // namespace numerella
