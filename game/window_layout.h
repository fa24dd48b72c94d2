// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window's panels stand, in the window's pixels: the measures of
// the layout and the rules that place a panel, as functions of sizes alone.
#pragma once

#include "game/session/game_kinds.h"
#include "game/ui_style.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace numerella::layout {

// The window's outer size is 11000 x 8600 twips, 733 x 573 pixels; less a
// 3-pixel border round it and a 26-pixel title bar that leaves this much
// inside for the panels.
inline constexpr QSize kInner{ui::Px(11000) - 2 * 3, ui::Px(8600) - 26 - 3};
// The border and title bar round that, before the window system tells.
inline constexpr QSize kFrame{2 * 3, 26 + 3};
// The window can be made this small, half its default size, unless the
// screen is smaller still.
inline constexpr QSize kSmallestInner{kInner.width() / 2, kInner.height() / 2};

// How the layout, designed for kInner, fills a window's inside: with one
// factor for both directions, so that nothing is stretched. A window wider
// than the design gives the panels more room across (the canvas, in
// designed pixels, is wider), and the rules below spread them over it as
// they do at the default size; in a window taller than the design the
// layout stands in the middle of its height. The background fills all.
struct Scene {
    qreal factor = 1;
    QSize canvas = kInner;
    QPoint offset; // of the canvas in the window, in the window's pixels
};
Scene FitScene(QSize inner);
// The inside the window opens with on a screen with that much free room:
// the default size, or as much of it as fits, in the same proportions.
QSize OpeningInner(QSize available, QSize frame = kFrame);

// The menu column: the main menu, and the in-game and own-puzzle panels
// that take its place. The in-game panel stands where the menu stands; the
// own-puzzle panel keeps the top the menu was first given, before the menu
// itself was moved up.
inline constexpr QRect kMenu{20, 4, 210, 320};
inline constexpr QRect kOwnPuzzle{20, 20, 210, 130};

// The grid, right of the menu column, and the pad centred under it.
inline constexpr int kGridTop = 8;
inline constexpr int kGridSide = 465;
inline constexpr int kPadGap = 10;

// While a game is played the clock stands in the menu column under the
// in-game panel, and the aids under it, level at their foot with the pad.
inline constexpr int kClockGap = 6;
inline constexpr QPoint kClock{kMenu.left(), kMenu.top() + kMenu.height() + kClockGap};

// Panels right of the menu column stand centred across and this much above
// the middle of the window.
inline constexpr int kOptionsRaise = 78;
inline constexpr int kMessageRaise = 50;
inline constexpr int kCreditsRaise = 50;

// The two pictures on the background, under the menu column.
inline constexpr QRect kDecorations[2] = {QRect(20, 338, 210, 92), QRect(20, 440, 210, 92)};

// "Aspetto" and "Lingua", each a caption over one list of choices.
inline constexpr QSize kChoicePanel{210, 66};
// "Aspetto", on the screens of the menu: in the bottom right corner, level at
// its foot with the lower picture, below the panels that open right of the
// menu.
inline constexpr QPoint kAppearance{kInner.width() - 20 - kChoicePanel.width(),
                                    kDecorations[1].y() + kDecorations[1].height() - kChoicePanel.height()};
// "Lingua", on the same screens, at the left of "Aspetto".
inline constexpr QPoint kLanguageChoice{kAppearance.x() - 10 - kChoicePanel.width(), kAppearance.y()};

// A message's width wherever it does not stand beside the board, and the
// most it takes there.
inline constexpr int kMessageWidth = 465;

// The left edge of a panel this wide, centred in the room right of the
// menu column.
int LeftRightOfMenu(int windowWidth, int panelWidth);
// The top-left corner of a panel right of the menu column, raised by that
// much above the window's middle.
QPoint RightOfMenu(QSize window, QSize panel, int raise);
// The height of the message panel for a message of that kind: a progress
// message has no buttons; for none (or a kind it does not know), the height
// it has.
int MessageHeight(Message kind, int current);
// The message panel's place in a window of that size.
QRect MessagePlace(QSize window, int panelWidth, Message kind, int currentHeight);
// A hint's message never hides the cell the hint is about, and hides as
// little as it can of the cells the hint rests on: it stands in its usual
// place, in the upper or in the lower half of the grid, whichever leaves
// the target in view and covers the fewest cells of the pattern. It moves
// only when that shows more; between the halves, the one away from the
// target.
QRect PlaceOffHint(const QRect& usual, const QRect& grid, const QRect& target, const std::vector<QRect>& pattern);
// The grid's left edge in a canvas that wide, with a pad that wide under
// it: centred right of the menu column, but when the canvas is wide enough
// for a message beside the board, only as far right as leaves it room.
int GridLeft(int canvasWidth, int padWidth);
// Where a message stands beside the board without hiding any of it: a
// column right of the grid and its pad, as tall as the grid. None when the
// canvas is too narrow for one.
std::optional<QRect> MessageColumn(QSize canvas, const QRect& grid, const QRect& pad);
// A message panel that needs that much height, at the top of the column.
QRect MessageBeside(const QRect& column, int neededHeight);
// The pad, centred under the grid.
QPoint PadPlace(const QRect& grid, int padWidth);
// The aids, in the menu column, level at their foot with the pad.
QPoint AidsPlace(const QRect& pad, int aidsHeight);

} // namespace numerella::layout
