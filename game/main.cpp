#include "game/main_window.h"

#include <QApplication>
#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    numerella::F_Principale window(std::nullopt, QCoreApplication::applicationDirPath());
    window.show();
    return app.exec();
}
