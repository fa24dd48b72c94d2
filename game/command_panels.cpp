// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/command_panels.h"

#include "game/artwork.h"
#include "game/session/game_kinds.h"
#include "game/storage/saved_notes.h"
#include "game/ui_style.h"
#include "game/window_scale.h"
#include "numerella/version.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace numerella {

namespace {

// ---- Layout, in pixels inside each panel -------------------------------------

// A column of buttons: the buttons share the height under the header evenly,
// each with a sixth of its slot as gap.
constexpr int kColumnPadding = 8; // above the first slot and below the last
constexpr int kColumnMargin = 20; // left and right of the buttons
constexpr int kColumnMaxButtonHeight = 42;
// The gap is the slot divided by this number, so a larger value means a smaller gap.
constexpr int kColumnGapShare = 6;

// "Opzioni per la creazione di una nuova partita".
constexpr QSize kOptionsSize{430, 278};
constexpr QRect kLevelsPanel{85, 38, 260, 148};
constexpr int kLevelLeft = 40;
constexpr int kLevelTopBelowHeader = 8;
constexpr QSize kLevelSize{200, 26};
constexpr int kLevelStep = 28;
// The best time of a level, right-aligned at the end of its option's row.
constexpr int kBestTimeLeft = 184;
constexpr int kBestTimeWidth = 64;
// "Una sola soluzione" and "Schema simmetrico", side by side in the band
// between the levels and "Crea!".
constexpr int kChecksTop = kLevelsPanel.bottom() + 7;
constexpr int kChecksHeight = 24;
constexpr int kChecksGap = 24;
constexpr QSize kCreateSize{120, 36};
constexpr int kCreateTop = 226;
// "Statistiche" at the right end of the row of "Crea!", a little lower than
// it so that "Crea!" stays the button that stands out.
constexpr QSize kStatisticsButtonSize{104, 28};
constexpr int kStatisticsButtonRight = 18; // from the panel's right edge
// "Riprendi la partita interrotta" in a row of its own under "Crea!", its
// mark under the levels'; the panel ends under it.
constexpr int kResumeBelowCreate = 6;
constexpr QSize kResumeBoxSize{250, 24};
constexpr int kOptionsBottomMargin = 8;

// "Crediti...".
constexpr QSize kCreditsSize{465, 400};
constexpr QSize kCreditsPictureSize{425, 146};
constexpr int kCreditsPictureLeft = 20;
constexpr int kCreditsFirstPictureBelowHeader = 10;
constexpr int kCreditsPictureGap = 11;
constexpr QSize kCreditsCloseSize{100, 34};
constexpr int kCreditsCloseAboveBottom = 46;
// The version stands at the left of the band of "Chiudi", under the pictures.
constexpr int kCreditsVersionWidth = 150;

QFont ChecksFont() { return ui::DesignFont(QStringLiteral("Trebuchet MS"), 9.75); }

// The width a check box takes for its text, as designed, whatever scale the
// window shows it at: measured on a copy outside the window, which is in
// the application's style and the designed font.
int DesignedWidth(const QCheckBox& box)
{
    QCheckBox copy(box.text());
    copy.setFont(ChecksFont());
    return copy.sizeHint().width();
}

// One of the credits pictures, painted for the pixel density of the screen
// the window is on and in the window's look.
class CreditsPictureView : public QWidget {
public:
    CreditsPictureView(int which, QWidget* parent) : QWidget(parent), which_(which) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ui::Theme theme = ui::ThemeOf(this);
        if (picture_.isNull() || picture_.devicePixelRatio() != devicePixelRatioF() || paintedFor_ != size()
            || theme != theme_) {
            paintedFor_ = size();
            theme_ = theme;
            // Painted as designed, at the density of its shown size.
            const qreal scale = DesignScale(this);
            picture_ =
                art::CreditsPicture(which_, (QSizeF(size()) / scale).toSize(), devicePixelRatioF() * scale, theme);
            picture_.setDevicePixelRatio(devicePixelRatioF());
        }
        QPainter painter(this);
        painter.drawPixmap(0, 0, picture_);
    }

private:
    int which_;
    QPixmap picture_;
    ui::Theme theme_ = ui::Theme::Light;
    QSize paintedFor_;
};

} // namespace

