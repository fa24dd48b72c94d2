// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/window_layout.h"

#include <algorithm>

namespace numerella::layout {

namespace {

// Computes panel positions from sizes alone and moves nothing itself. A message gets its height
// from MessageHeight and its corner from RightOfMenu, whose left edge comes from LeftRightOfMenu;
// MessagePlace joins them. PlaceOffHint takes such a usual place and shifts it only up or down.
constexpr int kProgressHeight = 105; // a progress message, without buttons
constexpr int kMessageHeight = 161;  // a notice or a question

} // namespace

int LeftRightOfMenu(int windowWidth, int panelWidth)
{
    // The menu column ends at 20 + 210 = 230. In a window 727 wide, a panel of 300 leaves 197,
    // half of which is 98, so it starts at 328.
    return (windowWidth - (panelWidth + kMenu.x() + kMenu.width())) / 2 + kMenu.width() + kMenu.x();
}

QPoint RightOfMenu(QSize window, QSize panel, int raise)
{
    return {LeftRightOfMenu(window.width(), panel.width()), (window.height() - panel.height()) / 2 - raise};
}

int MessageHeight(Message kind, int current)
{
    switch (kind) {
    case Message::Progress:
        return kProgressHeight;
    case Message::Notice:
    case Message::AskShowSolution:
    case Message::AskWriteHint:
    case Message::AskReset:
    case Message::AskSave:
    case Message::AskBackToMenu:
    case Message::AskMarkWrong:
        return kMessageHeight;
    default:
        return current;
    }
}

QRect MessagePlace(QSize window, int panelWidth, Message kind, int currentHeight)
{
    const QSize panel(panelWidth, MessageHeight(kind, currentHeight));
    return {RightOfMenu(window, panel, kMessageRaise), panel};
}

QRect PlaceOffHint(const QRect& usual, const QRect& grid, const QRect& target, const std::vector<QRect>& pattern)
{
    auto patternCovered = [&pattern](const QRect& place) {
        return std::count_if(pattern.begin(), pattern.end(), [&](const QRect& box) { return place.intersects(box); });
    };
    const bool targetInUpperHalf = target.center().y() < grid.center().y();
    QRect upper = usual;
    upper.moveTop(grid.y());
    QRect lower = usual;
    lower.moveBottom(grid.bottom());
    // In order of preference, for a tie.
    const QRect places[] = {usual, targetInUpperHalf ? lower : upper, targetInUpperHalf ? upper : lower};
    QRect best = usual;
    // Negative until a place clears the target; if none does, best is still the usual place.
    std::ptrdiff_t fewest = -1; // no place found yet
    for (const QRect& place : places) {
        if (place.intersects(target))
            continue;
        const std::ptrdiff_t covered = patternCovered(place);
        // Strictly fewer, so the earlier place wins a tie: counts of 3, 1 and 1 choose the second.
        if (fewest < 0 || covered < fewest) {
            best = place;
            fewest = covered;
        }
    }
    return best;
}

QPoint PadPlace(const QRect& grid, int padWidth)
{
    return {grid.x() + (grid.width() - padWidth) / 2, grid.y() + grid.height() + kPadGap};
}

// QRect::bottom() is the last row inside the rectangle, hence the 1: a pad ending at row 532 puts
// aids 100 high at 433, and they end at 532 too.
QPoint AidsPlace(const QRect& pad, int aidsHeight) { return {kMenu.left(), pad.bottom() + 1 - aidsHeight}; }

} // namespace numerella::layout
