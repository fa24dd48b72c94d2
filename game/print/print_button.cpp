// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/print/print_button.h"

#include "game/caption_panel.h"

#include <QPainter>
#include <QPainterPath>

namespace numerella {

namespace {

constexpr int kSide = 20;
// From the panel's right edge and top, inside its border.
constexpr int kRightInset = 5;
constexpr int kTopInset = 2;

} // namespace

PrintButton::PrintButton(const QString& objectName, CaptionPanel* panel) : QToolButton(panel)
{
    setObjectName(objectName);
    // The text is its name for assistive tools; the picture stands for it.
    setText(tr("Stampa"));
    setAccessibleName(text());
    setToolTip(tr("Stampa o esporta in PDF (Ctrl+P)"));
    // Ctrl+P is the keyboard's way; the buttons' order of Tab stays as it was.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setGeometry(panel->width() - kRightInset - kSide, kTopInset + (panel->headerHeight() - kTopInset - kSide) / 2,
                kSide, kSide);
}

// A printer in white on the caption's blue band: the paper in its tray over
// the body, a lighter face while the pointer is over it.
void PrintButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (underMouse() || isDown()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, isDown() ? 110 : 60));
        painter.drawRoundedRect(r, 3, 3);
    }
    const QColor ink = isEnabled() ? QColor(Qt::white) : QColor(255, 255, 255, 120);
    const double w = r.width();
    const double h = r.height();
    const QPointF o = r.topLeft();
    auto at = [&](double x, double y, double width, double height) {
        return QRectF(o.x() + x * w, o.y() + y * h, width * w, height * h);
    };
    painter.setPen(QPen(ink, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(at(0.3, 0.12, 0.4, 0.25)); // paper going in
    QPainterPath body;
    body.addRoundedRect(at(0.1, 0.35, 0.8, 0.35), 1.5, 1.5);
    painter.fillPath(body, ink);
    painter.setBrush(QColor(36, 68, 158));
    painter.drawRect(at(0.28, 0.58, 0.44, 0.3)); // the printed page
    painter.setPen(QPen(ink, 1));
    painter.drawLine(QPointF(o.x() + 0.36 * w, o.y() + 0.7 * h), QPointF(o.x() + 0.64 * w, o.y() + 0.7 * h));
    painter.drawLine(QPointF(o.x() + 0.36 * w, o.y() + 0.79 * h), QPointF(o.x() + 0.64 * w, o.y() + 0.79 * h));
}

} // namespace numerella
