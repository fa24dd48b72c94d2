// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ui_style.h"

#include <QPalette>
#include <QPushButton>
#include <QVariant>

#include <algorithm>
#include <array>
#include <cmath>

namespace numerella::ui {

namespace {

// Each colour of the window in its two looks. The dark look keeps every
// meaning of the light one: the player's digits blue, the right ones plain
// and the wrong ones red, the givens grey on a box of their own, the tints
// in the same hues and order of strength, and every text as legible as on
// the light side. The pictures are drawn in these colours, not inverted.
const std::array<ThemeRow, kRoleCount> kThemeTable = {{
    {Role::Window, {}, {40, 44, 54}},
    {Role::WindowText, {}, {228, 232, 240}},
    {Role::BoxFace, {}, {26, 29, 36}},
    {Role::BoxText, {}, {228, 232, 240}},
    {Role::GivenBoxFace, {}, {54, 59, 72}},
    {Role::ButtonFace, {}, {60, 66, 82}},
    {Role::ButtonText, {}, {228, 232, 240}},
    {Role::DisabledText, {}, {136, 142, 156}},
    {Role::Selection, {}, {64, 104, 184}},
    {Role::SelectedText, {}, {255, 255, 255}},
    {Role::ToolTipFace, {}, {54, 59, 72}},
    {Role::ToolTipText, {}, {228, 232, 240}},
    {Role::Bevel, {}, {88, 96, 116}},
    {Role::BevelShadow, {}, {14, 16, 20}},
    {Role::CaptionText, kCaptionBlue, {150, 190, 255}},
    {Role::CellPlain, kCellBlue, {130, 178, 255}},
    {Role::CellAgrees, kCellBlack, {236, 238, 244}},
    {Role::CellDiffers, kCellRed, {255, 138, 138}},
    {Role::GivenText, kGivenText, {214, 218, 226}},
    {Role::NoteInk, kNoteInk, {176, 188, 218}},
    {Role::NoteMarkTint, kNoteMarkTint, {110, 160, 255}},
    {Role::NoteMarkInk, kNoteMarkInk, {12, 16, 28}},
    {Role::PeerTint, kPeerTint, {38, 50, 74}},
    {Role::SameDigitTint, kSameDigitTint, {34, 54, 98}},
    {Role::PatternTint, kPatternTint, {30, 62, 38}},
    {Role::HintTargetTint, kHintTargetTint, {86, 56, 6}},
    {Role::HintCauseTint, kCauseTint, {12, 58, 62}},
    {Role::HintRemovalTint, kRemovalTint, {62, 42, 94}},
    {Role::ConflictTint, kConflictTint, {88, 32, 38}},
    {Role::ConflictFrame, kConflictFrame, {255, 96, 96}},
    {Role::ToggleOn, kToggleOn, {96, 66, 14}},
    {Role::PadCountInk, kPadCountInk, {190, 196, 214}},
    {Role::PadDoneText, kPadDoneText, {96, 100, 114}},
    {Role::PanelTop, {255, 255, 255}, {56, 62, 78}},
    {Role::PanelBottom, {196, 212, 240}, {32, 38, 54}},
    {Role::PanelBorder, {70, 100, 170}, {84, 112, 180}},
    {Role::HeaderTop, {96, 134, 214}, {46, 72, 136}},
    {Role::HeaderBottom, {36, 68, 158}, {26, 42, 92}},
    {Role::HeaderText, {255, 255, 255}, {240, 244, 252}},
    {Role::MessageBorder, kMessageBorder, {104, 140, 235}},
    {Role::LightGradient, kLightGradient, {30, 40, 62}},
    {Role::SkyTop, {232, 240, 252}, {22, 28, 42}},
    {Role::SkyMiddle, {186, 206, 238}, {28, 38, 62}},
    {Role::SkyBottom, {120, 152, 212}, {38, 54, 94}},
    {Role::SkyPaper, {255, 255, 255, 70}, {255, 255, 255, 16}},
    // The digits' own opacity is scaled by this one's.
    {Role::SkyDigit, {255, 255, 255}, {150, 180, 255, 110}},
    {Role::CardTop, {255, 255, 255, 230}, {50, 58, 78, 230}},
    {Role::CardBottom, {214, 226, 248, 230}, {34, 42, 62, 230}},
    {Role::CardEdge, {60, 90, 160}, {96, 126, 196}},
    {Role::MiniGridLine, {60, 90, 160}, {90, 118, 180}},
    {Role::MiniGridEdge, {30, 50, 120}, {120, 150, 215}},
    {Role::MiniGridDigit, {0, 0, 255}, {130, 175, 255}},
    {Role::CardTitle, {30, 50, 130}, {175, 198, 245}},
    {Role::NotebookTop, {255, 252, 236, 230}, {60, 54, 42, 230}},
    {Role::NotebookBottom, {246, 234, 200, 230}, {46, 40, 30, 230}},
    {Role::NotebookLine, {150, 170, 210}, {84, 96, 124}},
    {Role::NotebookInk, {70, 70, 90}, {222, 212, 188}},
    {Role::BannerStart, {36, 68, 158}, {16, 26, 62}},
    {Role::BannerEnd, {110, 150, 225}, {36, 56, 112}},
    {Role::BannerBoard, {255, 255, 255, 235}, {34, 40, 54, 235}},
    {Role::BannerText, {255, 255, 255}, {236, 240, 250}},
    {Role::SketchTop, {255, 252, 236}, {58, 52, 40}},
    {Role::SketchBottom, {240, 226, 190}, {42, 37, 28}},
    {Role::SketchBoard, {255, 255, 255}, {28, 31, 38}},
    {Role::SketchLine, {40, 60, 130}, {112, 134, 196}},
    {Role::SketchGiven, {20, 20, 20}, {226, 229, 236}},
    {Role::SketchCaption, {90, 60, 20}, {232, 204, 150}},
}};

// Where the palette roles go in the window's palette. The groups a row
// names get it; the rest of a role's groups keep what the role's first
// row gives them.
struct PaletteSlot {
    QPalette::ColorRole paletteRole;
    Role role;
    Role disabled; // the disabled group's colour
};
// Row order matters to Colour, which in the light look takes the first row that names a role.
// Role::Bevel therefore reads the desktop's Light rather than its Midlight, and Role::DisabledText
// reads the disabled WindowText. Each palette role with no light value of its own in kThemeTable
// needs a row here.
constexpr PaletteSlot kPaletteSlots[] = {
    {QPalette::Window, Role::Window, Role::Window},
    {QPalette::WindowText, Role::WindowText, Role::DisabledText},
    {QPalette::Base, Role::BoxFace, Role::GivenBoxFace},
    {QPalette::AlternateBase, Role::Window, Role::Window},
    {QPalette::Text, Role::BoxText, Role::GivenText},
    {QPalette::Button, Role::ButtonFace, Role::ButtonFace},
    {QPalette::ButtonText, Role::ButtonText, Role::DisabledText},
    {QPalette::BrightText, Role::SelectedText, Role::SelectedText},
    {QPalette::Highlight, Role::Selection, Role::Window},
    {QPalette::HighlightedText, Role::SelectedText, Role::DisabledText},
    {QPalette::ToolTipBase, Role::ToolTipFace, Role::ToolTipFace},
    {QPalette::ToolTipText, Role::ToolTipText, Role::ToolTipText},
    {QPalette::PlaceholderText, Role::DisabledText, Role::DisabledText},
    {QPalette::Light, Role::Bevel, Role::Bevel},
    {QPalette::Midlight, Role::Bevel, Role::Bevel},
    {QPalette::Mid, Role::Window, Role::Window},
    {QPalette::Dark, Role::BevelShadow, Role::BevelShadow},
    {QPalette::Shadow, Role::BevelShadow, Role::BevelShadow},
    {QPalette::Link, Role::CellPlain, Role::CellPlain},
    {QPalette::LinkVisited, Role::CaptionText, Role::CaptionText},
};

// Set on the top-level window, as the integer value of Theme. An unset property reads as 0, which
// is Theme::Light, so a window that was never given a look is light.
const char* const kThemeProperty = "numerellaTheme";
// Set by ThemeButton and read by RestyleButtons, so that captions are repainted only on buttons
// that took the theme.
const char* const kThemedButtonProperty = "numerellaThemedButton";
// Marks the toggles whose face RestyleButtons has to work out again, apart from the caption mark,
// since a button may carry either one or both.
const char* const kShowsToggleProperty = "numerellaShowsToggle";

// The caption colour of a themed button in its window's look; a given's
// grey stays the disabled group's.
void PaintCaption(QPushButton* button)
{
    // Works on a copy and sets it back whole, so the face that PaintToggleFace may have put in the
    // same palette survives.
    QPalette palette = button->palette();
    const QColor caption = Colour(Role::CaptionText, button);
    palette.setColor(QPalette::Active, QPalette::ButtonText, caption);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, caption);
    button->setPalette(palette);
}

// A released toggle has the face of the buttons beside it.
void PaintToggleFace(QPushButton* toggle)
{
    // The released face is read from the parent because an earlier call has already overwritten
    // the toggle's own Button colour; read from there, a toggle once pressed would keep its warm
    // face after release. Only a toggle without a parent falls back to its own palette.
    const QWidget* around = toggle->parentWidget() ? toggle->parentWidget() : toggle;
    const QColor released = around->palette().color(QPalette::Active, QPalette::Button);
    const QColor face = toggle->isChecked() ? Colour(Role::ToggleOn, toggle) : released;
    QPalette palette = toggle->palette();
    // The disabled group is set too, so a toggle that is pressed and then disabled still shows its
    // state.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Button, face);
    toggle->setPalette(palette);
}

} // namespace

