// SPDX-License-Identifier: GPL-3.0-or-later
// The in-window message panel that stands in for message boxes: the text
// LBL_Messaggio and the answer buttons "Si", "No" and "Chiudi". It is not
// modal; where it stands and what an answer does is the main window's affair.
#pragma once

#include "game/caption_panel.h"
#include "game/session/game_kinds.h"

class QLabel;
class QPushButton;

namespace numerella {

class MessagePanel : public CaptionPanel {
    Q_OBJECT
public:
    explicit MessagePanel(QWidget* parent);

    void setText(const QString& text);
    // The answers the message takes: "Si" and "No" for a question, "Chiudi"
    // for a notice, none for work under way.
    void showAnswers(Message kind);
    // "Annulla" stays enabled: it is there for the time the rest is not.
    void setAnswersEnabled(bool enabled);
    // Presses the answer when the panel shows it and it takes input; false
    // when it does not. "No" stands for "Chiudi" where a notice shows and for
    // "Annulla" where work can be stopped.
    bool PressYes();
    bool PressNo();
    // Sets the height and lays the label and buttons out for it.
    void setPanelHeight(int height);
    void setPanelSize(QSize size);
    // The height the panel needs at that width to show its whole text, with
    // a row of answers or without.
    int HeightFor(int width, bool answers) const;
    // The text at its usual size, or smaller when it would not fit at the
    // factor the window shows it at; again when that factor changes.
    void FitText();

signals:
    void yes();
    void no();
    void closed();
    // "Annulla": the work under way is to stop.
    void cancelled();
    // The panel was hidden, whichever way: an answer, a command, a screen
    // change.
    void dismissed();

protected:
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QFont labelFont_; // as designed, whatever size the window shows it at
    QSize textRoom_;  // the label's room as designed, set with its place
    QLabel* label_;
    QPushButton* yes_;
    QPushButton* no_;
    QPushButton* close_;
    QPushButton* cancel_;
};

} // namespace numerella