// The player's own puzzle is not among the offered levels, so it is answered before the search.
// Translation happens at each call, in the "Levels" context.
QString LevelCaption(int level)
{
    if (level == kOwnPuzzleLevel)
        return QCoreApplication::translate("Levels", "Schema personale");
    for (const OfferedLevel& offered : kOfferedLevels)
        if (offered.level == level)
            return QCoreApplication::translate("Levels", offered.name);
    return QString();
}

ButtonColumnPanel::ButtonColumnPanel(const QString& objectName, const QString& caption,
                                     const QList<ButtonSpec>& buttons, QWidget* parent)
    : CaptionPanel(objectName, caption, parent)
{
    for (const ButtonSpec& item : buttons) {
        QPushButton* button = ui::MakeThemedButton(item.caption, item.objectName, this, item.toggle);
        // An empty handler is not connected, because calling an empty std::function throws. Such a
        // button still works through button(), where a caller can reach it.
        if (item.onClick)
            connect(button, &QPushButton::clicked, this, item.onClick);
        buttons_.append(button);
    }
}

// Searches in column order, so of two buttons with the same object name only the first is found.
// The panel keeps ownership of the button.
QPushButton* ButtonColumnPanel::button(const QString& objectName) const
{
    for (QPushButton* b : buttons_)
        if (b->objectName() == objectName)
            return b;
    return nullptr;
}

void ButtonColumnPanel::resizeEvent(QResizeEvent* event)
{
    CaptionPanel::resizeEvent(event);
    const int count = static_cast<int>(buttons_.size());
    // A column without buttons has nothing to place, and the slot height below would divide by
    // zero.
    if (count == 0)
        return;
    const int top = headerHeight() + kColumnPadding;
    // Whole pixels only; what the division leaves over stays as extra space under the last slot.
    // With a header, a height of 300 and four buttons, top is 32 and the slot (300 - 32 - 8) / 4 =
    // 65.
    const int slot = (height() - top - kColumnPadding) / count;
    // For a slot of 65 the gap share gives 65 - 10 = 55, which the maximum cuts to 42. The
    // remaining 23 become the gap, half of it above the button, so a capped button stays centred
    // in its slot.
    const int buttonHeight = std::min(slot - slot / kColumnGapShare, kColumnMaxButtonHeight);
    const int gap = slot - buttonHeight;
    for (int i = 0; i < count; ++i)
        buttons_[i]->setGeometry(kColumnMargin, top + gap / 2 + i * slot, width() - 2 * kColumnMargin, buttonHeight);
}

NewGameOptionsPanel::NewGameOptionsPanel(QWidget* parent)
    : CaptionPanel(QStringLiteral("PNL_Opzioni_Partita"), tr("Opzioni per la creazione di una nuova partita"), parent)
{
    resize(kOptionsSize);
    auto* levels = new CaptionPanel(QStringLiteral("PNL_Difficolta"), tr("Scegli la difficoltà"), this);
    levels->setGradientEnd(ui::Role::LightGradient);
    levels->setGeometry(kLevelsPanel);
    AddLevels(levels);

    oneSolution_ = new QCheckBox(tr("Una sola soluzione"), this);
    oneSolution_->setObjectName(QStringLiteral("CHK_Una_Sola_Soluzione"));
    oneSolution_->setAccessibleName(oneSolution_->text());
    oneSolution_->setToolTip(tr("Ogni nuova partita avrà una sola soluzione, e uno schema inserito sarà "
                                "accettato solo se ne ha una sola"));
    oneSolution_->setFont(ChecksFont());

    symmetric_ = new QCheckBox(tr("Schema simmetrico"), this);
    symmetric_->setObjectName(QStringLiteral("CHK_Schema_Simmetrico"));
    symmetric_->setAccessibleName(symmetric_->text());
    symmetric_->setToolTip(tr("I numeri dati di ogni nuova partita formano un disegno simmetrico "
                              "rispetto al centro della griglia"));
    symmetric_->setFont(ChecksFont());

    create_ = ui::MakeThemedButton(tr("Crea!"), QStringLiteral("CMD_Crea"), this);
    create_->setGeometry(QRect(QPoint((width() - kCreateSize.width()) / 2, kCreateTop), kCreateSize));
    connect(create_, &QPushButton::clicked, this, [this] {
        for (const Level& level : levels_)
            if (level.option->isChecked())
                emit create(level.index);
    });
    connect(oneSolution_, &QCheckBox::clicked, this, &NewGameOptionsPanel::oneSolutionOnlyToggled);
    connect(symmetric_, &QCheckBox::clicked, this, &NewGameOptionsPanel::symmetricToggled);
    AddGameSettings();
}