// The role's number is the row index, so a row out of the enum's order would silently give another
// role's colours. Role::Count is one past the last row, and at() throws for it.
const ThemeRow& ThemeRowOf(Role role) { return kThemeTable.at(static_cast<std::size_t>(role)); }

QColor Colour(Role role, Theme theme, const QPalette& desktop)
{
    const ThemeRow& row = ThemeRowOf(role);
    if (theme == Theme::Dark)
        return row.dark;
    // A row written with {} holds a default QColor, which is invalid; that marks the colours to be
    // taken from the desktop below.
    if (row.light.isValid())
        return row.light;
    for (const PaletteSlot& slot : kPaletteSlots) {
        if (slot.role == role)
            return desktop.color(QPalette::Active, slot.paletteRole);
        // Reached by roles that appear only as a disabled colour. GivenBoxFace, for example,
        // matches no row's role and so yields the desktop's disabled Base.
        if (slot.disabled == role)
            return desktop.color(QPalette::Disabled, slot.paletteRole);
    }
    // An invalid colour, returned when a role has neither a light value nor a palette slot.
    return {};
}

QPalette ThemePalette(Theme theme, const QPalette& desktop)
{
    // Starting from the desktop's palette keeps every entry that is not set below.
    QPalette palette = desktop;
    // The givens are drawn in the disabled-text colour; the desktop's is too
    // pale to read on the tints of the board.
    palette.setColor(QPalette::Disabled, QPalette::Text, Colour(Role::GivenText, theme));
    // The light look differs from the desktop's palette in the givens' text alone.
    if (theme == Theme::Light)
        return palette;
    for (const PaletteSlot& slot : kPaletteSlots) {
        // Active and inactive get the same colour, so the dark window looks the same with and
        // without focus.
        palette.setColor(QPalette::Active, slot.paletteRole, Colour(slot.role, theme));
        palette.setColor(QPalette::Inactive, slot.paletteRole, Colour(slot.role, theme));
        palette.setColor(QPalette::Disabled, slot.paletteRole, Colour(slot.disabled, theme));
    }
    return palette;
}

