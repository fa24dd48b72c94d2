// SPDX-License-Identifier: GPL-3.0-or-later
// F_Principale, the whole game screen: its panels, shown and hidden in
// place of one another, and the commands behind their buttons and keys. The
// game itself lives in the GameSession the window owns; the window forwards
// what the player does to it and repaints the boxes from it.
#pragma once

#include "game/session.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

class QAbstractButton;
class QPushButton;
class QSettings;
class QTimer;

namespace numerella {

class AidsPanel;
class ButtonColumnPanel;
class ClockPanel;
class CreditsPanel;
class PauseCover;
class GridPanel;
class MessagePanel;
class NewGameOptionsPanel;
class NumberPad;

class F_Principale : public QWidget {
    Q_OBJECT
public:
    using PuzzleSource = GameSession::PuzzleSource;
    using BoardSolver = GameSession::BoardSolver;

    // Without a seed the random source is seeded from the clock. The saved
    // game is kept in saveFolder, and with it the player's settings and best
    // times.
    explicit F_Principale(std::optional<std::uint64_t> seed = std::nullopt, const QString& saveFolder = QString(),
                          QWidget* parent = nullptr);
    ~F_Principale() override;

    void setPuzzleSource(PuzzleSource source) { session_.setPuzzleSource(std::move(source)); }
    void setBoardSolver(BoardSolver solver) { session_.setBoardSolver(std::move(solver)); }
    void setTimeSource(TimeSource now) { session_.setTimeSource(std::move(now)); }

    const GameSession& session() const { return session_; }
    const QString& gamePuzzle() const { return session_.gamePuzzle(); }
    const QString& gameSolution() const { return session_.gameSolution(); }
    int padChoice() const { return session_.padChoice(); }
    Message messageKind() const { return session_.messageKind(); }
    bool solved() const { return session_.solved(); }
    const BoardHistory& history() const { return session_.history(); }
    // True while a game is being made or an own puzzle checked.
    bool busy() const { return session_.working(); }
    const QString& savedGamePath() const { return savedGamePath_; }
    const QString& savedNotesPath() const { return savedNotesPath_; }

    // Shows the message panel for a kind; the caller has set the text of
    // LBL_Messaggio and, for a question, MessageKind.
    void Mostra_Messaggio(Message kind);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The screens the window shows, each a fixed set of panels.
    enum class Screen { Menu, NewGameOptions, Credits, Playing, OwnPuzzle };

    void BuildPanels();
    void PlacePanels();
    void PlaceInGamePanel();
    void ConnectCommands();
    void ConnectShortcuts();
    void PlaceOnScreen();
    void PaintBackground();

    // Every command, shortcut and entry on the board runs through the
    // function this returns: it refuses the command while the window is
    // busy.
    template <typename... Args>
    auto Command(void (F_Principale::*command)(Args...));
    // Which controls take input: none that would start work while busy, and
    // none that reads or changes the board while the game is paused.
    void RefreshEnabled();
    void LoadSettings();

    // Panels and screens.
    void HideAllPanels();
    void ShowScreen(Screen screen);
    int LeftRightOfMenu(int panelWidth) const;

    // Messages.
    void setMessageText(const QString& text);
    void AskQuestion(Message kind, const QString& text);
    void ShowNotice(const QString& text);
    void ShowProgress(const QString& text);
    // The panel goes and no question is pending any more.
    void WithdrawMessage();

    // The board on screen.
    // Box k as the session has it; a written text is written to the box
    // again even when it holds it already.
    void ShowCell(int k, bool written);
    void StartNewBoard();
    void Visualizza_Griglia_Numeri();
    void FocusFirstOpenCell();
    void FocusWrittenCell(const QList<int>& cells);

    // Cell entry and the pad.
    void ChoosePad(int k);
    void CellMouseDown(int k, Qt::MouseButton button);
    void CellMouseUp(int k);
    void CellEdited(int k);
    void ToggleColouring();
    void Undo();
    void Redo();

    // Notes, conflicts and the clock.
    void ToggleNoteMode();
    void NoteByKey(int k, int digit);
    void FillCandidates();
    void ChangeAids();
    void TogglePause();
    void Resume();
    void ShowClock();
    void ShowPause();
    void ShowBestTimes();
    // The level's best time, kept for the next run and shown.
    void KeepBestTime(int level);
    // Tells the session whether its game is in front of the player.
    void UpdateShown();

    // Keyboard commands; each presses its button, when the button is on
    // screen and takes input.
    void PressIfShown(QAbstractButton* button);
    void NewGameByKey();
    void SaveByKey();
    void HintByKey();
    void NoteModeByKey();
    void CandidatesByKey();
    void PauseByKey();

    // Main menu, new game, credits and the message panel's answers.
    void ShowNewGameOptions();
    void CreateGame();
    void LevelCommand(int level);
    // The worker's answers.
    void GameMade();
    void GameNotMade();
    void OwnPuzzleChecked(bool accepted);
    void ChangeOneSolutionOnly();
    void ShowCredits();
    void CloseCredits();
    void Quit();
    void AnswerYes();
    void AnswerNo();
    void CloseMessage();

    // In-game commands.
    void AskShowSolution();
    void GiveHint();
    void AskReset();
    void AskSave();
    void CheckBoard();
    void LeaveGame();
    void SaveGame();

    // Saved game and own puzzle.
    void LoadGame();
    void EnterOwnPuzzle();
    void UseOwnPuzzle();
    void BackToMenu();

    GameSession session_;
    QString savedGamePath_;
    QString savedNotesPath_;
    std::unique_ptr<QSettings> settings_;
    Screen shownScreen_ = Screen::Menu;
    bool iconGiven_ = false;

    QPixmap background_;
    QPixmap decorations_[2];
    ButtonColumnPanel* menu_ = nullptr;
    NewGameOptionsPanel* options_ = nullptr;
    ButtonColumnPanel* inGame_ = nullptr;
    ButtonColumnPanel* ownPuzzle_ = nullptr;
    CreditsPanel* credits_ = nullptr;
    MessagePanel* message_ = nullptr;
    GridPanel* grid_ = nullptr;
    NumberPad* pad_ = nullptr;
    ClockPanel* clock_ = nullptr;
    AidsPanel* aids_ = nullptr;
    PauseCover* cover_ = nullptr;
    QTimer* clockTick_ = nullptr;
    QPushButton* colourToggle_ = nullptr;
    QPushButton* exitButton_ = nullptr;
};

} // namespace numerella
