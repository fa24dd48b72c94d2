// SPDX-License-Identifier: GPL-3.0-or-later
// Times a new game as the player waits for it: from the click on "Crea!" to
// the playable grid, for each of the four difficulties. Games follow one
// another at once, so the next game is often still being made ready.
//   numerella_game_measure [games per level, default 50] [seed]
// Not a test; run it headless with QT_QPA_PLATFORM=offscreen.
#include "game/main_window.h"
#include "game_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using gametest::Session;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    QTemporaryDir dir;
    numerella::F_Principale window(seed, dir.path());
    window.show();
    auto click = [&window](const char* name) {
        auto* b = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
        QTest::mouseClick(b, Qt::LeftButton, {}, qobject_cast<QRadioButton*>(b) ? QPoint(8, 10) : b->rect().center());
    };

    QEventLoop done;
    QObject::connect(&Session(window), &numerella::GameSession::gameMade, &done, &QEventLoop::quit);

    std::printf("level  games  median ms  mean ms  worst ms\n");
    for (int level : {0, 2, 4, 6}) {
        std::vector<double> ms;
        for (int i = 0; i < games; ++i) {
            click("CMD_Esci_Partita");
            click("CMD_Nuova_Partita");
            click(QStringLiteral("OPT_Difficolta_%1").arg(level).toLatin1().constData());
            QElapsedTimer timer;
            timer.start();
            click("CMD_Crea");
            // The game comes from the worker, unless it was made ready.
            if (Session(window).working())
                done.exec();
            ms.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::sort(ms.begin(), ms.end());
        double sum = 0;
        for (double v : ms)
            sum += v;
        const double median = ms.size() % 2 ? ms[ms.size() / 2] : (ms[ms.size() / 2 - 1] + ms[ms.size() / 2]) / 2;
        std::printf("%5d  %5d  %9.1f  %7.1f  %8.1f\n", level, games, median, sum / ms.size(), ms.back());
        std::fflush(stdout);
    }
    return 0;
}
