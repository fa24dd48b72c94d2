// SPDX-License-Identifier: GPL-3.0-or-later
// The language the game speaks. Its own texts are Italian; an English
// translation is compiled into the program and used when the player's
// locale asks for English before Italian.
#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;
class QTranslator;

namespace numerella {

// True when the first of the languages (as QLocale::uiLanguages() lists
// them, "en-GB", "it", ...) that is English or Italian is English; every
// other list keeps the game Italian.
bool PrefersEnglish(const QStringList& uiLanguages);

// Installs the English translation on app when the locale prefers English.
// The translator belongs to app; deleting it takes it off again. nullptr
// when the game stays Italian.
QTranslator* InstallTranslation(QCoreApplication& app, const QLocale& locale);

// The game's own language.
inline constexpr char kSourceLanguage[] = "it";

// The languages the game speaks, by their codes: its own, then one for each
// translation compiled into it, in the order of their codes ("it", "en",
// ...). The list is read from the program's resources, so that a new
// translation needs no change here.
QStringList AvailableLanguages();

// Installs the translation of the language with code (one of
// AvailableLanguages), as InstallTranslation does; nullptr for the game's
// own language and for a code it does not speak.
QTranslator* InstallLanguage(QCoreApplication& app, const QString& code);

} // namespace numerella
