// SPDX-License-Identifier: GPL-3.0-or-later
// What the player asks to print, as the print options set it.
#pragma once

#include "game/session/puzzle_batch.h"

namespace numerella {

enum class PrintWhat { GameInPlay, Batch };
enum class PrintAction { Preview, Print, Export };

struct PrintChoice {
    PrintWhat what = PrintWhat::Batch;
    // The batch: its level, "Una sola soluzione", grids to a page and pages.
    int level = 0;
    bool oneSolutionOnly = true;
    int perPage = 4;
    int pages = 1;
    bool withSolutions = false;
    // The game in play with the player's digits, not only its givens.
    bool withEntries = false;

    BatchRequest batch() const { return {level, oneSolutionOnly, perPage * pages}; }
};

// The most pages of new puzzles one print asks for.
inline constexpr int kMaxBatchPages = 10;

} // namespace numerella
