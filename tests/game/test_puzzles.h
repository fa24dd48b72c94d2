// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzles the game's tests play, with or without a window.
#pragma once

namespace gametest {

// A puzzle with one solution, and that solution.
inline const char* const kPuzzle = "004051060006070430100000079000000000000800300000069000080010006600005000030400907";
inline const char* const kSolution =
    "794351862856972431123648579572134698469827315318569724985713246647295183231486957";

// A puzzle the grader puts at level 4, "Difficile", as it stands (methods
// 1 2 3 7 8), and its solution.
inline const char* const kDifficilePuzzle =
    "000714006970000000600008000000689000000051020060020041040003070008000030090102000";
inline const char* const kDifficileSolution =
    "283714596971265384654938217412689753739451628865327941546893172128576439397142865";

// A puzzle with one solution that one level of guessing cannot finish, and
// that solution.
inline const char* const kBeyondGuessingPuzzle =
    "800000000003600000070090200050007000000045700000100030001000068008500010090000400";
inline const char* const kBeyondGuessingSolution =
    "812753649943682175675491283154237896369845721287169534521974368438526917796318452";

} // namespace gametest
