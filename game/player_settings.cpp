// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/player_settings.h"

#include "game/session/game_kinds.h"

#include "game/storage/plain_file.h"
#include "game/storage/save_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <sys/stat.h>
#include <unistd.h>

namespace numerella {

namespace {

const QString kAutoCleanKey = QStringLiteral("aids/cleanNotes");
const QString kConflictMarksKey = QStringLiteral("aids/markConflicts");
const QString kOneSolutionKey = QStringLiteral("newGame/oneSolutionOnly");
const QString kResumeKey = QStringLiteral("game/resumeUnfinished");
const QString kSymmetricKey = QStringLiteral("newGame/symmetric");
const QString kLastLevelKey = QStringLiteral("newGame/level");
const QString kAppearanceKey = QStringLiteral("look/appearance");
const QString kLanguageKey = QStringLiteral("look/language");
const QString kBestTimesGroup = QStringLiteral("bestTimes");
QString BestTimeKey(int level) { return QStringLiteral("bestTimes/level%1").arg(level); }

// A settings file holds a few short lines; anything this large is not one,
// and reading it would hold the window up.
constexpr qsizetype kSettingsMaxSize = 64 * 1024;

// Whether the file at path may be given to QSettings, which would follow a
// link, block on a pipe and read a file of any size whole.
bool Readable(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode)
           && info.st_size <= kSettingsMaxSize;
}

// Whether something stands at path that may not be given to QSettings.
bool InTheWay(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0
           && (!S_ISREG(info.st_mode) || info.st_size > kSettingsMaxSize);
}

// The best times that a settings file of an earlier version holds.
BestTimes BestTimesIn(const QSettings& settings)
{
    BestTimes times;
    for (int level = 0; level < kBestTimeLevels; ++level) {
        bool valid = false;
        const qlonglong time = settings.value(BestTimeKey(level)).toLongLong(&valid);
        if (valid && time >= 0)
            times[static_cast<std::size_t>(level)] = time;
    }
    return times;
}

} // namespace

PlayerSettings::PlayerSettings(const QString& savedGamePath)
{
    const QString folder = QFileInfo(savedGamePath).path();
    const QString path = SettingsPath(folder);
    bestTimesPath_ = BestTimesPath(folder);
    QString usable = path;
    if (InTheWay(path)) {
        if (SetFileAside(path, QStringLiteral("rifiutato")).isEmpty()) {
            // Kept in memory only: every change then says it was not kept.
            usable.clear();
        }
        waitingNotice_ =
            QCoreApplication::translate(
                "PlayerSettings", "Il file delle impostazioni %1 non era un file normale ed è stato messo da parte: "
                                  "valgono le impostazioni iniziali.")
                .arg(QFileInfo(path).fileName());
    }
    settings_ = std::make_unique<QSettings>(usable, QSettings::IniFormat);

    // The best times go to their own file; an earlier version's settings
    // beside the saves move to the config folder, and their file goes once
    // everything it held is kept in the new places.
    BestTimes moved = BestTimesIn(*settings_);
    const QString earlier = EarlierSettingsPath(folder);
    const bool moveEarlier = !usable.isEmpty() && earlier != path && Readable(earlier);
    if (moveEarlier) {
        const QSettings old(earlier, QSettings::IniFormat);
        moved = BetterOf(moved, BestTimesIn(old));
        for (const QString& key : old.allKeys()) {
            if (!key.startsWith(kBestTimesGroup + u'/') && !settings_->contains(key))
                settings_->setValue(key, old.value(key));
        }
    }
    bestTimes_ = LoadBestTimes(bestTimesPath_);
    bool kept = true;
    if (moved != BestTimes{}) {
        const BestTimesWrite written = SaveBestTimes(bestTimesPath_, moved);
        bestTimes_ = BetterOf(bestTimes_, written.times);
        kept = written.error.isEmpty();
        if (kept)
            settings_->remove(kBestTimesGroup);
    }
    if (moveEarlier || moved != BestTimes{}) {
        settings_->sync();
        if (kept && moveEarlier && settings_->status() == QSettings::NoError)
            ::unlink(QFile::encodeName(earlier).constData());
    }
}

PlayerSettings::~PlayerSettings() = default;