void NewGameOptionsPanel::setVisible(bool visible)
{
    if (visible && !checksPlaced_) {
        checksPlaced_ = true;
        PlaceChecks();
    }
    CaptionPanel::setVisible(visible);
}

void NewGameOptionsPanel::PlaceChecks()
{
    const int first = DesignedWidth(*oneSolution_);
    const int second = DesignedWidth(*symmetric_);
    const int left = (kOptionsSize.width() - first - kChecksGap - second) / 2;
    oneSolution_->setGeometry(left, kChecksTop, first, kChecksHeight);
    symmetric_->setGeometry(left + first + kChecksGap, kChecksTop, second, kChecksHeight);
    resumeUnfinished_->setGeometry(QRect(QPoint(left, resumeTop_), kResumeBoxSize));
}

// Placed from wherever "Crea!" stands, so that a row added above it takes
// them along.
void NewGameOptionsPanel::AddGameSettings()
{
    const QRect create = create_->geometry();
    statistics_ = ui::MakeThemedButton(tr("Statistiche"), QStringLiteral("CMD_Statistiche"), this);
    statistics_->setToolTip(tr("Partite iniziate e risolte, tempi e serie di ogni livello"));
    statistics_->setGeometry(QRect(QPoint(width() - kStatisticsButtonRight - kStatisticsButtonSize.width(),
                                          create.center().y() - kStatisticsButtonSize.height() / 2),
                                   kStatisticsButtonSize));
    connect(statistics_, &QPushButton::clicked, this, &NewGameOptionsPanel::statisticsRequested);

    resumeUnfinished_ = new QCheckBox(tr("Riprendi la partita interrotta"), this);
    resumeUnfinished_->setObjectName(QStringLiteral("CHK_Riprendi_Partita"));
    resumeUnfinished_->setAccessibleName(resumeUnfinished_->text());
    resumeUnfinished_->setToolTip(tr("La partita in corso è conservata e, al prossimo avvio, viene proposta di "
                                     "nuovo"));
    resumeUnfinished_->setFont(ChecksFont());
    resumeTop_ = create.bottom() + 1 + kResumeBelowCreate;
    connect(resumeUnfinished_, &QCheckBox::clicked, this, &NewGameOptionsPanel::resumeUnfinishedToggled);
    resize(width(), resumeTop_ + kResumeBoxSize.height() + kOptionsBottomMargin);
}

// One option per offered level, each with its best time beside it; the
// first is selected.
void NewGameOptionsPanel::AddLevels(CaptionPanel* levels)
{
    const QFont font = ui::DesignFont(QStringLiteral("Trebuchet MS"), 9.75, true);
    const QFont timeFont = ui::DesignFont(QStringLiteral("Trebuchet MS"), 9.75);
    int y = levels->headerHeight() + kLevelTopBelowHeader;
    for (const OfferedLevel& offered : kOfferedLevels) {
        const int index = offered.level;
        const QString name = LevelCaption(index);
        auto* option = new QRadioButton(name, levels);
        option->setObjectName(QStringLiteral("OPT_Difficolta_%1").arg(index));
        option->setAccessibleName(name);
        option->setFont(font);
        option->setGeometry(QRect(QPoint(kLevelLeft, y), kLevelSize));
        // The time lies over the empty end of the option's row and lets its
        // clicks through.
        auto* bestTime = new QLabel(levels);
        bestTime->setObjectName(QStringLiteral("LBL_Record_%1").arg(index));
        bestTime->setFont(timeFont);
        bestTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        bestTime->setGeometry(kBestTimeLeft, y, kBestTimeWidth, kLevelSize.height());
        bestTime->setAttribute(Qt::WA_TransparentForMouseEvents);
        y += kLevelStep;
        levels_.append({index, option, bestTime});
    }
    // Gives "Crea!" and focusSelected an option to find from the start. It needs at least one
    // offered level, as front() on an empty list is undefined.
    levels_.front().option->setChecked(true);
}

