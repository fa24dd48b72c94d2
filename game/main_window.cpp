// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/main_window.h"

#include "game/aid_panels.h"
#include "game/appearance_panel.h"
#include "game/artwork.h"
#include "game/command_panels.h"
#include "game/grid_panel.h"
#include "game/language_panel.h"
#include "game/message_panel.h"
#include "game/number_pad.h"
#include "game/player_settings.h"
#include "game/print/print_commands.h"
#include "game/session/digit_sight.h"
#include "game/session/game_keeper.h"
#include "game/session/session.h"
#include "game/session/statistics.h"
#include "game/session/statistics_feed.h"
#include "game/session/statistics_file.h"
#include "game/statistics_panel.h"
#include "game/storage/saved_game.h"
#include "game/storage/saved_notes.h"
#include "game/ui_style.h"
#include "game/window_keys.h"
#include "game/window_layout.h"
#include "game/window_scale.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <type_traits>

namespace numerella {

namespace {

// How often the clock on screen is brought up to date while it runs.
constexpr int kClockTickMs = 250;

} // namespace

F_Principale::F_Principale(std::optional<std::uint64_t> seed, const QString& saveFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      session_(new GameSession(seed, this)),
      sight_(new DigitSight(*session_, session_)),
      savedGamePath_(SavedGamePath(saveFolder)),
      savedNotesPath_(SavedNotesPath(savedGamePath_))
{
    settings_ = std::make_unique<PlayerSettings>(savedGamePath_);
    setObjectName(QStringLiteral("F_Principale"));
    setWindowTitle(QStringLiteral("Numerella"));
    // The light look while the panels are built; the chosen one comes once
    // the settings are read.
    setPalette(ui::ThemePalette(ui::Theme::Light, palette()));

    scale_ = new SceneScale(this);
    canvas_ = layout::kInner;
    // The pictures of the look and size the window opens in are painted
    // while its panels are built.
    const QSize opening = screen() ? layout::OpeningInner(screen()->availableGeometry().size()) : layout::kInner;
    pictures_.Start(
        WindowPictures::LookOf(opening, devicePixelRatioF(), layout::FitScene(opening).factor, ChosenTheme()));
    BuildPanels();
    resize(layout::kInner);
    setMinimumSize(layout::kSmallestInner);
    clockTick_ = new QTimer(this);
    clockTick_->setInterval(kClockTickMs);

    LoadSettings();
    ConnectPanels();
    ConnectBoard();
    ConnectSession();
    ConnectKeys();
    ConnectTransfer();
    keeper_ = new GameKeeper(*session_, KeptGamePath(QFileInfo(savedGamePath_).path()), this);
    connect(keeper_, &GameKeeper::writeFailed, this, &F_Principale::ShowNotice);
    keeper_->setEnabled(settings_->resumeUnfinished());
    const QString statisticsNotice = StartStatistics();
    ShowScreen(Screen::Menu);
    // What the settings could not read at start-up is told with the
    // statistics' notice, before the question about the kept game; later
    // notices show on their own.
    QStringList startNotices{settings_->TakeStartNotice(), statisticsNotice};
    startNotices.removeAll(QString());
    settings_->setNotify([this](const QString& notice) { ShowNotice(notice); });
    OfferKeptGame(startNotices.join(QStringLiteral("\r\n")));
    ShowClock();

    ApplyAppearance();
    PlaceOnScreen();
}

// However the program ends (the window closed, "Esci", the desktop's quit
// signals), a game in play that is not kept is lost: given up.
F_Principale::~F_Principale()
{
    if (!keeper_->enabled())
        statistics_->GameGivenUp();
}

// Centred on the screen, and never larger than its free area: at a large
// scale factor on a small screen it opens smaller, as the whole default
// window would not fit. Its top-left corner stays on the screen in any case,
// so that its menu is within reach.
void F_Principale::PlaceOnScreen()
{
    QScreen* s = screen();
    if (!s)
        return;
    const QRect available = s->availableGeometry();
    const QSize opening = layout::OpeningInner(available.size());
    if (opening != size()) {
        setMinimumSize(minimumSize().boundedTo(opening));
        resize(opening);
    }
    QPoint topLeft = available.center() - QPoint(width() / 2, height() / 2);
    topLeft.setX(std::max(topLeft.x(), available.left()));
    topLeft.setY(std::max(topLeft.y(), available.top()));
    move(topLeft);
}

// The background is painted for the screen's pixel density, so that it
// stays sharp on a screen that scales the window up, and as designed, at
// the window's scale: its pattern grows with the panels.
void F_Principale::PaintBackground()
{
    backgroundFor_ = size();
    WindowPictures::Pictures pictures =
        pictures_.Take(WindowPictures::LookOf(size(), devicePixelRatioF(), scale_->factor(), ui::ThemeOf(this)));
    background_ = std::move(pictures.background);
    for (int i = 0; i < 2; ++i)
        decorations_[i] = std::move(pictures.decorations[i]);
}

QRect F_Principale::Design(const QWidget* w) const { return scale_->DesignRect(w); }

// A new size: the panels take their places on the canvas it gives, and the
// whole is shown at the new scale.
void F_Principale::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const layout::Scene scene = layout::FitScene(size());
    if (scene.canvas != canvas_) {
        canvas_ = scene.canvas;
        PlacePanels();
    }
    scale_->setScale(scene.factor, scene.offset);
    // A message is placed on the new canvas, and its room and text measured
    // for the factor it is shown at.
    if (message_->isVisible()) {
        PlaceMessage(shownMessage_);
        message_->FitText();
    }
    // The background waits for the next paint: a window dragged larger
    // sends more sizes than it shows.
}

void F_Principale::PlacePanels()
{
    PlaceBoard();
    options_->move(layout::RightOfMenu(canvas_, Design(options_).size(), layout::kOptionsRaise));
    credits_->move(layout::RightOfMenu(canvas_, Design(credits_).size(), layout::kCreditsRaise));
}

void F_Principale::PlaceBoard()
{
    grid_->move(layout::GridLeft(canvas_.width(), Design(pad_).width()), Design(grid_).y());
    pad_->move(layout::PadPlace(Design(grid_), Design(pad_).width()));
    aids_->move(layout::AidsPlace(Design(pad_), Design(aids_).height()));
    cover_->setGeometry(Design(grid_));
}

template <typename Fn>
auto F_Principale::Command(Fn command)
{
    // A signal's arguments reach the command when it takes them; a button's
    // "checked" does not reach a command that reads its own state.
    return [this, command](auto... args) -> void {
        if (session_->working())
            return;
        if constexpr (std::is_member_function_pointer_v<Fn>)
            (this->*command)(args...);
        else if constexpr (std::is_invocable_v<Fn, decltype(args)...>)
            command(args...);
        else
            command();
    };
}

void F_Principale::BuildPanels()
{
    BuildButtonColumns();
    // In the keyboard's order after the in-game commands, as on screen.
    clock_ = new ClockPanel(this);
    aids_ = new AidsPanel(this);
    ownPuzzle_ = new ButtonColumnPanel(
        QStringLiteral("PNL_Nuovo_Schema"), tr("Nuovo schema"),
        {{tr("Usa schema"), QStringLiteral("CMD_Usa_Schema"), Command(&F_Principale::UseOwnPuzzle)},
         {tr("Torna al menù"), QStringLiteral("CMD_Torna_Menu"), Command(&F_Principale::LeaveOwnPuzzle)}},
        this);
    options_ = new NewGameOptionsPanel(this);
    credits_ = new CreditsPanel(this);
    statisticsPanel_ = new StatisticsPanel(this);
    grid_ = new GridPanel(this);
    pad_ = new NumberPad(this);
    cover_ = new PauseCover(this);
    appearance_ = new AppearancePanel(this);
    language_ = new LanguagePanel(this);
    message_ = new MessagePanel(this);

    menu_->setGeometry(layout::kMenu);
    ownPuzzle_->setGeometry(layout::kOwnPuzzle);
    inGame_->setGeometry(layout::kMenu);
    grid_->setGeometry(grid_->x(), layout::kGridTop, layout::kGridSide, layout::kGridSide);
    clock_->move(layout::kClock);
    appearance_->move(layout::kAppearance);
    language_->move(layout::kLanguageChoice);
}

// The main menu and the in-game commands, which stand in its place.
void F_Principale::BuildButtonColumns()
{
    auto backToMenu = [this] {
        KeepGameNow();
        ShowScreen(Screen::Menu);
    };
    auto ask = [this](Message kind, const QString& text) { return [this, kind, text] { AskQuestion(kind, text); }; };
    menu_ = new ButtonColumnPanel(
        QStringLiteral("PNL_Menu_Principale"), tr("Menù principale"),
        {{tr("Nuova partita"), QStringLiteral("CMD_Nuova_Partita"),
          Command([this] { ShowPanelRightOfMenu(options_, layout::kOptionsRaise, Screen::NewGameOptions); })},
         {tr("Inserisci schema"), QStringLiteral("CMD_Inserisci_Schema"), Command(&F_Principale::EnterOwnPuzzle)},
         {tr("Carica partita"), QStringLiteral("CMD_Carica_Partita"), Command(&F_Principale::LoadGame)},
         {tr("Crediti"), QStringLiteral("CMD_Crediti"),
          Command([this] { ShowPanelRightOfMenu(credits_, layout::kCreditsRaise, Screen::Credits); })},
         // Ends the program even while it is busy.
         {tr("Esci"), QStringLiteral("CMD_Esci"), [this] { close(); }}},
        this);

    inGame_ = new ButtonColumnPanel(
        QStringLiteral("PNL_Opzioni_InGame"), tr("Gestione partita"),
        {{tr("Colora numeri"), QStringLiteral("CMD_Colora_Caselle"), {}, true},
         {tr("Mostra soluzione"), QStringLiteral("CMD_Mostra_Soluzione"),
          Command(ask(Message::AskShowSolution, tr("Sei sicuro di voler vedere la soluzione completa del puzzle?")))},
         {tr("Suggerimento"), QStringLiteral("CMD_Suggerimento"), Command(&F_Principale::GiveHint)},
         {tr("Resetta"), QStringLiteral("CMD_Resetta"),
          Command(
              ask(Message::AskReset, tr("Verranno cancellate tutte le caselle inserite dall'utente.\r\nContinuare?")))},
         {tr("Salva partita"), QStringLiteral("CMD_Salva_Partita"),
          // Overwriting is mentioned only when there is a save to overwrite.
          Command([this] {
              AskQuestion(Message::AskSave,
                          QFile::exists(savedGamePath_) ? tr(
                              "Il tuo salvataggio sarà sovrascritto a quello precedente!\r\nSicuro di voler salvare?")
                                                        : tr("Salvare la partita?"));
          })},
         {tr("Controlla"), QStringLiteral("CMD_Controlla"), Command(&F_Principale::CheckBoard)},
         {tr("Esci dalla partita"), QStringLiteral("CMD_Esci_Partita"), Command(backToMenu)}},
        this);
}

void F_Principale::LoadSettings()
{
    session_->setAutoClean(settings_->autoClean());
    session_->setConflictMarks(settings_->conflictMarks());
    aids_->showAids(session_->autoClean(), session_->conflictMarks());
    session_->maker().setOneSolutionOnly(settings_->oneSolutionOnly());
    options_->showOneSolutionOnly(session_->maker().oneSolutionOnly());
    session_->maker().setSymmetric(settings_->symmetric());
    options_->showSymmetric(session_->maker().symmetric());
    options_->selectLevel(settings_->lastLevel());
    appearance_->showAppearance(settings_->appearance());
    language_->showLanguage(settings_->language());
    options_->showResumeUnfinished(settings_->resumeUnfinished());
    for (int level = 0; level < kLevelCount; ++level)
        session_->playTime().setBestTime(level, settings_->bestTime(level));
    ShowBestTimes();
}

void F_Principale::ConnectPanels()
{
    QPushButton* colourToggle = inGame_->button(QStringLiteral("CMD_Colora_Caselle"));
    ui::ShowToggleState(colourToggle);
    connect(colourToggle, &QPushButton::clicked, this,
            Command([this, colourToggle] { session_->setColouring(colourToggle->isChecked()); }));
    connect(options_, &NewGameOptionsPanel::create, this, Command([this](int level) {
                // The level asked for is the one offered first next time.
                settings_->setLastLevel(level);
                CreateGame(level);
            }));
    connect(options_, &NewGameOptionsPanel::oneSolutionOnlyToggled, this, Command([this](bool on) {
                // The player's choice, kept for the next run.
                session_->maker().setOneSolutionOnly(on);
                settings_->setOneSolutionOnly(on);
            }));
    connect(options_, &NewGameOptionsPanel::symmetricToggled, this, Command([this](bool on) {
                session_->maker().setSymmetric(on);
                settings_->setSymmetric(on);
            }));
    connect(appearance_, &AppearancePanel::appearanceChosen, this, [this](Appearance appearance) {
        settings_->setAppearance(appearance);
        ApplyAppearance();
    });
    FollowDesktop();
    connect(language_, &LanguagePanel::languageChosen, this, [this](const QString& code) {
        settings_->setLanguage(code);
        ShowNotice(tr("La lingua scelta vale dal prossimo avvio del gioco."));
    });
    connect(options_, &NewGameOptionsPanel::resumeUnfinishedToggled, this, Command(&F_Principale::setResumeUnfinished));
    connect(options_, &NewGameOptionsPanel::statisticsRequested, this, Command(&F_Principale::OpenStatistics));
    connect(statisticsPanel_, &StatisticsPanel::resetRequested, this, Command([this] {
                AskQuestion(Message::AskResetStatistics, tr("Azzerare le statistiche?\r\nI migliori tempi restano."));
            }));
    connect(statisticsPanel_, &StatisticsPanel::closed, this, Command([this] {
                ShowPanelRightOfMenu(options_, layout::kOptionsRaise, Screen::NewGameOptions);
                options_->focusSelected();
            }));
    connect(credits_, &CreditsPanel::closed, this, Command([this] { ShowScreen(Screen::Menu); }));
    connect(message_, &MessagePanel::yes, this, Command(&F_Principale::AnswerYes));
    for (auto signal : {&MessagePanel::no, &MessagePanel::closed})
        connect(message_, signal, this, Command([this] { message_->hide(); }));
    // Not a command: it is there while the window is busy.
    connect(message_, &MessagePanel::cancelled, this, [this] {
        session_->maker().Cancel();
        message_->hide();
    });
    // The cell a hint is about stays marked exactly as long as its message.
    connect(message_, &MessagePanel::dismissed, grid_, [this] { grid_->setHintTarget(kNoCell); });
}

// The board, the pad and the aids beside them.
void F_Principale::ConnectBoard()
{
    connect(pad_, &NumberPad::pressed, this, Command([this](int k) {
                pad_->showChoice(k);
                session_->ChoosePad(k);
            }));
    connect(grid_, &GridPanel::cellMouseDown, this, Command([this](int k, Qt::MouseButton button) {
                if (button == Qt::LeftButton)
                    session_->Place(k);
            }));
    connect(grid_, &GridPanel::cellMouseUp, this, [this](int k) { grid_->cell(k)->deselect(); });
    connect(grid_, &GridPanel::cellEdited, this, Command(&F_Principale::CellEdited));
    connect(grid_, &GridPanel::noteKey, this, Command([this](int k, int digit) { session_->ToggleNote(k, digit); }));
    connect(grid_, &GridPanel::currentCellChanged, sight_, &DigitSight::setFocusedCell);
    connect(sight_, &DigitSight::shownChanged, this, &F_Principale::ShowDigitMarks);
    connect(sight_, &DigitSight::remainingChanged, this, &F_Principale::ShowRemaining);
    ShowRemaining();

    connect(aids_, &AidsPanel::noteModeToggled, this, Command([this](bool on) { session_->setNoteMode(on); }));
    connect(aids_, &AidsPanel::candidatesRequested, this, Command([this] { session_->FillCandidates(); }));
    connect(aids_, &AidsPanel::aidsChanged, this, Command([this](bool autoClean, bool conflictMarks) {
                // The settings are the player's, kept for the next run.
                session_->setAutoClean(autoClean);
                session_->setConflictMarks(conflictMarks);
                settings_->setAids(session_->autoClean(), session_->conflictMarks());
            }));
    connect(clock_, &ClockPanel::pauseToggled, this, Command(&F_Principale::TogglePause));
    connect(cover_, &PauseCover::resumeRequested, this, Command([this] {
                if (!session_->playTime().paused())
                    return;
                clock_->showPaused(false);
                TogglePause(false);
            }));
}

void F_Principale::ConnectSession()
{
    connect(session_, &GameSession::cellWritten, this, [this](int k) { ShowCell(k, true); });
    connect(session_, &GameSession::cellChanged, this, [this](int k) { ShowCell(k, false); });
    connect(session_, &GameSession::boardChanged, this, &F_Principale::ShowBoard);
    connect(session_, &GameSession::gameMade, this, &F_Principale::GameMade);
    // Nothing came of the work: the player may ask again.
    connect(session_, &GameSession::gameNotMade, this,
            [this] { ShowPanelRightOfMenu(options_, layout::kOptionsRaise, Screen::NewGameOptions); });
    connect(session_, &GameSession::ownPuzzleChecked, this, &F_Principale::OwnPuzzleChecked);
    connect(session_, &GameSession::workingChanged, this, &F_Principale::RefreshEnabled);
    connect(session_, &GameSession::boardFilled, this, &F_Principale::ReportCheck);
    connect(&session_->playTime(), &PlayTime::changed, this, [this] {
        ShowClock();
        ShowPause();
    });
    connect(clockTick_, &QTimer::timeout, this, [this] { clock_->showTime(session_->playTime().elapsed()); });
}

void F_Principale::ConnectKeys()
{
    for (const WindowKey& key : kWindowKeys) {
        auto* shortcut = new QShortcut(QKeySequence(key.key), this);
        connect(shortcut, &QShortcut::activated, this, Command([this, key] { RunKey(key.command, key.button); }));
    }
    // Printing's other entries, beside its key.
    ConnectPrinting(Command(&F_Principale::OpenPrint));
}

// A key with a button presses it, when the button is on screen and takes
// input, so that the key is refused exactly when the button is.
void F_Principale::RunKey(KeyCommand command, QLatin1StringView button)
{
    if (!button.isEmpty()) {
        auto* b = findChild<QAbstractButton*>(button);
        if (b && b->isVisible() && b->isEnabled())
            b->click();
        return;
    }
    switch (command) {
    case KeyCommand::NewGame:
        ShowPanelRightOfMenu(options_, layout::kOptionsRaise, Screen::NewGameOptions);
        options_->focusSelected();
        break;
    case KeyCommand::Undo:
    case KeyCommand::Redo:
        if (grid_->isVisible())
            FocusWrittenCell(command == KeyCommand::Undo ? session_->Undo() : session_->Redo());
        break;
    case KeyCommand::Print:
        OpenPrint(PrintAction::Print);
        break;
    default:
        break;
    }
}

// While a game is made or an own puzzle checked, on the worker's thread, the
// window handles its events as ever: every command is refused then (see
// Command), and the controls that would start one are shut off so that the
// player sees it. Only "Esci" and closing the window stay.
void F_Principale::RefreshEnabled()
{
    const bool busy = session_->working();
    const bool paused = session_->playTime().paused();
    grid_->setInputBlocked(busy || paused);
    for (QWidget* w :
         std::initializer_list<QWidget*>{options_, inGame_, ownPuzzle_, credits_, clock_, statisticsPanel_})
        w->setEnabled(!busy);
    message_->setAnswersEnabled(!busy);
    pad_->setEnabled(!busy && !paused);
    aids_->setEnabled(!busy && !paused);
    for (const char* name : {"CMD_Mostra_Soluzione", "CMD_Suggerimento", "CMD_Resetta", "CMD_Controlla"})
        inGame_->button(QLatin1String(name))->setEnabled(!paused);
    for (QPushButton* b : menu_->buttons())
        if (b->objectName() != QLatin1String("CMD_Esci"))
            b->setEnabled(!busy);
}

// The clock runs only while the window shows the game: not while it is
// minimised or hidden.
void F_Principale::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        UpdateShown();
        if (isMinimized())
            KeepGameNow();
    }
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
    session_->playTime().setShown(shownScreen_ == Screen::Playing && isVisible() && !isMinimized());
}

