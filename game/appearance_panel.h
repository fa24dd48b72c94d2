// SPDX-License-Identifier: GPL-3.0-or-later
// "Aspetto": the choice of the window's look, on the screens of the main
// menu.
#pragma once

#include "game/appearance.h"
#include "game/caption_panel.h"

class QComboBox;

namespace numerella {

class AppearancePanel : public CaptionPanel {
    Q_OBJECT
public:
    explicit AppearancePanel(QWidget* parent);
    void showAppearance(Appearance appearance);

signals:
    // The player chose a look.
    void appearanceChosen(Appearance appearance);

protected:
    void changeEvent(QEvent* event) override;

private:
    QComboBox* choice_;
};

} // namespace numerella
