// SPDX-License-Identifier: GPL-3.0-or-later
// "Stampa": what to print (the game in play or new puzzles, and how), and
// the three ways out: a preview, the printer, a PDF file. While new puzzles
// are made the dialog shows how far the work is and "Annulla" stops it.
// A plain dialog of the desktop, not a panel of the game: it is reached only
// through the printing entries and stands over the window.
#pragma once

#include "game/print/print_choice.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace numerella {

class PrintOptionsDialog : public QDialog {
    Q_OBJECT
public:
    // Without a game in play only new puzzles can be printed. `proposed` is
    // the default button.
    PrintOptionsDialog(const PrintChoice& choice, bool gameInPlay, PrintAction proposed, QWidget* parent);

    PrintChoice choice() const;
    void setChoice(const PrintChoice& choice);
    // While new puzzles are made: the actions and options wait, "Annulla"
    // stops the work.
    void showWorking(bool working);
    void showProgress(int made, int count);
    // Why the puzzles were not made, where the progress stood.
    void showProblem(const QString& text);
    bool working() const { return working_; }
    // A button of the dialog pressed, as a player would.
    void RequestAction(PrintAction action);

    // Esc and "Annulla" stop the work first; once nothing is under way they
    // close the dialog.
    void reject() override;

signals:
    void actionRequested(numerella::PrintAction action);
    void cancelRequested();
    // An option changed: puzzles made for the old options no longer fit.
    void choiceChanged();

private:
    void BuildOptions(QWidget* box, bool gameInPlay);
    void RefreshEnabled();

    bool gameInPlay_;
    bool working_ = false;
    QRadioButton* game_;
    QRadioButton* batch_;
    QCheckBox* entries_;
    QComboBox* level_;
    QCheckBox* oneSolution_;
    QComboBox* perPage_;
    QSpinBox* pages_;
    QLabel* count_;
    QCheckBox* solutions_;
    QLabel* progressText_;
    QProgressBar* progress_;
    QPushButton* preview_;
    QPushButton* export_;
    QPushButton* print_;
    QPushButton* close_;
};

} // namespace numerella
