// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/command_line.h"
#include "game/instance/single_instance.h"
#include "game/main_window.h"
#include "game/player_settings.h"
#include "game/quit_signals.h"
#include "game/session/language.h"
#include "game/storage/save_folder.h"
#include "game/storage/saved_game.h"
#include "game/window_instance.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

// Help, version and mistakes end the program before the window opens.
std::optional<int> Finished(const numerella::GameCommandLine& line)
{
    using Action = numerella::GameCommandLine::Action;
    if (line.action == Action::Run)
        return std::nullopt;
    const QByteArray text = line.output.toLocal8Bit();
    std::FILE* stream = line.action == Action::Error ? stderr : stdout;
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stream);
    if (std::fflush(stream) != 0 && line.action != Action::Error)
        return numerella::kUsageExitCode;
    return line.action == Action::Error ? numerella::kUsageExitCode : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // The launcher's token for this start, read before Qt takes it for a
    // window of its own: a game already running needs it to come forward.
    const QString activationToken = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        if (const std::optional<int> status = Finished(numerella::ParseGameCommandLine(arguments, false)))
            return *status;
    }
    // Before anything can write: a save past a file-size limit must fail
    // with a notice, not end the game.
    numerella::IgnoreFileSizeLimitSignal();
    // The name gives the user's data folder (~/.local/share/numerella) and
    // the desktop entry ties the window to its launcher and icon.
    QCoreApplication::setApplicationName(QStringLiteral("numerella"));
    QApplication app(argc, argv);
    const numerella::GameCommandLine line = numerella::ParseGameCommandLine(QCoreApplication::arguments(), true);
    if (const std::optional<int> status = Finished(line))
        return *status;
    // A game already running takes the file, or just comes forward: the
    // player keeps one window.
    numerella::SingleInstance instance(numerella::SingleInstance::DefaultSocketPath());
    if (instance.Start({line.file, activationToken}) == numerella::SingleInstance::Role::HandedOver)
        return 0;
    // --lang, or else the language chosen on "Lingua", or else the system's
    // locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) picks the game's language.
    const QString saveFolder = numerella::SaveFolder();
    QString language = line.language;
    if (language.isEmpty())
        language = numerella::PlayerSettings::ChosenLanguage(numerella::SavedGamePath(saveFolder));
    if (numerella::GameLanguages().contains(language))
        numerella::InstallTranslation(app, language);
    else
        numerella::InstallTranslation(app, QLocale());
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.numerella.Numerella"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    numerella::F_Principale window(std::nullopt, saveFolder);
    window.show();
    numerella::FollowLaterStarts(instance, window);
    if (!line.file.isEmpty())
        window.OpenPuzzleFile(line.file);
    // Whatever ends the program, the game in play is kept first: a desktop
    // session that ends asks for its data, and quitting comes through
    // aboutToQuit, SIGTERM and SIGHUP included.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, &numerella::F_Principale::KeepGameNow);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, &numerella::F_Principale::KeepGameNow);
    numerella::QuitSignals quitSignals;
    QObject::connect(&quitSignals, &numerella::QuitSignals::quitRequested, &app, &QCoreApplication::quit);
    return app.exec();
}
