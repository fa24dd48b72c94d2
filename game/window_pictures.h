// SPDX-License-Identifier: GPL-3.0-or-later
// The window's background and its two decorations, painted on threads of
// Qt's pool. Qt's raster engine shares out every tall fill or line to the
// pool's threads unless it paints on one of them: the background alone
// would hand over some five hundred fills, each a round trip between
// threads that costs more than the fill. Painted there, the pictures can
// also be started early, while the window builds its panels, and taken
// when it first shows them.
// Threading: Start and Take are called on the window's thread only; the
// painting jobs touch nothing but their own images and the look they were
// given, and Take waits for both before reading them.
#pragma once

#include "game/ui_style.h"

#include <QImage>
#include <QPixmap>
#include <QSize>

#include <array>
#include <memory>

namespace numerella {

class WindowPictures {
public:
    // What the pictures depend on: the window's size in designed units, the
    // pixels a unit they are painted at (the screen's pixel density times
    // the window's scale), the screen's pixel density they are shown at,
    // and the look.
    struct Look {
        QSize designed;
        qreal paintedDpr = 1;
        qreal shownDpr = 1;
        ui::Theme theme = ui::Theme::Light;
        bool operator==(const Look&) const = default;
    };
    // The look of a window of that size, shown at that scale on a screen
    // of that pixel density.
    static Look LookOf(QSize window, qreal dpr, qreal scale, ui::Theme theme);

    struct Pictures {
        QPixmap background;
        std::array<QPixmap, 2> decorations;
    };

    WindowPictures() = default;
    WindowPictures(const WindowPictures&) = delete;
    WindowPictures& operator=(const WindowPictures&) = delete;
    // Waits for a job still painting, which reads nothing of the window.
    ~WindowPictures();

    // Starts painting the pictures of look, to be taken later.
    void Start(const Look& look);
    // The pictures of look: those started for it, once painted, or else
    // painted now. A start for another look is dropped.
    Pictures Take(const Look& look);

private:
    struct Job;
    std::shared_ptr<Job> job_;
};

} // namespace numerella
