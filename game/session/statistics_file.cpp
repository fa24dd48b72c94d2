// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/statistics_file.h"

#include "game/session/sealed_text.h"
#include "game/storage/plain_file.h"
#include "game/storage/saved_game.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

namespace numerella {
namespace {

// Keeps the statistics on disk as fixed-width text under a checksum, so that a file is either
// accepted whole or counted as damaged. Load puts the file's counts into the statistics; every
// changed signal leads to Write, which reads the file again, adds the waiting changes and stores
// the sum. Both hand their result over through setFileTable, whose flag tells whether the waiting
// changes are already in the table.
constexpr char kTag[] = "Numerella statistiche 1\n";
constexpr int kTagSize = 24;
static_assert(sizeof(kTag) - 1 == kTagSize);
constexpr int kBodyStart = kTagSize + kSealSize;
constexpr int kFieldDigits = 15;
constexpr int kFieldsPerLevel = 6;
// The level digit, six fields of a space and 15 digits, and the line feed: 1 + 6 * 16 + 1 = 98
// bytes. Another field count or width changes the file's size, which the assertion below catches.
constexpr int kLineSize = 1 + kFieldsPerLevel * (1 + kFieldDigits) + 1;
static_assert(kBodyStart + kStatisticsLevels * kLineSize == kStatisticsFileSize);

// The fields of a level in the order the file keeps them.
std::array<std::int64_t*, kFieldsPerLevel> Fields(LevelStatistics& level)
{
    // Writing and reading both walk this array, so its order is part of the file format. The
    // pointers reach into the caller's level and are valid only while it lives.
    return {&level.started, &level.solved, &level.unhelped, &level.solvedMs, &level.currentRun, &level.longestRun};
}

// A field of exactly kFieldDigits decimal digits.
std::optional<std::int64_t> ReadField(const QByteArray& text)
{
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Fifteen digits stay below 10^15, so the sum cannot overflow.
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

QByteArray EncodeStatistics(const StatisticsTable& table)
{
    QByteArray body;
    for (int slot = 0; slot < kStatisticsLevels; ++slot) {
        LevelStatistics level = table[static_cast<std::size_t>(slot)];
        body += static_cast<char>('0' + kOfferedLevels[static_cast<std::size_t>(slot)].level);
        // rightJustified pads but does not cut, so it is the clamp that limits a field's width and
        // keeps out a minus sign; 42 is written as thirteen zeros and 42.
        for (const std::int64_t* field : Fields(level))
            body += ' '
                    + QByteArray::number(std::clamp<std::int64_t>(*field, 0, kStatisticsLimit))
                          .rightJustified(kFieldDigits, '0');
        body += '\n';
    }
    return Seal(kTag, body);
}

std::optional<StatisticsTable> DecodeStatistics(const QByteArray& bytes)
{
    const std::optional<QByteArray> body = Unseal(kTag, bytes);
    // The exact size must hold before the lines are cut, since at() below allows no index past the
    // end.
    if (bytes.size() != kStatisticsFileSize || !body)
        return std::nullopt;
    StatisticsTable table;
    for (int slot = 0; slot < kStatisticsLevels; ++slot) {
        const QByteArray line = body->mid(slot * kLineSize, kLineSize);
        // The digit must be that of the level offered in this slot, so a file with its levels in
        // another order is refused.
        if (line.at(0) != '0' + kOfferedLevels[static_cast<std::size_t>(slot)].level || !line.endsWith('\n'))
            return std::nullopt;
        // The position of the space before a field: 1, 17, 33 and so on. After the sixth field it
        // is 97, the line feed checked above.
        int at = 1;
        for (std::int64_t* field : Fields(table[static_cast<std::size_t>(slot)])) {
            const std::optional<std::int64_t> value = ReadField(line.mid(at + 1, kFieldDigits));
            if (line.at(at) != ' ' || !value)
                return std::nullopt;
            *field = *value;
            at += 1 + kFieldDigits;
        }
    }
    return table;
}

namespace {

const QString kAsideSuffix = QStringLiteral("danneggiate");

QString DamagedNotice()
{
    return QCoreApplication::translate("StatisticsFile",
                                       "Le statistiche erano danneggiate: sono state messe da parte e ricominciano "
                                       "da zero.");
}

} // namespace

StatisticsFile::StatisticsFile(Statistics& statistics, QString path, QObject* parent)
    : QObject(parent),
      statistics_(statistics),
      path_(std::move(path))
{
    connect(&statistics_, &Statistics::changed, this, &StatisticsFile::Write);
}

QString StatisticsFile::Load()
{
    const DiskRead read = ReadDisk();
    statistics_.setFileTable(read.table.value_or(StatisticsTable{}), false);
    return read.damaged ? SetAside() : QString();
}

void StatisticsFile::Write()
{
    // What the write itself sets in the statistics is not written again.
    if (writing_ || !statistics_.unwritten())
        return;
    const QScopedValueRollback writing(writing_, true);
    // A reset replaces whatever the file holds; otherwise this copy's
    // changes are added to the file as it is now, read again under the lock
    // that another copy writing at the same moment waits on.
    const bool replace = statistics_.resetWaiting();
    // Both are filled by the merge while the lock is held and used after it is released;
    // UpdatePlainFile calls the merge once, before it returns.
    StatisticsTable onDisk{};
    StatisticsTable merged{};
    const FileUpdate update = UpdatePlainFile(
        path_, kStatisticsFileSize,
        [&](const PlainFileContents& current) {
            std::optional<StatisticsTable> table;
            if (current.kind == PlainFileContents::Kind::Read)
                table = DecodeStatistics(current.bytes);
            FileMerge merge;
            merge.setAsideCurrent = current.kind == PlainFileContents::Kind::Read && !table;
            onDisk = replace ? StatisticsTable{} : table.value_or(StatisticsTable{});
            // If this copy has one started game waiting and another copy has meanwhile raised the
            // file's count from 10 to 12, the sum is 13, not 11.
            merged = statistics_.AddedTo(onDisk);
            merge.bytes = EncodeStatistics(merged);
            return merge;
        },
        kAsideSuffix);
    if (!update.setAside.isEmpty())
        emit notice(DamagedNotice());
    if (update.failure) {
        // The changes wait for the next write; the counts on show are the
        // file's with them.
        statistics_.setFileTable(onDisk, false);
        if (!failureTold_) {
            failureTold_ = true;
            emit notice(QCoreApplication::translate("StatisticsFile", "Le statistiche non possono essere salvate: ")
                        + FailureReason(update.failure->error, update.failure->part, update.failure->name, true));
        }
        return;
    }
    statistics_.setFileTable(merged, true);
}

StatisticsFile::DiskRead StatisticsFile::ReadDisk() const
{
    DiskRead result;
    const PlainFileRead read = ReadPlainFile(path_, kStatisticsFileSize);
    if (read.missing)
        return result;
    if (read.bytes)
        result.table = DecodeStatistics(*read.bytes);
    // Whatever exists but gives no table counts as damaged: a wrong length, a link, a failed read
    // or a bad checksum.
    result.damaged = !result.table;
    return result;
}

QString StatisticsFile::SetAside() const
{
    // What cannot be moved cannot be written over either: the write that
    // follows says so.
    if (SetFileAside(path_, kAsideSuffix).isEmpty())
        return QString();
    return DamagedNotice();
}

QString StatisticsPath(const QString& saveFolder) { return saveFolder + QStringLiteral("/statistiche"); }

} // namespace numerella
