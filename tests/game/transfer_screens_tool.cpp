// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of a puzzle pasted into the window, as a player pastes it:
// numerella_game_transfer_screens <output folder>. Not a test: the look of
// the pasted puzzle on "Nuovo schema", of a refusal over a game in play and
// of a collection's notice, to be checked by eye.
#include "game/main_window.h"
#include "game_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

void Save(QWidget& window, const QString& folder, const char* name)
{
    QApplication::processEvents();
    window.grab().save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

void Paste(QWidget& window, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    QTemporaryDir saveDir;
    numerella::F_Principale window(20240611, saveDir.path());
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return 1;

    const QString grid = QStringLiteral("..4|.51|.6.\n..6|.7.|43.\n1..|...|.79\n-----------\n"
                                        "...|...|...\n...|8..|3..\n...|.69|...\n-----------\n"
                                        ".8.|.1.|..6\n6..|..5|...\n.3.|4..|9.7\n");
    Paste(window, grid);
    Save(window, folder, "paste-1-own-puzzle");

    QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("CMD_Usa_Schema")), Qt::LeftButton);
    if (!gametest::WaitWhileBusy(window))
        return 1;
    QString line = QString::fromLatin1(gametest::kPuzzle).replace(u'0', u'.');
    Paste(window, QString(line).replace(45, 1, u'x'));
    Save(window, folder, "paste-2-refused-over-a-game");

    Paste(window, line + u'\n' + QString::fromLatin1(gametest::kDifficilePuzzle) + u'\n'
                      + QString::fromLatin1(gametest::kBeyondGuessingPuzzle) + u'\n');
    Save(window, folder, "paste-3-collection");
    return 0;
}
