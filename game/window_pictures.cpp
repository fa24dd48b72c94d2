// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/window_pictures.h"

#include "game/artwork.h"
#include "game/window_layout.h"

#include <QSemaphore>
#include <QThreadPool>

#include <cmath>
#include <utility>

namespace numerella {

namespace {

// Two painting jobs, on two of the pool's threads when it has them: the
// background with the first decoration, whose fonts it has looked up
// already (a font is looked up for each thread that draws with it), and the
// second decoration, in a font of its own, beside them.
constexpr int kJobs = 2;

} // namespace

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
        job_->painted.acquire(kJobs);
}

void WindowPictures::Start(const Look& look)
{
    if (job_)
        job_->painted.acquire(kJobs);
    auto job = std::make_shared<Job>();
    job->look = look;
    // The formats a pixmap of the window's own takes, opaque and cleared,
    // so that the pictures hold the pixels a pixmap painted directly would.
    QPixmap probe(1, 1);
    job->opaque = probe.toImage().format();
    probe.fill(Qt::transparent);
    job->transparent = probe.toImage().format();
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->start([job] {
        const Look& l = job->look;
        job->background = art::BackgroundImage(l.designed, l.paintedDpr, l.theme, job->opaque);
        job->decorations[0] =
            art::DecorationImage(0, layout::kDecorations[0].size(), l.paintedDpr, l.theme, job->transparent);
        job->painted.release();
    });
    pool->start([job] {
        const Look& l = job->look;
        job->decorations[1] =
            art::DecorationImage(1, layout::kDecorations[1].size(), l.paintedDpr, l.theme, job->transparent);
        job->painted.release();
    });
    job_ = std::move(job);
}

WindowPictures::Pictures WindowPictures::Take(const Look& look)
{
    if (!job_ || job_->look != look)
        Start(look);
    job_->painted.acquire(kJobs);
    const std::shared_ptr<Job> job = std::exchange(job_, nullptr);
    auto shown = [&look](QImage& image) {
        QPixmap pixmap = QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
        pixmap.setDevicePixelRatio(look.shownDpr);
        return pixmap;
    };
    return {shown(job->background), {shown(job->decorations[0]), shown(job->decorations[1])}};
}

} // namespace numerella
