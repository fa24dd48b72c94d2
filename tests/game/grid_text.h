// SPDX-License-Identifier: GPL-3.0-or-later
// Boards as the game's tests write them, with or without a window: 81
// characters, "0" for an open cell; and the small changes the tests make
// to them.
#pragma once

#include <QChar>
#include <QString>

#include <initializer_list>

namespace gametest {

// The grid with cell k (1-81) holding c.
inline QString WithCell(QString grid, int k, QChar c)
{
    grid[k - 1] = c;
    return grid;
}

// The grid with those cells open.
inline QString OpenAt(QString grid, std::initializer_list<int> cells)
{
    for (int k : cells)
        grid[k - 1] = QLatin1Char('0');
    return grid;
}

// Another digit than d: the next one, 9 wrapping round to 1.
inline QChar OtherDigit(QChar d) { return QChar(u'1' + (d.unicode() - u'0') % 9); }

// The first open cell of the puzzle from cell `from` on; 0 when none.
inline int OpenCell(const QString& puzzle, int from = 1)
{
    for (int k = from; k <= 81; ++k)
        if (puzzle.at(k - 1) == QLatin1Char('0'))
            return k;
    return 0;
}

// The mask a puzzle's givens should leave: "1" for an open cell, "0" for a
// given.
inline QString OpenMask(const QString& puzzle)
{
    QString mask;
    for (QChar c : puzzle.left(81))
        mask += c == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    return mask;
}

} // namespace gametest
