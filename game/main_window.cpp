#include "game/main_window.h"

#include "game/artwork.h"
#include "game/command_panels.h"
#include "game/grid_panel.h"
#include "game/message_panel.h"
#include "game/number_pad.h"
#include "game/storage/saved_game.h"
#include "game/ui_style.h"
#include "game/window_shared.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include <exception>

namespace numerella {

namespace {

// The window's outer size is 11000 x 8600 twips, 733 x 573 pixels; less a
// 3-pixel border round it and a 26-pixel title bar that leaves this much
// inside for the panels.
constexpr int kInnerWidth = ui::Px(11000) - 2 * 3;
constexpr int kInnerHeight = ui::Px(8600) - 26 - 3;

constexpr int kGridSide = 465;

const QRect kDecorations[2] = {QRect(20, 338, 210, 92), QRect(20, 440, 210, 92)};

} // namespace

// One change of the player's to the boxes: the texts of the boxes it
// touched, before and after. Undo and redo write them back through the
// boxes, so validation and colouring run as for any other write.
class F_Principale::BoardChange : public QUndoCommand {
public:
    struct Cell {
        int k;
        QString before;
        QString after;
    };

    BoardChange(F_Principale& window, QList<Cell> cells) : window_(window), cells_(std::move(cells)) {}

    // The change is already on the board when it is recorded, so the push
    // that records it has nothing to write.
    void redo() override
    {
        if (recorded_) {
            recorded_ = false;
            return;
        }
        Write(true);
    }
    void undo() override { Write(false); }

private:
    void Write(bool after)
    {
        QList<std::pair<int, QString>> texts;
        for (const Cell& c : cells_)
            texts.append({c.k, after ? c.after : c.before});
        window_.WriteCells(texts);
    }

