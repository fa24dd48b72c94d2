// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/storage/plain_file.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace numerella {

// lstat first, so that a link is not followed and a pipe never opened;
// O_NOFOLLOW and the second look through the descriptor close the gap in
// which the path could be replaced after it.
PlainFileContents ReadPlainFileUpTo(const QString& path, qsizetype maxSize)
{
    PlainFileContents result;
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0) {
        if (errno != ENOENT) {
            result.kind = PlainFileContents::Kind::Refused;
            result.error = errno;
        }
        return result;
    }
    result.kind = PlainFileContents::Kind::Refused;
    if (!S_ISREG(info.st_mode) || info.st_size > maxSize)
        return result;
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.error = errno;
        return result;
    }
    // One byte more than the limit, so that a file that grew is seen.
    QByteArray bytes(maxSize + 1, '\0');
    qsizetype total = 0;
    bool readable = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    while (readable && total < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + total, static_cast<size_t>(bytes.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            readable = got == 0;
            if (got < 0)
                result.error = errno;
            break;
        }
        total += got;
    }
    ::close(fd);
    if (readable && total <= maxSize) {
        bytes.truncate(total);
        result.kind = PlainFileContents::Kind::Read;
        result.bytes = bytes;
    }
    return result;
}

namespace {

// How long an update waits for another copy of the game to finish its own.
constexpr int kLockAttempts = 50;
constexpr std::chrono::milliseconds kLockRetry{20};
constexpr mode_t kLockMode = 0600;

// The advisory lock copies of the game take turns on; released when the
// descriptor closes, so a copy that dies never leaves it held.
class FileLock {
public:
    explicit FileLock(const QString& path)
    {
        fd_ = ::open(QFile::encodeName(path + QStringLiteral(".lock")).constData(),
                     O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kLockMode);
        struct stat info {};
        if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
            ::close(fd_);
            fd_ = -1;
        }
        for (int attempt = 0; fd_ >= 0 && attempt < kLockAttempts; ++attempt) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0)
                return;
            if (errno != EWOULDBLOCK && errno != EINTR)
                break;
            std::this_thread::sleep_for(kLockRetry);
        }
    }
    ~FileLock()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_ = -1;
};

} // namespace

PlainFileRead ReadPlainFile(const QString& path, qsizetype size)
{
    PlainFileRead result;
    PlainFileContents read = ReadPlainFileUpTo(path, size);
    result.missing = read.kind == PlainFileContents::Kind::Missing;
    if (read.kind == PlainFileContents::Kind::Read && read.bytes.size() == size)
        result.bytes = std::move(read.bytes);
    return result;
}

QString SetFileAside(const QString& path, const QString& suffix)
{
    const QByteArray from = QFile::encodeName(path);
    for (int n = 1; n < 1000; ++n) {
        const QString aside = path + u'.' + suffix + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        const QByteArray to = QFile::encodeName(aside);
        struct stat info {};
        if (::lstat(to.constData(), &info) == 0)
            continue;
        // link() refuses an existing name, so another copy of the game
        // setting the same file aside cannot be overwritten.
        if (::link(from.constData(), to.constData()) == 0) {
            ::unlink(from.constData());
            return aside;
        }
        if (errno != EEXIST)
            return ::rename(from.constData(), to.constData()) == 0 ? aside : QString();
    }
    return {};
}

FileUpdate UpdatePlainFile(const QString& path, qsizetype maxSize,
                           const std::function<FileMerge(const PlainFileContents& current)>& merge,
                           const QString& asideSuffix)
{
    FileUpdate result;
    const FileLock lock(path);
    const PlainFileContents current = ReadPlainFileUpTo(path, maxSize);
    const FileMerge merged = merge(current);
    if (!merged.bytes)
        return result;
    // Only what is refused for what it is goes aside; a file that could not
    // be looked at is left to the write, which says why.
    const bool inTheWay = current.kind == PlainFileContents::Kind::Refused && current.error == 0;
    if (inTheWay || (current.kind == PlainFileContents::Kind::Read && merged.setAsideCurrent))
        result.setAside = SetFileAside(path, asideSuffix);
    result.failure = ReplaceFile(path, *merged.bytes);
    return result;
}

} // namespace numerella
