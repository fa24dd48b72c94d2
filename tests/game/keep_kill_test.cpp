// SPDX-License-Identifier: GPL-3.0-or-later
// The game killed at random moments while it plays, keeps and saves: a few
// hundred rounds of numerella_keep_driver, each ended by SIGKILL. After
// every kill the start-up's keeper offers the game as the last write begun
// before the kill left it, or as the write before that; the saved game is
// wholly one of the saves begun, or the save before; and nothing is ever
// found damaged, so nothing is set aside.
#include "file_test_support.h"
#include "game/session/game_keeper.h"
#include "game/session/session.h"
#include "game/storage/saved_game.h"
#include "game/storage/saved_notes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <thread>

using namespace numerella;
using namespace Qt::StringLiterals;

namespace {

// The last two writes of a kind begun in a round: what the file may hold.
struct Writes {
    std::optional<QByteArray> last;
    std::optional<QByteArray> before;

    void Begun(const QByteArray& bytes)
    {
        before = last;
        last = bytes;
    }
};

// The log's whole lines of one round.
void ReadLog(const QString& path, Writes& kept, Writes& saved)
{
    const QList<QByteArray> lines = gametest::ReadAll(path).split('\n');
    // The last piece is empty or a line the kill cut short.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QByteArray bytes = QByteArray::fromBase64(lines[i].mid(2));
        (lines[i].startsWith("K ") ? kept : saved).Begun(bytes);
    }
}

// The saved game as the game loads it: record and notes, or nothing.
std::optional<QByteArray> LoadedSave(const QString& path)
{
    const LoadResult loaded = LoadSavedGame(path);
    if (!loaded.ok)
        return std::nullopt;
    const std::optional<SavedNotes> notes = LoadSavedNotes(SavedNotesPath(path), loaded.game);
    if (!notes)
        return QByteArray("<record without its notes>");
    return EncodeSavedGame(loaded.game.puzzle, loaded.game.solution, loaded.game.board) + EncodeSavedNotes(*notes);
}

bool OneOf(const std::optional<QByteArray>& found, const Writes& writes, const std::optional<QByteArray>& earlier)
{
    if (!writes.last)
        return found == earlier;
    return found == writes.last || found == (writes.before ? writes.before : earlier);
}

} // namespace

class KeepKillTest : public QObject {
    Q_OBJECT

private slots:
    void everyKillLeavesAWholeGame()
    {
        const int rounds = qEnvironmentVariableIsSet("NUMERELLA_SANITIZED") ? 100 : 300;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.path();
        const QString keptPath = KeptGamePath(folder);
        const QString savePath = SavedGamePath(folder);
        const QString logPath = QDir(folder).filePath(u"driver.log"_s);
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        GameSession session;
        GameKeeper keeper(session, keptPath);

        std::optional<QByteArray> keptBefore;
        std::optional<QByteArray> saveBefore;
        int keptWrites = 0;
        int saves = 0;
        for (int round = 0; round < rounds; ++round) {
            QFile::remove(logPath);
            QProcess driver;
            driver.start(QStringLiteral(NUMERELLA_KEEP_DRIVER), {folder, QString::number(random.generate())});
            QVERIFY(driver.waitForStarted());
            std::this_thread::sleep_for(std::chrono::milliseconds(random.bounded(5, 80)));
            driver.kill();
            QVERIFY(driver.waitForFinished());
            QCOMPARE(driver.exitStatus(), QProcess::CrashExit);

            Writes kept;
            Writes saved;
            ReadLog(logPath, kept, saved);
            keptWrites += kept.last ? 1 : 0;
            saves += saved.last ? 1 : 0;
            const QString where = u"round %1 of seed %2"_s.arg(round).arg(seed);

            // What the next start offers.
            const KeptLoad load = keeper.Load();
            QVERIFY2(load.notice.isEmpty(), qPrintable(where));
            const std::optional<QByteArray> keptNow =
                load.kept ? std::optional(EncodeKeptGame(
                    EncodeSavedGame(load.kept->game.puzzle, load.kept->game.solution, load.kept->game.board),
                    EncodeSavedNotes(load.kept->notes), load.kept->paused))
                          : std::nullopt;
            QVERIFY2(OneOf(keptNow, kept, keptBefore), qPrintable(where + u": the kept game"_s));
            // The saved pair moves only with "Salva partita".
            const std::optional<QByteArray> saveNow = LoadedSave(savePath);
            QVERIFY2(OneOf(saveNow, saved, saveBefore), qPrintable(where + u": the saved game"_s));
            keptBefore = keptNow;
            saveBefore = saveNow;
        }
        QVERIFY(QDir(folder).entryList({u"*.danneggiata*"_s}, QDir::AllEntries | QDir::Hidden).isEmpty());
        qInfo("%d rounds wrote the kept game, %d saved", keptWrites, saves);
        // The kills fell while the game played and saved, not only before.
        QVERIFY2(keptWrites > rounds / 2 && saves > rounds / 4,
                 qPrintable(u"%1 rounds wrote the kept game, %2 saved"_s.arg(keptWrites).arg(saves)));
    }
};

QTEST_GUILESS_MAIN(KeepKillTest)
#include "keep_kill_test.moc"
