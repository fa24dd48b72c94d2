// SPDX-License-Identifier: GPL-3.0-or-later
// The language the game speaks. Its own texts are Italian; translations
// into English, German, French and Spanish are compiled into the program.
// The player's locale picks one (the first of its languages that the game
// speaks), unless the player chose one.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

namespace numerella {

// The game's own language, which needs no translation.
inline constexpr QLatin1StringView kSourceLanguage{"it"};

// The languages the game speaks, by their ISO 639-1 codes: Italian first,
// then the translations in the order the choice of language lists them.
QStringList GameLanguages();
// A language's own name for itself ("Deutsch"), to offer it to the player.
QString NativeLanguageName(const QString& code);
// The first of the languages (as QLocale::uiLanguages() lists them,
// "de-AT", "en", ...) that the game speaks; Italian when none of them is.
QString ChooseLanguage(const QStringList& uiLanguages);

// Installs the translation of a language the game speaks on app. The
// translator belongs to app; deleting it takes it off again. nullptr for
// Italian and for a language the game does not speak.
QTranslator* InstallTranslation(QCoreApplication& app, const QString& code);
// The same for the language the locale picks.
QTranslator* InstallTranslation(QCoreApplication& app, const QLocale& locale);

} // namespace numerella
