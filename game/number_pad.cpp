// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/number_pad.h"

#include "game/session/session.h"
#include "game/ui_style.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace numerella {

namespace {

// Layout, in twips inside the pad: ten square buttons in a row with a margin
// round them.
constexpr int kMargin = 120;
constexpr int kButtonSide = 615;
constexpr int kButtonStep = 720;    // from one button's left to the next's
constexpr int kButtons = kPadBlank; // the nine digits, then the blank
// The count of a digit, small in the button's top right corner, in pixels.
constexpr double kCountPoints = 7;
constexpr int kCountInset = 3;
constexpr int kCountSide = 11;

} // namespace

void PadButton::setChosen(bool chosen)
{
    if (chosen == chosen_)
        return;
    chosen_ = chosen;
    update();
}

void PadButton::setRemaining(int remaining)
{
    if (remaining == remaining_)
        return;
    remaining_ = remaining;
    setAccessibleDescription(remaining == 0 ? tr("Completo") : tr("Ne mancano %1").arg(remaining));
    update();
}

// The toggle state stays what the pad's rule makes it; only the drawing
// follows the choice.
void PadButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_On;
    if (!isDown())
        option.state &= ~QStyle::State_Sunken;
    if (chosen_) {
        option.state |= QStyle::State_On | QStyle::State_Sunken;
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            option.palette.setColor(group, QPalette::Button, ui::kToggleOn);
    }
    if (greyed())
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            option.palette.setColor(group, QPalette::ButtonText, ui::Colour(ui::Role::PadDoneText, this));
    painter.drawControl(QStyle::CE_PushButton, option);
    if (remaining_ <= 0)
        return;
    painter.setFont(ui::DesignFont(QStringLiteral("Arial"), kCountPoints, true));
    painter.setPen(isEnabled() ? ui::Colour(ui::Role::PadCountInk, this)
                               : palette().color(QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(QRect(width() - kCountInset - kCountSide, kCountInset, kCountSide, kCountSide),
                     Qt::AlignRight | Qt::AlignTop, QString::number(remaining_));
}

NumberPad::NumberPad(QWidget* parent) : CaptionPanel(QStringLiteral("PNL_Numeri"), QString(), parent)
{
    setBorder(2, ui::Role::PanelBorder);
    setAccessibleName(tr("Numeri"));
    resize(ui::Px(kMargin + (kButtons - 1) * kButtonStep + kButtonSide + kMargin),
           ui::Px(kMargin + kButtonSide + kMargin));
    const QFont font = ui::DesignFont(QStringLiteral("Arial"), 21.75);
    for (int k = 1; k <= kButtons; ++k) {
        const bool blank = k == kPadBlank;
        auto* b = new PadButton(this);
        ui::ThemeButton(b, blank ? QStringLiteral(" ") : QString::number(k), QStringLiteral("CMD_Numero_%1").arg(k),
                        true);
        b->setFont(font);
        // The blank's caption is a space, which says nothing when read out.
        if (blank)
            b->setAccessibleName(tr("Vuoto"));
        b->setGeometry(ui::Px(kMargin + (k - 1) * kButtonStep), ui::Px(kMargin), ui::Px(kButtonSide),
                       ui::Px(kButtonSide));
        buttons_[k] = b;
        connect(b, &QPushButton::clicked, this, [this, k] { emit pressed(k); });
    }
}

void NumberPad::showChoice(int k)
{
    for (int g = 1; g <= kButtons; ++g) {
        buttons_[g]->setChecked(g != k);
        buttons_[g]->setChosen(g == k);
    }
}

void NumberPad::showRemaining(int digit, int remaining) { buttons_[digit]->setRemaining(remaining); }

} // namespace numerella
