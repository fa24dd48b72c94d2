// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the solving aids share, with or without a window: a
// clock they move on by hand and notes written as digits.
#pragma once

#include "game/session/game_clock.h"
#include "game/storage/saved_notes.h"

#include <QString>

#include <cstdint>

namespace gametest {

// A clock the test moves on by hand.
struct FakeTime {
    std::int64_t now = 5'000'000;
    numerella::TimeSource source()
    {
        return [this] { return now; };
    }
};

// Notes as their digits in order, "-" for none.
inline QString DigitsOf(numerella::NoteSet notes)
{
    QString digits;
    for (int d = 1; d <= 9; ++d)
        if (notes & numerella::BitOf(d))
            digits += QString::number(d);
    return digits.isEmpty() ? QStringLiteral("-") : digits;
}

} // namespace gametest
