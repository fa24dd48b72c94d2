// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/number_pad.h"

#include "game/session/session.h"
#include "game/ui_style.h"

#include <QPushButton>

namespace numerella {

namespace {

// Layout, in twips inside the pad: ten square buttons in a row with a margin
// round them.
constexpr int kMargin = 120;
constexpr int kButtonSide = 615;
constexpr int kButtonStep = 720;    // from one button's left to the next's
constexpr int kButtons = kPadBlank; // the nine digits, then the blank

} // namespace

NumberPad::NumberPad(QWidget* parent) : CaptionPanel(QStringLiteral("PNL_Numeri"), QString(), parent)
{
    setBorder(2, ui::Role::PanelBorder);
    setAccessibleName(tr("Numeri"));
    resize(ui::Px(kMargin + (kButtons - 1) * kButtonStep + kButtonSide + kMargin),
           ui::Px(kMargin + kButtonSide + kMargin));
    const QFont font = ui::DesignFont(QStringLiteral("Arial"), 21.75);
    for (int k = 1; k <= kButtons; ++k) {
        const bool blank = k == kPadBlank;
        QPushButton* b = ui::MakeThemedButton(blank ? QStringLiteral(" ") : QString::number(k),
                                              QStringLiteral("CMD_Numero_%1").arg(k), this, true);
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
    for (int g = 1; g <= kButtons; ++g)
        buttons_[g]->setChecked(g != k);
}

} // namespace numerella