void F_Principale::closeEvent(QCloseEvent* event)
{
    // The program ends at once: the work under way is stopped, and what it
    // would have brought is thrown away.
    session_->maker().Cancel();
    KeepGameNow();
    event->accept();
}

void F_Principale::KeepGameNow() { keeper_->Flush(); }

// Esc answers "No" or "Chiudi" and Enter answers "Si", when the message
// panel shows that answer, and with no message Esc closes "Statistiche" and
// the credits; Enter means "Crea!" while the new-game options are the
// screen in front, with no message over them. The keys come here
// from whichever control has the focus and does not use them, and act by
// pressing the button, so they are refused exactly when the button is.
void F_Principale::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain) {
        switch (event->key()) {
        case Qt::Key_Escape:
            if (message_->PressNo())
                return;
            if (shownScreen_ == Screen::Statistics && !message_->isVisible() && statisticsPanel_->PressClose())
                return;
            if (shownScreen_ == Screen::Credits && !message_->isVisible() && credits_->PressClose())
                return;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (message_->PressYes())
                return;
            if (shownScreen_ == Screen::NewGameOptions && !message_->isVisible() && options_->PressCreate())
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
    if (background_.devicePixelRatio() != devicePixelRatioF() || backgroundFor_ != size())
        PaintBackground();
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
    // While a game is played the clock and the aids stand where the
    // pictures are.
    if (shownScreen_ != Screen::Playing)
        for (int i = 0; i < 2; ++i)
            painter.drawPixmap(scale_->ShownRect(layout::kDecorations[i]).topLeft(), decorations_[i]);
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
        shown = {menu_, appearance_, language_};
        break;
    case Screen::NewGameOptions:
        shown = {menu_, options_, appearance_, language_};
        break;
    case Screen::Credits:
        shown = {menu_, credits_, appearance_, language_};
        break;
    case Screen::Statistics:
        shown = {menu_, statisticsPanel_};
        break;
    case Screen::Playing:
        shown = {inGame_, clock_, aids_, grid_, pad_};
        break;
    case Screen::OwnPuzzle:
        shown = {ownPuzzle_, grid_, pad_};
        break;
    }
    for (QWidget* panel :
         std::initializer_list<QWidget*>{credits_, grid_, menu_, pad_, ownPuzzle_, inGame_, options_, clock_, aids_,
                                         cover_, appearance_, language_, statisticsPanel_})
        if (!shown.contains(panel))
            panel->hide();
    for (QWidget* panel : shown)
        panel->show();
    // Back on the menu, the keyboard starts from its first button instead of
    // a hidden box.
    if (screen == Screen::Menu)
        menu_->buttons().front()->setFocus(Qt::OtherFocusReason);
    shownScreen_ = screen;
    keptGameInterrupted_ = keptGameInterrupted_ && screen == Screen::OwnPuzzle;
    UpdateShown();
    ShowPause();
    scale_->Apply();
    update();
}