void PlayerSettings::setNotify(std::function<void(const QString&)> notify)
{
    notify_ = std::move(notify);
    if (!waitingNotice_.isEmpty())
        Tell(std::exchange(waitingNotice_, QString()));
}

void PlayerSettings::Tell(const QString& notice)
{
    if (notify_)
        notify_(notice);
    else
        waitingNotice_ = notice;
}

void PlayerSettings::Store()
{
    // QSettings writes through a link; one put in the file's place since
    // start-up goes aside first, and every setting is written anew, not
    // only the changed ones.
    const QString path = settings_->fileName();
    if (!path.isEmpty() && InTheWay(path)) {
        for (const QString& key : settings_->allKeys())
            settings_->setValue(key, settings_->value(key));
        SetFileAside(path, QStringLiteral("rifiutato"));
    }
    settings_->sync();
    if (settings_->status() == QSettings::NoError || failureTold_)
        return;
    failureTold_ = true;
    Tell(QCoreApplication::translate(
        "PlayerSettings", "Le impostazioni non possono essere salvate: valgono solo fino alla chiusura del gioco."));
}

// A missing key counts as on, so a first run starts with this aid enabled.
bool PlayerSettings::autoClean() const { return settings_->value(kAutoCleanKey, true).toBool(); }

bool PlayerSettings::conflictMarks() const { return settings_->value(kConflictMarksKey, true).toBool(); }

void PlayerSettings::setAids(bool autoClean, bool conflictMarks)
{
    settings_->setValue(kAutoCleanKey, autoClean);
    settings_->setValue(kConflictMarksKey, conflictMarks);
    Store();
}

bool PlayerSettings::oneSolutionOnly() const { return settings_->value(kOneSolutionKey, true).toBool(); }

void PlayerSettings::setOneSolutionOnly(bool on)
{
    settings_->setValue(kOneSolutionKey, on);
    Store();
}

bool PlayerSettings::symmetric() const { return settings_->value(kSymmetricKey, false).toBool(); }

void PlayerSettings::setSymmetric(bool on)
{
    settings_->setValue(kSymmetricKey, on);
    Store();
}

int PlayerSettings::lastLevel() const
{
    bool valid = false;
    const int level = settings_->value(kLastLevelKey).toInt(&valid);
    return valid ? level : kOfferedLevels.front().level;
}

void PlayerSettings::setLastLevel(int level)
{
    settings_->setValue(kLastLevelKey, level);
    Store();
}

bool PlayerSettings::resumeUnfinished() const { return settings_->value(kResumeKey, true).toBool(); }

QString PlayerSettings::language() const { return settings_->value(kLanguageKey).toString(); }

void PlayerSettings::setLanguage(const QString& code)
{
    settings_->setValue(kLanguageKey, code);
    Store();
}

QString PlayerSettings::ChosenLanguage(const QString& savedGamePath)
{
    const QString path = SettingsPath(QFileInfo(savedGamePath).path());
    if (!Readable(path))
        return QString();
    return QSettings(path, QSettings::IniFormat).value(kLanguageKey).toString();
}

Appearance PlayerSettings::appearance() const
{
    return AppearanceFromKey(settings_->value(kAppearanceKey).toString()).value_or(Appearance::Light);
}

void PlayerSettings::setAppearance(Appearance appearance)
{
    settings_->setValue(kAppearanceKey, AppearanceKey(appearance));
    Store();
}

void PlayerSettings::setResumeUnfinished(bool on)
{
    settings_->setValue(kResumeKey, on);
    Store();
}

std::optional<std::int64_t> PlayerSettings::bestTime(int level) const
{
    if (level < 0 || level >= kBestTimeLevels)
        return std::nullopt;
    return bestTimes_[static_cast<std::size_t>(level)];
}

QString PlayerSettings::setBestTime(int level, std::int64_t milliseconds)
{
    if (level < 0 || level >= kBestTimeLevels || milliseconds < 0)
        return {};
    BestTimes times;
    times[static_cast<std::size_t>(level)] = milliseconds;
    const BestTimesWrite written = SaveBestTimes(bestTimesPath_, times);
    bestTimes_ = BetterOf(bestTimes_, written.times);
    return written.error;
}

} // namespace numerella
