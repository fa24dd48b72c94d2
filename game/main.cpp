// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/main_window.h"
#include "game/quit_signals.h"
#include "game/session/language.h"
#include "game/storage/save_folder.h"
#include "game/storage/saved_game.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    // Before anything can write: a save past a file-size limit must fail
    // with a notice, not end the game.
    numerella::IgnoreFileSizeLimitSignal();
    // The name gives the user's data folder (~/.local/share/numerella) and
    // the desktop entry ties the window to its launcher and icon.
    QCoreApplication::setApplicationName(QStringLiteral("numerella"));
    QApplication app(argc, argv);
    // The system's locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) decides
    // between the game's Italian and its English translation.
    numerella::InstallTranslation(app, QLocale());
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.numerella.Numerella"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    numerella::F_Principale window(std::nullopt, numerella::SaveFolder());
    window.show();
    // Whatever ends the program, the game in play is kept first: a desktop
    // session that ends asks for its data, and quitting comes through
    // aboutToQuit, SIGTERM and SIGHUP included.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, &numerella::F_Principale::KeepGameNow);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, &numerella::F_Principale::KeepGameNow);
    numerella::QuitSignals quitSignals;
    QObject::connect(&quitSignals, &numerella::QuitSignals::quitRequested, &app, &QCoreApplication::quit);
    return app.exec();
}
