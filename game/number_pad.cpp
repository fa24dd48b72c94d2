#include "game/number_pad.h"

#include "game/ui_style.h"

#include <QPushButton>

namespace numerella {

NumberPad::NumberPad(QWidget* parent) : CaptionPanel(QStringLiteral("PNL_Numeri"), QString(), parent)
{
    setBorder(2, QColor(70, 100, 170));
    setAccessibleName(QStringLiteral("Numeri"));
    // Ten buttons of 615 twips, 720 apart, with a 120-twip margin round them.
    resize(ui::Px(120 + 9 * 720 + 615 + 120), ui::Px(120 + 615 + 120));
    const QFont font = ui::DesignFont(QStringLiteral("Arial"), 21.75);
    for (int k = 1; k <= 10; ++k) {
        QPushButton* b = ui::MakeThemedButton(k == 10 ? QStringLiteral(" ") : QString::number(k),
                                              QStringLiteral("CMD_Numero_%1").arg(k), this, true);
        b->setFont(font);
        // The blank's caption is a space, which says nothing when read out.
        if (k == 10)
            b->setAccessibleName(QStringLiteral("Vuoto"));
        b->setGeometry(ui::Px(120 + (k - 1) * 720), ui::Px(120), ui::Px(615), ui::Px(615));
        buttons_[k] = b;
        connect(b, &QPushButton::clicked, this, [this, k] { emit pressed(k); });
    }
}

void NumberPad::showChoice(int k)
{
    for (int g = 1; g <= 10; ++g)
        buttons_[g]->setChecked(g != k);
}

} // namespace numerella
