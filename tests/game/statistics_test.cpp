// SPDX-License-Identifier: GPL-3.0-or-later
// The player's statistics without a window: which games count as started,
// solved and helped, how averages and runs change as games are played; the
// runs added up from two copies of the game; and the file: its round trip,
// a damaged file set aside, two writers merged, a reset, a failing disk.
#include "aid_test_support.h"
#include "file_test_support.h"
#include "game/session/session.h"
#include "game/session/statistics.h"
#include "game/session/statistics_feed.h"
#include "game/session/statistics_file.h"
#include "grid_text.h"
#include "test_puzzles.h"
#include "worker_test_support.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace gametest;
using namespace Qt::StringLiterals;
using numerella::GameSession;
using numerella::LevelChanges;
using numerella::LevelStatistics;
using numerella::Statistics;
using numerella::StatisticsFile;
using numerella::StatisticsTable;

namespace {

// Two open boxes: a game is solved in two moves.
const QString kNearlySolved = OpenAt(QString::fromLatin1(kSolution), {40, 41});

// The counts of every level that has any, as "L=started/solved/unhelped/
// average seconds/current run/longest run", "-" for no average.
QString Counts(const Statistics& statistics)
{
    QStringList levels;
    for (const numerella::OfferedLevel& offered : numerella::kOfferedLevels) {
        const LevelStatistics s = statistics.level(offered.level);
        if (s == LevelStatistics{})
            continue;
        const auto average = s.averageMs();
        levels << u"%1=%2/%3/%4/%5/%6/%7"_s.arg(offered.level)
                      .arg(s.started)
                      .arg(s.solved)
                      .arg(s.unhelped)
                      .arg(average ? QString::number(*average / 1000) : u"-"_s)
                      .arg(s.currentRun)
                      .arg(s.longestRun);
    }
    return levels.join(u' ');
}

// A game session followed by statistics, on the test's clock, and the runs
// of the game after it.
class Player {
public:
    Player() { Open(StatisticsTable{}); }

    // Runs the moves, separated by ";":
    //   new L       "Crea!" at level L (each game another puzzle)
    //   solve       the open boxes typed right: the full board ends the game
    //   check       "Controlla"
    //   hint, colour, solution   help, or the solution shown
    //   wait S      S seconds of play
    //   save        the game saved, with its notes; load: it loaded again;
    //               load bare: without its notes (no level)
    //   own         an own puzzle typed and accepted
    //   lost        the program ends without keeping the game
    //   restart     the next run, the game kept and taken up ("Si");
    //   restart no  the next run, the kept game offered and declined
    //   reset       the statistics reset
    void Play(const QString& script)
    {
        for (const QString& move : script.split(u';', Qt::SkipEmptyParts)) {
            const QStringList w = move.simplified().split(u' ');
            const QString& verb = w.at(0);
            const QString arg = w.size() > 1 ? w.at(1) : QString();
            if (verb == "new"_L1)
                NewGame(arg.toInt());
            else if (verb == "solve"_L1)
                Solve();
            else if (verb == "check"_L1)
                session_->Check();
            else if (verb == "hint"_L1)
                session_->Hint();
            else if (verb == "colour"_L1)
                session_->setColouring(true);
            else if (verb == "solution"_L1)
                session_->ShowSolution();
            else if (verb == "wait"_L1)
                time_.now += arg.toLongLong() * 1000;
            else if (verb == "save"_L1)
                Save();
            else if (verb == "load"_L1)
                session_->StartLoadedGame(saved_, arg == "bare"_L1 ? std::nullopt : std::optional(savedNotes_));
            else if (verb == "own"_L1)
                OwnPuzzle();
            else if (verb == "lost"_L1)
                statistics_->GameGivenUp();
            else if (verb == "restart"_L1)
                Restart(arg != "no"_L1);
            else if (verb == "reset"_L1)
                statistics_->Reset();
            else
                QFAIL(qPrintable(u"unknown move "_s + move));
        }
    }

    const Statistics& statistics() const { return *statistics_; }

private:
    void Open(const StatisticsTable& onDisk)
    {
        statistics_ = std::make_unique<Statistics>();
        statistics_->setFileTable(onDisk, true);
        session_ = std::make_unique<GameSession>(1);
        session_->playTime().setTimeSource(time_.source());
        session_->playTime().setShown(true);
        source_.puzzle = kNearlySolved;
        source_.vary = true;
        session_->maker().setPuzzleSource(source_.bind());
        numerella::FollowGames(*session_, *statistics_);
    }

    void NewGame(int level)
    {
        QSignalSpy made(session_.get(), &GameSession::gameMade);
        session_->NewGame(level);
        QVERIFY(made.count() == 1 || made.wait(kWorkTimeoutMs));
    }

