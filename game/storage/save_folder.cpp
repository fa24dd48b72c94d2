// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/storage/save_folder.h"

#include "game/storage/saved_game.h"
#include "game/storage/saved_notes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace numerella {
namespace {

// A file of this name beside the program makes the copy portable.
constexpr char kPortableMarker[] = "portable";

// Anything by that name counts, even a dangling link: it was put there on
// purpose, or by an earlier version of the game.
bool Present(const QString& path) { return QFileInfo(path).exists() || QFileInfo(path).isSymLink(); }

} // namespace

QString UserDataFolder()
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Qt takes XDG_DATA_HOME as it stands; the application's folder is the
    // generic one with the organisation and application names appended.
    const QString generic = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (QDir::isAbsolutePath(generic) || !location.startsWith(generic))
        return location;
    return QDir::homePath() + QStringLiteral("/.local/share") + location.mid(generic.size());
}

QString PrepareSaveFolder(const QString& programDir, const QString& userDataDir)
{
    const QDir program(programDir);
    const bool portable =
        !programDir.isEmpty()
        && (Present(program.filePath(QLatin1String(kPortableMarker))) || Present(SavedGamePath(programDir)));
    const QString folder = portable ? programDir : userDataDir;
    RemoveStaleTemporaries(SavedGamePath(folder));
    RemoveStaleTemporaries(SavedNotesPath(SavedGamePath(folder)));
    RemoveStaleTemporaries(PendingNotesPath(SavedNotesPath(SavedGamePath(folder))));
    return folder;
}

QString SaveFolder() { return PrepareSaveFolder(QCoreApplication::applicationDirPath(), UserDataFolder()); }

} // namespace numerella
