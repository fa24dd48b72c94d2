// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/language.h"

#include <QCoreApplication>
#include <QTranslator>

namespace numerella {

namespace {
// Where the build puts the compiled translation among the resources.
const QString kEnglishTranslation = QStringLiteral(":/i18n/numerella_en.qm");
} // namespace

bool PrefersEnglish(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        // Only the language counts, not the region, and others are passed over: "fr", "en-GB",
        // "it" gives English, "fr", "it", "en" Italian.
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::English)
            return true;
        if (language == QLocale::Italian)
            return false;
    }
    return false;
}

QTranslator* InstallTranslation(QCoreApplication& app, const QLocale& locale)
{
    if (!PrefersEnglish(locale.uiLanguages()))
        return nullptr;
    auto* translator = new QTranslator(&app);
    // Installing is tried only once loading has worked. If either fails, the translator is deleted
    // here rather than left with app until it ends.
    if (!translator->load(kEnglishTranslation) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace numerella
