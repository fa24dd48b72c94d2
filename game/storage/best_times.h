// SPDX-License-Identifier: GPL-3.0-or-later
// The best time of each level, kept with the saves in the data folder in a
// file of their own, "tempi-migliori". Copies of the game running at once
// each write their records into it: a write reads the file again under a
// lock and keeps the better time of each level, so that a worse time never
// replaces a better one.
//
// The file is Latin-1 text: the line "Numerella tempi 1", then one line
// "<level> <milliseconds>" for each level that has a record, levels 0-6 in
// ascending order, the time in decimal digits; every line ends in a line
// feed. Anything else is damage: such a file gives no records, and the
// next write sets it aside before writing a new one.
#pragma once

#include "game/storage/saved_game.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace numerella {

// Levels 0 to 6, each with its best time in milliseconds or none.
inline constexpr int kBestTimeLevels = 7;
using BestTimes = std::array<std::optional<std::int64_t>, kBestTimeLevels>;

// The file never holds more than this; a larger one is refused unread.
inline constexpr qsizetype kBestTimesMaxSize = 4096;

QByteArray EncodeBestTimes(const BestTimes& times);
// Checks the bytes of a best-times file and reads them. Pure: no I/O.
std::optional<BestTimes> DecodeBestTimes(const QByteArray& bytes);

// The records of the file at path; none for a missing, refused or damaged
// file.
BestTimes LoadBestTimes(const QString& path);

// The better time of each level of the two.
BestTimes BetterOf(const BestTimes& a, const BestTimes& b);

// What writing records left.
struct BestTimesWrite {
    BestTimes times; // the file's records after the write: these merged with the other copies'
    QString error;   // a sentence for the player when they could not be written; empty when they were
};

// Merges times into the file at path, keeping the better time of each level.
BestTimesWrite SaveBestTimes(const QString& path, const BestTimes& times);

// The best-times file in the save folder.
QString BestTimesPath(const QString& saveFolder);

} // namespace numerella
