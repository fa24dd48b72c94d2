// SPDX-License-Identifier: GPL-3.0-or-later
// The making of games on the worker's thread, without a board: answers come
// as signals, a game is made ready for the next request of the same level
// and settings, stopped work answers nothing, a failing source says so, and
// a seeded maker makes the same games whenever its worker runs.
#include "game/session/game_maker.h"
#include "worker_test_support.h"

#include <QObject>
#include <QTest>

#include <stdexcept>

using namespace gametest;
using namespace Qt::StringLiterals;
using numerella::GameMaker;
using numerella::MadeGame;

namespace {

// Everything a maker answered, in order.
struct Answers {
    explicit Answers(GameMaker& maker)
    {
        QObject::connect(&maker, &GameMaker::gameMade, [this](const MadeGame& game, int level) {
            puzzles << QString::fromStdString(game.generated.puzzle);
            solutions << QString::fromStdString(game.solve.solution);
            levels << level;
        });
        QObject::connect(&maker, &GameMaker::gameNotMade, [this] { ++notMade; });
        QObject::connect(&maker, &GameMaker::workingChanged, [this](bool working) { workingSeen << working; });
    }
    // Handles events until n games have come.
    bool WaitForGames(int n) const
    {
        return QTest::qWaitFor([this, n] { return puzzles.size() >= n; }, kWorkTimeoutMs);
    }

    QStringList puzzles;
    QStringList solutions; // the worker's solve of each
    QList<int> levels;
    int notMade = 0;
    QList<bool> workingSeen;
};

} // namespace

