// The game's own pictures, painted at run time: the window background with
// its two decorations, the icon and the two credits pictures.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace numerella::art {

QPixmap BackgroundPicture(QSize size);
// The two decorations on the background; which is 0 or 1.
QPixmap DecorationPicture(int which, QSize size);
QPixmap CreditsPicture(int which, QSize size);
QIcon AppIcon();

} // namespace numerella::art
