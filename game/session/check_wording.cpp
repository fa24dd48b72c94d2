// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/check_wording.h"

#include <QCoreApplication>

namespace numerella {

namespace {

// Turns the outcome of a check into a message kind and its text. CheckWording takes the cases in
// order: a correct board asks about returning to the menu, a full board with mistakes asks about
// marking them, and what remains gets a plain notice. SuccessText and UnfinishedText word the
// first and last of these.
QString SuccessText(const CheckOutcome& outcome, const QString& clockText)
{
    if (outcome.record)
        return QCoreApplication::translate("Check",
                                           "Complimenti! Nuovo record: hai trovato la soluzione corretta in %1!!!\r\n"
                                           "Torno al menù principale?")
            .arg(clockText);
    if (outcome.elapsedMs > 0)
        return QCoreApplication::translate(
                   "Check", "Complimenti! Hai trovato la soluzione corretta in %1!!!\r\nTorno al menù principale?")
            .arg(clockText);
    // Checked again after the game ended, or a game without a clock.
    return QCoreApplication::translate(
        "Check", "Complimenti! Hai trovato la soluzione corretta!!!\r\nTorno al menù principale?");
}

QString UnfinishedText(const CheckOutcome& outcome)
{
    if (outcome.wrong > 0)
        return QCoreApplication::translate("Check", "Errori finora: %1; caselle ancora vuote: %2")
            .arg(outcome.wrong)
            .arg(outcome.empty);
    // Italian needs a singular here: 1 empty box gives "manca 1 casella", 5 give "mancano 5
    // caselle".
    if (outcome.empty == 1)
        return QCoreApplication::translate("Check", "Nessun errore finora: manca 1 casella");
    return QCoreApplication::translate("Check", "Nessun errore finora: mancano %1 caselle").arg(outcome.empty);
}

} // namespace

CheckMessage CheckWording(const CheckOutcome& outcome, const QString& clockText)
{
    if (outcome.correct)
        return {Message::AskBackToMenu, SuccessText(outcome, clockText)};
    // Correct boards have already returned, so a full board that gets here is reported with its
    // number of wrong boxes.
    if (outcome.empty == 0)
        return {Message::AskMarkWrong,
                QCoreApplication::translate(
                    "Check", "La griglia è piena, ma le caselle sbagliate sono %1.\r\nLe segno in colore?")
                    .arg(outcome.wrong)};
    return {Message::Notice, UnfinishedText(outcome)};
}

} // namespace numerella