class GameMakerTest : public QObject {
    Q_OBJECT
private slots:
    // A game asked for comes from the worker; once it has come the next
    // game of its level and settings is made there, and answers as soon as
    // it is asked for, once. Another level, other settings or another source
    // throw it away.
    void gamesMadeReady_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("nextCall"); // of the source, for the second game
        QTest::newRow("same level and settings") << u"none"_s << 1;
        QTest::newRow("another level") << u"level"_s << 2;
        QTest::newRow("one solution only") << u"one solution"_s << 2;
        QTest::newRow("symmetric") << u"symmetric"_s << 2;
        QTest::newRow("another source") << u"source"_s << 2;
    }

    void gamesMadeReady()
    {
        QFETCH(QString, change);
        QFETCH(int, nextCall);
        GameMaker maker(3);
        FixedSource source;
        source.vary = true;
        maker.setPuzzleSource(source.bind());
        Answers answers(maker);

        maker.RequestGame(2);
        QVERIFY(maker.working());
        QVERIFY(answers.WaitForGames(1));
        QVERIFY(!maker.working());
        QCOMPARE(answers.puzzles.front(), source.PuzzleOfCall(0));
        QCOMPARE(answers.levels.front(), 2);
        QVERIFY(QTest::qWaitFor([&maker] { return maker.nextGameReady(); }, kWorkTimeoutMs));

        int level = 2;
        if (change == QLatin1String("level"))
            level = 4;
        else if (change == QLatin1String("one solution"))
            maker.setOneSolutionOnly(true);
        else if (change == QLatin1String("symmetric"))
            maker.setSymmetric(true);
        else if (change == QLatin1String("source"))
            maker.setPuzzleSource(source.bind());
        maker.RequestGame(level);
        if (change == QLatin1String("none")) {
            // Before the request returns.
            QCOMPARE(answers.puzzles.size(), 2);
        } else {
            QVERIFY(maker.working());
            QVERIFY(answers.WaitForGames(2));
        }
        QVERIFY(!maker.working());
        QCOMPARE(answers.puzzles.back(), source.PuzzleOfCall(nextCall));
        QCOMPARE(answers.solutions.back(), source.SolutionOfCall(nextCall));
        QCOMPARE(answers.levels.back(), level);
        QVERIFY(QTest::qWaitFor([&maker] { return maker.nextGameReady(); }, kWorkTimeoutMs));
        QCOMPARE(source.Levels().size(), nextCall + 2);
        QCOMPARE(source.Levels().mid(nextCall), (QList<int>{level, level}));
        QCOMPARE(source.OneSolutionOnly().last(), change == QLatin1String("one solution"));
        QCOMPARE(source.Symmetric().last(), change == QLatin1String("symmetric"));
        QCOMPARE(answers.puzzles.size(), 2);
        // Every answer came once the maker was no longer working.
        QCOMPARE(answers.workingSeen, (QList<bool>{true, false, true, false}));
    }

    // "Schema simmetrico" reaches the generator itself: the game's givens,
    // and those of the next one made ready, stand in pairs a half turn of
    // the grid maps onto each other.
    void symmetricGamesFromTheGenerator()
    {
        GameMaker maker(11);
        maker.setSymmetric(true);
        Answers answers(maker);
        maker.RequestGame(0);
        QVERIFY(answers.WaitForGames(1));
        QVERIFY(QTest::qWaitFor([&maker] { return maker.nextGameReady(); }, kWorkTimeoutMs));
        maker.RequestGame(0);
        QCOMPARE(answers.puzzles.size(), 2);
        for (const QString& puzzle : answers.puzzles) {
            QCOMPARE(puzzle.size(), 81);
            QVERIFY(puzzle.count(u'0') > 0);
            for (int k = 0; k < 81; ++k)
                QCOMPARE(puzzle.at(k) == u'0', puzzle.at(80 - k) == u'0');
        }
    }

    // Work stopped brings nothing back: the next request's game is the
    // first to come.
    void stoppedWorkBringsNothing()
    {
        GameMaker maker(3);
        FixedSource source;
        source.vary = true;
        maker.setPuzzleSource(source.bind());
        Answers answers(maker);
        source.gate().Hold();
        maker.RequestGame(6);
        QVERIFY(source.gate().WaitForCalls(1));
        maker.Cancel();
        QVERIFY(!maker.working());
        QVERIFY(QTest::qWaitFor([&source] { return source.gate().stopped(); }, kWorkTimeoutMs));

        source.gate().Release();
        maker.RequestGame(6);
        QVERIFY(answers.WaitForGames(1));
        QTest::qWait(50);
        QCOMPARE(answers.puzzles, QStringList{source.PuzzleOfCall(1)});
        QCOMPARE(answers.notMade, 0);
    }

    // A source that fails makes no game, and the maker is ready for the next
    // request.
    void aFailingSourceMakesNoGame()
    {
        GameMaker maker(3);
        maker.setPuzzleSource(
            [](numerella::Model&, int, numerella::RandomSource&, const numerella::GenerationOptions&,
               const std::stop_token&) -> numerella::GeneratedPuzzle { throw std::runtime_error("no puzzle"); });
        Answers answers(maker);
        maker.RequestGame(0);
        QVERIFY(QTest::qWaitFor([&answers] { return answers.notMade == 1; }, kWorkTimeoutMs));
        QVERIFY(answers.puzzles.isEmpty());
        QVERIFY(!maker.working());
        QVERIFY(!maker.nextGameReady());
    }

    // The worker's seeds are drawn from the maker's random source: two
    // makers with the same seed make the same games, the one asked for and
    // the one made ready after it.
    void seededMakersMakeTheSameGames()
    {
        QStringList games[2];
        for (QStringList& played : games) {
            GameMaker maker(2024);
            Answers answers(maker);
            for (int game = 0; game < 2; ++game) {
                if (game > 0)
                    QVERIFY(QTest::qWaitFor([&maker] { return maker.nextGameReady(); }, kWorkTimeoutMs));
                maker.RequestGame(2);
                QVERIFY(answers.WaitForGames(game + 1));
            }
            played = answers.puzzles;
        }
        QCOMPARE(games[0], games[1]);
        QVERIFY(games[0][0] != games[0][1]);
    }
};

QTEST_GUILESS_MAIN(GameMakerTest)
#include "game_maker_test.moc"
