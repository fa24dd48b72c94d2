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
#include <optional>

class QPushButton;

namespace numerella {

class ButtonColumnPanel;
class CreditsPanel;
class GridPanel;
class MessagePanel;
class NewGameOptionsPanel;
class NumberPad;

class F_Principale : public QWidget {
    Q_OBJECT
public:
    using PuzzleSource = GameSession::PuzzleSource;

    // Without a seed the random source is seeded from the clock. The saved
    // game is kept in saveFolder.
    explicit F_Principale(std::optional<std::uint64_t> seed = std::nullopt, const QString& saveFolder = QString(),
                          QWidget* parent = nullptr);
    ~F_Principale() override;

    void setPuzzleSource(PuzzleSource source) { session_.setPuzzleSource(std::move(source)); }

    const GameSession& session() const { return session_; }
    const QString& gamePuzzle() const { return session_.gamePuzzle(); }
    const QString& gameSolution() const { return session_.gameSolution(); }
    int padChoice() const { return session_.padChoice(); }
    Message messageKind() const { return session_.messageKind(); }
    bool solved() const { return session_.solved(); }
    const BoardHistory& history() const { return session_.history(); }
    // True while a game is being made or a solve runs.
    bool busy() const { return busy_; }
    const QString& savedGamePath() const { return savedGamePath_; }

    // Shows the message panel for a kind; the caller has set the text of
    // LBL_Messaggio and, for a question, MessageKind.
    void Mostra_Messaggio(Message kind);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class BusyScope;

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
    void setBusy(bool busy);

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

    // Keyboard commands; each does what its button does, when the button
    // is on screen.
    void NewGameByKey();
    void SaveByKey();
    void HintByKey();

    // Main menu, new game, credits and the message panel's answers.
    void ShowNewGameOptions();
    void CreateGame();
    void LevelCommand(int level);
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
    bool busy_ = false;
    bool quitRequested_ = false;
    Screen shownScreen_ = Screen::Menu;

    QPixmap background_;
    ButtonColumnPanel* menu_ = nullptr;
    NewGameOptionsPanel* options_ = nullptr;
    ButtonColumnPanel* inGame_ = nullptr;
    ButtonColumnPanel* ownPuzzle_ = nullptr;
    CreditsPanel* credits_ = nullptr;
    MessagePanel* message_ = nullptr;
    GridPanel* grid_ = nullptr;
    NumberPad* pad_ = nullptr;
    QPushButton* colourToggle_ = nullptr;
    QPushButton* exitButton_ = nullptr;
};

} // namespace numerella
