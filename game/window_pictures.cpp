// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/window_pictures.h"

#include "game/artwork.h"
#include "game/window_layout.h"

#include <QSemaphore>
#include <QThreadPool>

#include <cmath>
#include <utility>

namespace numerella {

struct WindowPictures::Job {
    Look look;
    QImage::Format opaque = QImage::Format_RGB32;
    QImage::Format transparent = QImage::Format_ARGB32_Premultiplied;
    QImage background;
    std::array<QImage, 2> decorations;
    QSemaphore painted;
};

WindowPictures::Look WindowPictures::LookOf(QSize window, qreal dpr, qreal scale, ui::Theme theme)
{
    const QSize designed(static_cast<int>(std::ceil(window.width() / scale)),
                         static_cast<int>(std::ceil(window.height() / scale)));
    return {designed, dpr * scale, dpr, theme};
}

WindowPictures::~WindowPictures()
{
    if (job_)
        job_->painted.acquire();
}

void WindowPictures::Start(const Look& look)
{
    if (job_)
        job_->painted.acquire();
    auto job = std::make_shared<Job>();
    job->look = look;
    // The formats a pixmap of the window's own takes, opaque and cleared,
    // so that the pictures hold the pixels a pixmap painted directly would.
    QPixmap probe(1, 1);
    job->opaque = probe.toImage().format();
    probe.fill(Qt::transparent);
    job->transparent = probe.toImage().format();
    QThreadPool::globalInstance()->start([job] {
        const Look& l = job->look;
        job->background = art::BackgroundImage(l.designed, l.paintedDpr, l.theme, job->opaque);
        for (int i = 0; i < 2; ++i)
            job->decorations[i] =
                art::DecorationImage(i, layout::kDecorations[i].size(), l.paintedDpr, l.theme, job->transparent);
        job->painted.release();
    });
    job_ = std::move(job);
}

WindowPictures::Pictures WindowPictures::Take(const Look& look)
{
    if (!job_ || job_->look != look)
        Start(look);
    job_->painted.acquire();
    const std::shared_ptr<Job> job = std::exchange(job_, nullptr);
    auto shown = [&look](QImage& image) {
        QPixmap pixmap = QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
        pixmap.setDevicePixelRatio(look.shownDpr);
        return pixmap;
    };
    return {shown(job->background), {shown(job->decorations[0]), shown(job->decorations[1])}};
}

} // namespace numerella
