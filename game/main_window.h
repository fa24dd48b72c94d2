// SPDX-License-Identifier: GPL-3.0-or-later
// F_Principale, the whole game screen: its panels, shown and hidden in
// place of one another. The game itself lives in the GameSession the window
// owns (a child object): the window wires the panels' intentions to it and
// draws what it announces.
//
// Fixed names: the window's, its panels' and its controls' object names
// (F_Principale, PNL_..., CMD_..., txtCELL_k, LBL_Messaggio, ...) and the
// Italian names of the game's own description kept as functions and fields
// here and in the session (Mostra_Messaggio, Visualizza_Griglia_Numeri,
// GamePuzzle, GameSolution, PadChoice, MessageKind) are what players' tools,
// the tests and the description of the game find them by; they are not
// renamed to the code's own style.
#pragma once

#include "game/session/game_kinds.h"
#include "game/ui_style.h"
#include "game/window_pictures.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace numerella {

class AidsPanel;
class AppearancePanel;
class LanguagePanel;
class ButtonColumnPanel;
class ClockPanel;
class CreditsPanel;
class DigitSight;
class GameSession;
struct CheckOutcome;
struct ImportedPuzzle;
class GridPanel;
class MessagePanel;
class NewGameOptionsPanel;
class NumberPad;
class PauseCover;
class GameKeeper;
class PlayerSettings;
class PrintCommands;
class Statistics;
class StatisticsFile;
class StatisticsPanel;
class SceneScale;
enum class KeyCommand;
enum class PrintAction;

class F_Principale : public QWidget {
    Q_OBJECT
public:
    // Without a seed the random source is seeded from the clock. The saved
    // game is kept in saveFolder, and with it the player's settings and best
    // times.
    explicit F_Principale(std::optional<std::uint64_t> seed = std::nullopt, const QString& saveFolder = QString(),
                          QWidget* parent = nullptr);
    ~F_Principale() override;

    // Shows the message panel for a kind; the caller has set its text and,
    // for a question, MessageKind.
    void Mostra_Messaggio(Message kind);
    // Writes the game in play to its kept file now, not after the usual
    // delay: the program or the desktop session is about to end.
    void KeepGameNow();
    // The puzzle a file holds, on the own-puzzle screen to be used; or the
    // sentence that says why the file holds none, with nothing else moved.
    void OpenPuzzleFile(const QString& path);

protected:
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The screens the window shows, each a fixed set of panels.
    enum class Screen { Menu, NewGameOptions, Credits, Playing, OwnPuzzle, Statistics };

    void BuildPanels();
    void BuildButtonColumns();
    void ConnectPanels();
    void ConnectBoard();
    void ConnectSession();
    void ConnectKeys();
    void LoadSettings();
    void PlaceOnScreen();
    void PaintBackground();
    // The look the player chose, worked out again from the desktop's
    // colours, and every colour of the window in it.
    void ApplyAppearance();
    ui::Theme ChosenTheme() const;
    void ShowTheme(ui::Theme theme);
    void FollowDesktop();
    static QColor ColourOf(EntryColour colour, ui::Theme theme);
    // The panels are placed in designed pixels, on the canvas the window's
    // size gives (see window_layout.h); the scene scale shows them at the
    // window's size.
    QRect Design(const QWidget* w) const;
    void PlacePanels();
    void PlaceBoard();
    void PlaceMessage(Message kind);
    // Every command, shortcut and entry on the board runs through the
    // function this returns: it refuses the command while the window is
    // busy.
    template <typename Fn>
    auto Command(Fn command);
    // Which controls take input: none that would start work while busy, and
    // none that reads or changes the board while the game is paused.
    void RefreshEnabled();
    void ShowScreen(Screen screen);
    void ShowPanelRightOfMenu(QWidget* panel, int raise, Screen screen);

    // Messages.
    void AskQuestion(Message kind, const QString& text);
    void ShowNotice(const QString& text);
    void ShowProgress(const QString& text);
    // A new text replaces any hint, and with it the hint's mark.
    void setMessageText(const QString& text);
    // The panel goes and no question is pending any more.
    void WithdrawMessage();

