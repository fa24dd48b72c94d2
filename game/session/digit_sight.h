// SPDX-License-Identifier: GPL-3.0-or-later
// Which digit the player is looking at, and how many of each digit are still
// to place, for the board of a GameSession.
//
// The digit shown is the one last picked: focusing a box that holds a digit
// (a given or the player's) shows that digit, and choosing a digit on the pad
// shows the pad's digit. A focused box that is empty shows the pad's digit,
// if it has one; the blank, or no choice, shows the focused box's digit.
// Every box holding the digit is marked, and every empty box whose notes on
// show hold it has that note marked. A digit written into the focused box
// is shown from then on, so that a box just filled shows its fellows.
//
// What is on the board counts, right or wrong: how many are still to place
// is the side of the grid less the boxes holding the digit, never below
// zero, so that the counts never tell the player where a mistake is.
//
// A change of the digit shown is announced once by shownChanged, a change
// of a count by remainingChanged; a change on the board that they follow
// is taken in while the session announces it, before the session's other
// listeners hear of it when the sight was made first.
#pragma once

#include "game/storage/saved_notes.h"
#include "solver/grid_geometry.h"
#include "solver/model.h"

#include <QObject>

#include <array>

namespace numerella {

class GameSession;

class DigitSight : public QObject {
    Q_OBJECT
public:
    explicit DigitSight(const GameSession& session, QObject* parent = nullptr);

    // The box with the keyboard focus, kNoCell for none.
    int focusedCell() const { return focused_; }
    void setFocusedCell(int k);

    // 1-9, or 0 for none.
    int shownDigit() const { return shown_; }
    // Box k holds the digit shown.
    bool holdsShownDigit(int k) const;
    // The note of the digit shown when box k shows it among its notes; 0
    // otherwise.
    int markedNote(int k) const;
    // How many boxes still want digit 1-9; 0 when it is complete.
    int remaining(int digit) const { return remaining_[digit]; }
    bool complete(int digit) const { return remaining_[digit] == 0; }

signals:
    void shownChanged(int digit);
    void remainingChanged();

private:
    // The digit box k holds, 0 for an empty box or none.
    int DigitAt(int k) const;
    // The digit the focus and the pad's choice call for, the newer pick
    // first.
    int DigitWanted() const;
    void Show(int digit);
    void Recount();
    // The board changed: the counts, and the focused box's digit.
    void BoardChanged();

    const GameSession& session_;
    int focused_ = kNoCell;
    int shown_ = 0;
    // The pad's choice is newer than the focus, or than the last digit
    // written into the focused box.
    bool padPicked_ = false;
    std::array<int, kSide + 1> remaining_{}; // index 0 unused
};

} // namespace numerella
