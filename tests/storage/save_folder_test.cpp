// Where the saved game lives.
#include "game/storage/save_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

class SaveFolderTest : public QObject {
    Q_OBJECT

private slots:
    void saveFolderIsTheProgramsWhenWritable()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString data = QDir(dir.path()).filePath(QStringLiteral("data"));
        QCOMPARE(numerella::ChooseSaveFolder(dir.path(), data), dir.path());
        QCOMPARE(numerella::ChooseSaveFolder(QDir(dir.path()).filePath(QStringLiteral("gone")), data), data);
        const QString locked = QDir(dir.path()).filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkdir(locked));
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const bool mayWrite = ::access(qPrintable(locked), W_OK) == 0;
        const QString chosen = numerella::ChooseSaveFolder(locked, data);
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(chosen, mayWrite ? locked : data);
    }
};

QTEST_GUILESS_MAIN(SaveFolderTest)
#include "save_folder_test.moc"
