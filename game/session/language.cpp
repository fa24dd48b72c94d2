// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace numerella {

namespace {
// Where the build puts the compiled translations among the resources,
// one numerella_<code>.qm for each.
const QString kTranslations = QStringLiteral(":/i18n");
const QString kEnglishTranslation = QStringLiteral(":/i18n/numerella_en.qm");
const QString kTranslationPrefix = QStringLiteral("numerella_");
const QString kTranslationSuffix = QStringLiteral(".qm");

QTranslator* Install(QCoreApplication& app, const QString& file)
{
    // As a child of app the translator is deleted with it at the latest.
    auto* translator = new QTranslator(&app);
    // A file that fails to load is never installed, and in either failure the translator is
    // deleted so that it does not linger as a child of app.
    if (!translator->load(file) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}
} // namespace

bool PrefersEnglish(const QStringList& uiLanguages)
{
    // The first match decides and other languages are passed over: "fr", "en", "it" gives true,
    // "fr", "it", "en" gives false.
    for (const QString& name : uiLanguages) {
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
    return Install(app, kEnglishTranslation);
}

QStringList AvailableLanguages()
{
    QStringList codes;
    const QStringList files =
        QDir(kTranslations).entryList({kTranslationPrefix + u'*' + kTranslationSuffix}, QDir::Files);
    // Cuts the code out of the name: "numerella_en.qm" has 15 characters, less 10 and 3 leaves the
    // two of "en".
    for (const QString& file : files)
        codes << file.mid(kTranslationPrefix.size(),
                          file.size() - kTranslationPrefix.size() - kTranslationSuffix.size());
    codes.sort();
    // Removing the source language before putting it in front lists it exactly once, even if a
    // resource carries its code.
    codes.removeAll(QLatin1String(kSourceLanguage));
    codes.prepend(QLatin1String(kSourceLanguage));
    return codes;
}

QTranslator* InstallLanguage(QCoreApplication& app, const QString& code)
{
    // Only a code from the list gets as far as being built into a path.
    if (code == QLatin1String(kSourceLanguage) || !AvailableLanguages().contains(code))
        return nullptr;
    return Install(app, kTranslations + u'/' + kTranslationPrefix + code + kTranslationSuffix);
}

} // namespace numerella
