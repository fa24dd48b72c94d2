// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/storage/plain_file.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numerella {

PlainFileRead ReadPlainFile(const QString& path, qsizetype size)
{
    PlainFileRead result;
    // lstat first, so that a link is not followed and a pipe never opened;
    // O_NOFOLLOW and the second look through the descriptor close the gap in
    // which the path could be replaced after it.
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0) {
        result.missing = errno == ENOENT;
        return result;
    }
    if (!S_ISREG(info.st_mode) || info.st_size != size)
        return result;
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return result;
    // One byte more than the file should hold, so that one that grew is
    // seen as damaged.
    QByteArray bytes(size + 1, '\0');
    qsizetype total = 0;
    bool readable = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    while (readable && total < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + total, static_cast<size_t>(bytes.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            readable = got == 0;
            break;
        }
        total += got;
    }
    ::close(fd);
    if (readable && total == size) {
        bytes.truncate(total);
        result.bytes = bytes;
    }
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

} // namespace numerella
