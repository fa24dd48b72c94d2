// SPDX-License-Identifier: GPL-3.0-or-later
// "Aspetto", the player's choice of the window's look, and the rule that
// turns it into a look: "Come il sistema" follows the desktop, which says
// it is dark by its colour scheme where Qt reports one (6.5 and later) and
// otherwise by its palette.
#pragma once

#include "game/ui_style.h"

#include <QObject>
#include <QPalette>
#include <QString>

#include <optional>

namespace numerella {

enum class Appearance { Light, Dark, System };

// What the desktop says of its colour scheme; Unknown where it says
// nothing, or where Qt cannot ask it.
enum class DesktopScheme { Unknown, Light, Dark };

// A stated scheme decides; without one, a palette whose window is darker
// than its text is a dark desktop's.
bool DesktopIsDark(const QPalette& palette, DesktopScheme scheme);
ui::Theme ThemeFor(Appearance appearance, bool desktopDark);
// The scheme of the desktop the program runs on.
DesktopScheme CurrentDesktopScheme();

// Tells when the desktop's colours change: its palette, and its colour
// scheme where Qt reports one.
class DesktopWatcher : public QObject {
    Q_OBJECT
public:
    explicit DesktopWatcher(QObject* parent);

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The word that keeps a choice in the settings file, and back; nothing for
// a word that names none.
QString AppearanceKey(Appearance appearance);
std::optional<Appearance> AppearanceFromKey(const QString& key);

} // namespace numerella
