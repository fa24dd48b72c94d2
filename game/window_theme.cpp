// SPDX-License-Identifier: GPL-3.0-or-later
// The window's look: worked out from "Aspetto" and the desktop, and given to
// every panel, box, button and picture at once.
#include "game/appearance.h"
#include "game/grid_panel.h"
#include "game/main_window.h"
#include "game/player_settings.h"
#include "game/session/session.h"

#include <QGuiApplication>
#include <QToolTip>

namespace numerella {

QColor F_Principale::ColourOf(EntryColour colour, ui::Theme theme)
{
    switch (colour) {
    case EntryColour::Agrees:
        return ui::Colour(ui::Role::CellAgrees, theme);
    case EntryColour::Differs:
        return ui::Colour(ui::Role::CellDiffers, theme);
    case EntryColour::Plain:
        break;
    }
    return ui::Colour(ui::Role::CellPlain, theme);
}

// "Come il sistema" may mean the other look once the desktop's colours
// change.
void F_Principale::FollowDesktop()
{
    connect(new DesktopWatcher(this), &DesktopWatcher::changed, this, &F_Principale::ApplyAppearance);
}

ui::Theme F_Principale::ChosenTheme() const
{
    const QPalette desktop = QGuiApplication::palette();
    return ThemeFor(settings_->appearance(), DesktopIsDark(desktop, CurrentDesktopScheme()));
}

void F_Principale::ApplyAppearance() { ShowTheme(ChosenTheme()); }

// The window's palette carries the look to the boxes, labels and options;
// what sets colours of its own takes them again, and what paints its own is
// painted anew.
void F_Principale::ShowTheme(ui::Theme theme)
{
    ui::SetTheme(this, theme);
    setPalette(ui::ThemePalette(theme, QGuiApplication::palette()));
    // The tips are drawn in a palette of their own, the program's, which
    // the desktop gives.
    static const QPalette desktopTips = QToolTip::palette();
    QToolTip::setPalette(theme == ui::Theme::Dark ? ui::ThemePalette(theme, desktopTips) : desktopTips);
    ui::RestyleButtons(this);
    grid_->RefreshTheme();
    for (int k = 1; k <= kCells; ++k)
        grid_->setTextColour(k, ColourOf(session_->colour(k), theme));
    // Painted when next shown, at the size shown then.
    backgroundFor_ = QSize();
    for (QWidget* child : findChildren<QWidget*>())
        child->update();
    update();
}

} // namespace numerella
