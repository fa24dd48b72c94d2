// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/sealed_text.h"

#include <QCryptographicHash>

namespace numerella {

namespace {

// Joins a tag, a checksum and a body, and gives the body back only when its recomputed checksum
// matches the stored one.
QByteArray Sum(const QByteArray& body) { return QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex(); }

} // namespace

QByteArray Seal(const QByteArray& tag, const QByteArray& body) { return tag + Sum(body) + '\n' + body; }

std::optional<QByteArray> Unseal(const QByteArray& tag, const QByteArray& bytes)
{
    const qsizetype bodyStart = tag.size() + kSealSize;
    // The size is tested first because at() needs a valid index; an empty body can still pass.
    if (bytes.size() < bodyStart || !bytes.startsWith(tag) || bytes.at(bodyStart - 1) != '\n')
        return std::nullopt;
    const QByteArray body = bytes.mid(bodyStart);
    if (bytes.mid(tag.size(), kSealSize - 1) != Sum(body))
        return std::nullopt;
    return body;
}

} // namespace numerella
