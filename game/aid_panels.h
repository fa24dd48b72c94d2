// SPDX-License-Identifier: GPL-3.0-or-later
// The panels of the solving aids, on the playing screen only: the clock
// with the level and the pause command under the in-game panel, the aids
// beside the pad, and the cover that hides the board during a pause.
#pragma once

#include "game/caption_panel.h"

#include <QWidget>

#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;

namespace numerella {

// "Tempo di gioco": the time spent on the game, the level being played and
// "Pausa".
class ClockPanel : public CaptionPanel {
    Q_OBJECT
public:
    explicit ClockPanel(QWidget* parent);
    void showTime(std::int64_t milliseconds);
    void showLevel(const QString& level);
    // Under the level: the game set a record, or help was used and it can
    // set none; nothing otherwise.
    void showRecord(bool set, bool lost);
    // "Pausa" while the game runs, "Riprendi" while it is paused.
    void showPaused(bool paused);
    void focusPause();

signals:
    // The player pressed "Pausa" (true) or "Riprendi" (false).
    void pauseToggled(bool paused);

private:
    QLabel* time_;
    QLabel* level_;
    QLabel* record_;
    QPushButton* pause_;
};

// "Aiuti": note mode, "Candidati", and whether placing a digit cleans the
// notes and whether conflicts are marked.
class AidsPanel : public CaptionPanel {
    Q_OBJECT
public:
    explicit AidsPanel(QWidget* parent);
    void showAids(bool autoClean, bool conflictMarks);

signals:
    void noteModeToggled(bool on);
    void candidatesRequested();
    // The player changed either option.
    void aidsChanged(bool autoClean, bool conflictMarks);

private:
    QPushButton* noteMode_;
    QPushButton* candidates_;
    QCheckBox* autoClean_;
    QCheckBox* conflictMarks_;
};

// The cover over the board while the game is paused; a click on it asks to
// resume.
class PauseCover : public QWidget {
    Q_OBJECT
public:
    explicit PauseCover(QWidget* parent);

signals:
    void resumeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace numerella
