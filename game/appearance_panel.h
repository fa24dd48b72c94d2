// SPDX-License-Identifier: GPL-3.0-or-later
// "Aspetto": the choice of the window's look, on the screens of the main
// menu.
#pragma once

#include "game/appearance.h"
#include "game/caption_panel.h"

namespace numerella {

class AppearancePanel : public ChoicePanel {
    Q_OBJECT
public:
    explicit AppearancePanel(QWidget* parent);
    void showAppearance(Appearance appearance);

signals:
    // The player chose a look.
    void appearanceChosen(Appearance appearance);
};

} // namespace numerella
