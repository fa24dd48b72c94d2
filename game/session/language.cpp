// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/language.h"

#include <QCoreApplication>
#include <QTranslator>

#include <array>

namespace numerella {

namespace {

struct GameLanguage {
    QLatin1StringView code;
    QLocale::Language language;
    // As the language names itself, offered on its own (Qt's names carry a
    // country: "American English").
    const char16_t* nativeName;
};

// Italian, then every translation compiled in (translations/numerella_<code>.ts).
constexpr std::array<GameLanguage, 5> kLanguages{{
    {QLatin1StringView("it"), QLocale::Italian, u"Italiano"},
    {QLatin1StringView("en"), QLocale::English, u"English"},
    {QLatin1StringView("de"), QLocale::German, u"Deutsch"},
    {QLatin1StringView("fr"), QLocale::French, u"Français"},
    {QLatin1StringView("es"), QLocale::Spanish, u"Español"},
}};

const GameLanguage* Find(const QString& code)
{
    for (const GameLanguage& language : kLanguages) {
        if (language.code == code)
            return &language;
    }
    return nullptr;
}

// Where the build puts a compiled translation among the resources.
QString TranslationPath(QLatin1StringView code) { return QStringLiteral(":/i18n/numerella_%1.qm").arg(code); }

} // namespace

QStringList GameLanguages()
{
    QStringList codes;
    for (const GameLanguage& language : kLanguages)
        codes << QString(language.code);
    return codes;
}

QString NativeLanguageName(const QString& code)
{
    const GameLanguage* found = Find(code);
    return found == nullptr ? QString() : QString::fromUtf16(found->nativeName);
}

QString ChooseLanguage(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        const QLocale::Language wanted = QLocale(name).language();
        for (const GameLanguage& language : kLanguages) {
            if (language.language == wanted)
                return QString(language.code);
        }
    }
    return QString(kSourceLanguage);
}

QTranslator* InstallTranslation(QCoreApplication& app, const QString& code)
{
    const GameLanguage* found = Find(code);
    if (found == nullptr || found->code == kSourceLanguage)
        return nullptr;
    auto* translator = new QTranslator(&app);
    if (!translator->load(TranslationPath(found->code)) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

QTranslator* InstallTranslation(QCoreApplication& app, const QLocale& locale)
{
    return InstallTranslation(app, ChooseLanguage(locale.uiLanguages()));
}

} // namespace numerella
