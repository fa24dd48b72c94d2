// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the game's small files of fixed size safely: only a plain file is
// opened, never through a symbolic link and never a pipe or device, which
// could block; never more than the expected size is read. Setting a file
// aside keeps what it held for the player to look at instead of deleting it.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace numerella {

// What reading a file of fixed size found.
struct PlainFileRead {
    bool missing = false;            // nothing at the path
    std::optional<QByteArray> bytes; // exactly size bytes; nullopt when the path holds anything else
};

// Reads the plain file at path when it holds exactly size bytes.
PlainFileRead ReadPlainFile(const QString& path, qsizetype size);

// Renames the file at path to the first free "<path>.<suffix>", ".<suffix>-2",
// ... beside it; the new path, or an empty text when it could not be renamed.
QString SetFileAside(const QString& path, const QString& suffix);

} // namespace numerella
