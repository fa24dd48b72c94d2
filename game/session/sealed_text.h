// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own small files of text that say what they are and show that
// they are whole: a first line, the tag, naming the format and its version;
// a second line with the SHA-256 of every byte after it, in lower-case
// hexadecimal; then the body. A file changed by a single byte, cut short
// or of another version does not pass.
#pragma once

#include <QByteArray>

#include <optional>

namespace numerella {

// The checksum line: 64 hexadecimal digits and a line feed.
inline constexpr int kSealSize = 65;

// tag is the first line, its line feed included.
QByteArray Seal(const QByteArray& tag, const QByteArray& body);
// The body, when bytes begin with tag and the checksum holds.
std::optional<QByteArray> Unseal(const QByteArray& tag, const QByteArray& bytes);

} // namespace numerella
