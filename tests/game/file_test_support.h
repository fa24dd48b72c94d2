// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the game's own files share: a file's bytes read or
// written whole.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace gametest {

// Nothing when the file cannot be read.
inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True when every byte reached the file.
inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

inline void WriteAll(const QString& path, const QByteArray& bytes) { QVERIFY(WriteBytes(path, bytes)); }

} // namespace gametest
