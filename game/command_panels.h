// SPDX-License-Identifier: GPL-3.0-or-later
// The panels of commands that stand in place of one another beside the
// board: the main menu, the in-game commands and the own-puzzle commands (a
// column of buttons each), the new-game options and the credits.
#pragma once

#include "game/caption_panel.h"

#include <QList>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace numerella {

// The name the player knows a level by: the new-game option of a made
// game's level ("Facile" ... "Molto difficile!!!"), "Schema personale" for
// the player's own puzzle, and nothing for a level not known.
QString LevelCaption(int level);

// One button of a column: what it says, its name, what a press runs, and
// whether it is a toggle (the handler then reads its state).
struct ButtonSpec {
    QString caption;
    QString objectName;
    std::function<void()> onClick;
    bool toggle = false;
};

class ButtonColumnPanel : public CaptionPanel {
    Q_OBJECT
public:
    ButtonColumnPanel(const QString& objectName, const QString& caption, const QList<ButtonSpec>& buttons,
                      QWidget* parent);
    // The button of that object name; nullptr when there is none.
    QPushButton* button(const QString& objectName) const;
    const QList<QPushButton*>& buttons() const { return buttons_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<QPushButton*> buttons_;
};

// "Opzioni per la creazione di una nuova partita": the difficulty options,
// "Una sola soluzione" and "Schema simmetrico", and "Crea!"; "Statistiche"
// at the end of the row of "Crea!", and under it "Riprendi la partita
// interrotta", a setting of the whole game rather than of the new one.
class NewGameOptionsPanel : public CaptionPanel {
    Q_OBJECT
public:
    explicit NewGameOptionsPanel(QWidget* parent);
    void showOneSolutionOnly(bool on);
    void showSymmetric(bool on);
    // Selects the option of that level; one not offered leaves the choice.
    void selectLevel(int index);
    void showResumeUnfinished(bool on);
    // Presses "Crea!" when it takes input; false when it does not.
    bool PressCreate();
    // Puts the keyboard focus on the selected option, where the arrow keys
    // change the choice.
    void focusSelected();
    // The best time of the level beside its option; nothing without one.
    void showBestTime(int index, std::optional<std::int64_t> milliseconds);
    // The check boxes are measured and placed when the panel is first
    // shown: measuring text in their font is most of what the panel costs
    // the window's opening.
    void setVisible(bool visible) override;

signals:
    // "Crea!", with the level of the selected option.
    void create(int level);
    void oneSolutionOnlyToggled(bool on);
    void symmetricToggled(bool on);
    void resumeUnfinishedToggled(bool on);
    void statisticsRequested();

private:
    void AddLevels(CaptionPanel* levels);
    void AddGameSettings();
    // The check boxes side by side under the levels, centred, each as wide
    // as its text in the language shown; "Riprendi la partita interrotta"
    // under the first.
    void PlaceChecks();

    struct Level {
        int index;
        QRadioButton* option;
        QLabel* bestTime;
    };
    QList<Level> levels_;
    QCheckBox* oneSolution_;
    QCheckBox* symmetric_;
    QPushButton* create_;
    QCheckBox* resumeUnfinished_;
    QPushButton* statistics_;
    bool checksPlaced_ = false;
    int resumeTop_ = 0;
};

// "Crediti...": two pictures and "Chiudi".
class CreditsPanel : public CaptionPanel {
    Q_OBJECT
public:
    explicit CreditsPanel(QWidget* parent);
    // Esc's "Chiudi": false when the button takes no press.
    bool PressClose();

signals:
    void closed();

private:
    QPushButton* close_;
};

} // namespace numerella