    void Solve()
    {
        for (int k = 1; k <= 81; ++k)
            if (session_->isOpen(k))
                session_->Type(k, QString(session_->gameSolution().at(k - 1)));
    }

    void Save()
    {
        saved_ = numerella::DecodeSavedGame(session_->SavedRecord()).game;
        savedNotes_ = session_->NotesRecord();
    }

    void OwnPuzzle()
    {
        session_->BeginOwnPuzzle();
        for (int k = 1; k <= 81; ++k)
            if (kNearlySolved.at(k - 1) != u'0')
                session_->Type(k, QString(kNearlySolved.at(k - 1)));
        QSignalSpy checked(session_.get(), &GameSession::ownPuzzleChecked);
        session_->UseOwnPuzzle();
        QVERIFY(checked.wait(kWorkTimeoutMs) && checked.front().front().toBool());
    }

    // What the window does on the next start: the counts read back, the
    // kept game offered and, on "Si", put back on the board.
    void Restart(bool resume)
    {
        Save();
        const StatisticsTable onDisk = statistics_->table();
        Open(onDisk);
        statistics_->GameContinued(savedNotes_.level, saved_.puzzle.left(81));
        if (resume)
            session_->StartLoadedGame(saved_, savedNotes_);
    }

    FakeTime time_;
    FixedSource source_;
    numerella::SavedGame saved_;
    numerella::SavedNotes savedNotes_;
    std::unique_ptr<Statistics> statistics_;
    std::unique_ptr<GameSession> session_;
};

// The changes of a run of games: W a win, H a win with help, B a break;
// each win takes a minute.
LevelChanges ChangesOf(const QString& games)
{
    LevelChanges changes;
    for (QChar game : games) {
        if (game == u'B')
            changes.Break();
        else
            changes.Win(60'000, game == u'H');
    }
    return changes;
}

} // namespace

class StatisticsTest : public QObject {
    Q_OBJECT

private slots:
    void gamesAreCounted_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("counts");
        QTest::newRow("solved without help") << u"new 0; wait 60; solve"_s << u"0=1/1/1/60/1/1"_s;
        QTest::newRow("solved after a hint") << u"new 0; hint; solve"_s << u"0=1/1/0/0/1/1"_s;
        QTest::newRow("solved with the colours on") << u"new 2; colour; solve"_s << u"2=1/1/0/0/1/1"_s;
        QTest::newRow("checked again, counted once") << u"new 0; solve; check; check"_s << u"0=1/1/1/0/1/1"_s;
        QTest::newRow("unsolved, started only") << u"new 4; wait 30"_s << u"4=1/0/0/-/0/0"_s;
        QTest::newRow("the solution shown: not solved") << u"new 4; wait 30; solution; check"_s << u"4=1/0/0/-/0/0"_s;
        QTest::newRow("the average of the solved games")
            << u"new 0; wait 60; solve; new 0; wait 120; solve; new 0; wait 500"_s << u"0=3/2/2/90/2/2"_s;
        QTest::newRow("a game left for another breaks the run")
            << u"new 0; solve; new 0; new 0; solve"_s << u"0=3/2/2/0/1/1"_s;
        QTest::newRow("the solution shown breaks the run")
            << u"new 6; solve; new 6; solve; new 6; solution; new 6; solve"_s << u"6=4/3/3/0/1/2"_s;
        QTest::newRow("each level its own run")
            << u"new 0; solve; new 2; solution; new 0; solve"_s << u"0=2/2/2/0/2/2 2=1/0/0/-/0/0"_s;
        QTest::newRow("the saved game loaded again goes on")
            << u"new 0; wait 10; save; wait 20; load; wait 5; solve"_s << u"0=1/1/1/15/1/1"_s;
        QTest::newRow("the saved game loaded once solved is played again")
            << u"new 0; save; solve; load; solve"_s << u"0=2/2/2/0/2/2"_s;
        QTest::newRow("the saved game of an earlier game replaces the game in play")
            << u"new 0; save; new 0; load"_s << u"0=3/0/0/-/0/0"_s;
        QTest::newRow("a saved game of no level counts nowhere")
            << u"new 0; save; solve; load bare; solve"_s << u"0=1/1/1/0/1/1"_s;
        QTest::newRow("a saved game that was over counts nowhere")
            << u"new 0; solve; save; load"_s << u"0=1/1/1/0/1/1"_s;
        QTest::newRow("an own puzzle counts nowhere, but replaces the game")
            << u"new 0; solve; new 0; own; solve"_s << u"0=2/1/1/0/0/1"_s;
        QTest::newRow("the kept game taken up is no new start")
            << u"new 2; wait 10; restart; wait 5; solve"_s << u"2=1/1/1/15/1/1"_s;
        QTest::newRow("the kept game declined and replaced breaks the run")
            << u"new 2; solve; new 2; restart no; new 2; solve"_s << u"2=3/2/2/0/1/1"_s;
        QTest::newRow("a game lost at the end breaks the run")
            << u"new 0; solve; new 0; lost; new 0; solve"_s << u"0=3/2/2/0/1/1"_s;
        QTest::newRow("a reset forgets the game in play") << u"new 0; solve; new 0; reset; solve"_s << u""_s;
        QTest::newRow("counting again after a reset") << u"new 0; solve; reset; new 4; solve"_s << u"4=1/1/1/0/1/1"_s;
    }

