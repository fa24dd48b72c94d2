// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/print/print_options_dialog.h"

#include "game/print/puzzle_sheet.h"
#include "game/session/game_kinds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace numerella {

namespace {
// What belongs to one choice of "Cosa stampare" stands in under it.
constexpr int kIndent = 20;
} // namespace

// Builds the options first, then the progress row and the buttons, and fills in the choice last.
// The order matters: setChoice and showWorking both end in RefreshEnabled, which touches the
// option widgets and the three action buttons, and those pointers hold nothing usable until they
// are assigned here.
PrintOptionsDialog::PrintOptionsDialog(const PrintChoice& choice, bool gameInPlay, PrintAction proposed,
                                       QWidget* parent)
    : QDialog(parent),
      gameInPlay_(gameInPlay)
{
    setObjectName(QStringLiteral("DLG_Stampa"));
    setWindowTitle(tr("Stampa"));
    auto* layout = new QVBoxLayout(this);
    auto* options = new QWidget(this);
    BuildOptions(options, gameInPlay);
    layout->addWidget(options);

    progressText_ = new QLabel(this);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("BAR_Schemi"));
    layout->addWidget(progressText_);
    layout->addWidget(progress_);

    auto* buttons = new QDialogButtonBox(this);
    preview_ = buttons->addButton(tr("Anteprima..."), QDialogButtonBox::ActionRole);
    export_ = buttons->addButton(tr("Esporta PDF..."), QDialogButtonBox::ActionRole);
    // The button box's own accepted signal is not connected, so pressing this button sends the
    // request and leaves the dialog open.
    print_ = buttons->addButton(tr("Stampa..."), QDialogButtonBox::AcceptRole);
    close_ = buttons->addButton(tr("Chiudi"), QDialogButtonBox::RejectRole);
    preview_->setObjectName(QStringLiteral("CMD_Anteprima"));
    export_->setObjectName(QStringLiteral("CMD_Esporta_PDF"));
    print_->setObjectName(QStringLiteral("CMD_Stampa_Dialogo"));
    close_->setObjectName(QStringLiteral("CMD_Chiudi_Stampa"));
    layout->addWidget(buttons);
    connect(preview_, &QPushButton::clicked, this, [this] { RequestAction(PrintAction::Preview); });
    connect(export_, &QPushButton::clicked, this, [this] { RequestAction(PrintAction::Export); });
    connect(print_, &QPushButton::clicked, this, [this] { RequestAction(PrintAction::Print); });
    // Goes through the overridden reject, so the same button closes the dialog or stops the work,
    // depending on working_.
    connect(close_, &QPushButton::clicked, this, &PrintOptionsDialog::reject);
    QPushButton* proposedButton = proposed == PrintAction::Export    ? export_
                                  : proposed == PrintAction::Preview ? preview_
                                                                     : print_;
    // A focused push button in a dialog takes over the default role, so the focus goes to the
    // proposed button too, and Enter presses it from the start.
    proposedButton->setDefault(true);
    proposedButton->setFocus(Qt::OtherFocusReason);

    // The signals this sets off reach no outside listener, since nobody can connect to the dialog
    // before its constructor returns.
    setChoice(choice);
    showWorking(false);
}

void PrintOptionsDialog::BuildOptions(QWidget* box, bool gameInPlay)
{
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* what = new QGroupBox(tr("Cosa stampare"), box);
    auto* whatLayout = new QVBoxLayout(what);
    // Both radio buttons have the same parent, which makes them exclusive: checking one unchecks
    // the other. A switch therefore toggles two buttons and emits choiceChanged twice, so a
    // listener must bear repeats.
    game_ = new QRadioButton(tr("La partita in corso"), what);
    game_->setObjectName(QStringLiteral("OPT_Partita_In_Corso"));
    game_->setEnabled(gameInPlay);
    entries_ = new QCheckBox(tr("Con i numeri inseriti"), what);
    entries_->setObjectName(QStringLiteral("CHK_Numeri_Inseriti"));
    batch_ = new QRadioButton(tr("Nuovi schemi"), what);
    batch_->setObjectName(QStringLiteral("OPT_Nuovi_Schemi"));
    whatLayout->addWidget(game_);
    // The player's digits are the game's: they stand under its option.
    auto* entriesRow = new QHBoxLayout;
    entriesRow->addSpacing(kIndent);
    entriesRow->addWidget(entries_);
    whatLayout->addLayout(entriesRow);
    whatLayout->addWidget(batch_);

    auto* form = new QFormLayout;
    form->setContentsMargins(kIndent, 0, 0, 0);
    level_ = new QComboBox(what);
    level_->setObjectName(QStringLiteral("CMB_Livello"));
    // The level's number travels as item data; choice() and setChoice go by it, not by the row or
    // the translated name.
    for (const OfferedLevel& offered : kOfferedLevels)
        level_->addItem(QCoreApplication::translate("Levels", offered.name), offered.level);
    oneSolution_ = new QCheckBox(tr("Una sola soluzione"), what);
    oneSolution_->setObjectName(QStringLiteral("CHK_Stampa_Una_Soluzione"));
    perPage_ = new QComboBox(what);
    perPage_->setObjectName(QStringLiteral("CMB_Per_Pagina"));
    for (int n : kGridsPerPageChoices)
        perPage_->addItem(QString::number(n), n);
    pages_ = new QSpinBox(what);
    pages_->setObjectName(QStringLiteral("SPN_Pagine"));
    // With at least one page and the smallest grid choice, the total shown below cannot be zero.
    pages_->setRange(1, kMaxBatchPages);
    count_ = new QLabel(what);
    form->addRow(tr("Livello:"), level_);
    form->addRow(QString(), oneSolution_);
    form->addRow(tr("Schemi per pagina:"), perPage_);
    form->addRow(tr("Pagine:"), pages_);
    form->addRow(QString(), count_);
    whatLayout->addLayout(form);
    layout->addWidget(what);

    solutions_ = new QCheckBox(tr("Con le soluzioni in fondo"), box);
    solutions_->setObjectName(QStringLiteral("CHK_Soluzioni"));
    layout->addWidget(solutions_);

    // Connected only now that the lists and ranges are filled: filling them emits change signals
    // too, and RefreshEnabled would then run before the action buttons exist.
    for (QAbstractButton* b :
         std::initializer_list<QAbstractButton*>{game_, batch_, entries_, oneSolution_, solutions_})
        connect(b, &QAbstractButton::toggled, this, [this] {
            RefreshEnabled();
            emit choiceChanged();
        });
    for (QComboBox* c : {level_, perPage_})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            RefreshEnabled();
            emit choiceChanged();
        });
    connect(pages_, &QSpinBox::valueChanged, this, [this] {
        RefreshEnabled();
        emit choiceChanged();
    });
}

