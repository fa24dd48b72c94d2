// SPDX-License-Identifier: GPL-3.0-or-later
// Measures, fonts and colours shared by the panels of the game window.
// The window was laid out in twips; at 15 twips per pixel every designed
// measure maps to whole screen pixels here.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include <cstdint>

class QPushButton;
class QWidget;

namespace numerella::ui {

inline constexpr int kTwipsPerPixel = 15;

// Rounds a designed measure in twips to pixels.
constexpr int Px(int twips) { return (twips * 2 + kTwipsPerPixel) / (2 * kTwipsPerPixel); }

// Fonts are sized as the design asks in points at 96 dots per inch and held
// in pixels, so that text fits the pixel geometry on any screen.
QFont DesignFont(const QString& family, double points, bool bold = false, bool italic = false);

inline const QColor kCaptionBlue{0, 0, 255};
inline const QColor kCellBlue{0, 0, 255};
inline const QColor kCellBlack{0, 0, 0};
inline const QColor kCellRed{255, 0, 0};
inline const QColor kMessageBorder{0, 0, 192};
inline const QColor kLightGradient{220, 232, 250};

// Backgrounds that show the player where to look; the text colours above
// keep their meaning on every one of them. All are light, since a given's
// digit is drawn in the disabled-text colour and must stay legible.
inline const QColor kPeerTint{226, 236, 252};      // row, column and block of the focused box
inline const QColor kSameDigitTint{200, 218, 250}; // boxes holding the digit looked at
inline const QColor kPatternTint{208, 238, 196};   // the cells that make a hint's step true
inline const QColor kHintTargetTint{255, 196, 84}; // the cell a hint is about
inline const QColor kCauseTint{150, 230, 230};     // the boxes that cause a hint's step
inline const QColor kRemovalTint{222, 196, 255};   // the boxes that lose candidates by it
inline const QColor kConflictTint{255, 208, 208};  // a digit that repeats in its row, column or block
// The frame inside a box in conflict, seen under any tint.
inline const QColor kConflictFrame{220, 40, 40};
// The player's notes, small in an empty box; dark enough for every tint.
inline const QColor kNoteInk{64, 72, 104};
// The note of the digit the player looks at: white on a deep blue square,
// so that it stands out on every tint an empty box can take.
inline const QColor kNoteMarkTint{40, 80, 190};
inline const QColor kNoteMarkInk{255, 255, 255};
// The number pad: how many of a digit are still to place, small in the
// button's corner, and the caption of a digit that is complete.
inline const QColor kPadCountInk{70, 70, 90};
inline const QColor kPadDoneText{160, 160, 176};
// The digits of the givens: the disabled-text colour of the game's palette,
// dark enough to read on every tint a given's box can take.
inline const QColor kGivenText{84, 84, 84};
// A toggle button standing pressed ("Colora numeri", "Note").
inline const QColor kToggleOn{255, 200, 96};

// The two looks of the window: the light one of the colours above, and a
// dark one for evening play and dark desktops.
enum class Theme { Light, Dark };

// Every colour the window shows, by what it means. The rows of the theme
// table (ui_style.cpp) give each its light and its dark value, in this
// order; a new colour gets a name here and a row there.
enum class Role {
    // The window's palette, which the boxes, labels, options and buttons are
    // drawn from. The light look keeps the desktop's own colours for these.
    Window,
    WindowText,
    BoxFace,
    BoxText,
    GivenBoxFace,
    ButtonFace,
    ButtonText,
    DisabledText,
    Selection,
    SelectedText,
    ToolTipFace,
    ToolTipText,
    Bevel,
    BevelShadow,
    // The game's own colours, light as above.
    CaptionText,
    CellPlain,
    CellAgrees,
    CellDiffers,
    GivenText,
    NoteInk,
    NoteMarkTint,
    NoteMarkInk,
    PeerTint,
    SameDigitTint,
    PatternTint,
    HintTargetTint,
    HintCauseTint,
    HintRemovalTint,
    ConflictTint,
    ConflictFrame,
    ToggleOn,
    PadCountInk,
    PadDoneText,
    PanelTop,
    PanelBottom,
    PanelBorder,
    HeaderTop,
    HeaderBottom,
    HeaderText,
    MessageBorder,
    LightGradient,
    // The pictures: the sky of the background with its squared paper and
    // digits, the two cards under the menu, the two credits pictures.
    SkyTop,
    SkyMiddle,
    SkyBottom,
    SkyPaper,
    SkyDigit,
    CardTop,
    CardBottom,
    CardEdge,
    MiniGridLine,
    MiniGridEdge,
    MiniGridDigit,
    CardTitle,
    NotebookTop,
    NotebookBottom,
    NotebookLine,
    NotebookInk,
    BannerStart,
    BannerEnd,
    BannerBoard,
    BannerText,
    SketchTop,
    SketchBottom,
    SketchBoard,
    SketchLine,
    SketchGiven,
    SketchCaption,
    Count
};
inline constexpr int kRoleCount = static_cast<int>(Role::Count);

struct ThemeRow {
    Role role;
    QColor light; // invalid: the desktop's own colour, which the light look keeps
    QColor dark;
};
// The table, one row per role in the order of Role.
const ThemeRow& ThemeRowOf(Role role);

// A role's colour in a look; in the light look, a palette role's is the
// desktop's, taken from desktop.
QColor Colour(Role role, Theme theme, const QPalette& desktop = QPalette());
// The window's palette in a look, built on the desktop's.
QPalette ThemePalette(Theme theme, const QPalette& desktop);

// The look of the window a widget is in, and the setting of it; a widget
// reads it when it paints.
Theme ThemeOf(const QWidget* widget);
void SetTheme(QWidget* window, Theme theme);
// A role's colour in the look of the window a widget is in.
QColor Colour(Role role, const QWidget* widget);

// A given draws the light tints of a line a shade darker, so that it still
// stands apart from the open boxes beside it; the stronger tints it takes
// as they are, as darker ones would swallow its pale digit. In the dark
// look its box is the lighter, and so is the shade.
QColor GivenTint(const QColor& tint, bool strong, Theme theme = Theme::Light);

// A push button in the game's theme: blue caption, optional toggle state,
// named for assistive tools by its caption.
QPushButton* MakeThemedButton(const QString& caption, const QString& objectName, QWidget* parent, bool toggle = false);
// The same theme for a button made elsewhere, of a class of its own.
void ThemeButton(QPushButton* button, const QString& caption, const QString& objectName, bool toggle = false);

// A toggle that shows its pressed state plainly: a warm face instead of the
// theme's pale one.
void ShowToggleState(QPushButton* toggle);
// Presses the button as the mouse would, when it takes input; false when it
// does not, so that a key meant for it is refused exactly when it is.
bool PressIfEnabled(QPushButton* button);
// Gives the themed buttons under root the colours of its window's look
// again, after the look changed.
void RestyleButtons(QWidget* root);

// A time on the clock: minutes and seconds, with the hours in front when
// there are any ("07:05", "1:02:03"); seconds begun do not count.
QString ClockText(std::int64_t milliseconds);

} // namespace numerella::ui
