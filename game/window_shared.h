// What the main window's two source files share: the texts of its messages.
#pragma once

#include <QString>

namespace numerella {

inline const QString kCreatingText = QStringLiteral("Creazione gioco in corso...\r\nAttendere prego...");
inline const QString kCheckingOwnText =
    QStringLiteral("Controllo della griglia e generazione della soluzione in corso...\r\nAttendere prego...");
inline const QString kOwnNotSolvedText =
    QStringLiteral("Soluzione non trovata! Potrebbe essere troppo difficile oppure avere soluzioni multiple...");
inline const QString kShowSolutionText = QStringLiteral("Sei sicuro di voler vedere la soluzione completa del puzzle?");
inline const QString kResetText =
    QStringLiteral("Verranno cancellate tutte le caselle inserite dall'utente.\r\nContinuare?");
inline const QString kSaveText =
    QStringLiteral("Il tuo salvataggio sarà sovrascritto a quello precedente!\r\nSicuro di voler salvare?");
inline const QString kWrongText = QStringLiteral("La soluzione non è corretta!");
inline const QString kRightText =
    QStringLiteral("Complimenti! Hai trovato la soluzione corretta!!!\r\nTorno al menù principale?");

} // namespace numerella