    F_Principale& window_;
    QList<Cell> cells_;
    bool recorded_ = true;
};

F_Principale::F_Principale(std::optional<std::uint64_t> seed, const QString& programDir, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint),
      GameSolution(Spaces(100)),
      rng_(seed ? RandomSource(*seed) : RandomSource::FromClock()),
      puzzleSource_([](Model& model, int level, RandomSource& rng, const EventPump& pump) {
          return NewPuzzle(model, level, rng, pump);
      })
{
    setObjectName(QStringLiteral("F_Principale"));
    setWindowTitle(QStringLiteral("Numerella"));
    setWindowIcon(art::AppIcon());

    model_.InitGrid();
    model_.ProcessEvents = [] { QCoreApplication::processEvents(); };

    BuildPanels();
    menu_->move(20, 20);
    setFixedSize(kInnerWidth, kInnerHeight);
    menu_->resize(kMenuWidth, kMenuHeight);
    ownPuzzle_->move(menu_->pos());
    menu_->move(20, 4);
    savedGamePath_ = SavedGamePath(programDir);
    inGame_->setGeometry(menu_->x(), menu_->y(), kMenuWidth, kMenuHeight);
    grid_->setGeometry(grid_->x(), 8, kGridSide, kGridSide);
    grid_->BuildCellBoxes();

    ConnectCommands();
    ConnectShortcuts();
    HideAllPanels();
    menu_->show();

    PaintBackground();
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

F_Principale::~F_Principale() = default;

// The background is painted for the screen's pixel density, so that it
// stays sharp on a screen that scales the window up.
void F_Principale::PaintBackground()
{
    const qreal dpr = devicePixelRatioF();
    background_ = art::BackgroundPicture(size(), dpr);
    QPainter painter(&background_);
    for (int i = 0; i < 2; ++i)
        painter.drawPixmap(kDecorations[i].topLeft(), art::DecorationPicture(i, kDecorations[i].size(), dpr));
}

void F_Principale::BuildPanels()
{
    menu_ = new ButtonColumnPanel(QStringLiteral("PNL_Menu_Principale"), QStringLiteral("Menù principale"),
                                  {{QStringLiteral("Nuova partita"), QStringLiteral("CMD_Nuova_Partita")},
                                   {QStringLiteral("Inserisci schema"), QStringLiteral("CMD_Inserisci_Schema")},
                                   {QStringLiteral("Carica partita"), QStringLiteral("CMD_Carica_Partita")},
                                   {QStringLiteral("Crediti"), QStringLiteral("CMD_Crediti")},
                                   {QStringLiteral("Esci"), QStringLiteral("CMD_Esci")}},
                                  this);
    exitButton_ = menu_->button(4);

    inGame_ = new ButtonColumnPanel(QStringLiteral("PNL_Opzioni_InGame"), QStringLiteral("Gestione partita"),
                                    {{QStringLiteral("Colora numeri"), QStringLiteral("CMD_Colora_Caselle"), true},
                                     {QStringLiteral("Mostra soluzione"), QStringLiteral("CMD_Mostra_Soluzione")},
                                     {QStringLiteral("Suggerimento"), QStringLiteral("CMD_Suggerimento")},
                                     {QStringLiteral("Resetta"), QStringLiteral("CMD_Resetta")},
                                     {QStringLiteral("Salva partita"), QStringLiteral("CMD_Salva_Partita")},
                                     {QStringLiteral("Controlla"), QStringLiteral("CMD_Controlla")},
                                     {QStringLiteral("Esci dalla partita"), QStringLiteral("CMD_Esci_Partita")}},
                                    this);
    colourToggle_ = inGame_->button(0);

    ownPuzzle_ = new ButtonColumnPanel(QStringLiteral("PNL_Nuovo_Schema"), QStringLiteral("Nuovo schema"),
                                       {{QStringLiteral("Usa schema"), QStringLiteral("CMD_Usa_Schema")},
                                        {QStringLiteral("Torna al menù"), QStringLiteral("CMD_Torna_Menu")}},
                                       this);
    ownPuzzle_->resize(kMenuWidth, 130);

    options_ = new NewGameOptionsPanel(this);
    credits_ = new CreditsPanel(this);
    grid_ = new GridPanel(this);
    pad_ = new NumberPad(this);
    message_ = new MessagePanel(this);
}

void F_Principale::ConnectCommands()
{
    auto on = [this](QPushButton* button, void (F_Principale::*handler)()) {
        connect(button, &QPushButton::clicked, this, handler);
    };
    on(menu_->button(0), &F_Principale::CMD_Nuova_Partita_Click);
    on(menu_->button(1), &F_Principale::CMD_Inserisci_Schema_Click);
    on(menu_->button(2), &F_Principale::CMD_Carica_Partita_Click);
    on(menu_->button(3), &F_Principale::CMD_Crediti_Click);
    on(exitButton_, &F_Principale::CMD_Esci_Click);

    connect(colourToggle_, &QPushButton::clicked, this, &F_Principale::CMD_Colora_Caselle_Click);
    on(inGame_->button(1), &F_Principale::CMD_Mostra_Soluzione_Click);
    on(inGame_->button(2), &F_Principale::CMD_Suggerimento_Click);
    on(inGame_->button(3), &F_Principale::CMD_Resetta_Click);
    on(inGame_->button(4), &F_Principale::CMD_Salva_Partita_Click);
    on(inGame_->button(5), &F_Principale::CMD_Controlla_Click);
    on(inGame_->button(6), &F_Principale::CMD_Esci_Partita_Click);

    on(ownPuzzle_->button(0), &F_Principale::CMD_Usa_Schema_Click);
    on(ownPuzzle_->button(1), &F_Principale::CMD_Torna_Menu_Click);

    connect(options_, &NewGameOptionsPanel::create, this, &F_Principale::CMD_Crea_Click);
    connect(credits_->closeButton(), &QPushButton::clicked, credits_, &QWidget::hide);

    connect(message_, &MessagePanel::yes, this, &F_Principale::CMD_Si_Click);
    connect(message_, &MessagePanel::no, this, &F_Principale::CMD_No_Click);
    connect(message_, &MessagePanel::closed, this, &F_Principale::CMD_Chiudi_Click);
    // The cell a hint is about stays marked exactly as long as its message.
    connect(message_, &MessagePanel::dismissed, grid_, [this] { grid_->setHintTarget(0); });

    connect(pad_, &NumberPad::pressed, this, &F_Principale::CMD_Numero_Click);
    connect(grid_, &GridPanel::cellChanged, this, &F_Principale::TxtCell_Change);
    connect(grid_, &GridPanel::cellMouseDown, this, &F_Principale::TxtCell_MouseDown);
    connect(grid_, &GridPanel::cellMouseUp, this, &F_Principale::TxtCell_MouseUp);
    connect(grid_, &GridPanel::cellEdited, this, &F_Principale::TxtCell_Edited);
}

void F_Principale::ConnectShortcuts()
{
    auto on = [this](const QList<QKeySequence>& keys, void (F_Principale::*handler)()) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(keys);
        connect(shortcut, &QShortcut::activated, this, handler);
    };
    on({QKeySequence(Qt::CTRL | Qt::Key_N)}, &F_Principale::Tasto_Nuova_Partita);
    on({QKeySequence(Qt::CTRL | Qt::Key_S)}, &F_Principale::Tasto_Salva_Partita);
    on({QKeySequence(Qt::CTRL | Qt::Key_H)}, &F_Principale::Tasto_Suggerimento);
    on({QKeySequence(Qt::CTRL | Qt::Key_Z)}, &F_Principale::Annulla);
    on({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}, &F_Principale::Ripeti);
}

void F_Principale::HideAllPanels()
{
    credits_->hide();
    grid_->hide();
    menu_->hide();
    message_->hide();
    pad_->hide();
    ownPuzzle_->hide();
    inGame_->hide();
    options_->hide();
}

int F_Principale::LeftRightOfMenu(int panelWidth) const
{
    return (width() - (panelWidth + menu_->x() + menu_->width())) / 2 + menu_->width() + menu_->x();
}

void F_Principale::setMessageText(const QString& text)
{
    // A new text replaces any hint, and with it the hint's mark.
    grid_->setHintTarget(0);
    message_->label()->setText(text);
}

// While a game is created or a solve runs, the window still handles events
// between steps of the work; every command that would touch the grid, the
// game state or the solver is shut off until the work is over. Only "Esci"
// and closing the window stay.
void F_Principale::setBusy(bool busy)
{
    busy_ = busy;
    grid_->setInputBlocked(busy);
    for (QWidget* w :
         std::initializer_list<QWidget*>{options_, inGame_, ownPuzzle_, credits_, pad_, message_->yesButton(),
                                         message_->noButton(), message_->closeButton()})
        w->setEnabled(!busy);
    for (QPushButton* b : menu_->buttons())
        if (b != exitButton_)
            b->setEnabled(!busy);
}

void F_Principale::closeEvent(QCloseEvent* event)
{
    // Work under way is not interrupted; it finds the flag when it comes
    // back and leaves the window alone, and the event loop ends then.
    if (busy_)
        quitRequested_ = true;
    event->accept();
}

// Esc answers "No" or "Chiudi" and Enter answers "Si", when the message
// panel shows that answer; on the new-game options Enter means "Crea!". The
// keys come here from whichever control has the focus and does not use them.
void F_Principale::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    auto answer = [this](QPushButton* button) {
        if (!message_->isVisible() || !button->isVisibleTo(message_) || !button->isEnabled())
            return false;
        button->click();
        return true;
    };
    if (plain && !busy_) {
        switch (event->key()) {
        case Qt::Key_Escape:
            if (answer(message_->noButton()) || answer(message_->closeButton()))
                return;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (answer(message_->yesButton()))
                return;
            if (options_->isVisible() && options_->createButton()->isEnabled()) {
                options_->createButton()->click();
                return;
            }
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
}

// ---- Board -------------------------------------------------------------

void F_Principale::Visualizza_Griglia_Numeri()
{
    grid_->move(LeftRightOfMenu(grid_->width()), grid_->y());
    pad_->show();
    pad_->move(grid_->x() + (grid_->width() - pad_->width()) / 2, grid_->y() + grid_->height() + 10);
    pad_->showChoice(10);
    PadChoice = 10;
    grid_->show();
}

void F_Principale::ClearGrid()
{
    model_.ResetModel();
    for (int k = 1; k <= 81; ++k)
        grid_->setText(k, QString());
}

void F_Principale::FillGridFromPuzzle(const std::string& puzzle)
{
    for (int k = 1; k <= 81 && k <= static_cast<int>(puzzle.size()); ++k) {
        const char c = puzzle[k - 1];
        grid_->setText(k, QString(QLatin1Char(c)));
        if (c != '0')
            model_.SetCell(k, std::string_view(&c, 1));
    }
}

void F_Principale::BuildGamePuzzle()
{
    GamePuzzle = Spaces(171);
    for (int k = 1; k <= 81; ++k) {
        const QString t = grid_->text(k).trimmed();
        GamePuzzle[k - 1] = t.isEmpty() ? QLatin1Char('0') : t.at(0);
    }
}

void F_Principale::LockGivens()
{
    for (int k = 1; k <= 81; ++k)
        grid_->cell(k)->setEnabled(k <= GamePuzzle.size() && GamePuzzle.at(k - 1) == QLatin1Char('0'));
}

QChar F_Principale::SolutionAt(int k) const
{
    return k <= GameSolution.size() ? GameSolution.at(k - 1) : QLatin1Char(' ');
}

QString F_Principale::BoardText() const
{
    QString board;
    for (int k = 1; k <= 81; ++k) {
        const QString t = grid_->text(k);
        board += t.isEmpty() ? QStringLiteral("0") : t;
    }
    return board;
}

// ---- Cell entry and the pad --------------------------------------------

void F_Principale::CMD_Numero_Click(int k)
{
    if (busy_)
        return;
    pad_->showChoice(k);
    PadChoice = k;
}

void F_Principale::TxtCell_Change(int k)
{
    const QString t = grid_->text(k);
    if (t.isEmpty() || !IsDigit1To9(t.at(0))) {
        if (!t.isEmpty())
            grid_->setText(k, QString());
        return;
    }
    if (colourToggle_->isChecked())
        grid_->setTextColour(k, t == QString(SolutionAt(k)) ? ui::kCellBlack : ui::kCellRed);
}

void F_Principale::TxtCell_MouseDown(int k, Qt::MouseButton button)
{
    if (busy_ || button != Qt::LeftButton)
        return;
    grid_->setText(k, PadChoice == 10 ? QString() : QString::number(PadChoice));
    RecordBoardChange();
}

void F_Principale::TxtCell_MouseUp(int k) { grid_->cell(k)->deselect(); }

void F_Principale::TxtCell_Edited(int) { RecordBoardChange(); }

void F_Principale::StartHistory()
{
    history_.clear();
    for (int k = 1; k <= 81; ++k)
        recorded_[k] = grid_->text(k);
}

void F_Principale::RecordBoardChange()
{
    QList<BoardChange::Cell> changed;
    for (int k = 1; k <= 81; ++k) {
        const QString now = grid_->text(k);
        if (now != recorded_[k]) {
            changed.append({k, recorded_[k], now});
            recorded_[k] = now;
        }
    }
    if (!changed.isEmpty())
        history_.push(new BoardChange(*this, std::move(changed)));
}

// Givens are never written back: the history holds only changes to open
// boxes, and it is started afresh whenever the givens change.
void F_Principale::WriteCells(const QList<std::pair<int, QString>>& texts)
{
    for (const auto& [k, text] : texts) {
        if (grid_->cell(k)->isEnabled())
            grid_->setText(k, text);
        recorded_[k] = grid_->text(k);
    }
    // A change of one box takes the focus there, so the player sees what
    // came back.
    if (texts.size() == 1 && grid_->cell(texts.front().first)->isEnabled())
        grid_->FocusCell(texts.front().first);
}

void F_Principale::Annulla()
{
    if (busy_ || !grid_->isVisible())
        return;
    history_.undo();
}

void F_Principale::Ripeti()
{
    if (busy_ || !grid_->isVisible())
        return;
    history_.redo();
}

void F_Principale::Tasto_Nuova_Partita()
{
    if (busy_)
        return;
    CMD_Nuova_Partita_Click();
    options_->focusSelected();
}

void F_Principale::Tasto_Salva_Partita()
{
    if (!busy_ && inGame_->isVisible())
        CMD_Salva_Partita_Click();
}

void F_Principale::Tasto_Suggerimento()
{
    if (!busy_ && inGame_->isVisible())
        CMD_Suggerimento_Click();
}

void F_Principale::FocusFirstOpenCell() { grid_->FocusCell(grid_->FirstOpenCell()); }

void F_Principale::CMD_Colora_Caselle_Click(bool on)
{
    for (int k = 1; k <= 81; ++k) {
        if (!on)
            grid_->setTextColour(k, ui::kCellBlue);
        else
            grid_->setTextColour(k, grid_->text(k) == QString(SolutionAt(k)) ? ui::kCellBlack : ui::kCellRed);
    }
}

// ---- Menu, new game and messages ----------------------------------------

void F_Principale::Mostra_Messaggio(int kind)
{
    message_->hideButtons();
    int height = message_->height();
    switch (kind) {
    case 1:
        height = 105;
        break;
    case 2:
        height = 161;
        message_->closeButton()->show();
        break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 8:
        height = 161;
        message_->yesButton()->show();
        message_->noButton()->show();
        break;
    default:
        break;
    }
    message_->setPanelHeight(height);
    message_->move(LeftRightOfMenu(message_->width()), (this->height() - height) / 2 - 50);
    message_->show();
    message_->raise();
}

// A question stays pending until it is answered or another replaces it;
// "Si" acts on the last one asked.
void F_Principale::AskQuestion(int kind, const QString& text)
{
    MessageKind = kind;
    setMessageText(text);
    Mostra_Messaggio(kind);
}

void F_Principale::CMD_Nuova_Partita_Click()
{
    if (busy_)
        return;
    HideAllPanels();
    menu_->show();
    options_->move(LeftRightOfMenu(options_->width()), (height() - options_->height()) / 2 - 78);
    options_->show();
}

void F_Principale::CMD_Crea_Click()
{
    if (busy_)
        return;
    BusyScope busy(*this);

    GamePuzzle.clear();
    // A new board: nothing of the old one stays marked.
    grid_->setCurrentCell(0);
    grid_->setHintTarget(0);
    for (int k = 1; k <= 81; ++k) {
        grid_->setText(k, QString());
        grid_->cell(k)->setEnabled(false);
    }
    options_->hide();
    inGame_->setGeometry(menu_->x(), menu_->y(), kMenuWidth, kMenuHeight);
    menu_->hide();
    inGame_->show();
    setMessageText(kCreatingText);
    Mostra_Messaggio(1);
    Visualizza_Griglia_Numeri();

    for (int level : {0, 2, 4, 6}) {
        if (options_->isSelected(level))
            LevelCommand(level);
        if (quitRequested_)
            return;
    }

    message_->hide();
    grid_->show();
    LockGivens();
    StartHistory();
    FocusFirstOpenCell();
}

void F_Principale::LevelCommand(int level)
{
    ClearGrid();
    const GeneratedPuzzle generated = puzzleSource_(model_, level, rng_, [] { QCoreApplication::processEvents(); });
    if (quitRequested_)
        return;
    FillGridFromPuzzle(generated.puzzle);
    BuildGamePuzzle();
    SolveGrid();
    // Guessing has a single level and can run out on the hardest puzzles;
    // the seed grid the puzzle was thinned from always solves it.
    if (!solved_)
        GameSolution = (QString::fromStdString(generated.solution) + Spaces(100)).left(100);
}

void F_Principale::SolveGrid()
{
    // A solve that fails half-way counts as no solution, and GameSolution
    // is written only once the whole solution is known.
    try {
        model_.UseGuessing = true;
        model_.ResetModel();
        for (int k = 1; k <= 81; ++k)
            model_.SetCell(k, grid_->text(k).toStdString());
        if (!model_.Solve(false)) {
            solved_ = false;
            return;
        }
        QString solution = (GameSolution + Spaces(100)).left(100);
        for (int k = 1; k <= 81; ++k) {
            const QString symbol = QString::fromStdString(model_.CandidateTextOf(k)).trimmed();
            solution[k - 1] = symbol.isEmpty() ? QLatin1Char(' ') : symbol.at(0);
        }
        GameSolution = solution;
        solved_ = true;
    } catch (const std::exception&) {
        solved_ = false;
    }
}

void F_Principale::CMD_Crediti_Click()
{
    if (busy_)
        return;
    credits_->resize(465, 400);
    credits_->move(LeftRightOfMenu(credits_->width()), (height() - 400) / 2 - 50);
    options_->hide();
    credits_->show();
}

void F_Principale::CMD_Esci_Click() { close(); }

void F_Principale::CMD_Si_Click()
{
    if (busy_)
        return;
    // The panel goes first, so that a notice the answer raises (a save that
    // failed) stays on screen.
    message_->hide();
    switch (MessageKind) {
    case 3:
        ShowSolution();
        break;
    case 4:
        WriteHintedNumber();
        break;
    case 5:
        ResetToGivens();
        break;
    case 6:
        SaveGame();
        break;
    case 8:
        HideAllPanels();
        menu_->show();
        break;
    default:
        break;
    }
    RecordBoardChange();
}

void F_Principale::CMD_No_Click() { message_->hide(); }

void F_Principale::CMD_Chiudi_Click() { message_->hide(); }

} // namespace numerella
