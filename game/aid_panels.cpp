// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/aid_panels.h"

#include "game/ui_style.h"
#include "game/window_scale.h"

#include <QCheckBox>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace numerella {

namespace {

// ---- Layout, in pixels inside each panel -------------------------------------

// "Tempo di gioco".
constexpr QSize kClockSize{210, 86};
// The level, and under it whether the game set a record or can no longer
// set one, each on a line of its own so that neither is cut short.
constexpr QRect kTimeRect{14, 26, 104, 28};
// Starts 4 pixels after the time ends at 118, and ends at 196, the right edge of the two lines
// below.
constexpr QRect kPauseRect{122, 28, 74, 24};
constexpr QRect kLevelRect{14, 54, 182, 16};
// Begins at 70, exactly where the level's line ends, and stops at 84, inside the panel's 86.
// Making either line taller means moving the other or the panel's height.
constexpr QRect kRecordRect{14, 70, 182, 14};

// "Aiuti".
constexpr QSize kAidsSize{210, 118};
constexpr QRect kAutoCleanRect{14, 30, 186, 20};
constexpr QRect kConflictMarksRect{14, 52, 186, 20};
// The two buttons span 20 to 100 and 110 to 190, which leaves equal margins of 20 in a panel 210
// wide.
constexpr QRect kNoteModeRect{20, 78, 80, 32};
constexpr QRect kCandidatesRect{110, 78, 80, 32};

// The cover's words, in its middle.
constexpr int kCoverTitleHeight = 60;
// Half of it is also the gap between the cover's middle and this line.
constexpr int kCoverLineHeight = 24;

// Text, accessible name and tip change together; otherwise a screen reader could go on announcing
// the previous caption.
void SetCaption(QPushButton* button, const QString& caption, const QString& tip)
{
    button->setText(caption);
    button->setAccessibleName(caption);
    button->setToolTip(tip);
}

// The parent owns the box and deletes it; the caller still has to place it.
QCheckBox* MakeOption(const QString& caption, const QString& objectName, const QString& tip, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(objectName);
    box->setAccessibleName(caption);
    box->setToolTip(tip);
    // Reached with Tab but not by mouse, so a click on an option leaves the keyboard focus where
    // it was.
    box->setFocusPolicy(Qt::TabFocus);
    box->setFont(ui::DesignFont(QStringLiteral("Trebuchet MS"), 9.75));
    return box;
}

} // namespace

// All children have the panel as parent and are deleted with it. The two show calls at the end
// fill in the first texts and need the label and button to exist by then.
ClockPanel::ClockPanel(QWidget* parent) : CaptionPanel(QStringLiteral("PNL_Tempo"), tr("Tempo di gioco"), parent)
{
    resize(kClockSize);
    time_ = new QLabel(this);
    time_->setObjectName(QStringLiteral("LBL_Tempo"));
    time_->setFont(ui::DesignFont(QStringLiteral("Arial"), 16, true));
    time_->setGeometry(kTimeRect);
    time_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    level_ = new QLabel(this);
    level_->setObjectName(QStringLiteral("LBL_Livello"));
    level_->setFont(ui::DesignFont(QStringLiteral("Trebuchet MS"), 9.75, true, true));
    level_->setGeometry(kLevelRect);
    record_ = new QLabel(this);
    record_->setObjectName(QStringLiteral("LBL_Stato_Record"));
    record_->setFont(ui::DesignFont(QStringLiteral("Trebuchet MS"), 8.25, false, true));
    record_->setGeometry(kRecordRect);
    pause_ = ui::MakeThemedButton(tr("Pausa"), QStringLiteral("CMD_Pausa"), this, true);
    pause_->setGeometry(kPauseRect);
    // clicked comes from a press and not from setChecked, so showPaused can update the button
    // without sending pauseToggled again.
    connect(pause_, &QPushButton::clicked, this, &ClockPanel::pauseToggled);
    showPaused(false);
    showTime(0);
}

void ClockPanel::showTime(std::int64_t milliseconds)
{
    const QString text = ui::ClockText(milliseconds);
    // Calls may come more often than the text changes; an unchanged text costs no repaint and no
    // new accessible name.
    if (time_->text() == text)
        return;
    time_->setText(text);
    time_->setAccessibleName(tr("Tempo di gioco: %1").arg(text));
}

void ClockPanel::showLevel(const QString& level) { level_->setText(level); }

void ClockPanel::showRecord(bool set, bool lost)
{
    // A record that was set wins over one that was lost; with neither flag the line is blank.
    record_->setText(set ? tr("Nuovo record!") : lost ? tr("Nessun record: aiuto usato") : QString());
}

void ClockPanel::focusPause() { pause_->setFocus(Qt::OtherFocusReason); }

// The caption names what the next press will do, not the present state: a paused game shows
// "Riprendi". Setting the check mark here also overrides what the click itself did to it.
void ClockPanel::showPaused(bool paused)
{
    pause_->setChecked(paused);
    if (paused)
        SetCaption(pause_, tr("Riprendi"), tr("Riprende la partita (P)"));
    else
        SetCaption(pause_, tr("Pausa"), tr("Ferma il tempo e copre la griglia (P)"));
}

