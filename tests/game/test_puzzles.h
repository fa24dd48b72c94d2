// Puzzles the game's tests play, with or without a window.
#pragma once

namespace gametest {

// A puzzle with one solution, and that solution.
inline const char* const kPuzzle = "004051060006070430100000079000000000000800300000069000080010006600005000030400907";
inline const char* const kSolution =
    "794351862856972431123648579572134698469827315318569724985713246647295183231486957";

} // namespace gametest