// A panel that keeps its own size, right of the menu column.
void F_Principale::ShowPanelRightOfMenu(QWidget* panel, int raise, Screen screen)
{
    panel->move(layout::RightOfMenu(canvas_, Design(panel).size(), raise));
    ShowScreen(screen);
}

// ---- Messages ----------------------------------------------------------------

void F_Principale::Mostra_Messaggio(Message kind)
{
    message_->showAnswers(kind);
    shownMessage_ = kind;
    PlaceMessage(kind);
    message_->show();
    message_->raise();
    scale_->Apply();
}

// Beside the board when the window is wide enough, so that the message
// hides none of it; otherwise in its usual place, moved off the cell a hint
// is about.
void F_Principale::PlaceMessage(Message kind)
{
    const QRect grid = Design(grid_);
    // Where the board stands on this canvas, even before it was placed.
    const QSize padSize = Design(pad_).size();
    const QRect board(layout::GridLeft(canvas_.width(), padSize.width()), layout::kGridTop, layout::kGridSide,
                      layout::kGridSide);
    const std::optional<QRect> column =
        grid_->isVisible()
            ? layout::MessageColumn(canvas_, board, QRect(layout::PadPlace(board, padSize.width()), padSize))
            : std::nullopt;
    QRect placed;
    if (column) {
        const int needed = std::max(layout::MessageHeight(kind, Design(message_).height()),
                                    message_->HeightFor(column->width(), kind != Message::Progress));
        placed = layout::MessageBeside(*column, needed);
    } else {
        placed = layout::MessagePlace(canvas_, layout::kMessageWidth, kind, Design(message_).height());
        if (grid_->hintTarget() != kNoCell && grid_->isVisible()) {
            auto box = [this, grid](int k) { return Design(grid_->cell(k)).translated(grid.topLeft()); };
            std::vector<QRect> pattern;
            for (int k : grid_->hintPattern())
                pattern.push_back(box(k));
            placed = layout::PlaceOffHint(placed, grid, box(grid_->hintTarget()), pattern);
        }
    }
    message_->setPanelSize(placed.size());
    message_->move(placed.topLeft());
}