    // The board on screen.
    void ShowCell(int k, bool written);
    void ShowBoard(bool written);
    void Visualizza_Griglia_Numeri();
    void FocusWrittenCell(const QList<int>& cells);
    // The digit the player looks at, and the pad's counts.
    void ShowDigitMarks();
    void ShowRemaining();
    void CellEdited(int k);

    // The clock and the pause.
    void TogglePause(bool pause);
    void ShowClock();
    void ShowPause();
    void ShowBestTimes();
    // The statistics follow the session's games and their file; what the
    // file had to tell at start-up.
    QString StartStatistics();
    // "Statistiche": the file read again, for what another copy of the game
    // added, and shown.
    void OpenStatistics();
    void ShowStatistics();
    void setResumeUnfinished(bool on);
    // Tells the session whether its game is in front of the player.
    void UpdateShown();
    void RunKey(KeyCommand command, QLatin1StringView button);

    // Screens and the answers to the worker and the message panel.
    void CreateGame(int level);
    void GameMade();
    void OwnPuzzleChecked(bool accepted);
    void AnswerYes();

    // In-game commands, the saved game and the own puzzle.
    void GiveHint();
    void CheckBoard();
    void ReportCheck(const CheckOutcome& outcome);
    void MarkWrongBoxes();
    void SaveGame();
    void LoadGame();
    // The game kept from the last run, when keeping is on: offered on
    // start-up, put back on "Si"; what else there is to tell at start-up
    // goes before the question, or stands alone.
    void OfferKeptGame(const QString& alsoTell = QString());
    void ResumeKeptGame();
    void EnterOwnPuzzle();
    void UseOwnPuzzle();

    // Printing and the PDF (game/print/window_printing.cpp).
    // `open` is OpenPrint through the busy guard.
    void ConnectPrinting(const std::function<void(PrintAction)>& open);
    void OpenPrint(PrintAction proposed);
    // Puzzles in and out: the clipboard's keys, drops, files.
    void ConnectTransfer();
    void CopyPuzzle(bool withEntries);
    void PastePuzzle();
    void OpenImported(const ImportedPuzzle& imported);
    // "Torna al menù": after a puzzle read over a game in play, the menu
    // offers that game back.
    void LeaveOwnPuzzle();

    GameSession* session_;
    DigitSight* sight_;
    GameKeeper* keeper_ = nullptr;
    Statistics* statistics_ = nullptr;
    StatisticsFile* statisticsFile_ = nullptr;
    std::unique_ptr<PlayerSettings> settings_;
    QString savedGamePath_;
    QString savedNotesPath_;
    Screen shownScreen_ = Screen::Menu;
    Message shownMessage_ = Message::None;
    SceneScale* scale_ = nullptr;
    QSize canvas_;
    bool iconGiven_ = false;
    // The own-puzzle screen holds a puzzle read over a kept game in play.
    bool keptGameInterrupted_ = false;

    QPixmap background_;
    QSize backgroundFor_; // the window's size it was painted for
    QPixmap decorations_[2];
    WindowPictures pictures_;
    ButtonColumnPanel* menu_ = nullptr;
    NewGameOptionsPanel* options_ = nullptr;
    ButtonColumnPanel* inGame_ = nullptr;
    ButtonColumnPanel* ownPuzzle_ = nullptr;
    CreditsPanel* credits_ = nullptr;
    StatisticsPanel* statisticsPanel_ = nullptr;
    MessagePanel* message_ = nullptr;
    GridPanel* grid_ = nullptr;
    NumberPad* pad_ = nullptr;
    ClockPanel* clock_ = nullptr;
    AidsPanel* aids_ = nullptr;
    PauseCover* cover_ = nullptr;
    AppearancePanel* appearance_ = nullptr;
    LanguagePanel* language_ = nullptr;
    QTimer* clockTick_ = nullptr;
    PrintCommands* print_ = nullptr;
};

} // namespace numerella