// The panel keeps no copy of the settings: the check boxes are the state. It changes no notes
// itself and only passes requests on as signals.
AidsPanel::AidsPanel(QWidget* parent) : CaptionPanel(QStringLiteral("PNL_Aiuti"), tr("Aiuti"), parent)
{
    resize(kAidsSize);
    autoClean_ = MakeOption(tr("Pulisci le note"), QStringLiteral("CHK_Pulisci_Note"),
                            tr("Una cifra inserita sparisce dalle note della sua riga, colonna e riquadro"), this);
    autoClean_->setGeometry(kAutoCleanRect);
    conflictMarks_ = MakeOption(tr("Segna i conflitti"), QStringLiteral("CHK_Segna_Conflitti"),
                                tr("Segna in rosso le cifre ripetute nella stessa riga, colonna o riquadro"), this);
    conflictMarks_->setGeometry(kConflictMarksRect);

    noteMode_ = ui::MakeThemedButton(tr("Note"), QStringLiteral("CMD_Note"), this, true);
    noteMode_->setGeometry(kNoteModeRect);
    noteMode_->setToolTip(tr("Modalità note: una cifra scritta o scelta sul tastierino diventa una nota "
                             "(N; Maiusc+cifra scrive una nota in ogni modalità)"));
    noteMode_->setAccessibleDescription(tr("Modalità note"));
    ui::ShowToggleState(noteMode_);
    candidates_ = ui::MakeThemedButton(tr("Candidati"), QStringLiteral("CMD_Candidati"), this);
    candidates_->setGeometry(kCandidatesRect);
    candidates_->setToolTip(
        tr("Scrive nelle note di ogni casella vuota le cifre che mancano nella sua riga, colonna e riquadro (Ctrl+K)"));

    connect(noteMode_, &QPushButton::clicked, this, &AidsPanel::noteModeToggled);
    connect(candidates_, &QPushButton::clicked, this, &AidsPanel::candidatesRequested);
    // Both boxes share one handler that sends both values, so a receiver never has to remember the
    // other one.
    for (QCheckBox* box : {autoClean_, conflictMarks_})
        connect(box, &QCheckBox::clicked, this,
                [this] { emit aidsChanged(autoClean_->isChecked(), conflictMarks_->isChecked()); });
}

// setChecked does not emit clicked, so loading stored settings does not come back as aidsChanged.
void AidsPanel::showAids(bool autoClean, bool conflictMarks)
{
    autoClean_->setChecked(autoClean);
    conflictMarks_->setChecked(conflictMarks);
}

// The words are painted rather than held in labels, so a screen reader learns them only from the
// name and description set here.
PauseCover::PauseCover(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("COV_Pausa"));
    setAccessibleName(tr("Pausa"));
    setAccessibleDescription(tr("Premi P o fai clic per riprendere"));
    setCursor(Qt::PointingHandCursor);
}

void PauseCover::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn in designed pixels: the words grow with the window.
    const qreal scale = DesignScale(this);
    // The border is 2 wide and centred on the rectangle's edge; without this inset of 1 its outer
    // half would be cut off.
    QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (scale != 1) {
        painter.scale(scale, scale);
        // Once the painter is scaled, the area must be in designed pixels as well: a width of 600
        // at scale 1.5 becomes 400, then 398 after the inset. Using rect() here would scale the
        // size twice.
        area = QRectF(0, 0, width() / scale, height() / scale).adjusted(1, 1, -1, -1);
    }
    QLinearGradient body(area.topLeft(), area.bottomLeft());
    body.setColorAt(0, ui::Colour(ui::Role::PanelTop, this));
    body.setColorAt(1, ui::Colour(ui::Role::LightGradient, this));
    painter.setPen(QPen(ui::Colour(ui::Role::MessageBorder, this), 2));
    painter.setBrush(body);
    painter.drawRect(area);
    const QPointF middle = area.center();
    painter.setPen(ui::Colour(ui::Role::CaptionText, this));
    painter.setFont(ui::DesignFont(QStringLiteral("Trebuchet MS"), 30, true, true));
    // The box ends at the middle and the text sits on its bottom edge, so the title stays just
    // above the centre at any cover height.
    painter.drawText(QRectF(area.left(), middle.y() - kCoverTitleHeight, area.width(), kCoverTitleHeight),
                     Qt::AlignHCenter | Qt::AlignBottom, tr("Pausa"));
    painter.setFont(ui::DesignFont(QStringLiteral("Trebuchet MS"), 11.25));
    // Runs from 12 to 36 below the middle, clear of the title.
    painter.drawText(QRectF(area.left(), middle.y() + kCoverLineHeight / 2, area.width(), kCoverLineHeight),
                     Qt::AlignCenter, tr("Premi P o fai clic per riprendere"));
}

// The cover only asks to resume and does not hide itself. Other buttons do nothing, and as the
// base handler is not called, no press passes on to the parent widget.
void PauseCover::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit resumeRequested();
}

} // namespace numerella