void F_Principale::setMessageText(const QString& text)
{
    grid_->setHintTarget(kNoCell);
    message_->setText(text);
}

// A question stays pending until it is answered, another replaces it, or
// the screen it was asked on goes; "Si" acts on the last one asked.
void F_Principale::AskQuestion(Message kind, const QString& text)
{
    session_->Ask(kind);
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
    session_->Ask(Message::None);
}

// ---- The board on screen -------------------------------------------------------

// Box k as the session has it; a written text is written to the box again
// even when it holds it already.
void F_Principale::ShowCell(int k, bool written)
{
    grid_->setGiven(k, !session_->isOpen(k));
    if (written || grid_->text(k) != session_->text(k))
        grid_->setText(k, session_->text(k));
    const QColor colour = ColourOf(session_->colour(k), ui::ThemeOf(this));
    if (grid_->textColour(k) != colour)
        grid_->setTextColour(k, colour);
    grid_->setNotes(k, session_->shownNotes(k));
    grid_->setConflict(k, session_->inConflict(k));
    grid_->setDigitMark(k, sight_->holdsShownDigit(k), sight_->markedNote(k));
}

void F_Principale::ShowDigitMarks()
{
    for (int k = 1; k <= kCells; ++k)
        grid_->setDigitMark(k, sight_->holdsShownDigit(k), sight_->markedNote(k));
}

