// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/window_instance.h"

#include "game/instance/single_instance.h"
#include "game/main_window.h"

#include <QApplication>

namespace numerella {

void BringForward(QWidget& window, const QString& activationToken)
{
    // Where the compositor lets a window take the focus only with a token
    // from the launcher (Wayland's activation), Qt takes it from the
    // environment when the window asks to be activated.
    if (!activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toLatin1());
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
    if (QWidget* dialog = QApplication::activeModalWidget(); dialog && dialog != &window) {
        dialog->raise();
        dialog->activateWindow();
    }
}

void FollowLaterStarts(SingleInstance& instance, F_Principale& window)
{
    QObject::connect(&instance, &SingleInstance::raiseRequested, &window,
                     [&window](const QString& token) { BringForward(window, token); });
    QObject::connect(&instance, &SingleInstance::openRequested, &window,
                     [&window](const QString& path, const QString& token) {
                         BringForward(window, token);
                         // A dialog over the window (printing) is the player's to finish
                         // first; the board under it does not change.
                         if (!QApplication::activeModalWidget())
                             window.OpenPuzzleFile(path);
                     });
}

} // namespace numerella
