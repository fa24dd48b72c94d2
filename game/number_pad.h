// SPDX-License-Identifier: GPL-3.0-or-later
// The number pad under the board: toggle buttons CMD_Numero_1 .. 9 for the
// digits and CMD_Numero_10 for the blank. The chosen button stands released,
// the other nine pressed; the chosen one is drawn as a toggle that is on,
// as "Note" is, so that the player sees the choice at a glance. Each digit
// shows how many of it are still to place, and a complete digit is greyed;
// it can still be chosen, to look at its boxes.
#pragma once

#include "game/caption_panel.h"
#include "game/session/game_kinds.h"

#include <QPushButton>

#include <array>

namespace numerella {

class PadButton : public QPushButton {
    Q_OBJECT
public:
    explicit PadButton(QWidget* parent) : QPushButton(parent) {}
    bool chosen() const { return chosen_; }
    void setChosen(bool chosen);
    // How many of the button's digit are still to place; 0 greys it.
    int remaining() const { return remaining_; }
    void setRemaining(int remaining);
    bool greyed() const { return remaining_ == 0; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool chosen_ = false;
    int remaining_ = -1; // the blank has no count
};

class NumberPad : public CaptionPanel {
    Q_OBJECT
public:
    explicit NumberPad(QWidget* parent);

    PadButton* button(int k) const { return buttons_[k]; }
    // Releases button k and presses the others.
    void showChoice(int k);
    // How many of digit 1-9 are still to place.
    void showRemaining(int digit, int remaining);

signals:
    void pressed(int k);

private:
    std::array<PadButton*, kPadBlank + 1> buttons_{}; // index 0 unused
};

} // namespace numerella
