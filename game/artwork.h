// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own pictures, painted at run time: the window background with
// its two decorations, the icon and the two credits pictures. Sizes are in
// the window's units; dpr is the screen's device pixel ratio, and the
// pixmap holds that many pixels per unit so that it stays sharp. The
// window's pictures come in its two looks; the icon is the desktop's and
// has one.
#pragma once

#include "game/ui_style.h"

#include <QIcon>
#include <QImage>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QSize>

namespace numerella::art {

// The window's background and the two decorations on it (which is 0 or
// 1), painted in the format of the pixmap they are shown from; any thread
// may paint them (see window_pictures.h).
QImage BackgroundImage(QSize size, qreal dpr, ui::Theme theme, QImage::Format format);
QImage DecorationImage(int which, QSize size, qreal dpr, ui::Theme theme, QImage::Format format);
QPixmap CreditsPicture(int which, QSize size, qreal dpr = 1, ui::Theme theme = ui::Theme::Light);
// Where the second credits picture of that size draws its caption's
// letters and its pencil, which must keep apart.
struct CreditsSketchParts {
    QRectF caption;
    QPainterPath pencil;
};
CreditsSketchParts CreditsSketchLayout(QSize size);
// The icon drawn side pixels square; the desktop theme's icons are made
// from it at build time.
QImage IconPicture(int side);
// The window's icon in the theme's sizes, each painted when first asked for.
QIcon AppIcon();

} // namespace numerella::art
