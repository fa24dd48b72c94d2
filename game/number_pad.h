// SPDX-License-Identifier: GPL-3.0-or-later
// The number pad under the board: toggle buttons CMD_Numero_1 .. 9 for the
// digits and CMD_Numero_10 for the blank. The chosen button stands released,
// the other nine pressed.
#pragma once

#include "game/caption_panel.h"
#include "game/session/game_kinds.h"

#include <array>

class QPushButton;

namespace numerella {

class NumberPad : public CaptionPanel {
    Q_OBJECT
public:
    explicit NumberPad(QWidget* parent);

    QPushButton* button(int k) const { return buttons_[k]; }
    // Releases button k and presses the others.
    void showChoice(int k);

signals:
    void pressed(int k);

private:
    std::array<QPushButton*, kPadBlank + 1> buttons_{}; // index 0 unused
};

} // namespace numerella
