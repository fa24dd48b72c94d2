// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings and best times, kept for the next run: the settings
// in the desktop's config folder (~/.config/numerella/numerella.conf), the
// best times with the saves (save_folder.h says where, best_times.h how);
// a portable copy keeps the settings beside the saves in numerella.ini, as
// earlier versions did everywhere. A numerella.ini of an earlier version
// beside the saves is moved over once, best times and all.
//
// The settings file is read only when it is a plain file of sensible size:
// a link, a pipe or a huge file in its place is set aside unread, so that
// the game neither blocks nor writes through a link. Every change is
// written at once; a setter stores it with Store(), which tells the player
// when it could not be kept.
#pragma once

#include "game/appearance.h"
#include "game/storage/best_times.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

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
    // "Lingua": a language's code, or empty for the desktop's (the
    // default); it takes effect on the next start.
    QString language() const;
    void setLanguage(const QString& code);
    // The language kept by the settings of the saved game at
    // savedGamePath, read before the window and its settings exist, so that
    // the game's texts are set up in it; empty for the desktop's, and for a
    // settings file that is not a plain file within its size.
    static QString ChosenLanguage(const QString& savedGamePath);
    // "Aspetto": light unless the player chose otherwise.
    Appearance appearance() const;
    void setAppearance(Appearance appearance);
    void setResumeUnfinished(bool on);
    // The best time of a level; nothing for a missing or unreadable one.
    std::optional<std::int64_t> bestTime(int level) const;
    // A better time written meanwhile by another copy of the game stays.
    // Returns a sentence for the player when the time could not be kept,
    // else an empty text.
    QString setBestTime(int level, std::int64_t milliseconds);

    // Where the sentences for the player about the settings' files go: a
    // file set aside at start-up, a change that could not be written. One
    // waiting from start-up goes there at once.
    void setNotify(std::function<void(const QString&)> notify);
    // The sentence waiting from start-up, taken so that no later setNotify
    // tells it again; empty when there is none.
    QString TakeStartNotice() { return std::exchange(waitingNotice_, QString()); }

private:
    // Writes the changed settings and tells the player, once a run, when
    // they could not be written.
    void Store();
    void Tell(const QString& notice);

    std::unique_ptr<QSettings> settings_;
    QString bestTimesPath_;
    BestTimes bestTimes_;
    std::function<void(const QString&)> notify_;
    QString waitingNotice_;
    bool failureTold_ = false;
};

} // namespace numerella
