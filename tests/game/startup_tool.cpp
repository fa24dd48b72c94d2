// SPDX-License-Identifier: GPL-3.0-or-later
// Times the game window's start-up beside that of a Qt window showing one
// line of text, which pays the same font set-up as any window with text in
// it (an empty window loads no fonts at all), measured the same way: each
// start is a fresh process, so that no cache of an earlier start helps it,
// timed from its launch to the end of the window's first paint (the time a
// player waits) and, within that, from the start of main (the application
// object, the window's construction and the paint); the median of many
// starts.
//   numerella_game_startup [starts of each window, default 40]
// Not a test; run it headless with QT_QPA_PLATFORM=offscreen.
#include "game/main_window.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The steady clock is the system's monotonic clock, the same in every
// process, so a child's readings compare with its parent's.
long long Now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Notes the first paint of the watched window.
struct FirstPaint : QObject {
    bool seen = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

// One start in this process, as the game's main makes it; prints the clock
// at the start of main and once the events of the window's first paint
// have all been handled.
void StartOnce(int& argc, char* argv[], long long mainStart, bool game)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QTemporaryDir saveFolder;
    FirstPaint paint;
    std::unique_ptr<QWidget> window;
    if (game)
        window = std::make_unique<numerella::F_Principale>(std::nullopt, saveFolder.path());
    else
        window = std::make_unique<QLabel>(QStringLiteral("Numerella, un gioco di Sudoku"));
    window->installEventFilter(&paint);
    window->show();
    // The paint starts inside a round of events; the round ends after it.
    while (!paint.seen)
        QCoreApplication::processEvents();
    std::printf("%lld %lld\n", mainStart, Now());
    window->removeEventFilter(&paint);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    const long long mainStart = Now();
    if (argc == 3 && std::string_view(argv[1]) == "--once") {
        StartOnce(argc, argv, mainStart, std::string_view(argv[2]) == "game");
        return 0;
    }
    QCoreApplication app(argc, argv);
    const int starts = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    // Per window: milliseconds from launch, and from the start of main.
    std::vector<double> fromLaunch[2], fromMain[2];
    // The two windows take turns, so that a change in the machine's load
    // falls on both.
    for (int i = 0; i < starts; ++i)
        for (int kind = 0; kind < 2; ++kind) {
            QProcess child;
            const long long launch = Now();
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--once"), kind ? QStringLiteral("game") : QStringLiteral("text")});
            if (!child.waitForFinished(60'000) || child.exitCode() != 0) {
                std::fprintf(stderr, "a start failed: %s\n", child.readAllStandardError().constData());
                return 1;
            }
            const QList<QByteArray> readings = child.readAllStandardOutput().trimmed().split(' ');
            if (readings.size() != 2) {
                std::fprintf(stderr, "a start said nothing\n");
                return 1;
            }
            const long long childMain = readings[0].toLongLong();
            const long long painted = readings[1].toLongLong();
            fromLaunch[kind].push_back((painted - launch) / 1e6);
            fromMain[kind].push_back((painted - childMain) / 1e6);
        }
    std::printf("window           starts  from launch: median  best   from main: median  best   (ms)\n");
    const char* names[2] = {"one-line QLabel", "F_Principale   "};
    for (int kind = 0; kind < 2; ++kind)
        std::printf("%s  %6d  %19.1f  %5.1f  %17.1f  %5.1f\n", names[kind], starts, Median(fromLaunch[kind]),
                    *std::min_element(fromLaunch[kind].begin(), fromLaunch[kind].end()), Median(fromMain[kind]),
                    *std::min_element(fromMain[kind].begin(), fromMain[kind].end()));
    std::printf("ratio of the medians: %.2f from launch, %.2f from main\n",
                Median(fromLaunch[1]) / Median(fromLaunch[0]), Median(fromMain[1]) / Median(fromMain[0]));
    return 0;
}
