// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/digit_sight.h"

#include "game/session/session.h"

#include <algorithm>

namespace numerella {

// Works out which digit the board should highlight and how many of each digit are still to be
// placed. The pad's choice and the focused box compete for the highlight: the newer pick wins, and
// the other steps in when the winner holds no digit. Session signals and focus changes lead to a
// fresh look at the board, and listeners hear only of results that differ.
DigitSight::DigitSight(const GameSession& session, QObject* parent) : QObject(parent), session_(session)
{
    connect(&session_, &GameSession::cellWritten, this, [this](int k) {
        // A digit written into the focused box is the newest pick.
        if (k == focused_ && k != kNoCell)
            padPicked_ = false;
        // Runs after the flag is cleared, because DigitWanted reads it.
        BoardChanged();
    });
    connect(&session_, &GameSession::cellChanged, this, &DigitSight::BoardChanged);
    connect(&session_, &GameSession::boardChanged, this, &DigitSight::BoardChanged);
    connect(&session_, &GameSession::padChoiceChanged, this, [this] {
        padPicked_ = true;
        Show(DigitWanted());
    });
    Recount();
}

void DigitSight::setFocusedCell(int k)
{
    focused_ = k >= 1 && k <= kCells ? k : kNoCell;
    padPicked_ = false;
    Show(DigitWanted());
}

int DigitSight::DigitAt(int k) const
{
    if (k < 1 || k > kCells)
        return 0;
    const QString& text = session_.text(k);
    return text.size() == 1 && text.at(0) >= u'1' && text.at(0) <= u'9' ? text.at(0).digitValue() : 0;
}

// With 5 on the pad and 3 in the box, a fresh pad pick gives 5, otherwise 3; kPadBlank counts as
// 0, so the box's 3 shows either way.
int DigitSight::DigitWanted() const
{
    const int choice = session_.padChoice();
    const int pad = choice >= 1 && choice <= kSide ? choice : 0;
    const int box = DigitAt(focused_);
    if (padPicked_)
        return pad != 0 ? pad : box;
    return box != 0 ? box : pad;
}

bool DigitSight::holdsShownDigit(int k) const { return shown_ != 0 && DigitAt(k) == shown_; }

int DigitSight::markedNote(int k) const { return shown_ != 0 && (session_.shownNotes(k) & BitOf(shown_)) ? shown_ : 0; }

void DigitSight::Show(int digit)
{
    if (digit == shown_)
        return;
    // Stored before the signal, so that slots querying holdsShownDigit or markedNote see the new
    // digit.
    shown_ = digit;
    emit shownChanged(digit);
}

void DigitSight::Recount()
{
    std::array<int, kSide + 1> held{};
    // Slot 0 gathers the boxes without a digit and is not read below.
    for (int k = 1; k <= kCells; ++k)
        ++held[DigitAt(k)];
    std::array<int, kSide + 1> remaining{};
    for (int d = 1; d <= kSide; ++d)
        remaining[d] = std::max(0, kSide - held[d]);
    // Ten 4s on the board clamp to 0 remaining, the same as nine, so the tenth sends no signal.
    if (remaining == remaining_)
        return;
    remaining_ = remaining;
    emit remainingChanged();
}

void DigitSight::BoardChanged()
{
    Recount();
    Show(DigitWanted());
}

} // namespace numerella
