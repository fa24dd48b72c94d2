// SPDX-License-Identifier: GPL-3.0-or-later
// The game in play kept on disk: what comes back, when it is written, when
// it goes, and what a damaged file becomes.
#include "aid_test_support.h"
#include "file_test_support.h"
#include "game/session/game_keeper.h"
#include "game/session/session.h"
#include "test_puzzles.h"
#include "worker_test_support.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace gametest;
using numerella::GameKeeper;
using numerella::GameSession;

namespace {

// Plays a fixed puzzle in a GameSession while a GameKeeper writes it to a temporary folder, then
// looks at the file or loads it into another session. A change in the session leaves the keeper
// pending until its timer runs out or Flush is called; Load reads the file, and Resume puts what
// it found into a session. The helpers build on one another: this one makes a game and waits for
// it, PlaySome adds moves, and KeepPlayedGame puts the result on disk. The tests cover the round
// trip, the delay, the end of a game, damaged files and a path that cannot be written.
void StartGame(GameSession& s, int level = 3)
{
    FixedSource source;
    s.maker().setPuzzleSource(source.bind());
    QSignalSpy made(&s, &GameSession::gameMade);
    s.NewGame(level);
    QVERIFY(made.count() == 1 || made.wait(kWorkTimeoutMs));
}

// A game with entries, a wrong one among them, notes, time and a pause: every
// part of the state the file keeps.
void PlaySome(GameSession& s, FakeTime& time)
{
    // The fake clock goes in before the game starts, so the time played is exactly what is added
    // to time.now below.
    s.playTime().setTimeSource(time.source());
    s.playTime().setShown(true);
    StartGame(s);
    QVERIFY(s.Type(1, QStringLiteral("7")));
    // The wrong entry: the solution has 9 in cell 2. The keeper must bring it back as typed.
    QVERIFY(s.Type(2, QStringLiteral("5")));
    QVERIFY(s.ToggleNote(4, 2));
    QVERIFY(s.ToggleNote(4, 9));
    s.setColouring(true);
    // The time moves on before the pause, so it belongs to the time played; the round trip expects
    // these 83'000 back.
    time.now += 83'000;
    QVERIFY(s.setPaused(true));
}

// The game PlaySome leaves, kept at path.
void KeepPlayedGame(GameSession& s, FakeTime& time, const QString& path)
{
    // The keeper is attached before the first move and is gone when this returns, so the tests
    // start from the file alone. Flush writes at once instead of waiting for the timer.
    GameKeeper keeper(s, path);
    PlaySome(s, time);
    keeper.Flush();
}

} // namespace

