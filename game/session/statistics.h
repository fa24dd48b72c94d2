// SPDX-License-Identifier: GPL-3.0-or-later
// The player's statistics, per level offered on the new-game options: games
// started, solved, solved without help, the time of the solved games, and
// the current and the longest run of solved games. The best time of each
// level is PlayTime's; it is shown beside these, not counted again here.
//
// The counting rules, for the game in play (at most one at a time):
//   - a game counts as started at the level it was made for, once; the same
//     game coming back (the game kept from the last run, a saved game of the
//     game in play loaded again) goes on, and is not counted again;
//   - a game solved counts as solved, and as solved without help when no
//     hint was taken, no colouring shown and no solution shown; it adds its
//     time, and lengthens the run of its level;
//   - a game given up (its solution shown, or lost when the game ends
//     without keeping it) or left unsolved for another game breaks the run
//     of its level;
//   - a game of any other level (the player's own puzzle, a saved game of no
//     known level) counts nowhere, but still replaces the game in play.
//
// Two copies of the game may share the statistics' file. So that neither
// overwrites the other, the counts are kept as two parts: what the file held
// when last read or written, and what this copy changed since; a writer
// adds the changes to whatever the file holds by then (StatisticsFile).
#pragma once

#include "game/session/game_kinds.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace numerella {

// Counts stop here rather than wrap round; the file holds 15 digits.
inline constexpr std::int64_t kStatisticsLimit = 999'999'999'999'999;

struct LevelStatistics {
    std::int64_t started = 0;
    std::int64_t solved = 0;
    std::int64_t unhelped = 0; // solved without help
    std::int64_t solvedMs = 0; // the time of the solved games, added up
    std::int64_t currentRun = 0;
    std::int64_t longestRun = 0;

    // The average time of the solved games; nothing before the first.
    std::optional<std::int64_t> averageMs() const;
    bool operator==(const LevelStatistics&) const = default;
};

inline constexpr int kStatisticsLevels = static_cast<int>(kOfferedLevels.size());
// One entry per offered level, in the order of kOfferedLevels.
using StatisticsTable = std::array<LevelStatistics, kStatisticsLevels>;

// The entry of a level in a table; -1 for a level that is not offered.
int StatisticsSlot(int level);

// What a sequence of games did to one level, in a form that can be added to
// any earlier state of it: the counts to add, and how the run went. A run
// that was never broken lengthens the earlier current run; once broken,
// the earlier run ended with the wins before the first break.
struct LevelChanges {
    std::int64_t started = 0;
    std::int64_t solved = 0;
    std::int64_t unhelped = 0;
    std::int64_t solvedMs = 0;
    bool broken = false;
    std::int64_t winsBeforeBreak = 0; // the wins before the first break
    std::int64_t longestSinceBreak = 0;
    std::int64_t winsSinceBreak = 0; // the wins since the last break (all of them, unbroken)

    void Win(std::int64_t elapsedMs, bool helped);
    void Break();
    LevelStatistics AddedTo(const LevelStatistics& before) const;
    bool operator==(const LevelChanges&) const = default;
};

class Statistics : public QObject {
    Q_OBJECT
public:
    explicit Statistics(QObject* parent = nullptr);

    // The counts of a level as they stand: the file's with this copy's
    // changes added; all nought for a level not offered.
    LevelStatistics level(int level) const;
    StatisticsTable table() const { return AddedTo(base_); }

    // ---- What happens to the game in play --------------------------------
    // A game comes on the board to be played: the one in play, if any and
    // if it is another, is left unsolved. game names the game (its puzzle),
    // so that the same game coming back goes on.
    void GameStarted(int level, const QString& game);
    // The game kept from the last run, offered again: the game in play once
    // more, not a new one.
    void GameContinued(int level, const QString& game);
    // The game in play was solved, in that time, helped along or not.
    void GameSolved(std::int64_t elapsedMs, bool helped);
    // The game in play ends unsolved.
    void GameGivenUp();
    // Every count goes back to nought, in the file too; the game in play is
    // no longer followed, its start having gone with the counts.
    void Reset();

    // ---- For the file ------------------------------------------------------
    // Something is waiting to be written: changes, or a reset.
    bool unwritten() const { return resetWaiting_ || changes_ != Changes{}; }
    // The file is to be replaced by the changes alone, not added to.
    bool resetWaiting() const { return resetWaiting_; }
    // What the file will hold once this copy's changes are added to onDisk.
    StatisticsTable AddedTo(const StatisticsTable& onDisk) const;
    // What the file holds now; written, the changes are in it.
    void setFileTable(const StatisticsTable& onDisk, bool written);

signals:
    // The counts changed, or something is waiting to be written: a game of
    // an offered level started, ended or was left, a reset, or another
    // copy's counts read from the file.
    void changed();

private:
    using Changes = std::array<LevelChanges, kStatisticsLevels>;
    struct OpenGame {
        int level;
        QString game;
    };
    // The game in play, if any, is left unsolved; true when that changed a
    // level's counts.
    bool BreakOpenGame();
    // The level's changes; nullptr for a level not offered.
    LevelChanges* ChangesOf(int level);

    StatisticsTable base_{};
    Changes changes_{};
    bool resetWaiting_ = false;
    std::optional<OpenGame> open_;
};

} // namespace numerella
