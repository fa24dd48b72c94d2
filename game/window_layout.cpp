// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/window_layout.h"

#include <algorithm>
#include <cmath>

namespace numerella::layout {

namespace {

// Computes panel positions from sizes alone and moves nothing itself. A message gets its height
// from MessageHeight and its corner from RightOfMenu, whose left edge comes from LeftRightOfMenu;
// MessagePlace joins them. PlaceOffHint takes such a usual place and shifts it only up or down.
constexpr int kProgressHeight = 105; // a progress message, without buttons
constexpr int kMessageHeight = 161;  // a notice or a question

// A message beside the board: this far from the pad and from the window's
// right edge, and at least this wide, room for "Si" and "No" and a few
// words a line.
constexpr int kColumnGap = 10;
constexpr int kColumnMargin = 10;
constexpr int kColumnMinWidth = 210;
constexpr int kColumnWidth = 300; // as wide as it takes when there is room

// How far the pad reaches out from under each side of the grid.
int PadOverhang(int padWidth) { return (padWidth - kGridSide + 1) / 2; }

// Whole pixels, rounded down but forgiving a product or quotient its last
// bits, so that a size worked out through the factor does not lose a pixel
// to rounding.
int WholePixels(qreal pixels)
{
    constexpr qreal kRoundingSlack = 1e-6;
    return static_cast<int>(std::floor(pixels + kRoundingSlack));
}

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
    if (kind == Message::Progress)
        return kProgressHeight;
    return kind == Message::Notice || kind == Message::Stoppable || IsQuestion(kind) ? kMessageHeight : current;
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

namespace numerella::layout {

Scene FitScene(QSize inner)
{
    Scene scene;
    scene.factor = std::min(static_cast<qreal>(inner.width()) / kInner.width(),
                            static_cast<qreal>(inner.height()) / kInner.height());
    if (scene.factor <= 0)
        return Scene{};
    scene.canvas = {std::max(kInner.width(), WholePixels(inner.width() / scene.factor)), kInner.height()};
    scene.offset = {0, static_cast<int>(std::lround((inner.height() - kInner.height() * scene.factor) / 2))};
    return scene;
}

QSize OpeningInner(QSize available, QSize frame)
{
    const QSize room = available - frame;
    const qreal factor = std::min(
        {1.0, static_cast<qreal>(room.width()) / kInner.width(), static_cast<qreal>(room.height()) / kInner.height()});
    if (factor >= 1)
        return kInner;
    return {WholePixels(kInner.width() * factor), WholePixels(kInner.height() * factor)};
}

int GridLeft(int canvasWidth, int padWidth)
{
    const int centred = LeftRightOfMenu(canvasWidth, kGridSide);
    const int nearest = LeftRightOfMenu(kInner.width(), kGridSide);
    const int besides = kColumnGap + kColumnMargin + PadOverhang(padWidth) + kGridSide;
    if (canvasWidth - besides - nearest < kColumnMinWidth)
        return centred;
    return std::clamp(canvasWidth - besides - kColumnWidth, nearest, centred);
}

std::optional<QRect> MessageColumn(QSize canvas, const QRect& grid, const QRect& pad)
{
    const int left = std::max(grid.right(), pad.right()) + 1 + kColumnGap;
    const int width = std::min(canvas.width() - kColumnMargin - left, kMessageWidth);
    if (width < kColumnMinWidth)
        return std::nullopt;
    return QRect(left, grid.top(), width, grid.height());
}

QRect MessageBeside(const QRect& column, int neededHeight)
{
    return {column.topLeft(), QSize(column.width(), std::min(neededHeight, column.height()))};
}

} // namespace numerella::layout
