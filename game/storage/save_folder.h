// Where the saved game lives. A game unpacked into a folder of its own keeps
// its save beside the program; a game installed for the whole system cannot
// write there and keeps it in the player's own data folder instead. The file
// and its format are the same either way.
#pragma once

#include <QString>

namespace numerella {

// programDir when it is a folder this user may write into, otherwise
// userDataDir (which need not exist yet).
QString ChooseSaveFolder(const QString& programDir, const QString& userDataDir);

// The folder for this run of the game: the program's folder or the user's
// data folder of the application, created when missing.
QString SaveFolder();

} // namespace numerella
