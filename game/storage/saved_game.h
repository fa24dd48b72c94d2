// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game: one 300-byte record in the file "Sudoku.txt", holding the
// puzzle, its solution and the board as the player left it (save_folder.h
// says which folder it lives in). The record layout is fixed so that every save stays readable by every
// later version of the game:
//
//   offset   0, 100 bytes  puzzle    81 characters "0"-"9" ("0" an open cell)
//   offset 100, 100 bytes  solution  81 characters "1"-"9"
//   offset 200, 100 bytes  board     81 box texts, "0" for an empty box
//
// Each field is left-aligned, cut at 100 characters and padded with spaces;
// every character is stored as one Latin-1 byte.
//
// Nothing here throws: every outcome is a plain result with, on failure, a
// notice in the game's language (Italian unless a translation is installed)
// that the game window shows to the player as it is.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace numerella {

// Size of the one record the saved-game file holds.
inline constexpr int kSavedGameRecordSize = 300;

// The three fields of a record exactly as stored: 100 characters each,
// trailing spaces included, so that the puzzle field can become the game's
// puzzle text unchanged.
struct SavedGame {
    QString puzzle;
    QString solution;
    QString board;
};

// Builds the record from the game's puzzle text (81 cells and any trailing
// spaces), its solution text and the 81 box texts with "0" for an empty box.
QByteArray EncodeSavedGame(const QString& gamePuzzle, const QString& gameSolution, const QString& board81);

struct LoadResult {
    bool ok = false;
    SavedGame game;
    QString error;        // notice for the player when !ok
    bool missing = false; // there is no saved game at all
};

// Checks a record's bytes and splits them into fields. Pure: no I/O.
LoadResult DecodeSavedGame(const QByteArray& bytes);

// Reads and checks the saved game at path; never reads more than one record.
LoadResult LoadSavedGame(const QString& path);

struct SaveResult {
    bool ok = false;
    QString error; // notice for the player when !ok
};

// Replaces the saved game at path with record, or leaves the old file exactly
// as it was and says why. The folder is created first when it is missing (a
// data folder removed while the game runs). The new file keeps the old one's
// permission bits; a first save gets 0666 less the umask. A symbolic link at
// path is replaced by the new file; the file it pointed to is never written.
// After a save, stale temporary files of interrupted saves are removed.
SaveResult SaveSavedGame(const QString& path, const QByteArray& record);

// Removes the temporary files that saves cut off by a crash left beside the
// saved game at path: only plain files named as the writer names them and
// older than a minute, so that a save another copy of the game is making
// right now is never disturbed. Links and folders are left alone.
void RemoveStaleTemporaries(const QString& path);

// Makes a write past the file-size limit (ulimit -f) fail with an error the
// save reports, instead of the signal that would end the game and lose the
// game in play. Called once at start-up.
void IgnoreFileSizeLimitSignal();

// The part of the saved game a failed system call concerned: a folder is
// named by its path, the file by its name.
enum class FailedPart { Folder, File };

// Why an operation on a part failed, as one plain sentence that names the
// part ("la cartella …", "il file …" in Italian). Saving and reading differ
// only in what missing permissions mean.
QString FailureReason(int error, FailedPart part, const QString& name, bool saving);

// Why a write failed: the system's error and the part it concerned, named
// as FailureReason names it.
struct WriteFailure {
    int error = 0;
    FailedPart part = FailedPart::File;
    QString name;
};

// Replaces the file at path with bytes the way a save does: through a
// temporary file beside it, renamed over it once complete on disk, so that
// the path holds either the whole old file or the whole new one. The folder
// is made first when it is missing; the new file keeps the old one's
// permission bits; a link at path is replaced, never followed; stale
// temporaries are removed afterwards. nullopt once the file holds bytes.
std::optional<WriteFailure> ReplaceFile(const QString& path, const QByteArray& bytes);

// The saved-game file inside the program's own directory.
QString SavedGamePath(const QString& programDir);

} // namespace numerella
