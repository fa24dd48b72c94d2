// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/player_settings.h"

#include "game/session/game_kinds.h"

#include <QFileInfo>
#include <QSettings>

namespace numerella {

namespace {

const QString kSettingsFile = QStringLiteral("numerella.ini");
const QString kAutoCleanKey = QStringLiteral("aids/cleanNotes");
const QString kConflictMarksKey = QStringLiteral("aids/markConflicts");
const QString kOneSolutionKey = QStringLiteral("newGame/oneSolutionOnly");
const QString kResumeKey = QStringLiteral("game/resumeUnfinished");
const QString kSymmetricKey = QStringLiteral("newGame/symmetric");
const QString kLastLevelKey = QStringLiteral("newGame/level");
const QString kAppearanceKey = QStringLiteral("look/appearance");
QString BestTimeKey(int level) { return QStringLiteral("bestTimes/level%1").arg(level); }

} // namespace

PlayerSettings::PlayerSettings(const QString& savedGamePath)
    : settings_(
        std::make_unique<QSettings>(QFileInfo(savedGamePath).path() + u'/' + kSettingsFile, QSettings::IniFormat))
{
}

PlayerSettings::~PlayerSettings() = default;

bool PlayerSettings::autoClean() const { return settings_->value(kAutoCleanKey, true).toBool(); }

bool PlayerSettings::conflictMarks() const { return settings_->value(kConflictMarksKey, true).toBool(); }

void PlayerSettings::setAids(bool autoClean, bool conflictMarks)
{
    settings_->setValue(kAutoCleanKey, autoClean);
    settings_->setValue(kConflictMarksKey, conflictMarks);
    settings_->sync();
}

bool PlayerSettings::oneSolutionOnly() const { return settings_->value(kOneSolutionKey, true).toBool(); }

void PlayerSettings::setOneSolutionOnly(bool on)
{
    settings_->setValue(kOneSolutionKey, on);
    settings_->sync();
}

bool PlayerSettings::symmetric() const { return settings_->value(kSymmetricKey, false).toBool(); }

void PlayerSettings::setSymmetric(bool on)
{
    settings_->setValue(kSymmetricKey, on);
    settings_->sync();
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
    settings_->sync();
}

bool PlayerSettings::resumeUnfinished() const { return settings_->value(kResumeKey, true).toBool(); }

Appearance PlayerSettings::appearance() const
{
    return AppearanceFromKey(settings_->value(kAppearanceKey).toString()).value_or(Appearance::Light);
}

void PlayerSettings::setAppearance(Appearance appearance)
{
    settings_->setValue(kAppearanceKey, AppearanceKey(appearance));
}

void PlayerSettings::setResumeUnfinished(bool on)
{
    settings_->setValue(kResumeKey, on);
    settings_->sync();
}

std::optional<std::int64_t> PlayerSettings::bestTime(int level) const
{
    bool valid = false;
    const qlonglong time = settings_->value(BestTimeKey(level)).toLongLong(&valid);
    return valid && time >= 0 ? std::optional<std::int64_t>(time) : std::nullopt;
}

void PlayerSettings::setBestTime(int level, std::int64_t milliseconds)
{
    settings_->setValue(BestTimeKey(level), static_cast<qlonglong>(milliseconds));
    settings_->sync();
}

} // namespace numerella
