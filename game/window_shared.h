// What the main window's two source files share: the texts of its messages
// and the guard that marks the window busy.
#pragma once

#include <QString>

#include "game/main_window.h"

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

// Marks the window busy for as long as it lives.
class F_Principale::BusyScope {
public:
    explicit BusyScope(F_Principale& window) : window_(window) { window_.setBusy(true); }
    ~BusyScope() { window_.setBusy(false); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    F_Principale& window_;
};

} // namespace numerella