void F_Principale::ShowRemaining()
{
    for (int d = 1; d <= kSide; ++d)
        pad_->showRemaining(d, sight_->remaining(d));
}

void F_Principale::ShowBoard(bool written)
{
    for (int k = 1; k <= kCells; ++k)
        ShowCell(k, written);
}

// A new board on screen: nothing of the old one stays marked, and the pad
// has no choice, so that a click only selects a box.
void F_Principale::Visualizza_Griglia_Numeri()
{
    grid_->setCurrentCell(kNoCell);
    grid_->setHintTarget(kNoCell);
    pad_->show();
    PlaceBoard();
    pad_->showChoice(kPadNone);
    session_->ChoosePad(kPadNone);
    grid_->show();
    scale_->Apply();
}

// A step of one box takes the focus there, so the player sees what came
// back.
void F_Principale::FocusWrittenCell(const QList<int>& cells)
{
    if (cells.size() == 1 && session_->isOpen(cells.front()))
        grid_->FocusCell(cells.front());
}

void F_Principale::CellEdited(int k)
{
    // The box shows the session's text whatever became of the typed one: a
    // given takes none, and a digit typed in note mode becomes a note.
    session_->Type(k, grid_->text(k));
    ShowCell(k, false);
}

// ---- The clock and the pause ----------------------------------------------

