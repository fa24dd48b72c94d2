// The commands of a game in play, the saved game and the player's own
// puzzles: the handlers of the in-game and own-puzzle panels.
#include "game/main_window.h"

#include "game/command_panels.h"
#include "game/grid_panel.h"
#include "game/message_panel.h"
#include "game/number_pad.h"
#include "game/storage/saved_game.h"
#include "game/ui_style.h"
#include "game/window_shared.h"
#include "solver/hint.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace numerella {

// ---- In-game commands ------------------------------------------------------

void F_Principale::CMD_Mostra_Soluzione_Click()
{
    if (busy_)
        return;
    AskQuestion(3, kShowSolutionText);
}

void F_Principale::ShowSolution()
{
    for (int k = 1; k <= 81; ++k)
        grid_->setText(k, QString(SolutionAt(k)));
}

void F_Principale::CMD_Suggerimento_Click()
{
    if (busy_)
        return;
    model_.HintOffer = false;
    model_.ResetModel();
    for (int k = 1; k <= 81; ++k) {
        const QString t = grid_->text(k);
        if (t.isEmpty() || (t.size() == 1 && model_.SymbolAlphabet.find(t.at(0).toLatin1()) != std::string::npos))
            model_.SetCell(k, t.toStdString());
        else
            grid_->setText(k, QString());
    }
    const HintResult hint = GetHint(model_);
    setMessageText(QString::fromStdString(hint.text));
    grid_->setHintTarget(hint.target);
    if (model_.HintOffer) {
        MessageKind = 4;
        Mostra_Messaggio(4);
    } else {
        MessageKind = 2;
        Mostra_Messaggio(2);
    }
}

void F_Principale::WriteHintedNumber()
{
    const int k = model_.HintCell;
    if (k >= 1 && k <= 81)
        grid_->setText(k, QString::number(model_.HintValue));
}

void F_Principale::CMD_Resetta_Click()
{
    if (busy_)
        return;
    AskQuestion(5, kResetText);
}

void F_Principale::ResetToGivens()
{
    for (int k = 1; k <= 81; ++k)
        grid_->setText(k, k <= GamePuzzle.size() ? QString(GamePuzzle.at(k - 1)) : QString());
}

void F_Principale::CMD_Salva_Partita_Click()
{
    if (busy_)
        return;
    AskQuestion(6, kSaveText);
}

void F_Principale::SaveGame()
{
    const SaveResult result = SaveSavedGame(savedGamePath_, EncodeSavedGame(GamePuzzle, GameSolution, BoardText()));
    if (!result.ok) {
        setMessageText(result.error);
        Mostra_Messaggio(2);
    }
}

// The boxes are right when they equal GameSolution, and also when they form
// any complete grid that keeps every given: the hardest puzzles and own
// puzzles may have more than one solution.
bool F_Principale::BoardIsCorrect() const
{
    bool likeSolution = true;
    for (int k = 1; k <= 81 && likeSolution; ++k)
        likeSolution = grid_->text(k) == QString(SolutionAt(k));
    if (likeSolution)
        return true;

    int digits[81];
    for (int k = 1; k <= 81; ++k) {
        const QString t = grid_->text(k);
        if (t.size() != 1 || !IsDigit1To9(t.at(0)))
            return false;
        digits[k - 1] = t.at(0).digitValue();
        const QChar given = k <= GamePuzzle.size() ? GamePuzzle.at(k - 1) : QLatin1Char('0');
        if (IsDigit1To9(given) && given != t.at(0))
            return false;
    }
    for (int u = 0; u < 9; ++u) {
        int row = 0, col = 0, block = 0;
        for (int p = 0; p < 9; ++p) {
            row |= 1 << digits[u * 9 + p];
            col |= 1 << digits[p * 9 + u];
            block |= 1 << digits[(u / 3 * 3 + p / 3) * 9 + u % 3 * 3 + p % 3];
        }
        if (row != 0x3FE || col != 0x3FE || block != 0x3FE)
            return false;
    }
    return true;
}

void F_Principale::CMD_Controlla_Click()
{
    if (busy_)
        return;
    if (!BoardIsCorrect()) {
        setMessageText(kWrongText);
        Mostra_Messaggio(2);
        return;
    }
    AskQuestion(8, kRightText);
}

void F_Principale::CMD_Esci_Partita_Click()
{
    if (busy_)
        return;
    grid_->hide();
    menu_->show();
    inGame_->hide();
    pad_->hide();
}

// ---- Saved game and own puzzle ---------------------------------------------

void F_Principale::CMD_Carica_Partita_Click()
{
    if (busy_)
        return;
    // A missing or damaged file is refused before anything on screen moves.
    const LoadResult loaded = LoadSavedGame(savedGamePath_);
    if (!loaded.ok) {
        setMessageText(loaded.error);
        Mostra_Messaggio(2);
        return;
    }
    HideAllPanels();
    GamePuzzle = loaded.game.puzzle;
    GameSolution = loaded.game.solution;
    // A new board: nothing of the old one stays marked.
    grid_->setCurrentCell(0);
    grid_->setHintTarget(0);
    for (int k = 1; k <= 81; ++k) {
        grid_->cell(k)->setEnabled(loaded.game.puzzle.at(k - 1) == QLatin1Char('0'));
        const QChar c = loaded.game.board.at(k - 1);
        grid_->setText(k, c == QLatin1Char('0') ? QString() : QString(c));
    }
    Visualizza_Griglia_Numeri();
    inGame_->show();
    StartHistory();
    FocusFirstOpenCell();
}

void F_Principale::CMD_Inserisci_Schema_Click()
{
    if (busy_)
        return;
    GamePuzzle.clear();
    // A new board: nothing of the old one stays marked.
    grid_->setCurrentCell(0);
    grid_->setHintTarget(0);
    for (int k = 1; k <= 81; ++k) {
        grid_->setText(k, QString());
        grid_->cell(k)->setEnabled(true);
    }
    Visualizza_Griglia_Numeri();
    menu_->hide();
    ownPuzzle_->show();
    StartHistory();
    FocusFirstOpenCell();
}

void F_Principale::CMD_Usa_Schema_Click()
{
    if (busy_)
        return;
    BusyScope busy(*this);

    setMessageText(kCheckingOwnText);
    Mostra_Messaggio(1);
    BuildGamePuzzle();
    GameSolution = Spaces(100);
    solved_ = false;
    SolveGrid();
    if (quitRequested_)
        return;
    if (!solved_) {
        setMessageText(kOwnNotSolvedText);
        Mostra_Messaggio(2);
        return;
    }
    message_->hide();
    grid_->show();
    for (int k = 1; k <= 81; ++k) {
        grid_->cell(k)->setEnabled(true);
        if (GamePuzzle.at(k - 1) != QLatin1Char('0'))
            grid_->cell(k)->setEnabled(false);
    }
    inGame_->setGeometry(menu_->x(), menu_->y(), kMenuWidth, kMenuHeight);
    ownPuzzle_->hide();
    inGame_->show();
    StartHistory();
    FocusFirstOpenCell();
}

void F_Principale::CMD_Torna_Menu_Click()
{
    if (busy_)
        return;
    grid_->hide();
    pad_->hide();
    ownPuzzle_->hide();
    menu_->show();
}

} // namespace numerella
