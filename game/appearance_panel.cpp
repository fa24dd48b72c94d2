// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/appearance_panel.h"

#include <QComboBox>

namespace numerella {

// Offers the three looks in a list and reports the one the player picks. Each entry carries its
// Appearance as an int, which the signal reads back and showAppearance searches for, so neither
// depends on the order of the entries.
AppearancePanel::AppearancePanel(QWidget* parent)
    : ChoicePanel(QStringLiteral("PNL_Aspetto"), QStringLiteral("CMB_Aspetto"), tr("Aspetto"),
                  tr("I colori della finestra: chiari, scuri o come quelli del desktop"), parent)
{
    choice()->addItem(tr("Chiaro"), static_cast<int>(Appearance::Light));
    choice()->addItem(tr("Scuro"), static_cast<int>(Appearance::Dark));
    choice()->addItem(tr("Come il sistema"), static_cast<int>(Appearance::System));
    // Only the player's choice is reported, not the one shown from the
    // settings.
    connect(choice(), &QComboBox::activated, this,
            [this](int index) { emit appearanceChosen(static_cast<Appearance>(choice()->itemData(index).toInt())); });
}

void AppearancePanel::showAppearance(Appearance appearance)
{
    // A value without an entry makes findData return -1, which leaves nothing selected.
    choice()->setCurrentIndex(choice()->findData(static_cast<int>(appearance)));
}

} // namespace numerella