// A pause withdraws the message on screen: its answer would act on a board
// the player cannot see.
void F_Principale::TogglePause(bool pause)
{
    if (pause)
        WithdrawMessage();
    session_->setPaused(pause);
    ShowPause();
    if (session_->playTime().paused())
        clock_->focusPause();
    else
        grid_->FocusCell(grid_->currentCell());
}

void F_Principale::ShowClock()
{
    const PlayTime& time = session_->playTime();
    clock_->showTime(time.elapsed());
    clock_->showLevel(LevelCaption(time.level()));
    clock_->showRecord(time.recordSet(), time.recordLost());
    if (time.running())
        clockTick_->start();
    else
        clockTick_->stop();
}

void F_Principale::ShowPause()
{
    const bool paused = session_->playTime().paused();
    clock_->showPaused(paused);
    cover_->setVisible(paused && shownScreen_ == Screen::Playing);
    if (cover_->isVisible())
        cover_->raise();
    RefreshEnabled();
}

void F_Principale::ShowBestTimes()
{
    for (int level = 0; level < kLevelCount; ++level)
        options_->showBestTime(level, session_->playTime().bestTime(level));
    ShowStatistics();
}

QString F_Principale::StartStatistics()
{
    statistics_ = new Statistics(this);
    statisticsFile_ = new StatisticsFile(*statistics_, StatisticsPath(QFileInfo(savedGamePath_).path()), this);
    FollowGames(*session_, *statistics_);
    connect(statistics_, &Statistics::changed, this, &F_Principale::ShowStatistics);
    connect(statisticsFile_, &StatisticsFile::notice, this, &F_Principale::ShowNotice);
    return statisticsFile_->Load();
}

void F_Principale::OpenStatistics()
{
    const QString notice = statisticsFile_->Load();
    ShowStatistics();
    ShowPanelRightOfMenu(statisticsPanel_, layout::kCreditsRaise, Screen::Statistics);
    statisticsPanel_->focusClose();
    if (!notice.isEmpty())
        ShowNotice(notice);
}

void F_Principale::ShowStatistics()
{
    // Before the panels are built and wired, nothing to show yet.
    if (!statistics_)
        return;
    for (const OfferedLevel& offered : kOfferedLevels)
        statisticsPanel_->showLevel(offered.level, statistics_->level(offered.level),
                                    session_->playTime().bestTime(offered.level));
}

// Off, nothing is kept any more and nothing is left to be offered; on, the
// game in play is kept again.
void F_Principale::setResumeUnfinished(bool on)
{
    settings_->setResumeUnfinished(on);
    keeper_->setEnabled(on);
    if (!on)
        keeper_->Forget();
}

} // namespace numerella
