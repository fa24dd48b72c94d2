#include "game/ui_style.h"

#include <QPalette>
#include <QPushButton>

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

QPushButton* MakeThemedButton(const QString& caption, const QString& objectName, QWidget* parent, bool toggle)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setAccessibleName(caption);
    button->setCheckable(toggle);
    button->setFocusPolicy(Qt::TabFocus);
    button->setFont(DesignFont(QStringLiteral("Trebuchet MS"), 9.75, true));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Active, QPalette::ButtonText, kCaptionBlue);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, kCaptionBlue);
    button->setPalette(palette);
    return button;
}

} // namespace numerella::ui
