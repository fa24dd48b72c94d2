#include "game/storage/save_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace numerella {

QString ChooseSaveFolder(const QString& programDir, const QString& userDataDir)
{
    const QFileInfo program(programDir);
    if (!programDir.isEmpty() && program.isDir() && program.isWritable())
        return programDir;
    return userDataDir;
}

QString SaveFolder()
{
    const QString folder = ChooseSaveFolder(QCoreApplication::applicationDirPath(),
                                            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QDir().mkpath(folder);
    return folder;
}

} // namespace numerella
