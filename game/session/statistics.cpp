// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/statistics.h"

#include <algorithm>

namespace numerella {

namespace {

// Keeps per-level counts as a base table plus a set of changes, and adds the two whenever the
// counts are asked for. Game events edit the changes through ChangesOf, which gives nullptr for a
// level not offered, so such a game still takes the place in open_ but counts nothing. GameStarted
// or GameContinued must come before GameSolved or GameGivenUp, which do nothing while open_ is
// empty. Sums stop at kStatisticsLimit.
std::int64_t Add(std::int64_t a, std::int64_t b) { return std::min(a + b, kStatisticsLimit); }

} // namespace

std::optional<std::int64_t> LevelStatistics::averageMs() const
{
    return solved > 0 ? std::optional<std::int64_t>(solvedMs / solved) : std::nullopt;
}

int StatisticsSlot(int level)
{
    for (int slot = 0; slot < kStatisticsLevels; ++slot)
        if (kOfferedLevels[static_cast<std::size_t>(slot)].level == level)
            return slot;
    return -1;
}

void LevelChanges::Win(std::int64_t elapsedMs, bool helped)
{
    solved = Add(solved, 1);
    unhelped = Add(unhelped, helped ? 0 : 1);
    solvedMs = Add(solvedMs, std::max<std::int64_t>(elapsedMs, 0));
    winsSinceBreak = Add(winsSinceBreak, 1);
    // Until the first break, winsBeforeBreak follows the counter; afterwards it stays frozen,
    // since only those wins can extend a run from the earlier state.
    if (broken)
        longestSinceBreak = std::max(longestSinceBreak, winsSinceBreak);
    else
        winsBeforeBreak = winsSinceBreak;
}

void LevelChanges::Break()
{
    broken = true;
    winsSinceBreak = 0;
}

LevelStatistics LevelChanges::AddedTo(const LevelStatistics& before) const
{
    LevelStatistics after = before;
    after.started = Add(before.started, started);
    after.solved = Add(before.solved, solved);
    after.unhelped = Add(before.unhelped, unhelped);
    after.solvedMs = Add(before.solvedMs, solvedMs);
    // With an earlier current run of 3 and longest of 4, two wins, a break and one win give
    // firstRun 5, current run 1 and longest run 5.
    const std::int64_t firstRun = Add(before.currentRun, winsBeforeBreak);
    after.currentRun = broken ? winsSinceBreak : firstRun;
    after.longestRun = std::max({before.longestRun, firstRun, longestSinceBreak});
    return after;
}

Statistics::Statistics(QObject* parent) : QObject(parent) {}

LevelStatistics Statistics::level(int level) const
{
    const int slot = StatisticsSlot(level);
    return slot < 0 ? LevelStatistics{} : table()[static_cast<std::size_t>(slot)];
}

LevelChanges* Statistics::ChangesOf(int level)
{
    const int slot = StatisticsSlot(level);
    return slot < 0 ? nullptr : &changes_[static_cast<std::size_t>(slot)];
}

bool Statistics::BreakOpenGame()
{
    if (!open_)
        return false;
    LevelChanges* changes = ChangesOf(open_->level);
    if (changes)
        changes->Break();
    // Cleared only after ChangesOf has read the level from it.
    open_.reset();
    return changes != nullptr;
}

void Statistics::GameStarted(int level, const QString& game)
{
    if (open_ && open_->level == level && open_->game == game)
        return;
    bool counted = BreakOpenGame();
    open_ = OpenGame{level, game};
    if (LevelChanges* changes = ChangesOf(level)) {
        changes->started = Add(changes->started, 1);
        counted = true;
    }
    if (counted)
        emit changed();
}

// Replaces the open game without breaking a run or emitting changed.
void Statistics::GameContinued(int level, const QString& game) { open_ = OpenGame{level, game}; }

void Statistics::GameSolved(std::int64_t elapsedMs, bool helped)
{
    if (!open_)
        return;
    LevelChanges* changes = ChangesOf(open_->level);
    open_.reset();
    if (!changes)
        return;
    changes->Win(elapsedMs, helped);
    emit changed();
}

void Statistics::GameGivenUp()
{
    if (BreakOpenGame())
        emit changed();
}

void Statistics::Reset()
{
    base_ = {};
    changes_ = {};
    // A later GameSolved then finds no open game, so no win is counted without its start.
    open_.reset();
    resetWaiting_ = true;
    // Told even when every count was nought already: the file is to be
    // written all the same.
    emit changed();
}

StatisticsTable Statistics::AddedTo(const StatisticsTable& onDisk) const
{
    StatisticsTable after;
    for (std::size_t slot = 0; slot < after.size(); ++slot)
        after[slot] = changes_[slot].AddedTo(onDisk[slot]);
    return after;
}

void Statistics::setFileTable(const StatisticsTable& onDisk, bool written)
{
    const StatisticsTable before = table();
    base_ = onDisk;
    if (written) {
        // The changes are now part of base_; keeping them would count them twice. After a mere
        // read they stay, still to be written.
        changes_ = {};
        resetWaiting_ = false;
    }
    if (table() != before)
        emit changed();
}

} // namespace numerella
