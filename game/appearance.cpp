// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/appearance.h"

#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>
#include <QtGlobal>

#include <array>
#include <utility>

namespace numerella {

namespace {

// Settles whether the window looks light or dark, and turns the player's choice into its settings
// word and back. The scheme from CurrentDesktopScheme and a palette feed DesktopIsDark, whose
// answer ThemeFor uses only for System. DesktopWatcher's signal carries no values, so a receiver
// has to ask for the scheme and palette again.
const std::array<std::pair<Appearance, const char*>, 3> kKeys = {{
    {Appearance::Light, "light"},
    {Appearance::Dark, "dark"},
    {Appearance::System, "system"},
}};

} // namespace

bool DesktopIsDark(const QPalette& palette, DesktopScheme scheme)
{
    if (scheme != DesktopScheme::Unknown)
        return scheme == DesktopScheme::Dark;
    // Lightness runs from 0 to 255: a window of 40 with text of 220 is dark, while equal values
    // count as light.
    return palette.color(QPalette::Active, QPalette::Window).lightness()
           < palette.color(QPalette::Active, QPalette::WindowText).lightness();
}

ui::Theme ThemeFor(Appearance appearance, bool desktopDark)
{
    switch (appearance) {
    case Appearance::Dark:
        return ui::Theme::Dark;
    case Appearance::System:
        return desktopDark ? ui::Theme::Dark : ui::Theme::Light;
    case Appearance::Light:
        break;
    }
    return ui::Theme::Light;
}

DesktopScheme CurrentDesktopScheme()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    switch (QGuiApplication::styleHints()->colorScheme()) {
    case Qt::ColorScheme::Dark:
        return DesktopScheme::Dark;
    case Qt::ColorScheme::Light:
        return DesktopScheme::Light;
    // Qt's own Unknown lands here too, which leaves the decision to the palette in DesktopIsDark.
    default:
        break;
    }
#endif
    return DesktopScheme::Unknown;
}

DesktopWatcher::DesktopWatcher(QObject* parent) : QObject(parent)
{
    // The application hears of a new palette before any widget does, and
    // whatever palette a window has set itself.
    qApp->installEventFilter(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this, &DesktopWatcher::changed);
#endif
}

bool DesktopWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        emit changed();
    // False lets the event go on to its receiver; true would stop the application from handling
    // its own palette change.
    return false;
}

QString AppearanceKey(Appearance appearance)
{
    for (const auto& [value, key] : kKeys)
        if (value == appearance)
            return QString::fromLatin1(key);
    return {};
}

std::optional<Appearance> AppearanceFromKey(const QString& key)
{
    // The match is exact and case-sensitive, so "Dark" gives nullopt.
    for (const auto& [value, word] : kKeys)
        if (key == QLatin1String(word))
            return value;
    return std::nullopt;
}

} // namespace numerella
