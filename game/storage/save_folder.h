// SPDX-License-Identifier: GPL-3.0-or-later
// Where the saved game lives. The game keeps it in the user's data folder
// (~/.local/share/numerella), never beside an installed program. A portable
// copy keeps it in the program's own folder: one that carries a file named
// "portable" beside the program, or that already holds a save made by an
// earlier version of the game, which always saved there, when that save is
// the user's own and the user can write the folder: a save of someone else
// beside a program installed for everyone is not every user's save.
//
// The settings live in the desktop's config folder (~/.config/numerella),
// the saves, best times and the game in play in the data folder; a portable
// copy keeps them all beside the program.
#pragma once

#include <QString>

namespace numerella {

// The application's data folder of this user: $XDG_DATA_HOME/numerella, or
// ~/.local/share/numerella when XDG_DATA_HOME is unset, empty or relative
// (a relative value is invalid under the XDG base-directory rules, and
// would make the save follow the working directory).
QString UserDataFolder();

// The save's folder for a game whose program lies in programDir: programDir
// for a portable copy, otherwise userDataDir. Stale temporary files of saves
// cut off there are removed; nothing is created, the first save makes the
// folder.
QString PrepareSaveFolder(const QString& programDir, const QString& userDataDir);

// The save's folder for this run of the game.
QString SaveFolder();

// The application's config folder of this user: $XDG_CONFIG_HOME/numerella,
// or ~/.config/numerella when XDG_CONFIG_HOME is unset, empty or relative.
QString UserConfigFolder();

// The settings file of a game whose saves are in saveFolder: in
// userConfigDir when saveFolder is userDataDir, beside the saves otherwise
// (a portable copy, or a folder given to the window).
QString SettingsPathFor(const QString& saveFolder, const QString& userDataDir, const QString& userConfigDir);
QString SettingsPath(const QString& saveFolder);

// The settings file that earlier versions kept beside the save.
QString EarlierSettingsPath(const QString& saveFolder);

} // namespace numerella
