// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/storage/best_times.h"

#include "game/storage/plain_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>

#include <algorithm>

namespace numerella {
namespace {

// Turns the records into short text and back, and merges them into a file that other copies may
// also write. Loading takes a file it cannot accept as no records. Saving decodes the file inside
// the UpdatePlainFile callback, takes the lower time of each level with BetterOf, and encodes the
// result only when the file does not hold it already.
constexpr char kTag[] = "Numerella tempi 1";
// Twelve digits: over thirty years.
constexpr int kMaxTimeDigits = 12;

bool AllDigits(const QByteArray& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

QByteArray EncodeBestTimes(const BestTimes& times)
{
    QByteArray bytes = QByteArray(kTag) + '\n';
    for (int level = 0; level < kBestTimeLevels; ++level) {
        // A level without a record gets no line. A negative time is left out too, because its
        // minus sign would make DecodeBestTimes refuse the whole file.
        if (const std::optional<std::int64_t> time = times[static_cast<std::size_t>(level)]; time && *time >= 0)
            bytes += QByteArray::number(level) + ' ' + QByteArray::number(static_cast<qlonglong>(*time)) + '\n';
    }
    return bytes;
}

std::optional<BestTimes> DecodeBestTimes(const QByteArray& bytes)
{
    if (!bytes.endsWith('\n'))
        return std::nullopt;
    // The final line feed is taken off first, or split would give an empty last line that the
    // checks below refuse.
    QList<QByteArray> lines = bytes.chopped(1).split('\n');
    if (lines.takeFirst() != kTag)
        return std::nullopt;
    BestTimes times;
    int previous = -1;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != 2 || fields[0].size() != 1 || !AllDigits(fields[0]) || !AllDigits(fields[1])
            || fields[1].size() > kMaxTimeDigits)
            return std::nullopt;
        const int level = fields[0].toInt();
        // Levels must rise strictly, so a repeated level is refused as well as a wrong order;
        // previous starts at -1 to let level 0 through.
        if (level <= previous || level >= kBestTimeLevels)
            return std::nullopt;
        previous = level;
        times[static_cast<std::size_t>(level)] = fields[1].toLongLong();
    }
    return times;
}

BestTimes LoadBestTimes(const QString& path)
{
    const PlainFileContents read = ReadPlainFileUpTo(path, kBestTimesMaxSize);
    if (read.kind != PlainFileContents::Kind::Read)
        return {};
    return DecodeBestTimes(read.bytes).value_or(BestTimes{});
}

BestTimes BetterOf(const BestTimes& a, const BestTimes& b)
{
    BestTimes better;
    for (std::size_t level = 0; level < better.size(); ++level) {
        if (a[level] && b[level])
            better[level] = std::min(*a[level], *b[level]);
        else
            better[level] = a[level] ? a[level] : b[level];
    }
    return better;
}

BestTimesWrite SaveBestTimes(const QString& path, const BestTimes& times)
{
    BestTimesWrite result;
    result.times = times;
    const FileUpdate update = UpdatePlainFile(
        path, kBestTimesMaxSize,
        [&result, &times](const PlainFileContents& current) {
            std::optional<BestTimes> onDisk;
            if (current.kind == PlainFileContents::Kind::Read)
                onDisk = DecodeBestTimes(current.bytes);
            result.times = BetterOf(times, onDisk.value_or(BestTimes{}));
            FileMerge merge;
            // Without bytes UpdatePlainFile returns and leaves the file alone: 61000 on disk
            // against 65000 here gives nothing to write. A missing or damaged file is written in
            // any case, even with no records.
            if (!onDisk || *onDisk != result.times)
                merge.bytes = EncodeBestTimes(result.times);
            merge.setAsideCurrent = current.kind == PlainFileContents::Kind::Read && !onDisk;
            return merge;
        },
        QStringLiteral("danneggiato"));
    // result.times keeps the merged records even when the write failed.
    if (update.failure)
        result.error = QCoreApplication::translate("SavedGame", "Impossibile salvare il record: ")
                       + FailureReason(update.failure->error, update.failure->part, update.failure->name, true);
    return result;
}

QString BestTimesPath(const QString& saveFolder) { return QDir(saveFolder).filePath(QStringLiteral("tempi-migliori")); }

} // namespace numerella