// Reads the widgets afresh on each call; they are the only place the options are kept. Anything
// but a checked game_ counts as a batch.
PrintChoice PrintOptionsDialog::choice() const
{
    PrintChoice choice;
    choice.what = game_->isChecked() ? PrintWhat::GameInPlay : PrintWhat::Batch;
    choice.withEntries = entries_->isChecked();
    choice.level = level_->currentData().toInt();
    choice.oneSolutionOnly = oneSolution_->isChecked();
    choice.perPage = perPage_->currentData().toInt();
    choice.pages = pages_->value();
    choice.withSolutions = solutions_->isChecked();
    return choice;
}

// Sets the widgets one by one, and each real change emits choiceChanged at once. A listener that
// calls choice() during this sees a mix of old and new options.
void PrintOptionsDialog::setChoice(const PrintChoice& choice)
{
    // A remembered choice of the game falls back to new puzzles when there is no game to print.
    const bool game = choice.what == PrintWhat::GameInPlay && gameInPlay_;
    game_->setChecked(game);
    batch_->setChecked(!game);
    entries_->setChecked(choice.withEntries);
    // A level that is not in the list leaves the current one selected; the grids per page below
    // behave the same way.
    if (const int i = level_->findData(choice.level); i >= 0)
        level_->setCurrentIndex(i);
    oneSolution_->setChecked(choice.oneSolutionOnly);
    if (const int i = perPage_->findData(choice.perPage); i >= 0)
        perPage_->setCurrentIndex(i);
    // The spin box pulls a number outside 1 to kMaxBatchPages back to the nearest end.
    pages_->setValue(choice.pages);
    solutions_->setChecked(choice.withSolutions);
    // Needed even after the signals above, because a widget that already had the wanted value
    // emits none.
    RefreshEnabled();
}

// The one place that combines the kind of print with working_, so any change to either must end
// here.
void PrintOptionsDialog::RefreshEnabled()
{
    const bool batch = batch_->isChecked();
    game_->setEnabled(gameInPlay_ && !working_);
    batch_->setEnabled(!working_);
    entries_->setEnabled(!batch && !working_);
    for (QWidget* w : std::initializer_list<QWidget*>{level_, oneSolution_, perPage_, pages_, count_})
        w->setEnabled(batch && !working_);
    solutions_->setEnabled(!working_);
    // For example, 4 grids per page on 3 pages shows 12.
    count_->setText(tr("Schemi in tutto: %1").arg(perPage_->currentData().toInt() * pages_->value()));
    for (QPushButton* b : {preview_, export_, print_})
        b->setEnabled(!working_);
}

// working_ is set first because RefreshEnabled reads it. Passing false hides the progress text, so
// showProblem has to be called afterwards for its message to stay visible.
void PrintOptionsDialog::showWorking(bool working)
{
    working_ = working;
    progressText_->setVisible(working);
    progress_->setVisible(working);
    close_->setText(working ? tr("Annulla") : tr("Chiudi"));
    if (working)
        showProgress(0, choice().batch().count);
    RefreshEnabled();
}

void PrintOptionsDialog::showProgress(int made, int count)
{
    progressText_->setText(tr("Creazione degli schemi in corso: %1 di %2...").arg(made).arg(count));
    // The range comes before the value, since the bar ignores a value outside its range.
    progress_->setRange(0, count);
    progress_->setValue(made);
}

void PrintOptionsDialog::showProblem(const QString& text)
{
    // Reuses the progress label and leaves the bar as it is; the next showWorking call overwrites
    // or hides the message.
    progressText_->setText(text);
    progressText_->show();
}

void PrintOptionsDialog::RequestAction(PrintAction action)
{
    // Disabled buttons cannot be clicked, but this method can also be called directly, so it
    // checks again.
    if (!working_)
        emit actionRequested(action);
}

void PrintOptionsDialog::reject()
{
    // The dialog stays open after the request: whoever handles cancelRequested must call
    // showWorking(false) before a further reject can close it.
    if (working_) {
        emit cancelRequested();
        return;
    }
    QDialog::reject();
}

} // namespace numerella
