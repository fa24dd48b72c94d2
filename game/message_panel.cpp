// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/message_panel.h"

#include "game/ui_style.h"
#include "game/window_layout.h"
#include "game/window_scale.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace numerella {

namespace {

// Layout, in pixels inside the panel.
constexpr int kFirstHeight = 161;
constexpr int kButtonHeight = 30;
constexpr int kButtonWidth = 90;
constexpr int kButtonGap = 20;          // between "Si" and "No"
constexpr int kButtonsAboveBottom = 10; // room under the row of buttons
// A panel up to this height has no row of buttons, and its text reaches
// down to the bottom margin.
constexpr int kHeightWithoutButtons = 130;
constexpr int kBottomMargin = 6;
constexpr int kTextBelowHeader = 4;
constexpr int kTextAboveButtons = 4;
constexpr int kTextMargin = 12; // left and right of the text
// The text's size, and the smallest it shrinks to when a long text (a hint
// explained in full) would not fit otherwise.
constexpr double kTextPoints = 14.25;
constexpr double kSmallestTextPoints = 9.75;
constexpr double kTextPointsStep = 0.75;

QFont TextFont(double points) { return ui::DesignFont(QStringLiteral("Arial"), points); }

// Shown larger or smaller than designed, a font's lines come out up to a
// pixel or so taller than the factor makes of them: this much room is kept
// per line, in designed pixels, so that a descender of the last line is not
// cut off. At the default size the metrics are exact and nothing is kept.
constexpr int kScaledLineSlack = 1;

int ScaledSlack(const QWidget* panel, const QFont& font, int textHeight)
{
    if (DesignScale(panel) == 1)
        return 0;
    const int lineSpacing = std::max(1, QFontMetrics(font).lineSpacing());
    return (textHeight + lineSpacing - 1) / lineSpacing * kScaledLineSlack;
}

} // namespace

MessagePanel::MessagePanel(QWidget* parent) : CaptionPanel(QStringLiteral("PNL_Messaggio"), tr("Messaggio:"), parent)
{
    setBorder(3, ui::Role::MessageBorder);
    setGradientEnd(ui::Role::LightGradient);
    setCaptionFont(ui::DesignFont(QStringLiteral("Trebuchet MS"), 11.25, true, true));

    labelFont_ = TextFont(kTextPoints);
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("LBL_Messaggio"));
    label_->setFont(labelFont_);
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    label_->setTextFormat(Qt::PlainText);

    yes_ = ui::MakeThemedButton(tr("Si"), QStringLiteral("CMD_Si"), this);
    no_ = ui::MakeThemedButton(tr("No"), QStringLiteral("CMD_No"), this);
    close_ = ui::MakeThemedButton(tr("Chiudi"), QStringLiteral("CMD_Chiudi_Messaggio"), this);
    connect(yes_, &QPushButton::clicked, this, &MessagePanel::yes);
    connect(no_, &QPushButton::clicked, this, &MessagePanel::no);
    connect(close_, &QPushButton::clicked, this, &MessagePanel::closed);
    cancel_ = ui::MakeThemedButton(tr("Annulla"), QStringLiteral("CMD_Annulla"), this);
    cancel_->hide();
    connect(cancel_, &QPushButton::clicked, this, &MessagePanel::cancelled);

    setPanelHeight(kFirstHeight);
}

void MessagePanel::setText(const QString& text)
{
    label_->setText(text);
    FitText();
}

void MessagePanel::FitText()
{
    // Measured in the text's designed room, whatever size the window shows
    // the panel at.
    const QRect room(QPoint(), textRoom_);
    double points = kTextPoints;
    for (; points > kSmallestTextPoints; points -= kTextPointsStep) {
        const QRect needed =
            QFontMetrics(TextFont(points)).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, label_->text());
        if (needed.height() + ScaledSlack(this, TextFont(points), needed.height()) <= room.height())
            break;
    }
    label_->setFont(TextFont(points));
}

void MessagePanel::showAnswers(Message kind)
{
    const bool question = IsQuestion(kind);
    yes_->setVisible(question);
    no_->setVisible(question);
    close_->setVisible(kind == Message::Notice);
    cancel_->setVisible(kind == Message::Stoppable);
}

void MessagePanel::setAnswersEnabled(bool enabled)
{
    for (QPushButton* b : {yes_, no_, close_})
        b->setEnabled(enabled);
}

namespace {

// A true result means click() has already run the directly connected slots, so the panel may have
// changed or gone by then.
bool PressIfOffered(const QWidget& panel, QPushButton* button)
{
    if (!panel.isVisible() || !button->isVisibleTo(&panel) || !button->isEnabled())
        return false;
    button->click();
    return true;
}

} // namespace

bool MessagePanel::PressYes() { return PressIfOffered(*this, yes_); }

bool MessagePanel::PressNo()
{
    return PressIfOffered(*this, no_) || PressIfOffered(*this, close_) || PressIfOffered(*this, cancel_);
}

void MessagePanel::setPanelHeight(int height) { resize(layout::kMessageWidth, height); }

void MessagePanel::setPanelSize(QSize size) { resize(size); }

int MessagePanel::HeightFor(int width, bool answers) const
{
    // Measured a little narrower than it is: shown at another scale, the
    // text's lines may come out a few pixels longer.
    constexpr int kWrapSlack = 4;
    const QRect room(0, 0, width - 2 * kTextMargin - kWrapSlack, QWIDGETSIZE_MAX / 2);
    const int drawn =
        QFontMetrics(labelFont_).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, label_->text()).height();
    const int text = drawn + ScaledSlack(this, labelFont_, drawn);
    const int above = headerHeight() + kTextBelowHeader;
    if (!answers)
        return std::min(above + text + kBottomMargin, kHeightWithoutButtons);
    return above + text + kTextAboveButtons + kButtonHeight + kButtonsAboveBottom;
}

void MessagePanel::hideEvent(QHideEvent* event)
{
    CaptionPanel::hideEvent(event);
    // Only when the panel itself is hidden, not when the whole window is.
    if (isHidden())
        emit dismissed();
}

void MessagePanel::resizeEvent(QResizeEvent* event)
{
    CaptionPanel::resizeEvent(event);
    const int h = height();
    const int top = headerHeight() + kTextBelowHeader;
    // The text fills whatever the buttons' row leaves free.
    const int buttonsTop = h > kHeightWithoutButtons ? h - kButtonHeight - kButtonsAboveBottom : h - kBottomMargin;
    textRoom_ = QSize(width() - 2 * kTextMargin, buttonsTop - top - kTextAboveButtons);
    label_->setGeometry(QRect(QPoint(kTextMargin, top), textRoom_));
    FitText();
    const int middle = width() / 2;
    yes_->setGeometry(middle - kButtonWidth - kButtonGap / 2, buttonsTop, kButtonWidth, kButtonHeight);
    no_->setGeometry(middle + kButtonGap / 2, buttonsTop, kButtonWidth, kButtonHeight);
    close_->setGeometry(middle - kButtonWidth / 2, buttonsTop, kButtonWidth, kButtonHeight);
    cancel_->setGeometry(close_->geometry());
}

} // namespace numerella
