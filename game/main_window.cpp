// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/main_window.h"

#include "game/aid_panels.h"
#include "game/artwork.h"
#include "game/command_panels.h"
#include "game/grid_panel.h"
#include "game/message_panel.h"
#include "game/number_pad.h"
#include "game/storage/saved_game.h"
#include "game/storage/saved_notes.h"
#include "game/ui_style.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

namespace numerella {

namespace {

// ---- Layout, in the window's pixels -----------------------------------------

// The window's outer size is 11000 x 8600 twips, 733 x 573 pixels; less a
// 3-pixel border round it and a 26-pixel title bar that leaves this much
// inside for the panels.
constexpr int kInnerWidth = ui::Px(11000) - 2 * 3;
constexpr int kInnerHeight = ui::Px(8600) - 26 - 3;

// The menu column: the main menu, and the in-game and own-puzzle panels
// that take its place. The own-puzzle panel keeps the top the menu was
// first given; the menu itself was then moved up.
constexpr int kMenuLeft = 20;
constexpr int kMenuTop = 4;
constexpr int kOwnPuzzleTop = 20;
constexpr int kMenuWidth = 210;
constexpr int kMenuHeight = 320;
constexpr int kOwnPuzzleHeight = 130;

// The grid, right of the menu column, and the pad centred under it.
constexpr int kGridTop = 8;
constexpr int kGridSide = 465;
constexpr int kPadGap = 10;

// While a game is played the clock stands in the menu column under the
// in-game panel, and the aids under it, level at their foot with the pad.
constexpr int kClockGap = 6;

// Panels right of the menu column stand centred across and this much above
// the middle of the window.
constexpr int kOptionsRaise = 78;
constexpr int kMessageRaise = 50;
constexpr int kCreditsRaise = 50;

constexpr int kProgressHeight = 105; // a progress message, without buttons
constexpr int kMessageHeight = 161;  // a notice or a question

// The two pictures on the background, under the menu column.
const QRect kDecorations[2] = {QRect(20, 338, 210, 92), QRect(20, 440, 210, 92)};

// How often the clock on screen is brought up to date while it runs.
constexpr int kClockTickMs = 250;

// The player's settings and best times, in a file beside the saved game.
const QString kSettingsFile = QStringLiteral("numerella.ini");
const QString kAutoCleanKey = QStringLiteral("aids/cleanNotes");
const QString kConflictMarksKey = QStringLiteral("aids/markConflicts");
const QString kOneSolutionKey = QStringLiteral("newGame/oneSolutionOnly");
QString BestTimeKey(int level) { return QStringLiteral("bestTimes/level%1").arg(level); }

QColor ColourOf(EntryColour colour)
{
    switch (colour) {
    case EntryColour::Agrees:
        return ui::kCellBlack;
    case EntryColour::Differs:
        return ui::kCellRed;
    case EntryColour::Plain:
        break;
    }
    return ui::kCellBlue;
}

} // namespace

F_Principale::F_Principale(std::optional<std::uint64_t> seed, const QString& saveFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint),
      session_(seed),
      savedGamePath_(SavedGamePath(saveFolder)),
      savedNotesPath_(SavedNotesPath(savedGamePath_)),
      settings_(
          std::make_unique<QSettings>(QFileInfo(savedGamePath_).path() + u'/' + kSettingsFile, QSettings::IniFormat))
{
    setObjectName(QStringLiteral("F_Principale"));
    setWindowTitle(QStringLiteral("Numerella"));
    // The givens are drawn in the disabled-text colour; the theme's is too
    // pale to read on the tints of the board.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, ui::kGivenText);
    setPalette(palette);

    BuildPanels();
    setFixedSize(kInnerWidth, kInnerHeight);
    PlacePanels();
    grid_->BuildCellBoxes();
    clockTick_ = new QTimer(this);
    clockTick_->setInterval(kClockTickMs);

    LoadSettings();
    ConnectCommands();
    ConnectShortcuts();
    ShowScreen(Screen::Menu);
    ShowClock();

    PaintBackground();
    PlaceOnScreen();
}

F_Principale::~F_Principale() = default;

// Centred on the screen, but never with the top-left corner off the
// available area: at a large scale factor the window may be larger than the
// screen, and its menu must stay within reach.
void F_Principale::PlaceOnScreen()
{
    QScreen* s = screen();
    if (!s)
        return;
    const QRect available = s->availableGeometry();
    QPoint topLeft = available.center() - QPoint(width() / 2, height() / 2);
    topLeft.setX(std::max(topLeft.x(), available.left()));
    topLeft.setY(std::max(topLeft.y(), available.top()));
    move(topLeft);
}

// The background is painted for the screen's pixel density, so that it
// stays sharp on a screen that scales the window up.
void F_Principale::PaintBackground()
{
    const qreal dpr = devicePixelRatioF();
    background_ = art::BackgroundPicture(size(), dpr);
    for (int i = 0; i < 2; ++i)
        decorations_[i] = art::DecorationPicture(i, kDecorations[i].size(), dpr);
}

template <typename... Args>
auto F_Principale::Command(void (F_Principale::*command)(Args...))
{
    return [this, command](Args... args) {
        if (session_.working())
            return;
        (this->*command)(args...);
    };
}

void F_Principale::BuildPanels()
{
    menu_ = new ButtonColumnPanel(
        QStringLiteral("PNL_Menu_Principale"), tr("Menù principale"),
        {{tr("Nuova partita"), QStringLiteral("CMD_Nuova_Partita"), Command(&F_Principale::ShowNewGameOptions)},
         {tr("Inserisci schema"), QStringLiteral("CMD_Inserisci_Schema"), Command(&F_Principale::EnterOwnPuzzle)},
         {tr("Carica partita"), QStringLiteral("CMD_Carica_Partita"), Command(&F_Principale::LoadGame)},
         {tr("Crediti"), QStringLiteral("CMD_Crediti"), Command(&F_Principale::ShowCredits)},
         // Ends the program even while it is busy.
         {tr("Esci"), QStringLiteral("CMD_Esci"), [this] { Quit(); }}},
        this);
    exitButton_ = menu_->button(QStringLiteral("CMD_Esci"));

    inGame_ = new ButtonColumnPanel(
        QStringLiteral("PNL_Opzioni_InGame"), tr("Gestione partita"),
        {{tr("Colora numeri"), QStringLiteral("CMD_Colora_Caselle"), Command(&F_Principale::ToggleColouring), true},
         {tr("Mostra soluzione"), QStringLiteral("CMD_Mostra_Soluzione"), Command(&F_Principale::AskShowSolution)},
         {tr("Suggerimento"), QStringLiteral("CMD_Suggerimento"), Command(&F_Principale::GiveHint)},
         {tr("Resetta"), QStringLiteral("CMD_Resetta"), Command(&F_Principale::AskReset)},
         {tr("Salva partita"), QStringLiteral("CMD_Salva_Partita"), Command(&F_Principale::AskSave)},
         {tr("Controlla"), QStringLiteral("CMD_Controlla"), Command(&F_Principale::CheckBoard)},
         {tr("Esci dalla partita"), QStringLiteral("CMD_Esci_Partita"), Command(&F_Principale::LeaveGame)}},
        this);
    colourToggle_ = inGame_->button(QStringLiteral("CMD_Colora_Caselle"));
    ui::ShowToggleState(colourToggle_);
    // In the keyboard's order after the in-game commands, as on screen.
    clock_ = new ClockPanel(this);
    aids_ = new AidsPanel(this);

    ownPuzzle_ = new ButtonColumnPanel(
        QStringLiteral("PNL_Nuovo_Schema"), tr("Nuovo schema"),
        {{tr("Usa schema"), QStringLiteral("CMD_Usa_Schema"), Command(&F_Principale::UseOwnPuzzle)},
         {tr("Torna al menù"), QStringLiteral("CMD_Torna_Menu"), Command(&F_Principale::BackToMenu)}},
        this);

    options_ = new NewGameOptionsPanel(this);
    credits_ = new CreditsPanel(this);
    grid_ = new GridPanel(this);
    pad_ = new NumberPad(this);
    cover_ = new PauseCover(this);
    message_ = new MessagePanel(this);
}

void F_Principale::LoadSettings()
{
    session_.SetAutoClean(settings_->value(kAutoCleanKey, true).toBool());
    session_.SetConflictMarks(settings_->value(kConflictMarksKey, true).toBool());
    aids_->autoCleanBox()->setChecked(session_.autoClean());
    aids_->conflictMarksBox()->setChecked(session_.conflictMarks());
    session_.SetOneSolutionOnly(settings_->value(kOneSolutionKey, false).toBool());
    options_->oneSolutionBox()->setChecked(session_.oneSolutionOnly());
    for (int level = 0; level < kLevelCount; ++level) {
        bool valid = false;
        const qlonglong time = settings_->value(BestTimeKey(level)).toLongLong(&valid);
        session_.SetBestTime(level, valid && time >= 0 ? std::optional<std::int64_t>(time) : std::nullopt);
    }
    ShowBestTimes();
}

void F_Principale::PlacePanels()
{
    menu_->setGeometry(kMenuLeft, kMenuTop, kMenuWidth, kMenuHeight);
    ownPuzzle_->setGeometry(kMenuLeft, kOwnPuzzleTop, kMenuWidth, kOwnPuzzleHeight);
    PlaceInGamePanel();
    grid_->setGeometry(grid_->x(), kGridTop, kGridSide, kGridSide);
    clock_->move(kMenuLeft, kMenuTop + kMenuHeight + kClockGap);
}

// The in-game panel stands where the main menu stands.
void F_Principale::PlaceInGamePanel() { inGame_->setGeometry(menu_->x(), menu_->y(), kMenuWidth, kMenuHeight); }

void F_Principale::ConnectCommands()
{
    connect(options_, &NewGameOptionsPanel::create, this, Command(&F_Principale::CreateGame));
    connect(options_->oneSolutionBox(), &QCheckBox::clicked, this, Command(&F_Principale::ChangeOneSolutionOnly));
    connect(credits_->closeButton(), &QPushButton::clicked, this, Command(&F_Principale::CloseCredits));
    connect(&session_, &GameSession::gameMade, this, &F_Principale::GameMade);
    connect(&session_, &GameSession::gameNotMade, this, &F_Principale::GameNotMade);
    connect(&session_, &GameSession::ownPuzzleChecked, this, &F_Principale::OwnPuzzleChecked);

    connect(message_, &MessagePanel::yes, this, Command(&F_Principale::AnswerYes));
    connect(message_, &MessagePanel::no, this, Command(&F_Principale::AnswerNo));
    connect(message_, &MessagePanel::closed, this, Command(&F_Principale::CloseMessage));
    // The cell a hint is about stays marked exactly as long as its message.
    connect(message_, &MessagePanel::dismissed, grid_, [this] { grid_->setHintTarget(kNoCell); });

    connect(pad_, &NumberPad::pressed, this, Command(&F_Principale::ChoosePad));
    connect(grid_, &GridPanel::cellMouseDown, this, Command(&F_Principale::CellMouseDown));
    connect(grid_, &GridPanel::cellMouseUp, this, &F_Principale::CellMouseUp);
    connect(grid_, &GridPanel::cellEdited, this, Command(&F_Principale::CellEdited));
    connect(grid_, &GridPanel::noteKey, this, Command(&F_Principale::NoteByKey));
    connect(&session_, &GameSession::cellWritten, this, [this](int k) { ShowCell(k, true); });
    connect(&session_, &GameSession::cellChanged, this, [this](int k) { ShowCell(k, false); });

    connect(aids_->noteModeButton(), &QPushButton::clicked, this, Command(&F_Principale::ToggleNoteMode));
    connect(aids_->candidatesButton(), &QPushButton::clicked, this, Command(&F_Principale::FillCandidates));
    for (QCheckBox* box : {aids_->autoCleanBox(), aids_->conflictMarksBox()})
        connect(box, &QCheckBox::clicked, this, Command(&F_Principale::ChangeAids));
    connect(clock_->pauseButton(), &QPushButton::clicked, this, Command(&F_Principale::TogglePause));
    connect(cover_, &PauseCover::resumeRequested, this, Command(&F_Principale::Resume));
    connect(&session_, &GameSession::clockChanged, this, [this] {
        ShowClock();
        ShowPause();
    });
    connect(clockTick_, &QTimer::timeout, this, [this] { clock_->showTime(session_.elapsed()); });
}

void F_Principale::ConnectShortcuts()
{
    auto on = [this](const QList<QKeySequence>& keys, auto command) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(keys);
        connect(shortcut, &QShortcut::activated, this, command);
    };
    on({QKeySequence(Qt::CTRL | Qt::Key_N)}, Command(&F_Principale::NewGameByKey));
    on({QKeySequence(Qt::CTRL | Qt::Key_S)}, Command(&F_Principale::SaveByKey));
    on({QKeySequence(Qt::CTRL | Qt::Key_H)}, Command(&F_Principale::HintByKey));
    on({QKeySequence(Qt::CTRL | Qt::Key_Z)}, Command(&F_Principale::Undo));
    on({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
       Command(&F_Principale::Redo));
    on({QKeySequence(Qt::Key_N)}, Command(&F_Principale::NoteModeByKey));
    on({QKeySequence(Qt::CTRL | Qt::Key_K)}, Command(&F_Principale::CandidatesByKey));
    on({QKeySequence(Qt::Key_P)}, Command(&F_Principale::PauseByKey));
}

// While a game is made or an own puzzle checked, on the worker's thread, the
// window handles its events as ever: every command is refused then (see
// Command), and the controls that would start one are shut off so that the
// player sees it. Only "Esci" and closing the window stay.
void F_Principale::RefreshEnabled()
{
    const bool busy = session_.working();
    const bool paused = session_.paused();
    grid_->setInputBlocked(busy || paused);
    for (QWidget* w :
         std::initializer_list<QWidget*>{options_, inGame_, ownPuzzle_, credits_, clock_, message_->yesButton(),
                                         message_->noButton(), message_->closeButton()})
        w->setEnabled(!busy);
    pad_->setEnabled(!busy && !paused);
    aids_->setEnabled(!busy && !paused);
    for (const char* name : {"CMD_Mostra_Soluzione", "CMD_Suggerimento", "CMD_Resetta", "CMD_Controlla"})
        inGame_->button(QLatin1String(name))->setEnabled(!paused);
    for (QPushButton* b : menu_->buttons())
        if (b != exitButton_)
            b->setEnabled(!busy);
}

// The clock runs only while the window shows the game: not while it is
// minimised or hidden.
void F_Principale::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        UpdateShown();
}