Theme ThemeOf(const QWidget* widget)
{
    // The look is stored once per window, so any widget inside finds it through window(). A null
    // widget counts as light.
    const QWidget* window = widget ? widget->window() : nullptr;
    return window && window->property(kThemeProperty).toInt() == static_cast<int>(Theme::Dark) ? Theme::Dark
                                                                                               : Theme::Light;
}

// Only records the look. The window's palette and the buttons' own colours are separate steps, and
// RestyleButtons reads this value, so it has to be set first.
void SetTheme(QWidget* window, Theme theme) { window->setProperty(kThemeProperty, static_cast<int>(theme)); }

QColor Colour(Role role, const QWidget* widget)
{
    // The widget's own palette stands in for the desktop's, so in the light look a palette role
    // reflects whatever colours were set on that widget.
    return Colour(role, ThemeOf(widget), widget ? widget->palette() : QPalette());
}

QFont DesignFont(const QString& family, double points, bool bold, bool italic)
{
    QFont font(family);
    // A point is 1/72 inch, so at 96 dots per inch 9.75 points give 9.75 * 96 / 72 = 13 pixels.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QColor GivenTint(const QColor& tint, bool strong, Theme theme)
{
    if (strong)
        return tint;
    // Both factors are percentages applied to the colour's brightness: 118 multiplies it by 1.18,
    // 106 divides it by 1.06. The light peer tint, whose strongest channel is 252, drops to about
    // 238.
    return theme == Theme::Dark ? tint.lighter(118) : tint.darker(106);
}

void ShowToggleState(QPushButton* toggle)
{
    toggle->setProperty(kShowsToggleProperty, true);
    // The toggle is also the context object, so the connection ends with it and the lambda never
    // runs on a deleted button.
    QObject::connect(toggle, &QPushButton::toggled, toggle, [toggle] { PaintToggleFace(toggle); });
    // The toggled signal comes only on a change, so the initial state has to be painted here.
    PaintToggleFace(toggle);
}

bool PressIfEnabled(QPushButton* button)
{
    // click() does nothing on a disabled button but does not report it; this test supplies the
    // answer for the caller. A button inside a disabled parent counts as disabled too.
    if (!button->isEnabled())
        return false;
    button->click();
    return true;
}

void RestyleButtons(QWidget* root)
{
    // The search covers descendants at any depth but not root itself. The window's new look and
    // palette must already be in place, because the captions read the first and released toggles
    // take their face from their parent's palette.
    for (QPushButton* button : root->findChildren<QPushButton*>()) {
        if (button->property(kThemedButtonProperty).toBool())
            PaintCaption(button);
        if (button->property(kShowsToggleProperty).toBool())
            PaintToggleFace(button);
    }
}

QString ClockText(std::int64_t milliseconds)
{
    constexpr std::int64_t kSecond = 1000;
    constexpr std::int64_t kMinute = 60;
    constexpr std::int64_t kHour = 60 * kMinute;
    // Negative times count as zero, and the division drops the part of a second: 3,599,999 ms is
    // 3599 s, shown as "59:59".
    const std::int64_t seconds = std::max<std::int64_t>(milliseconds, 0) / kSecond;
    // The operators run left to right: 3723 s % 3600 leaves 123, and 123 / 60 gives 2 minutes;
    // 3723 % 60 gives 3 seconds, hence "02:03".
    const QString minutesAndSeconds = QStringLiteral("%1:%2")
                                          .arg(seconds % kHour / kMinute, 2, 10, QLatin1Char('0'))
                                          .arg(seconds % kMinute, 2, 10, QLatin1Char('0'));
    if (seconds < kHour)
        return minutesAndSeconds;
    // Hours are neither padded nor wrapped at a day, so 3723 s reads "1:02:03" and 100 hours start
    // with "100:".
    return QString::number(seconds / kHour) + QLatin1Char(':') + minutesAndSeconds;
}

QPushButton* MakeThemedButton(const QString& caption, const QString& objectName, QWidget* parent, bool toggle)
{
    // A given parent owns the button; with a null parent the caller does.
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
    // Tab reaches the button but a mouse click does not move the focus to it, so the widget that
    // had the focus keeps it.
    button->setFocusPolicy(Qt::TabFocus);
    button->setFont(DesignFont(QStringLiteral("Trebuchet MS"), 9.75, true));
    button->setProperty(kThemedButtonProperty, true);
    // The caption takes the look of the window the button is in at this moment. A button moved
    // later into a window with the other look needs RestyleButtons.
    PaintCaption(button);
}

} // namespace numerella::ui
