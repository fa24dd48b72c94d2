// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings and best times, kept for the next run in a file
// beside the saved game (numerella.ini).
#pragma once

#include "game/appearance.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class QSettings;

namespace numerella {

class PlayerSettings {
public:
    // Kept in the folder of the saved game.
    explicit PlayerSettings(const QString& savedGamePath);
    ~PlayerSettings();

    // "Pulisci le note" and "Segna i conflitti": on unless the player turned
    // them off.
    bool autoClean() const;
    bool conflictMarks() const;
    void setAids(bool autoClean, bool conflictMarks);
    // "Una sola soluzione": on unless the player turned it off; a puzzle with
    // several solutions ends in a guess.
    bool oneSolutionOnly() const;
    void setOneSolutionOnly(bool on);
    // "Schema simmetrico": off unless the player turned it on.
    bool symmetric() const;
    void setSymmetric(bool on);
    // The level last asked of "Crea!", chosen again on the next run; the
    // first offered level when none was kept.
    int lastLevel() const;
    void setLastLevel(int level);
    // "Riprendi la partita interrotta": the game in play is kept and offered
    // on the next start; on unless the player turned it off.
    bool resumeUnfinished() const;
    // "Aspetto": light unless the player chose otherwise.
    Appearance appearance() const;
    void setAppearance(Appearance appearance);
    void setResumeUnfinished(bool on);
    // The best time of a level; nothing for a missing or unreadable one.
    std::optional<std::int64_t> bestTime(int level) const;
    void setBestTime(int level, std::int64_t milliseconds);

private:
    std::unique_ptr<QSettings> settings_;
};

} // namespace numerella