void NewGameOptionsPanel::showOneSolutionOnly(bool on) { oneSolution_->setChecked(on); }

void NewGameOptionsPanel::showSymmetric(bool on) { symmetric_->setChecked(on); }

void NewGameOptionsPanel::selectLevel(int index)
{
    for (const Level& level : levels_)
        if (level.index == index)
            level.option->setChecked(true);
}

void NewGameOptionsPanel::showResumeUnfinished(bool on) { resumeUnfinished_->setChecked(on); }

bool NewGameOptionsPanel::PressCreate() { return ui::PressIfEnabled(create_); }

void NewGameOptionsPanel::focusSelected()
{
    for (const Level& level : levels_)
        if (level.option->isChecked())
            level.option->setFocus(Qt::OtherFocusReason);
}

// Without a time the text, tool tip and accessible name are all cleared, so an earlier record does
// not linger. An index that matches no row changes nothing.
void NewGameOptionsPanel::showBestTime(int index, std::optional<std::int64_t> milliseconds)
{
    for (const Level& level : levels_) {
        if (level.index != index)
            continue;
        const QString time = milliseconds ? ui::ClockText(*milliseconds) : QString();
        level.bestTime->setText(time);
        level.bestTime->setToolTip(time.isEmpty() ? QString() : tr("Miglior tempo: %1").arg(time));
        // The accessible name includes the level, which the label shows only by its position in
        // the row. Both values go into one arg() call, so a percent sign in the first is not taken
        // for a place marker.
        level.bestTime->setAccessibleName(time.isEmpty() ? QString()
                                                         : tr("Miglior tempo %1: %2").arg(level.option->text(), time));
    }
}

CreditsPanel::CreditsPanel(QWidget* parent) : CaptionPanel(QStringLiteral("PNL_Crediti"), tr("Crediti..."), parent)
{
    resize(kCreditsSize);
    auto* first = new CreditsPictureView(0, this);
    first->setObjectName(QStringLiteral("IMG_Crediti_1"));
    first->setGeometry(
        QRect(QPoint(kCreditsPictureLeft, headerHeight() + kCreditsFirstPictureBelowHeader), kCreditsPictureSize));
    auto* second = new CreditsPictureView(1, this);
    second->setObjectName(QStringLiteral("IMG_Crediti_2"));
    // QRect::bottom() is top + height - 1, so the visible gap is one pixel less than the constant:
    // the first picture covers 34 to 179 and the second starts at 190, leaving 10 clear.
    second->setGeometry(
        QRect(QPoint(kCreditsPictureLeft, first->geometry().bottom() + kCreditsPictureGap), kCreditsPictureSize));

    close_ = ui::MakeThemedButton(tr("Chiudi"), QStringLiteral("CMD_Chiudi_Crediti"), this);
    close_->setGeometry(QRect(QPoint((width() - kCreditsCloseSize.width()) / 2, height() - kCreditsCloseAboveBottom),
                              kCreditsCloseSize));
    // Only passes the press on as a signal; the panel does not hide itself.
    connect(close_, &QPushButton::clicked, this, &CreditsPanel::closed);

    // Which release is running is what a player is asked first when reporting a fault.
    auto* version = new QLabel(tr("Versione %1").arg(QStringLiteral(NUMERELLA_VERSION)), this);
    version->setObjectName(QStringLiteral("LBL_Versione"));
    version->setFont(ui::DesignFont(QStringLiteral("Arial"), 8));
    version->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Takes its top and height from the "Chiudi" button, so it must come after that is placed. The
    // label ends at 20 + 150 = 170 and the button starts at (465 - 100) / 2 = 182, so they stay
    // apart.
    version->setGeometry(QRect(QPoint(kCreditsPictureLeft, close_->geometry().top()),
                               QSize(kCreditsVersionWidth, kCreditsCloseSize.height())));
}

bool CreditsPanel::PressClose() { return ui::PressIfEnabled(close_); }

} // namespace numerella
