// F_Principale, the whole game screen. It wires the panels together and
// owns the game state: the cell boxes are the working grid, and beside them
// GamePuzzle, GameSolution, PadChoice, MessageKind and the solved flag.
#pragma once

#include "puzzles/generator.h"
#include "puzzles/random_source.h"
#include "solver/model.h"

#include <QString>
#include <QUndoStack>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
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
    // Where a new game comes from; NewPuzzle unless a test puts its own.
    using PuzzleSource =
        std::function<GeneratedPuzzle(Model& model, int level, RandomSource& rng, const EventPump& pump)>;

    // Without a seed the random source is seeded from the clock. The saved
    // game lives in programDir.
    explicit F_Principale(std::optional<std::uint64_t> seed = std::nullopt, const QString& programDir = QString(),
                          QWidget* parent = nullptr);
    ~F_Principale() override;

    void setPuzzleSource(PuzzleSource source) { puzzleSource_ = std::move(source); }

    const QString& gamePuzzle() const { return GamePuzzle; }
    const QString& gameSolution() const { return GameSolution; }
    int padChoice() const { return PadChoice; }
    int messageKind() const { return MessageKind; }
    bool solved() const { return solved_; }
    // True while a game is being created or a solve runs.
    bool busy() const { return busy_; }
    const QString& savedGamePath() const { return savedGamePath_; }
    // The player's changes to the boxes that can be taken back and redone.
    const QUndoStack& history() const { return history_; }

    // Shows the message panel for a kind; the caller has set the text of
    // LBL_Messaggio and, for a question, MessageKind.
    void Mostra_Messaggio(int kind);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class BusyScope;
    class BoardChange;

    void BuildPanels();
    void ConnectCommands();
    void HideAllPanels();
    int LeftRightOfMenu(int panelWidth) const;
    void setMessageText(const QString& text);
    void AskQuestion(int kind, const QString& text);
    void setBusy(bool busy);
    void ConnectShortcuts();
    void PaintBackground();

    // Board.
    void Visualizza_Griglia_Numeri();
    void ClearGrid();
    void FillGridFromPuzzle(const std::string& puzzle);
    void BuildGamePuzzle();
    void LockGivens();
    QChar SolutionAt(int k) const;
    QString BoardText() const;

    // Cell entry and the pad.
    void CMD_Numero_Click(int k);
    void TxtCell_Change(int k);
    void TxtCell_MouseDown(int k, Qt::MouseButton button);
    void TxtCell_MouseUp(int k);
    void CMD_Colora_Caselle_Click(bool on);
    void TxtCell_Edited(int k);

    // Undo and redo of the player's changes to the boxes. The history knows
    // the boxes as they were after the last change it took in; every change
    // the player makes is recorded as the difference from that.
    void StartHistory();
    void RecordBoardChange();
    void WriteCells(const QList<std::pair<int, QString>>& texts);
    void Annulla();
    void Ripeti();

    // Keyboard commands; each does what its button does, when the button
    // is on screen.
    void Tasto_Nuova_Partita();
    void Tasto_Salva_Partita();
    void Tasto_Suggerimento();
    void FocusFirstOpenCell();

    // Menu, new game and messages.
    void CMD_Nuova_Partita_Click();
    void CMD_Crea_Click();
    void LevelCommand(int level);
    void SolveGrid();
    void CMD_Crediti_Click();
    void CMD_Esci_Click();
    void CMD_Si_Click();
    void CMD_No_Click();
    void CMD_Chiudi_Click();

    // In-game commands.
    void CMD_Mostra_Soluzione_Click();
    void CMD_Suggerimento_Click();
    void CMD_Resetta_Click();
    void CMD_Salva_Partita_Click();
    void CMD_Controlla_Click();
    void CMD_Esci_Partita_Click();
    void ShowSolution();
    void WriteHintedNumber();
    void ResetToGivens();
    void SaveGame();
    bool BoardIsCorrect() const;

    // Saved game and own puzzle.
    void CMD_Carica_Partita_Click();
    void CMD_Inserisci_Schema_Click();
    void CMD_Usa_Schema_Click();
    void CMD_Torna_Menu_Click();

    // Game state.
    QString GamePuzzle;
    QString GameSolution;
    int PadChoice = 10;
    int MessageKind = 0;
    bool solved_ = false;

    Model model_;
    RandomSource rng_;
    PuzzleSource puzzleSource_;
    QString savedGamePath_;
    bool busy_ = false;
    bool quitRequested_ = false;

    QUndoStack history_;
    std::array<QString, 82> recorded_; // the boxes as the history last saw them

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
