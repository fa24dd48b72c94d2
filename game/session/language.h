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

} // namespace numerella
