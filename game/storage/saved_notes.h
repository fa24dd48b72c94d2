// SPDX-License-Identifier: GPL-3.0-or-later
// What a saved game keeps besides its 300-byte record: the player's notes,
// the time played and how the game was played, in a second file
// "Sudoku.note" beside "Sudoku.txt". The record stays exactly as every
// version of the game reads it; this file is written right after it, by
// the same replacing writer, and read only to complete a record that
// loaded. A missing file, a damaged one or one that belongs to another
// board is passed over in silence: the game then loads without notes.
//
// The file is Latin-1 text of fixed length, six lines, each ended by a
// line feed, and, as a save writes it, a seventh:
//
//   line 1,  16 characters  tag     "Numerella note 1": the format and its version
//   line 2,  81 characters  puzzle  the puzzle field of the saved game it belongs to
//   line 3,  81 characters  board   the board field of that saved game
//   line 4, 729 characters  notes   nine a cell, in cell order: at place d the
//                                   digit d when the cell holds note d, else "."
//   line 5,  12 characters  time    the time played in milliseconds, decimal,
//                                   zero-padded
//   line 6,   3 characters  state   the level: "0"-"6" for a made game, "P" for the
//                                   player's own puzzle, "-" when not known; then
//                                   "1" when a hint was used or the solution
//                                   shown, else "0"; then "1" when "Controlla"
//                                   found the board correct, else "0"
//   line 7,  64 characters  record  SHA-256 of the 300-byte record it belongs to,
//                                   lower-case hexadecimal; absent in the files of
//                                   earlier versions, which belong to any record
//                                   with their puzzle and board
//
// Only open cells hold notes, the notes of a filled cell included (they
// come back when its digit is deleted). Nothing here throws.
#pragma once

#include "game/storage/saved_game.h"
#include "solver/model.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace numerella {

// Notes of a cell: bit d - 1 for note d.
using NoteSet = Candidates;

// The level of a game that is not a made one.
inline constexpr int kOwnPuzzleLevel = -1; // the player's own puzzle
inline constexpr int kUnknownLevel = -2;   // loaded without its notes file

// Size of the notes file without its record's check, and with it.
inline constexpr int kSavedNotesSize = 928;
inline constexpr int kCheckedNotesSize = kSavedNotesSize + 65;
// The time field holds twelve digits.
inline constexpr std::int64_t kMaxSavedTime = 999'999'999'999;

struct SavedNotes {
    QString puzzle;                      // the 81 cells of the saved game's puzzle field
    QString board;                       // the 81 cells of its board field
    std::array<NoteSet, kCells> notes{}; // cell k at k - 1
    std::int64_t elapsedMs = 0;
    int level = kUnknownLevel; // 0-6, kOwnPuzzleLevel or kUnknownLevel
    bool assisted = false;     // a hint was used or the solution shown
    bool finished = false;     // "Controlla" found the board correct
};

// The file's bytes; a time past kMaxSavedTime is written as kMaxSavedTime.
QByteArray EncodeSavedNotes(const SavedNotes& notes);

// Checks the bytes of a notes file and reads them. Pure: no I/O.
std::optional<SavedNotes> DecodeSavedNotes(const QByteArray& bytes);

// The notes that complete the saved game just loaded from the record game,
// from the notes file at path or, when a save was cut off after its record
// was written, from the pending notes beside it: nullopt when neither is
// there whole and written for that record (a file without a check of its
// record, as earlier versions wrote, for that puzzle and board). Reads only a plain file, never through a link, and
// never more than the file's size, so that it cannot block.
std::optional<SavedNotes> LoadSavedNotes(const QString& path, const SavedGame& game);

// Saves a game: record into the saved-game file at savedGamePath and its
// notes into the notes file beside it, so that a crash at any moment leaves
// a save that loads wholly as it was before or wholly as it is now. The new
// notes go first into a file of their own beside the old ones
// (PendingNotesPath), which stay until the new record is in place; then they
// take the old notes' place. Each notes file carries a check of the record
// it belongs to, and LoadSavedNotes takes the one whose record was loaded.
// When the record cannot be written the old save is left whole; when only
// the notes cannot, the game is saved without them and the error says so.
SaveResult SaveGameAndNotes(const QString& savedGamePath, const QByteArray& record, const SavedNotes& notes);

// Replaces the notes file at path with bytes. On failure the old file is
// removed, as it no longer belongs to the saved game, and the error tells
// the player that the game was saved without its notes and time, and why.
SaveResult SaveSavedNotes(const QString& path, const QByteArray& bytes);

// The notes file beside the saved game at savedGamePath.
QString SavedNotesPath(const QString& savedGamePath);

// Where a save puts its notes until its record is in place, beside the
// notes file at notesPath.
QString PendingNotesPath(const QString& notesPath);

} // namespace numerella