class GameKeeperTest : public QObject {
    Q_OBJECT
private slots:
    void theGameComesBackExactly()
    {
        QTemporaryDir dir;
        const QString path = numerella::KeptGamePath(dir.path());
        FakeTime time;
        GameSession played(1);
        KeepPlayedGame(played, time, path);

        // A second session that has seen nothing of the first: whatever matches below must have
        // come through the file.
        GameSession later(2);
        GameKeeper again(later, path);
        // Load only reads and reports; the session changes in Resume.
        const numerella::KeptLoad load = again.Load();
        QVERIFY(load.kept && load.notice.isEmpty());
        QVERIFY(again.Resume(*load.kept));
        QCOMPARE(later.SavedRecord(), played.SavedRecord());
        // The notes are compared in their encoded form, so one comparison covers all cells.
        QCOMPARE(numerella::EncodeSavedNotes(later.NotesRecord()), numerella::EncodeSavedNotes(played.NotesRecord()));
        QCOMPARE(later.playTime().elapsed(), 83'000);
        QCOMPARE(later.playTime().level(), 3);
        QVERIFY(later.playTime().paused());
        QCOMPARE(later.phase(), numerella::Phase::Playing);
        // A resumed game comes back without any message to the player.
        QCOMPARE(later.messageKind(), numerella::Message::None);
        // Only the kept game's file was written: the saved pair is the
        // player's own.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("partita-in-corso")});
    }

    void changesAreWrittenAtMostOnceASecond()
    {
        QTemporaryDir dir;
        const QString path = numerella::KeptGamePath(dir.path());
        GameSession s(1);
        GameKeeper keeper(s, path);
        StartGame(s);
        for (int k = 1; k <= 2; ++k)
            QVERIFY(s.Type(k, QStringLiteral("9")));
        // Typing writes nothing yet; the change waits for the timer.
        QVERIFY(keeper.pending());
        QVERIFY(!QFile::exists(path));
        // The macro runs the event loop, which the keeper's timer needs in order to fire. Three
        // times the delay leaves room for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 3 * numerella::kKeepDelayMs);
        QVERIFY(!keeper.pending());
        // The one write holds both entries: cells 1 and 2 as typed and the given 4 of cell 3 make
        // "994". That the 9s clash does not matter to the keeper.
        const auto kept = numerella::DecodeKeptGame(ReadAll(path));
        QVERIFY(kept);
        QCOMPARE(kept->game.board.left(3), QStringLiteral("994")); // cell 3 is a given
    }

    void aGameThatIsOverIsNoLongerKept_data()
    {
        QTest::addColumn<bool>("showSolution");
        QTest::newRow("solution shown") << true;
        QTest::newRow("solved and checked") << false;
    }
    void aGameThatIsOverIsNoLongerKept()
    {
        QFETCH(bool, showSolution);
        QTemporaryDir dir;
        const QString path = numerella::KeptGamePath(dir.path());
        GameSession s(1);
        GameKeeper keeper(s, path);
        StartGame(s);
        s.Type(1, QStringLiteral("7"));
        keeper.Flush();
        // The file must exist first, or its absence at the end would prove nothing.
        QVERIFY(QFile::exists(path));
        if (showSolution) {
            s.ShowSolution();
        } else {
            // Fills every open cell, cell 1 once more included; the givens are skipped. Cells
            // count from 1 and the solution string from 0, hence k - 1.
            for (int k = 1; k <= 81; ++k)
                if (s.isOpen(k))
                    s.Type(k, QString(QChar::fromLatin1(kSolution[k - 1])));
            QVERIFY(s.Check().correct);
        }
        // Carries out the removal now, without waiting for the timer.
        keeper.Flush();
        QVERIFY(!QFile::exists(path));
    }

    void whatIsNotAGameInPlayLeavesTheKeptGame()
    {
        QTemporaryDir dir;
        const QString path = numerella::KeptGamePath(dir.path());
        FakeTime time;
        GameSession played(1);
        KeepPlayedGame(played, time, path);
        // The bytes before anything else happens; both checks below compare with them, so the file
        // may be neither rewritten nor removed.
        const QByteArray kept = ReadAll(path);
        GameSession s(2);
        GameKeeper keeper(s, path);
        // Entering a puzzle of one's own is not a game in play, so even a flush after typing must
        // leave the older game on disk.
        s.BeginOwnPuzzle();
        s.Type(5, QStringLiteral("4"));
        keeper.Flush();
        QCOMPARE(ReadAll(path), kept);
        // Off, a game in play writes nothing either.
        keeper.setEnabled(false);
        StartGame(s);
        s.Type(1, QStringLiteral("7"));
        keeper.Flush();
        QCOMPARE(ReadAll(path), kept);
    }

    void aDamagedFileIsSetAsideAndTold_data()
    {
        // The number picks the case in the switch; 4 goes through its default and is dealt with
        // afterwards.
        QTest::addColumn<int>("damage");
        QTest::newRow("cut short") << 0;
        QTest::newRow("one byte changed") << 1;
        QTest::newRow("a later version") << 2;
        QTest::newRow("checksum of a changed body") << 3;
        QTest::newRow("a folder") << 4;
    }
    void aDamagedFileIsSetAsideAndTold()
    {
        QFETCH(int, damage);
        QTemporaryDir dir;
        const QString path = numerella::KeptGamePath(dir.path());
        FakeTime time;
        GameSession played(1);
        KeepPlayedGame(played, time, path);
        QByteArray bytes = ReadAll(path);
        switch (damage) {
        case 0:
            bytes.chop(1);
            break;
        case 1:
            // Swaps to a character that differs from the one there, so the byte surely changes
            // while the length stays the same.
            bytes[700] = bytes[700] == '0' ? '1' : '0';
            break;
        case 2:
            bytes[18] = '2';
            break;
        case 3: {
            // A body that passes its own checksum but holds a board that is
            // not the notes' board: the parts must agree.
            QByteArray body = bytes.mid(85);
            // The body has two bytes, then 300 for the game, one more, and the notes from 303 on.
            // Index 202 is therefore character 200 of the game's part. Encoding the parts again
            // gives a matching checksum, so only the comparison of board and notes can reject the
            // file.
            body[2 + 200] = body[2 + 200] == '0' ? '1' : '0';
            bytes = numerella::EncodeKeptGame(body.mid(2, 300), body.mid(303), false);
            break;
        }
        default:
            break;
        }
        if (damage == 4) {
            // The file has to go first, because a folder cannot be made under a name already
            // taken.
            QFile::remove(path);
            QVERIFY(QDir().mkdir(path));
        } else {
            WriteAll(path, bytes);
        }

        GameSession s(2);
        GameKeeper again(s, path);
        const numerella::KeptLoad load = again.Load();
        QVERIFY(!load.kept);
        QVERIFY(!load.notice.isEmpty());
        QCOMPARE(load.setAside, path + QStringLiteral(".danneggiata"));
        // The damaged file is moved, not copied, which frees the name for the next game.
        QVERIFY(!QFileInfo::exists(path));
        // What is set aside keeps its bytes unchanged. A folder has none to compare.
        if (damage != 4)
            QCOMPARE(ReadAll(load.setAside), bytes);
        // The next start finds nothing, and a second damaged file does not
        // take the first one's name.
        QVERIFY(!again.Load().kept && again.Load().notice.isEmpty());
        // A single byte is damage enough. The first name is still taken, so this one gets "-2".
        WriteAll(path, QByteArray("x"));
        QCOMPARE(again.Load().setAside, path + QStringLiteral(".danneggiata-2"));
    }

    void aFileThatCannotBeWrittenIsToldOnce()
    {
        QTemporaryDir dir;
        const QString path = numerella::KeptGamePath(dir.path());
        QVERIFY(QDir().mkdir(path)); // a folder stands where the file goes
        // With something inside, the folder cannot be removed as an empty one, so it stays in the
        // way of every write.
        WriteAll(path + QStringLiteral("/inside"), "x");
        GameSession s(1);
        GameKeeper keeper(s, path);
        QSignalSpy failed(&keeper, &GameKeeper::writeFailed);
        StartGame(s);
        s.Type(1, QStringLiteral("7"));
        keeper.Flush();
        // A new change between the flushes gives the second one something to write, so it fails as
        // well, yet the signal count stays at 1.
        s.Type(2, QStringLiteral("5"));
        keeper.Flush();
        QCOMPARE(failed.count(), 1);
        // Only the start of the message is compared, which leaves the rest of its wording free.
        QVERIFY(failed.front().front().toString().startsWith(QStringLiteral("La partita in corso")));
    }
};

// The keeper's timer and the waits on signals need the event loop of the QCoreApplication made
// here.
QTEST_GUILESS_MAIN(GameKeeperTest)
#include "game_keeper_test.moc"
