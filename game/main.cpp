#include "game/main_window.h"
#include "game/storage/save_folder.h"

#include <QApplication>
#include <QCoreApplication>

int main(int argc, char* argv[])
{
    // The name gives the user's data folder (~/.local/share/numerella) and
    // the desktop entry ties the window to its launcher and icon.
    QCoreApplication::setApplicationName(QStringLiteral("numerella"));
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.numerella.Numerella"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    numerella::F_Principale window(std::nullopt, numerella::SaveFolder());
    window.show();
    return app.exec();
}
