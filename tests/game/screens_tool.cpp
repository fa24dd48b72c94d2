// Drives the game window through its screens as a player would and saves a
// picture of each: numerella_game_screens <output folder>. Not a test; it
// is there so the look of the screens can be checked by eye.
#include "game/main_window.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using numerella::F_Principale;

namespace {

QPushButton* Button(QWidget& window, const char* name)
{
    return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

QLineEdit* Cell(QWidget& window, int k)
{
    return window.findChild<QLineEdit*>(QStringLiteral("txtCELL_%1").arg(k));
}

void Save(QWidget& window, const QString& folder, const char* name)
{
    QApplication::processEvents();
    window.grab().save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    QTemporaryDir saveDir;

    F_Principale window(20240611, saveDir.path());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    Save(window, folder, "01-main-menu");

    QTest::mouseClick(Button(window, "CMD_Crediti"), Qt::LeftButton);
    Save(window, folder, "02-credits");
    QTest::mouseClick(Button(window, "CMD_Chiudi_Crediti"), Qt::LeftButton);

    QTest::mouseClick(Button(window, "CMD_Nuova_Partita"), Qt::LeftButton);
    window.findChild<QRadioButton*>(QStringLiteral("OPT_Difficolta_2"))->setChecked(true);
    Save(window, folder, "03-new-game-options");

    // The progress message is caught while the real generator runs.
    F_Principale::PuzzleSource real = [](numerella::Model& m, int level, numerella::RandomSource& rng,
                                         const numerella::EventPump& pump) {
        return numerella::NewPuzzle(m, level, rng, pump);
    };
    bool caught = false;
    window.setPuzzleSource([&](numerella::Model& m, int level, numerella::RandomSource& rng,
                               const numerella::EventPump& pump) {
        if (!caught) {
            caught = true;
            Save(window, folder, "04-creating");
        }
        return real(m, level, rng, pump);
    });
    QTest::mouseClick(Button(window, "CMD_Crea"), Qt::LeftButton);
    window.setPuzzleSource(real);
    Save(window, folder, "05-game-start");

    // A few entries, one of them wrong, then the colours.
    const QString solution = window.gameSolution();
    int written = 0;
    for (int k = 1; k <= 81 && written < 6; ++k) {
        if (!Cell(window, k)->isEnabled())
            continue;
        const int digit = solution.at(k - 1).digitValue();
        const int shown = written == 2 ? digit % 9 + 1 : digit;
        QTest::mouseClick(Button(window, QStringLiteral("CMD_Numero_%1").arg(shown).toLatin1().constData()),
                          Qt::LeftButton);
        QTest::mouseClick(Cell(window, k), Qt::LeftButton);
        ++written;
    }
    QTest::mouseClick(Button(window, "CMD_Colora_Caselle"), Qt::LeftButton);
    Save(window, folder, "06-game-in-play-coloured");

    QTest::mouseClick(Button(window, "CMD_Suggerimento"), Qt::LeftButton);
    Save(window, folder, "07-hint");
    QTest::mouseClick(Button(window, "CMD_No"), Qt::LeftButton);

    QTest::mouseClick(Button(window, "CMD_Controlla"), Qt::LeftButton);
    Save(window, folder, "08-check-wrong");
    QTest::mouseClick(Button(window, "CMD_Chiudi_Messaggio"), Qt::LeftButton);

    QTest::mouseClick(Button(window, "CMD_Mostra_Soluzione"), Qt::LeftButton);
    Save(window, folder, "09-show-solution-question");
    QTest::mouseClick(Button(window, "CMD_Si"), Qt::LeftButton);
    QTest::mouseClick(Button(window, "CMD_Controlla"), Qt::LeftButton);
    Save(window, folder, "10-check-right");
    QTest::mouseClick(Button(window, "CMD_Si"), Qt::LeftButton);

    QTest::mouseClick(Button(window, "CMD_Inserisci_Schema"), Qt::LeftButton);
    const char* own = "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
    for (int k = 1; k <= 81; ++k)
        if (own[k - 1] != '0')
            QTest::keyClick(Cell(window, k), own[k - 1]);
    Save(window, folder, "11-own-puzzle");
    return 0;
}
