// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the game's small files safely: only a plain file is
// opened, never through a symbolic link and never a pipe or device, which
// could block; never more than a limit is read, so that a huge file cannot
// freeze the window. Writing goes through ReplaceFile (saved_game.h): a
// temporary file renamed over the old one, so that a crash leaves the whole
// old file or the whole new one. Setting a file aside keeps what it held for
// the player to look at instead of deleting it.
//
// A file that several copies of the game change (best times, statistics)
// is changed with UpdatePlainFile: under a lock, the file is read again and
// merged with the change, so that one copy never undoes another's.
#pragma once

#include "game/storage/saved_game.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace numerella {

// What reading a file of fixed size found.
struct PlainFileRead {
    bool missing = false;            // nothing at the path
    std::optional<QByteArray> bytes; // exactly size bytes; nullopt when the path holds anything else
};

// Reads the plain file at path when it holds exactly size bytes.
PlainFileRead ReadPlainFile(const QString& path, qsizetype size);

// What reading a file of any length up to a limit found.
struct PlainFileContents {
    enum class Kind {
        Missing, // nothing at the path
        Read,    // a plain file of at most the limit, held in bytes
        Refused, // a link, pipe, device or folder, a file past the limit, or one that could not be read
    };
    Kind kind = Kind::Missing;
    QByteArray bytes;
    // The system's error when the path could not be looked at or read; 0
    // when it was refused for what it is.
    int error = 0;
};

// Reads the plain file at path when it holds at most maxSize bytes: never
// through a link, never opening a pipe or device, never reading more than
// maxSize + 1 bytes.
PlainFileContents ReadPlainFileUpTo(const QString& path, qsizetype maxSize);

// Renames the file at path to the first free "<path>.<suffix>", ".<suffix>-2",
// ... beside it; the new path, or an empty text when it could not be renamed.
QString SetFileAside(const QString& path, const QString& suffix);

// What a merge makes of the file as it is now.
struct FileMerge {
    // The new contents; nullopt leaves the file as it is.
    std::optional<QByteArray> bytes;
    // The current file is damaged: it is set aside before the new one is
    // written, instead of being replaced.
    bool setAsideCurrent = false;
};

// How an update went.
struct FileUpdate {
    std::optional<WriteFailure> failure; // nullopt when the file holds the merged bytes (or was left alone)
    QString setAside;                    // where the file that stood in the way went; empty when none did
};

// Changes the file at path: reads it as ReadPlainFileUpTo does, asks merge
// for the new contents and writes them with ReplaceFile. Anything that is
// not a plain file within maxSize (a link, a pipe, a huge file) is set aside
// with asideSuffix first, as is a file merge calls damaged; what a link
// pointed to is never read or written. Copies of the game updating the same
// file take turns on an advisory lock, "<path>.lock", held for the read and
// the write; one that cannot get it within a second updates without it.
FileUpdate UpdatePlainFile(const QString& path, qsizetype maxSize,
                           const std::function<FileMerge(const PlainFileContents& current)>& merge,
                           const QString& asideSuffix);

} // namespace numerella