    void gamesAreCounted()
    {
        QFETCH(QString, script);
        QFETCH(QString, counts);
        Player player;
        player.Play(script);
        QCOMPARE(Counts(player.statistics()), counts);
    }

    // The runs of two copies of the game add up as if their games had been
    // played one after the other: the first copy's, then the second's.
    void runsAddUp_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("longest");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("currentAfter");
        QTest::addColumn<int>("longestAfter");
        QTest::newRow("wins lengthen the run") << 3 << 4 << u"WH"_s << u""_s << 5 << 5;
        QTest::newRow("a break ends it") << 3 << 4 << u"WWBW"_s << u""_s << 1 << 5;
        QTest::newRow("a break first") << 3 << 5 << u"BWW"_s << u""_s << 2 << 5;
        QTest::newRow("the longest between two breaks") << 0 << 1 << u"BWWWBW"_s << u""_s << 1 << 3;
        QTest::newRow("the second copy goes on from the first") << 1 << 1 << u"WBW"_s << u"WW"_s << 3 << 3;
        QTest::newRow("the second copy breaks the first's run") << 2 << 2 << u"WW"_s << u"WBW"_s << 1 << 5;
        QTest::newRow("breaks alone") << 2 << 3 << u"B"_s << u"BB"_s << 0 << 3;
    }

    void runsAddUp()
    {
        QFETCH(int, current);
        QFETCH(int, longest);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, currentAfter);
        QFETCH(int, longestAfter);
        LevelStatistics before;
        before.currentRun = current;
        before.longestRun = longest;
        const LevelStatistics merged = ChangesOf(second).AddedTo(ChangesOf(first).AddedTo(before));
        QCOMPARE(merged, ChangesOf(first + second).AddedTo(before));
        QCOMPARE(merged.currentRun, currentAfter);
        QCOMPARE(merged.longestRun, longestAfter);
        const auto wins = (first + second).count(u'W') + (first + second).count(u'H');
        QCOMPARE(merged.solved, wins);
        QCOMPARE(merged.unhelped, (first + second).count(u'W'));
        QCOMPARE(merged.solvedMs, wins * 60'000);
    }

    void theFileKeepsEveryCount()
    {
        StatisticsTable table;
        for (int slot = 0; slot < numerella::kStatisticsLevels; ++slot) {
            const std::int64_t n = slot * 7;
            table[slot] = {n + 6, n + 5, n + 4, n * 1'000'003, n + 1, n + 2};
        }
        table[3].solvedMs = numerella::kStatisticsLimit;
        const QByteArray bytes = numerella::EncodeStatistics(table);
        QCOMPARE(bytes.size(), numerella::kStatisticsFileSize);
        QVERIFY(bytes.startsWith("Numerella statistiche 1\n"));
        QCOMPARE(numerella::DecodeStatistics(bytes), std::optional(table));
        // A count past what the file holds is written as the most it holds.
        table[0].started = numerella::kStatisticsLimit + 5;
        QCOMPARE(numerella::DecodeStatistics(numerella::EncodeStatistics(table))->at(0).started,
                 numerella::kStatisticsLimit);
    }

    void aDamagedFileIsSetAside_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("cut short") << u"cut"_s;
        QTest::newRow("one byte changed") << u"byte"_s;
        QTest::newRow("a later version") << u"version"_s;
        QTest::newRow("a letter in a count, summed again") << u"letter"_s;
        QTest::newRow("a folder") << u"folder"_s;
        QTest::newRow("a link to a good file") << u"link"_s;
    }

    void aDamagedFileIsSetAside()
    {
        QFETCH(QString, damage);
        QTemporaryDir dir;
        const QString path = numerella::StatisticsPath(dir.path());
        StatisticsTable table;
        table[0] = {4, 3, 2, 1000, 1, 2};
        QByteArray bytes = numerella::EncodeStatistics(table);
        const int firstCount = 89 + 2; // line 3, after its level digit and space
        if (damage == "cut"_L1) {
            bytes.chop(1);
        } else if (damage == "byte"_L1) {
            bytes[firstCount + 14] = '9';
        } else if (damage == "version"_L1) {
            bytes[22] = '2';
        } else if (damage == "letter"_L1) {
            QByteArray body = bytes.mid(89);
            body[2] = 'x';
            bytes = bytes.left(24) + QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + '\n' + body;
        }
        if (damage == "folder"_L1) {
            QVERIFY(QDir().mkdir(path));
        } else if (damage == "link"_L1) {
            WriteAll(dir.filePath(u"other"_s), bytes);
            QVERIFY(QFile::link(dir.filePath(u"other"_s), path));
        } else {
            WriteAll(path, bytes);
        }

        Statistics statistics;
        StatisticsFile file(statistics, path);
        QVERIFY(file.Load().startsWith(u"Le statistiche erano danneggiate"_s));
        QCOMPARE(statistics.table(), StatisticsTable{});
        const QString aside = path + u".danneggiate"_s;
        QVERIFY(!QFileInfo(path).exists() && !QFileInfo(path).isSymLink());
        QVERIFY(QFileInfo(aside).exists() || QFileInfo(aside).isSymLink());
        if (damage != "folder"_L1)
            QCOMPARE(ReadAll(aside), bytes);
        // The counts start again, in a new file.
        statistics.GameStarted(4, u"a"_s);
        QCOMPARE(numerella::DecodeStatistics(ReadAll(path))->at(2).started, 1);
        QCOMPARE(file.Load(), QString());
    }

    void twoCopiesAddUpTheirGames()
    {
        QTemporaryDir dir;
        const QString path = numerella::StatisticsPath(dir.path());
        Statistics first;
        StatisticsFile firstFile(first, path);
        Statistics second;
        StatisticsFile secondFile(second, path);
        QCOMPARE(firstFile.Load(), QString());
        QCOMPARE(secondFile.Load(), QString());

        first.GameStarted(0, u"a"_s);
        first.GameSolved(60'000, false);
        second.GameStarted(0, u"b"_s);
        second.GameSolved(30'000, true);
        second.GameStarted(0, u"c"_s);
        first.GameStarted(0, u"d"_s);
        second.GameGivenUp();
        first.GameSolved(90'000, false);
        const LevelStatistics onDisk = numerella::DecodeStatistics(ReadAll(path))->at(0);
        QCOMPARE(onDisk, (LevelStatistics{4, 3, 2, 180'000, 1, 2}));
        // Each copy shows the counts as the file had them at its last write.
        QCOMPARE(first.level(0), onDisk);
        QCOMPARE(second.level(0), (LevelStatistics{4, 2, 1, 90'000, 0, 2}));
        QVERIFY(!first.unwritten() && !second.unwritten());
    }

    void aResetReplacesTheFile()
    {
        QTemporaryDir dir;
        const QString path = numerella::StatisticsPath(dir.path());
        Statistics first;
        StatisticsFile firstFile(first, path);
        first.GameStarted(2, u"a"_s);
        first.GameSolved(60'000, false);
        Statistics second;
        StatisticsFile secondFile(second, path);
        secondFile.Load();
        QCOMPARE(second.level(2).solved, 1);
        second.Reset();
        QCOMPARE(numerella::DecodeStatistics(ReadAll(path)), std::optional(StatisticsTable{}));
        // The other copy's next game counts from nought.
        first.GameStarted(2, u"b"_s);
        QCOMPARE(numerella::DecodeStatistics(ReadAll(path))->at(1), (LevelStatistics{1, 0, 0, 0, 0, 0}));
        QCOMPARE(first.level(2), (LevelStatistics{1, 0, 0, 0, 0, 0}));
    }

    void aFileThatCannotBeWrittenKeepsTheChanges()
    {
        QTemporaryDir dir;
        // A file stands where the file's folder should be.
        const QString blocked = dir.filePath(u"blocked"_s);
        WriteAll(blocked, "x");
        const QString path = numerella::StatisticsPath(blocked);
        Statistics statistics;
        StatisticsFile file(statistics, path);
        QSignalSpy told(&file, &StatisticsFile::notice);
        statistics.GameStarted(6, u"a"_s);
        statistics.GameSolved(60'000, false);
        QCOMPARE(told.count(), 1);
        QVERIFY(told.front().front().toString().startsWith(u"Le statistiche non possono essere salvate"_s));
        QVERIFY(statistics.unwritten());
        QCOMPARE(statistics.level(6), (LevelStatistics{1, 1, 1, 60'000, 1, 1}));
        // Once the way is clear, the next write carries everything.
        QVERIFY(QFile::remove(blocked));
        statistics.GameStarted(6, u"b"_s);
        QCOMPARE(numerella::DecodeStatistics(ReadAll(path))->at(3), (LevelStatistics{2, 1, 1, 60'000, 1, 1}));
        QCOMPARE(told.count(), 1);
    }
};

QTEST_GUILESS_MAIN(StatisticsTest)
#include "statistics_test.moc"