void F_Principale::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    UpdateShown();
    // The icon comes once the window is on screen: a window system that
    // takes every size of it at once would otherwise hold up the first
    // paint.
    if (!iconGiven_) {
        iconGiven_ = true;
        QTimer::singleShot(0, this, [this] { setWindowIcon(art::AppIcon()); });
    }
}

void F_Principale::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    UpdateShown();
}

void F_Principale::UpdateShown()
{
    session_.SetShown(shownScreen_ == Screen::Playing && isVisible() && !isMinimized());
}

void F_Principale::closeEvent(QCloseEvent* event)
{
    // The program ends at once: the work under way is stopped, and what it
    // would have brought is thrown away.
    session_.CancelWork();
    RefreshEnabled();
    event->accept();
}

// Esc answers "No" or "Chiudi" and Enter answers "Si", when the message
// panel shows that answer; Enter means "Crea!" while the new-game options
// are the screen in front, with no message over them. The keys come here
// from whichever control has the focus and does not use them, and act by
// pressing the button, so they are refused exactly when the button is.
void F_Principale::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    auto press = [](QPushButton* button, bool inFront) {
        if (!inFront || !button->isEnabled())
            return false;
        button->click();
        return true;
    };
    auto answer = [this, &press](QPushButton* button) {
        return press(button, message_->isVisible() && button->isVisibleTo(message_));
    };
    if (plain) {
        switch (event->key()) {
        case Qt::Key_Escape:
            if (answer(message_->noButton()) || answer(message_->closeButton()))
                return;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (answer(message_->yesButton()))
                return;
            if (press(options_->createButton(), shownScreen_ == Screen::NewGameOptions && !message_->isVisible()))
                return;
            break;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(event);
}

void F_Principale::paintEvent(QPaintEvent*)
{
    if (background_.devicePixelRatio() != devicePixelRatioF())
        PaintBackground();
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
    // While a game is played the clock and the aids stand where the
    // pictures are.
    if (shownScreen_ != Screen::Playing)
        for (int i = 0; i < 2; ++i)
            painter.drawPixmap(kDecorations[i].topLeft(), decorations_[i]);
}

// ---- Panels and screens ---------------------------------------------------

// Each screen shows its own panels and no other, so that no panel is left
// under another screen where the keyboard could still reach it; a message
// belongs to the screen it was shown on and goes with it.
void F_Principale::ShowScreen(Screen screen)
{
    WithdrawMessage();
    QList<QWidget*> shown;
    switch (screen) {
    case Screen::Menu:
        shown = {menu_};
        break;
    case Screen::NewGameOptions:
        shown = {menu_, options_};
        break;
    case Screen::Credits:
        shown = {menu_, credits_};
        break;
    case Screen::Playing:
        shown = {inGame_, clock_, aids_, grid_, pad_};
        break;
    case Screen::OwnPuzzle:
        shown = {ownPuzzle_, grid_, pad_};
        break;
    }
    for (QWidget* panel : std::initializer_list<QWidget*>{credits_, grid_, menu_, pad_, ownPuzzle_, inGame_, options_,
                                                          clock_, aids_, cover_})
        if (!shown.contains(panel))
            panel->hide();
    for (QWidget* panel : shown)
        panel->show();
    shownScreen_ = screen;
    UpdateShown();
    ShowPause();
    update();
}

int F_Principale::LeftRightOfMenu(int panelWidth) const
{
    return (width() - (panelWidth + menu_->x() + menu_->width())) / 2 + menu_->width() + menu_->x();
}

// ---- Messages ----------------------------------------------------------------

namespace {

// A hint's message never hides the cell the hint is about, and hides as
// little as it can of the cells the hint rests on: it stands in its usual
// place, in the upper or in the lower half of the grid, whichever leaves the
// target in view and covers the fewest cells of the pattern. It moves only
// when that shows more; between the halves, the one away from the target.
QRect PlaceOffHint(const GridPanel& grid, const QRect& usual)
{
    auto box = [&grid](int k) { return grid.cell(k)->geometry().translated(grid.pos()); };
    const QRect target = box(grid.hintTarget());
    auto patternCovered = [&](const QRect& place) {
        const auto& pattern = grid.hintPattern();
        return std::count_if(pattern.begin(), pattern.end(), [&](int k) { return place.intersects(box(k)); });
    };
    const bool targetInUpperHalf = target.center().y() < grid.geometry().center().y();
    QRect upper = usual;
    upper.moveTop(grid.y());
    QRect lower = usual;
    lower.moveBottom(grid.geometry().bottom());
    // In order of preference, for a tie.
    const QRect places[] = {usual, targetInUpperHalf ? lower : upper, targetInUpperHalf ? upper : lower};
    QRect best = usual;
    std::ptrdiff_t fewest = -1; // no place found yet
    for (const QRect& place : places) {
        if (place.intersects(target))
            continue;
        const std::ptrdiff_t covered = patternCovered(place);
        if (fewest < 0 || covered < fewest) {
            best = place;
            fewest = covered;
        }
    }
    return best;
}

} // namespace

void F_Principale::Mostra_Messaggio(Message kind)
{
    message_->hideButtons();
    int height = message_->height();
    switch (kind) {
    case Message::Progress:
        height = kProgressHeight;
        break;
    case Message::Notice:
        height = kMessageHeight;
        message_->closeButton()->show();
        break;
    case Message::AskShowSolution:
    case Message::AskWriteHint:
    case Message::AskReset:
    case Message::AskSave:
    case Message::AskBackToMenu:
        height = kMessageHeight;
        message_->yesButton()->show();
        message_->noButton()->show();
        break;
    default:
        break;
    }
    message_->setPanelHeight(height);
    QRect placed(LeftRightOfMenu(message_->width()), (this->height() - height) / 2 - kMessageRaise, message_->width(),
                 height);
    if (grid_->hintTarget() != kNoCell && grid_->isVisible())
        placed = PlaceOffHint(*grid_, placed);
    message_->move(placed.topLeft());
    message_->show();
    message_->raise();
}

void F_Principale::setMessageText(const QString& text)
{
    // A new text replaces any hint, and with it the hint's mark.
    grid_->setHintTarget(kNoCell);
    message_->label()->setText(text);
}

// A question stays pending until it is answered, another replaces it, or
// the screen it was asked on goes; "Si" acts on the last one asked.
void F_Principale::AskQuestion(Message kind, const QString& text)
{
    session_.Ask(kind);
    setMessageText(text);
    Mostra_Messaggio(kind);
}

void F_Principale::ShowNotice(const QString& text)
{
    setMessageText(text);
    Mostra_Messaggio(Message::Notice);
}

void F_Principale::ShowProgress(const QString& text)
{
    setMessageText(text);
    Mostra_Messaggio(Message::Progress);
}

void F_Principale::WithdrawMessage()
{
    message_->hide();
    session_.Withdraw();
}

// ---- The board on screen -------------------------------------------------------

void F_Principale::ShowCell(int k, bool written)
{
    grid_->cell(k)->setEnabled(session_.isOpen(k));
    if (written || grid_->text(k) != session_.text(k))
        grid_->setText(k, session_.text(k));
    const QColor colour = ColourOf(session_.colour(k));
    if (grid_->textColour(k) != colour)
        grid_->setTextColour(k, colour);
    grid_->setNotes(k, session_.shownNotes(k));
    grid_->setConflict(k, session_.inConflict(k));
}

// A new board: nothing of the old one stays marked.
void F_Principale::StartNewBoard()
{
    grid_->setCurrentCell(kNoCell);
    grid_->setHintTarget(kNoCell);
}

void F_Principale::Visualizza_Griglia_Numeri()
{
    grid_->move(LeftRightOfMenu(grid_->width()), grid_->y());
    pad_->show();
    pad_->move(grid_->x() + (grid_->width() - pad_->width()) / 2, grid_->y() + grid_->height() + kPadGap);
    aids_->move(kMenuLeft, pad_->geometry().bottom() + 1 - aids_->height());
    cover_->setGeometry(grid_->geometry());
    ChoosePad(kPadBlank);
    grid_->show();
}

void F_Principale::FocusFirstOpenCell() { grid_->FocusCell(grid_->FirstOpenCell()); }

// A step of one box takes the focus there, so the player sees what came
// back.
void F_Principale::FocusWrittenCell(const QList<int>& cells)
{
    if (cells.size() == 1 && session_.isOpen(cells.front()))
        grid_->FocusCell(cells.front());
}

// ---- Cell entry and the pad ------------------------------------------------------

void F_Principale::ChoosePad(int k)
{
    pad_->showChoice(k);
    session_.ChoosePad(k);
}

void F_Principale::CellMouseDown(int k, Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        session_.Place(k);
}

void F_Principale::CellMouseUp(int k) { grid_->cell(k)->deselect(); }

void F_Principale::CellEdited(int k)
{
    // The box shows the session's text whatever became of the typed one: a
    // given takes none, and a digit typed in note mode becomes a note.
    session_.Type(k, grid_->text(k));
    ShowCell(k, false);
}

void F_Principale::ToggleColouring() { session_.SetColouring(colourToggle_->isChecked()); }

void F_Principale::Undo()
{
    if (grid_->isVisible())
        FocusWrittenCell(session_.Undo());
}

void F_Principale::Redo()
{
    if (grid_->isVisible())
        FocusWrittenCell(session_.Redo());
}

// ---- Notes, conflicts and the clock ----------------------------------------------

void F_Principale::ToggleNoteMode() { session_.SetNoteMode(aids_->noteModeButton()->isChecked()); }

void F_Principale::NoteByKey(int k, int digit) { session_.ToggleNote(k, digit); }

void F_Principale::FillCandidates() { session_.FillCandidates(); }

// The settings are the player's, kept for the next run.
void F_Principale::ChangeAids()
{
    session_.SetAutoClean(aids_->autoCleanBox()->isChecked());
    session_.SetConflictMarks(aids_->conflictMarksBox()->isChecked());
    settings_->setValue(kAutoCleanKey, session_.autoClean());
    settings_->setValue(kConflictMarksKey, session_.conflictMarks());
    settings_->sync();
}

// A pause withdraws the message on screen: its answer would act on a board
// the player cannot see.
void F_Principale::TogglePause()
{
    const bool pause = clock_->pauseButton()->isChecked();
    if (pause)
        WithdrawMessage();
    session_.SetPaused(pause);
    ShowPause();
    if (session_.paused())
        clock_->pauseButton()->setFocus(Qt::OtherFocusReason);
    else
        grid_->FocusCell(grid_->currentCell());
}

void F_Principale::Resume()
{
    if (!session_.paused())
        return;
    clock_->pauseButton()->setChecked(false);
    TogglePause();
}

void F_Principale::ShowClock()
{
    clock_->showTime(session_.elapsed());
    QString level = LevelCaption(session_.level());
    if (session_.recordSet())
        level = tr("%1, nuovo record!").arg(level);
    clock_->showLevel(level);
    if (session_.clockRunning())
        clockTick_->start();
    else
        clockTick_->stop();
}

void F_Principale::ShowPause()
{
    const bool paused = session_.paused();
    clock_->showPaused(paused);
    cover_->setVisible(paused && shownScreen_ == Screen::Playing);
    if (cover_->isVisible())
        cover_->raise();
    RefreshEnabled();
}

void F_Principale::ShowBestTimes()
{
    for (int level = 0; level < kLevelCount; ++level)
        options_->showBestTime(level, session_.bestTime(level));
}

void F_Principale::KeepBestTime(int level)
{
    if (const std::optional<std::int64_t> time = session_.bestTime(level)) {
        settings_->setValue(BestTimeKey(level), static_cast<qlonglong>(*time));
        settings_->sync();
    }
    ShowBestTimes();
    ShowClock();
}

void F_Principale::PressIfShown(QAbstractButton* button)
{
    if (button->isVisible() && button->isEnabled())
        button->click();
}

void F_Principale::NewGameByKey()
{
    ShowNewGameOptions();
    options_->focusSelected();
}

void F_Principale::SaveByKey() { PressIfShown(inGame_->button(QStringLiteral("CMD_Salva_Partita"))); }

void F_Principale::HintByKey() { PressIfShown(inGame_->button(QStringLiteral("CMD_Suggerimento"))); }

void F_Principale::NoteModeByKey() { PressIfShown(aids_->noteModeButton()); }

void F_Principale::CandidatesByKey() { PressIfShown(aids_->candidatesButton()); }

void F_Principale::PauseByKey() { PressIfShown(clock_->pauseButton()); }

// ---- Main menu, new game, credits and answers -----------------------------------------

void F_Principale::ShowNewGameOptions()
{
    options_->move(LeftRightOfMenu(options_->width()), (height() - options_->height()) / 2 - kOptionsRaise);
    ShowScreen(Screen::NewGameOptions);
}

void F_Principale::CreateGame()
{
    session_.BeginNewGame();
    StartNewBoard();
    PlaceInGamePanel();
    ShowScreen(Screen::Playing);
    ShowProgress(tr("Creazione gioco in corso...\r\nAttendere prego..."));
    Visualizza_Griglia_Numeri();

    for (int level : {0, 2, 4, 6})
        if (options_->isSelected(level))
            LevelCommand(level);
}

// The game comes back from the worker in GameMade; a game made ready
// before comes back before this returns.
void F_Principale::LevelCommand(int level)
{
    session_.ClearGrid();
    session_.RequestGame(level);
    RefreshEnabled();
}

void F_Principale::GameMade()
{
    message_->hide();
    grid_->show();
    session_.LockGivens();
    RefreshEnabled();
    FocusFirstOpenCell();
}

// Nothing came of the work: the player may ask again.
void F_Principale::GameNotMade()
{
    RefreshEnabled();
    ShowNewGameOptions();
}

// The player's choice, kept for the next run.
void F_Principale::ChangeOneSolutionOnly()
{
    session_.SetOneSolutionOnly(options_->oneSolutionBox()->isChecked());
    settings_->setValue(kOneSolutionKey, session_.oneSolutionOnly());
    settings_->sync();
}

void F_Principale::ShowCredits()
{
    // The panel keeps its own size.
    credits_->move(LeftRightOfMenu(credits_->width()), (height() - credits_->height()) / 2 - kCreditsRaise);
    ShowScreen(Screen::Credits);
}

void F_Principale::CloseCredits() { ShowScreen(Screen::Menu); }

void F_Principale::Quit() { close(); }

void F_Principale::AnswerYes()
{
    // The panel goes first, so that a notice the answer raises (a save that
    // failed) stays on screen.
    message_->hide();
    switch (session_.messageKind()) {
    case Message::AskShowSolution:
        session_.ShowSolution();
        break;
    case Message::AskWriteHint:
        session_.WriteHintedNumber();
        break;
    case Message::AskReset:
        session_.ResetToGivens();
        break;
    case Message::AskSave:
        SaveGame();
        break;
    case Message::AskBackToMenu:
        ShowScreen(Screen::Menu);
        break;
    default:
        break;
    }
}

void F_Principale::AnswerNo() { message_->hide(); }

void F_Principale::CloseMessage() { message_->hide(); }

} // namespace numerella
