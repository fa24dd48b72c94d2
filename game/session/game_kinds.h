// SPDX-License-Identifier: GPL-3.0-or-later
// The small kinds the game's panels and its rules share, so that a panel
// needs none of the rules to name them.
#pragma once

#include <QtGlobal>

#include <array>

namespace numerella {

// The pad offers the digits 1 to 9 and, as choice 10, the blank.
inline constexpr int kPadBlank = 10;
// Nothing chosen yet: a click on a box only selects it.
inline constexpr int kPadNone = 0;

// The levels a player can ask for, in the order the new-game options list
// them, with their names untranslated. The other levels the generator knows
// are not offered.
struct OfferedLevel {
    int level;
    const char* name; // in the "Levels" translation context
};
inline constexpr std::array<OfferedLevel, 4> kOfferedLevels = {{
    {0, QT_TRANSLATE_NOOP("Levels", "Facile")},
    {2, QT_TRANSLATE_NOOP("Levels", "Moderato")},
    {4, QT_TRANSLATE_NOOP("Levels", "Difficile")},
    {6, QT_TRANSLATE_NOOP("Levels", "Molto difficile!!!")},
}};

// What the message panel shows; for a question, what "Si" will do.
enum class Message {
    None = 0,
    Progress = 1, // work under way; no button
    Notice = 2,   // "Chiudi" only
    AskShowSolution = 3,
    AskWriteHint = 4,
    AskReset = 5,
    AskSave = 6,
    AskBackToMenu = 8,
    AskClearMistake = 9,
    AskRevealCell = 10,
    Stoppable = 11,    // work under way that the player may stop: "Annulla"
    AskResume = 12,    // the game kept from the last run, on start-up
    AskMarkWrong = 13, // a full board with wrong boxes: colour them
    AskResetStatistics = 14,
};

// A question: answered "Si" or "No".
constexpr bool IsQuestion(Message kind)
{
    switch (kind) {
    case Message::AskShowSolution:
    case Message::AskWriteHint:
    case Message::AskReset:
    case Message::AskSave:
    case Message::AskBackToMenu:
    case Message::AskClearMistake:
    case Message::AskRevealCell:
    case Message::AskResume:
    case Message::AskMarkWrong:
    case Message::AskResetStatistics:
        return true;
    default:
        return false;
    }
}

// The colour of a cell's text, as "Colora numeri" decides it.
enum class EntryColour {
    Plain,   // colouring off, or no solution to compare with yet
    Agrees,  // the text is the solution's symbol for the cell
    Differs, // it is not (an empty cell too)
};

// What the board is for.
enum class Phase {
    NoGame,         // before the first board
    Making,         // a new game is being made
    OwnPuzzleEntry, // the player types a puzzle of their own; it has no solution yet
    Playing,
};

} // namespace numerella
