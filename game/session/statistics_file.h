// SPDX-License-Identifier: GPL-3.0-or-later
// The player's statistics on disk: the file "statistiche" in the save's
// folder, beside the saved game and the kept game, which it never touches.
//
// The file is Latin-1 text of fixed length, 481 bytes, its lines ended by a
// line feed:
//
//   line 1,  23 characters  tag       "Numerella statistiche 1": the format and its version
//   line 2,  64 characters  checksum  SHA-256 of every byte after this line,
//                                     lower-case hexadecimal
//   lines 3-6, 97 characters each     one offered level, in the order of the
//                                     new-game options: its level digit, then
//                                     started, solved, solved without help,
//                                     the solved games' time in milliseconds,
//                                     the current run and the longest run,
//                                     each a space and 15 decimal digits
//
// A file that fails any check is damaged as a whole: it is set aside
// (renamed, never deleted) and the counts start again from nought.
//
// Every change is written at once: games start and end seldom. Writing
// reads the file again and adds this copy's changes to what it holds, so
// that two copies of the game running at once both count; only a reset
// replaces it. The reading again and the writing happen under the lock of
// UpdatePlainFile, so that two copies writing at the same moment take turns,
// and the file is replaced as the saved game is, so that a kill at any
// moment leaves the old counts or the new ones.
#pragma once

#include "game/session/statistics.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

namespace numerella {

inline constexpr int kStatisticsFileSize = 481;

// The file's bytes for a table.
QByteArray EncodeStatistics(const StatisticsTable& table);
// Checks the bytes of a statistics file and reads them. Pure: no I/O.
std::optional<StatisticsTable> DecodeStatistics(const QByteArray& bytes);

class StatisticsFile : public QObject {
    Q_OBJECT
public:
    // Writes the statistics' changes to path as they come.
    StatisticsFile(Statistics& statistics, QString path, QObject* parent = nullptr);

    const QString& path() const { return path_; }
    // Reads the file into the statistics. A damaged file is set aside; then
    // the sentence for the player, otherwise an empty text.
    QString Load();
    // Writes what is waiting, added to what the file holds by now.
    void Write();

signals:
    // A sentence for the player: a damaged file found while writing, or a
    // file that could not be written (told once a run).
    void notice(const QString& text);

private:
    struct DiskRead {
        std::optional<StatisticsTable> table; // nullopt: nothing there, or damaged
        bool damaged = false;
    };
    DiskRead ReadDisk() const;
    // The damaged file goes aside; the sentence for the player, or an empty
    // text when it could not be moved.
    QString SetAside() const;

    Statistics& statistics_;
    QString path_;
    bool failureTold_ = false;
    bool writing_ = false;
};

// The statistics' file in the save folder.
QString StatisticsPath(const QString& saveFolder);

} // namespace numerella
