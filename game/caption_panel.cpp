// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/caption_panel.h"

#include "game/ui_style.h"
#include "game/window_layout.h"
#include "game/window_scale.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QStyledItemDelegate>

namespace numerella {

namespace {
constexpr int kHeaderHeight = 24; // pixels, when the panel has a caption

// Where a choice panel's list stands, in pixels inside the panel.
constexpr QRect kChoiceRect{20, 32, 170, 26};
} // namespace

CaptionPanel::CaptionPanel(const QString& objectName, const QString& caption, QWidget* parent)
    : QFrame(parent),
      caption_(caption),
      captionFont_(ui::DesignFont(QStringLiteral("Trebuchet MS"), 12, true, true))
{
    setObjectName(objectName);
    setAccessibleName(caption);
}

void CaptionPanel::setBorder(int width, ui::Role colour)
{
    borderWidth_ = width;
    borderColour_ = colour;
    update();
}

void CaptionPanel::setGradientEnd(ui::Role colour)
{
    gradientEnd_ = colour;
    update();
}

void CaptionPanel::setCaptionFont(const QFont& font)
{
    captionFont_ = font;
    update();
}

// Depends only on whether there is a caption, so paintEvent and the panels that place children
// below the header agree on where the free area starts.
int CaptionPanel::headerHeight() const { return caption_.isEmpty() ? 0 : kHeaderHeight; }

void CaptionPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Drawn in designed pixels, so that the band and the border grow with
    // the window.
    const qreal scale = DesignScale(this);
    QRectF outer = rect();
    if (scale != 1) {
        painter.scale(scale, scale);
        outer = QRectF(0, 0, width() / scale, height() / scale);
    }

    QLinearGradient body(outer.topLeft(), outer.bottomLeft());
    body.setColorAt(0, ui::Colour(ui::Role::PanelTop, this));
    body.setColorAt(1, ui::Colour(gradientEnd_, this));
    painter.fillRect(outer, body);

    if (!caption_.isEmpty()) {
        const QRectF header(outer.left(), outer.top(), outer.width(), headerHeight());
        QLinearGradient band(header.topLeft(), header.bottomLeft());
        band.setColorAt(0, ui::Colour(ui::Role::HeaderTop, this));
        band.setColorAt(1, ui::Colour(ui::Role::HeaderBottom, this));
        painter.fillRect(header, band);
        painter.setPen(ui::Colour(ui::Role::HeaderText, this));
        painter.setFont(captionFont_);
        painter.drawText(header, Qt::AlignCenter, caption_);
    }

    if (borderWidth_ > 0) {
        const double half = borderWidth_ / 2.0;
        painter.setPen(QPen(ui::Colour(borderColour_, this), borderWidth_));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(outer.adjusted(half, half, -half, -half));
    }
}

ChoicePanel::ChoicePanel(const QString& objectName, const QString& choiceName, const QString& caption,
                         const QString& toolTip, QWidget* parent)
    : CaptionPanel(objectName, caption, parent)
{
    resize(layout::kChoicePanel);
    choice_ = new QComboBox(this);
    choice_->setObjectName(choiceName);
    choice_->setAccessibleName(caption);
    choice_->setToolTip(toolTip);
    choice_->setFocusPolicy(Qt::TabFocus);
    choice_->setFont(ui::DesignFont(QStringLiteral("Trebuchet MS"), 9.75, true));
    choice_->setGeometry(kChoiceRect);
    // Drawn as a list in the colours of its view, not as the desktop's menu.
    choice_->setItemDelegate(new QStyledItemDelegate(choice_));
}

// The list of choices opens in a window of its own, outside the window's
// palette; it takes the look of the window all the same.
void ChoicePanel::changeEvent(QEvent* event)
{
    CaptionPanel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        choice_->view()->setPalette(palette());
}

} // namespace numerella
