// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/storage/save_folder.h"

#include "game/storage/saved_game.h"
#include "game/storage/saved_notes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace numerella {
namespace {

// A file of this name beside the program makes the copy portable.
constexpr char kPortableMarker[] = "portable";

// Anything by that name counts, even a dangling link: it was put there on
// purpose, or by an earlier version of the game.
bool Present(const QString& path) { return QFileInfo(path).exists() || QFileInfo(path).isSymLink(); }

// A save of an earlier version keeps its folder only for the player who
// made it and can still write there.
bool OwnEarlierSave(const QString& programDir)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(SavedGamePath(programDir)).constData(), &info) == 0 && S_ISREG(info.st_mode)
           && info.st_uid == ::geteuid() && ::access(QFile::encodeName(programDir).constData(), W_OK) == 0;
}

const QString kSettingsInConfig = QStringLiteral("numerella.conf");
const QString kSettingsBesideSaves = QStringLiteral("numerella.ini");

// Qt takes XDG_DATA_HOME and XDG_CONFIG_HOME as they stand; the
// application's folder is the generic one with the organisation and
// application names appended, and a relative generic one is replaced by
// fallback under the home folder.
QString UserFolder(QStandardPaths::StandardLocation application, QStandardPaths::StandardLocation generic,
                   const QString& fallback)
{
    const QString location = QStandardPaths::writableLocation(application);
    const QString base = QStandardPaths::writableLocation(generic);
    if (QDir::isAbsolutePath(base) || !location.startsWith(base))
        return location;
    return QDir::homePath() + fallback + location.mid(base.size());
}

} // namespace

QString UserDataFolder()
{
    return UserFolder(QStandardPaths::AppDataLocation, QStandardPaths::GenericDataLocation,
                      QStringLiteral("/.local/share"));
}

QString UserConfigFolder()
{
    return UserFolder(QStandardPaths::AppConfigLocation, QStandardPaths::GenericConfigLocation,
                      QStringLiteral("/.config"));
}

QString SettingsPathFor(const QString& saveFolder, const QString& userDataDir, const QString& userConfigDir)
{
    if (QDir::cleanPath(saveFolder) == QDir::cleanPath(userDataDir))
        return QDir(userConfigDir).filePath(kSettingsInConfig);
    return EarlierSettingsPath(saveFolder);
}

QString SettingsPath(const QString& saveFolder)
{
    return SettingsPathFor(saveFolder, UserDataFolder(), UserConfigFolder());
}

QString EarlierSettingsPath(const QString& saveFolder) { return QDir(saveFolder).filePath(kSettingsBesideSaves); }

QString PrepareSaveFolder(const QString& programDir, const QString& userDataDir)
{
    const QDir program(programDir);
    const bool portable = !programDir.isEmpty()
                          && (Present(program.filePath(QLatin1String(kPortableMarker))) || OwnEarlierSave(programDir));
    const QString folder = portable ? programDir : userDataDir;
    RemoveStaleTemporaries(SavedGamePath(folder));
    RemoveStaleTemporaries(SavedNotesPath(SavedGamePath(folder)));
    RemoveStaleTemporaries(PendingNotesPath(SavedNotesPath(SavedGamePath(folder))));
    return folder;
}

QString SaveFolder() { return PrepareSaveFolder(QCoreApplication::applicationDirPath(), UserDataFolder()); }

} // namespace numerella
