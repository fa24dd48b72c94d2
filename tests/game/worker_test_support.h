// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the work on the worker's thread share, with or without a
// window: a gate that holds the worker's calls, and a fixed source of games
// that notes what it was asked for.
#pragma once

#include "game/session/session.h"
#include "test_puzzles.h"

#include <QList>
#include <QString>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stop_token>

namespace gametest {

// How long the tests wait for the worker: far beyond any game they ask for.
inline constexpr int kWorkTimeoutMs = 60'000;

// Lets the calls of the worker's thread through, or holds them until the
// test lets them go or their work is stopped; and counts them.
class Gate {
public:
    void Hold() { Set(true); }
    void Release() { Set(false); }

    // On the worker's thread: counts the call and waits while held; false
    // when the work was stopped meanwhile. A hold that nobody ends lets the
    // call go after a long while, not noted as stopped.
    bool Pass(const std::stop_token& stop)
    {
        std::unique_lock lock(mutex_);
        ++calls_;
        changed_.notify_all();
        changed_.wait_for(lock, stop, std::chrono::milliseconds(kWorkTimeoutMs), [this] { return !held_; });
        if (!stop.stop_requested())
            return true;
        stopped_ = true;
        return false;
    }

    int calls() const
    {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    bool stopped() const
    {
        std::lock_guard lock(mutex_);
        return stopped_;
    }
    // Handles the window's events until n calls have come.
    bool WaitForCalls(int n) const
    {
        return QTest::qWaitFor([&] { return calls() >= n; }, kWorkTimeoutMs);
    }

private:
    void Set(bool held)
    {
        std::lock_guard lock(mutex_);
        held_ = held;
        changed_.notify_all();
    }

    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    bool held_ = false;
    int calls_ = 0;
    bool stopped_ = false;
};

// A grid with every digit d turned into the one `shift` places further on,
// 9 wrapping round to 1: a puzzle stays a puzzle, its solution relabelled
// with it.
inline QString Relabelled(QString grid, int shift)
{
    for (QChar& c : grid)
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            c = QChar(u'1' + (c.unicode() - u'1' + shift) % 9);
    return grid;
}

// What a source of games was asked for, noted on the worker's thread, read
// on the test's; and the gate its calls pass.
class SourceLog {
public:
    // Notes a call; its number, 0 first.
    int Note(int level, const numerella::GenerationOptions& options)
    {
        std::lock_guard lock(mutex_);
        levels_ << level;
        oneSolutionOnly_ << options.uniqueSolution;
        symmetric_ << options.symmetric;
        return static_cast<int>(levels_.size()) - 1;
    }
    // The levels asked for, in order.
    QList<int> Levels() const
    {
        std::lock_guard lock(mutex_);
        return levels_;
    }
    // Whether each call asked for one solution only.
    QList<bool> OneSolutionOnly() const
    {
        std::lock_guard lock(mutex_);
        return oneSolutionOnly_;
    }
    // Whether each call asked for symmetric givens.
    QList<bool> Symmetric() const
    {
        std::lock_guard lock(mutex_);
        return symmetric_;
    }
    Gate gate;

private:
    mutable std::mutex mutex_;
    QList<int> levels_;
    QList<bool> oneSolutionOnly_;
    QList<bool> symmetric_;
};

// A source of new games that hands out the same puzzle every time, or, with
// vary, the puzzle relabelled by the number of the call, and notes what it
// was asked for. A bound source keeps the puzzle it was bound with: a test
// changes the puzzle and binds again while the worker may still run the
// old one.
struct FixedSource {
    QString puzzle = QString::fromLatin1(kPuzzle);
    QString solution = QString::fromLatin1(kSolution);
    bool vary = false;
    std::shared_ptr<SourceLog> log = std::make_shared<SourceLog>();

    QList<int> Levels() const { return log->Levels(); }
    QList<bool> OneSolutionOnly() const { return log->OneSolutionOnly(); }
    QList<bool> Symmetric() const { return log->Symmetric(); }
    Gate& gate() const { return log->gate; }
    QString PuzzleOfCall(int call) const { return vary ? Relabelled(puzzle, call) : puzzle; }
    QString SolutionOfCall(int call) const { return vary ? Relabelled(solution, call) : solution; }

    numerella::PuzzleSource bind() const
    {
        return [source = *this](numerella::Model&, int level, numerella::RandomSource&,
                                const numerella::GenerationOptions& options, const std::stop_token& stop) {
            const int call = source.log->Note(level, options);
            source.gate().Pass(stop);
            return numerella::GeneratedPuzzle{source.PuzzleOfCall(call).toStdString(),
                                              source.SolutionOfCall(call).toStdString(), 1};
        };
    }
};

} // namespace gametest
