// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings and best times are kept and how they survive what may
// stand in their place: an earlier version's numerella.ini moves over with
// nothing lost, a portable copy keeps everything beside its saves, a link,
// a pipe or a huge file is set aside unread, two copies of the game keep
// the better time, and a write that fails is told.
#include "game/player_settings.h"

#include "file_test_support.h"
#include "game/storage/best_times.h"
#include "game/storage/save_folder.h"
#include "game/storage/saved_game.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace numerella;
using namespace Qt::StringLiterals;
using gametest::ReadAll;
using gametest::WriteBytes;

namespace {

// Settings and records of an earlier version, as it wrote them.
void WriteEarlierIni(const QString& path)
{
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue(u"aids/cleanNotes"_s, false);
    ini.setValue(u"aids/markConflicts"_s, false);
    ini.setValue(u"newGame/oneSolutionOnly"_s, false);
    ini.setValue(u"game/resumeUnfinished"_s, false);
    ini.setValue(u"later/setting"_s, u"kept as it is"_s);
    ini.setValue(u"bestTimes/level0"_s, 65000LL);
    ini.setValue(u"bestTimes/level4"_s, 300000LL);
    ini.sync();
}

// Runs body in a child process and waits for it at most a few seconds:
// true when it ended in time with status 0.
template <typename Body>
bool InChildInTime(Body body)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body() ? 0 : 1);
    for (int waited = 0; waited < 500; ++waited) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return false;
}

} // namespace

class PlayerSettingsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> temp_;

    QString DataFolder() const { return temp_->filePath(u"data/numerella"_s); }
    QString ConfigFile() const { return temp_->filePath(u"config/numerella/numerella.conf"_s); }
    QString UserSave() const { return SavedGamePath(UserDataFolder()); }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"numerella"_s); }

    void init()
    {
        temp_ = std::make_unique<QTemporaryDir>();
        QVERIFY(temp_->isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(temp_->filePath(u"data"_s)));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(temp_->filePath(u"config"_s)));
        QCOMPARE(UserDataFolder(), DataFolder());
        QVERIFY(QDir().mkpath(DataFolder()));
    }

    void earlierIniMovesOverLosingNothing()
    {
        const QString earlier = DataFolder() + u"/numerella.ini"_s;
        WriteEarlierIni(earlier);
        // A better time of level 0 written meanwhile stays.
        BestTimes onDisk;
        onDisk[0] = 60000;
        onDisk[2] = 100000;
        QVERIFY(WriteBytes(BestTimesPath(DataFolder()), EncodeBestTimes(onDisk)));

        for (int run = 0; run < 2; ++run) {
            const PlayerSettings settings(UserSave());
            QVERIFY(!settings.autoClean());
            QVERIFY(!settings.conflictMarks());
            QVERIFY(!settings.oneSolutionOnly());
            QVERIFY(!settings.resumeUnfinished());
            QCOMPARE(settings.bestTime(0), std::optional<std::int64_t>(60000));
            QCOMPARE(settings.bestTime(2), std::optional<std::int64_t>(100000));
            QCOMPARE(settings.bestTime(4), std::optional<std::int64_t>(300000));
            QCOMPARE(settings.bestTime(6), std::nullopt);
        }
        QVERIFY(!QFile::exists(earlier));
        const QSettings config(ConfigFile(), QSettings::IniFormat);
        QCOMPARE(config.value(u"later/setting"_s).toString(), u"kept as it is"_s);
        QVERIFY(!config.childGroups().contains(u"bestTimes"_s));
        QCOMPARE(LoadBestTimes(BestTimesPath(DataFolder()))[4], std::optional<std::int64_t>(300000));
    }

    void portableCopyKeepsEverythingBesideItsSaves()
    {
        const QString program = temp_->filePath(u"program"_s);
        QVERIFY(QDir().mkpath(program));
        const QString ini = program + u"/numerella.ini"_s;
        WriteEarlierIni(ini);
        {
            PlayerSettings settings(SavedGamePath(program));
            QCOMPARE(settings.bestTime(4), std::optional<std::int64_t>(300000));
            settings.setAids(true, false);
        }
        const QSettings kept(ini, QSettings::IniFormat);
        QCOMPARE(kept.value(u"aids/cleanNotes"_s).toBool(), true);
        QCOMPARE(kept.value(u"later/setting"_s).toString(), u"kept as it is"_s);
        QVERIFY(!kept.childGroups().contains(u"bestTimes"_s));
        QCOMPARE(LoadBestTimes(BestTimesPath(program))[0], std::optional<std::int64_t>(65000));
        QVERIFY(!QFile::exists(ConfigFile()));
    }

    // What stands in the settings' place is set aside unread: the game
    // starts at once with the first settings, tells the player, and its
    // next change makes a plain file.
    void whatIsNotASettingsFileIsSetAside_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link") << u"link"_s;
        QTest::newRow("named pipe") << u"pipe"_s;
        QTest::newRow("99 MB file") << u"huge"_s;
    }

    void whatIsNotASettingsFileIsSetAside()
    {
        QFETCH(QString, kind);
        QVERIFY(QDir().mkpath(QFileInfo(ConfigFile()).path()));
        const QString target = temp_->filePath(u"target"_s);
        const QByteArray native = QFile::encodeName(ConfigFile());
        if (kind == u"link"_s) {
            QVERIFY(WriteBytes(target, "[aids]\ncleanNotes=false\n"));
            QVERIFY(QFile::link(target, ConfigFile()));
        } else if (kind == u"pipe"_s) {
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else {
            QFile huge(ConfigFile());
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(99LL * 1024 * 1024));
        }
        const bool started = InChildInTime([this] {
            PlayerSettings settings(UserSave());
            QString told;
            settings.setNotify([&told](const QString& notice) { told = notice; });
            settings.setAids(true, false);
            return settings.autoClean() && !settings.conflictMarks()
                   && told.startsWith(u"Il file delle impostazioni numerella.conf non era un file normale"_s);
        });
        QVERIFY(started);
        struct stat info {};
        QCOMPARE(::lstat(native.constData(), &info), 0);
        QVERIFY(S_ISREG(info.st_mode));
        QCOMPARE(QSettings(ConfigFile(), QSettings::IniFormat).value(u"aids/markConflicts"_s).toBool(), false);
        QVERIFY(QFileInfo::exists(ConfigFile() + u".rifiutato"_s)
                || QFileInfo(ConfigFile() + u".rifiutato"_s).isSymLink());
        if (kind == u"link"_s)
            QCOMPARE(ReadAll(target), QByteArray("[aids]\ncleanNotes=false\n"));
    }

    // A link put in the settings' place while the game runs is not written
    // through either.
    void aLinkPutInPlaceLaterIsNotWrittenThrough()
    {
        PlayerSettings settings(UserSave());
        settings.setAids(false, true);
        settings.setOneSolutionOnly(false);
        const QString target = temp_->filePath(u"target"_s);
        QVERIFY(WriteBytes(target, "elsewhere"));
        QVERIFY(QFile::remove(ConfigFile()));
        QVERIFY(QFile::link(target, ConfigFile()));
        settings.setAids(true, true);
        QCOMPARE(ReadAll(target), QByteArray("elsewhere"));
        QVERIFY(!QFileInfo(ConfigFile()).isSymLink());
        const QSettings written(ConfigFile(), QSettings::IniFormat);
        QCOMPARE(written.value(u"aids/cleanNotes"_s).toBool(), true);
        QCOMPARE(written.value(u"newGame/oneSolutionOnly"_s).toBool(), false);
    }

    // The same for the best times: nothing is read through what stands in
    // their place, and a record sets it aside.
    void whatIsNotABestTimesFileIsSetAside_data() { whatIsNotASettingsFileIsSetAside_data(); }

    void whatIsNotABestTimesFileIsSetAside()
    {
        QFETCH(QString, kind);
        const QString path = BestTimesPath(DataFolder());
        const QString target = temp_->filePath(u"target"_s);
        const QByteArray record = "Numerella tempi 1\n0 500\n";
        if (kind == u"link"_s) {
            QVERIFY(WriteBytes(target, record));
            QVERIFY(QFile::link(target, path));
        } else if (kind == u"pipe"_s) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QFile huge(path);
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(99LL * 1024 * 1024));
        }
        const bool kept = InChildInTime([this] {
            PlayerSettings settings(UserSave());
            return !settings.bestTime(0) && settings.setBestTime(0, 1000).isEmpty();
        });
        QVERIFY(kept);
        QCOMPARE(ReadAll(path), QByteArray("Numerella tempi 1\n0 1000\n"));
        QVERIFY(QFileInfo::exists(path + u".danneggiato"_s) || QFileInfo(path + u".danneggiato"_s).isSymLink());
        if (kind == u"link"_s)
            QCOMPARE(ReadAll(target), record);
    }

    // Two copies of the game, each with the best times of its start: the
    // later, worse time does not replace the better one.
    void twoCopiesKeepTheBetterTime()
    {
        PlayerSettings first(UserSave());
        PlayerSettings second(UserSave());
        QVERIFY(first.setBestTime(0, 50000).isEmpty());
        QVERIFY(second.setBestTime(0, 70000).isEmpty());
        QVERIFY(second.setBestTime(2, 90000).isEmpty());
        QCOMPARE(second.bestTime(0), std::optional<std::int64_t>(50000));
        const PlayerSettings next(UserSave());
        QCOMPARE(next.bestTime(0), std::optional<std::int64_t>(50000));
        QCOMPARE(next.bestTime(2), std::optional<std::int64_t>(90000));
    }

    // A folder that cannot be made (a file stands in its path): the record
    // and the settings say they were not kept, the settings once a run.
    void aWriteThatFailsIsTold()
    {
        QVERIFY(WriteBytes(temp_->filePath(u"file"_s), "x"));
        const QString folder = temp_->filePath(u"file/numerella"_s);
        PlayerSettings settings(SavedGamePath(folder));
        QStringList told;
        settings.setNotify([&told](const QString& notice) { told << notice; });
        QCOMPARE(settings.setBestTime(0, 1000),
                 u"Impossibile salvare il record: il percorso della cartella %1 contiene un file al posto di una "
                 "cartella."_s.arg(folder));
        settings.setAids(false, true);
        settings.setOneSolutionOnly(false);
        QCOMPARE(told, QStringList{u"Le impostazioni non possono essere salvate: valgono solo fino alla chiusura del "
                                   "gioco."_s});
        QVERIFY(!settings.autoClean());
    }
};

QTEST_GUILESS_MAIN(PlayerSettingsTest)
#include "player_settings_test.moc"
