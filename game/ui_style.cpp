// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ui_style.h"

#include <QPalette>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace numerella::ui {

QFont DesignFont(const QString& family, double points, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QColor GivenTint(const QColor& tint, bool strong) { return strong ? tint : tint.darker(106); }

void ShowToggleState(QPushButton* toggle)
{
    const QColor released = toggle->palette().color(QPalette::Active, QPalette::Button);
    auto show = [toggle, released](bool pressed) {
        QPalette palette = toggle->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::Button, pressed ? kToggleOn : released);
        toggle->setPalette(palette);
    };
    QObject::connect(toggle, &QPushButton::toggled, toggle, show);
    show(toggle->isChecked());
}

QString ClockText(std::int64_t milliseconds)
{
    constexpr std::int64_t kSecond = 1000;
    constexpr std::int64_t kMinute = 60;
    constexpr std::int64_t kHour = 60 * kMinute;
    const std::int64_t seconds = std::max<std::int64_t>(milliseconds, 0) / kSecond;
    const QString minutesAndSeconds = QStringLiteral("%1:%2")
                                          .arg(seconds % kHour / kMinute, 2, 10, QLatin1Char('0'))
                                          .arg(seconds % kMinute, 2, 10, QLatin1Char('0'));
    if (seconds < kHour)
        return minutesAndSeconds;
    return QString::number(seconds / kHour) + QLatin1Char(':') + minutesAndSeconds;
}

QPushButton* MakeThemedButton(const QString& caption, const QString& objectName, QWidget* parent, bool toggle)
{
    auto* button = new QPushButton(parent);
    ThemeButton(button, caption, objectName, toggle);
    return button;
}

void ThemeButton(QPushButton* button, const QString& caption, const QString& objectName, bool toggle)
{
    button->setText(caption);
    button->setObjectName(objectName);
    button->setAccessibleName(caption);
    button->setCheckable(toggle);
    button->setFocusPolicy(Qt::TabFocus);
    button->setFont(DesignFont(QStringLiteral("Trebuchet MS"), 9.75, true));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Active, QPalette::ButtonText, kCaptionBlue);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, kCaptionBlue);
    button->setPalette(palette);
}

} // namespace numerella::ui
