// SPDX-License-Identifier: GPL-3.0-or-later
// The window's two looks: the table of their colours, every text legible on
// what it stands on in both, "Aspetto" recolouring the window and kept for
// the next run, the light look coming back as it was, and "Come il sistema"
// following the desktop.
#include "aid_test_support.h"
#include "contrast.h"
#include "game_test_support.h"

#include "game/appearance.h"
#include "game/grid_panel.h"
#include "game/ui_style.h"
#include "game/window_layout.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolTip>

using namespace gametest;
using namespace Qt::StringLiterals;
using numerella::Appearance;
using numerella::DesktopScheme;
using numerella::GridPanel;
using numerella::ui::Role;
using numerella::ui::Theme;
namespace ui = numerella::ui;

Q_DECLARE_METATYPE(Appearance)
Q_DECLARE_METATYPE(DesktopScheme)
Q_DECLARE_METATYPE(Theme)

namespace {

// The entries of "Aspetto", in order.
constexpr int kChiaro = 0;
constexpr int kScuro = 1;
constexpr int kComeIlSistema = 2;

QPalette PaletteOf(const QColor& window, const QColor& text)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

// A text and the colours it stands on, by their roles; a gradient gives
// both its ends.
struct Reading {
    const char* what;
    Role text;
    std::vector<Role> grounds;
};

// What the panels, the pictures and the tips write, and on what. The
// board's texts are read off the grid itself, in each of its highlights.
const std::vector<Reading> kReadings = {
    {"button caption", Role::CaptionText, {Role::ButtonFace, Role::ToggleOn}},
    {"panel caption", Role::HeaderText, {Role::HeaderTop, Role::HeaderBottom}},
    {"label, option, clock", Role::WindowText, {Role::PanelTop, Role::PanelBottom, Role::LightGradient}},
    {"look chooser", Role::ButtonText, {Role::ButtonFace}},
    {"pause cover", Role::CaptionText, {Role::PanelTop, Role::LightGradient}},
    {"tip", Role::ToolTipText, {Role::ToolTipFace}},
    {"marked note", Role::NoteMarkInk, {Role::NoteMarkTint}},
    // A complete digit's greyed caption is meant to stand back; its count
    // is read like any caption.
    {"pad count", Role::PadCountInk, {Role::ButtonFace}},
    {"selected text", Role::SelectedText, {Role::Selection}},
    {"card title", Role::CardTitle, {Role::CardTop, Role::CardBottom}},
    {"card digits", Role::MiniGridDigit, {Role::CardTop, Role::CardBottom, Role::BannerBoard}},
    {"notebook digits", Role::NotebookInk, {Role::NotebookTop, Role::NotebookBottom}},
    {"credits title", Role::BannerText, {Role::BannerStart, Role::BannerEnd}},
    {"sketch digits", Role::SketchGiven, {Role::SketchBoard}},
    {"sketch player's digits", Role::MiniGridDigit, {Role::SketchBoard}},
    {"sketch caption", Role::SketchCaption, {Role::SketchTop, Role::SketchBottom}},
};

// The colour a ground shows: the cards are see-through, over the sky.
std::vector<QColor> Shown(Role ground, Theme theme, const QPalette& desktop)
{
    const QColor colour = ui::Colour(ground, theme, desktop);
    if (colour.alpha() == 255)
        return {colour};
    return {Over(colour, ui::Colour(Role::SkyTop, theme)), Over(colour, ui::Colour(Role::SkyBottom, theme))};
}

} // namespace

class ThemeTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    FixedSource source_;
    FakeTime time_;
    std::unique_ptr<F_Principale> w_;

    void OpenWindow()
    {
        w_ = std::make_unique<F_Principale>(7, dir_->path());
        Session(*w_).maker().setPuzzleSource(source_.bind());
        Session(*w_).playTime().setTimeSource(time_.source());
        w_->show();
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    }

    QComboBox* Look() const { return Find<QComboBox>(*w_, u"CMB_Aspetto"_s); }
    GridPanel* Grid() const { return Find<GridPanel>(*w_, u"PNL_Griglia"_s); }

    // An entry of "Aspetto" chosen with the keyboard, as a player would;
    // the focus goes back where it was, so that pictures compare.
    void ChooseLook(int entry)
    {
        QWidget* focus = QApplication::focusWidget();
        Look()->setFocus(Qt::TabFocusReason);
        while (Look()->currentIndex() != entry)
            QTest::keyClick(Look(), Look()->currentIndex() < entry ? Qt::Key_Down : Qt::Key_Up);
        if (focus)
            focus->setFocus(Qt::TabFocusReason);
    }

    // The window as the player sees it, with the focus off the boxes so
    // that no cursor blinks in the picture.
    QImage Picture() const
    {
        Button(*w_,
               w_->findChild<QWidget*>(u"PNL_Menu_Principale"_s)->isVisible() ? u"CMD_Crediti"_s : u"CMD_Resetta"_s)
            ->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        return w_->grab().toImage();
    }

    QColor BackgroundPixel() const { return w_->grab().toImage().pixelColor(w_->width() - 5, w_->height() / 2); }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        OpenWindow();
    }

    void cleanup() { w_.reset(); }

    // One row per role, in the order of the roles, each with a dark colour;
    // a light one left to the desktop is one the desktop's palette has.
    void everyRoleHasItsRow()
    {
        const QPalette desktop = QApplication::palette();
        for (int i = 0; i < ui::kRoleCount; ++i) {
            const Role role = Role(i);
            QCOMPARE(int(ui::ThemeRowOf(role).role), i);
            QVERIFY2(ui::Colour(role, Theme::Dark).isValid(), qPrintable(u"role %1"_s.arg(i)));
            QVERIFY2(ui::Colour(role, Theme::Light, desktop).isValid(), qPrintable(u"role %1"_s.arg(i)));
        }
    }

    void textsAreLegible_data()
    {
        QTest::addColumn<Theme>("theme");
        QTest::addColumn<QStringList>("belowInLight");
        // The light look is today's, its colours kept as they are: the red
        // of a wrong digit, the white captions on the top of their bands
        // and the desktop's own selection fall short there. The dark look
        // has no such exception.
        const QStringList light = {
            u"panel caption on 0"_s,         u"selected text on 0"_s,         u"credits title on 1"_s,
            u"wrong digit on None"_s,        u"wrong digit on Peer"_s,        u"wrong digit on SameDigit"_s,
            u"wrong digit on HintPattern"_s, u"wrong digit on HintTarget"_s,  u"wrong digit on Conflict"_s,
            u"wrong digit on HintCause"_s,   u"wrong digit on HintRemoval"_s,
        };
        QTest::newRow("light") << Theme::Light << light;
        QTest::newRow("dark") << Theme::Dark << QStringList();
    }

    // Every text of the window against each colour it can stand on, in the
    // colours the window shows: the board's read off the grid in each
    // highlight, for an open box and a given's.
    void textsAreLegible()
    {
        QFETCH(Theme, theme);
        QFETCH(QStringList, belowInLight);
        if (theme == Theme::Dark)
            ChooseLook(kScuro);
        const QPalette desktop = QApplication::palette();
        QStringList below;
        QStringList failures;
        auto read = [&](const QString& what, const QColor& text, const QColor& ground) {
            const double contrast = Contrast(text, ground);
            if (contrast < kLegibleContrast) {
                below << what;
                failures << u"%1: %2 on %3, %4"_s.arg(what, text.name(), ground.name()).arg(contrast, 0, 'f', 2);
            }
        };
        for (const Reading& reading : kReadings) {
            int ground = 0;
            for (Role role : reading.grounds) {
                for (const QColor& shown : Shown(role, theme, desktop))
                    read(u"%1 on %2"_s.arg(QLatin1String(reading.what)).arg(ground),
                         ui::Colour(reading.text, theme, desktop), shown);
                ++ground;
            }
        }
        const char* kHighlights[] = {"None",       "Peer",     "SameDigit", "HintPattern",
                                     "HintTarget", "Conflict", "HintCause", "HintRemoval"};
        const QColor given = Cell(*w_, 1)->palette().color(QPalette::Disabled, QPalette::Text);
        QCOMPARE(given, ui::Colour(Role::GivenText, theme));
        for (int h = 0; h <= int(GridPanel::Highlight::HintRemoval); ++h) {
            const QString on = u" on "_s + QLatin1String(kHighlights[h]);
            const QColor open = Grid()->BaseColour(GridPanel::Highlight(h), false);
            read(u"player's digit"_s + on, ui::Colour(Role::CellPlain, theme), open);
            read(u"right digit"_s + on, ui::Colour(Role::CellAgrees, theme), open);
            read(u"wrong digit"_s + on, ui::Colour(Role::CellDiffers, theme), open);
            read(u"note"_s + on, ui::Colour(Role::NoteInk, theme), open);
            read(u"given"_s + on, given, Grid()->BaseColour(GridPanel::Highlight(h), true));
        }
        below.removeDuplicates();
        QVERIFY2(below == (theme == Theme::Light ? belowInLight : QStringList()), qPrintable(failures.join(u'\n')));
    }

    // "Scuro" recolours the panels, the boxes, the buttons and the pictures
    // at once, and the next run opens in it.
    void choosingDarkRecoloursAndIsKept()
    {
        QCOMPARE(Look()->currentIndex(), kChiaro);
        QCOMPARE(ui::ThemeOf(w_.get()), Theme::Light);
        const QColor lightSky = BackgroundPixel();
        ChooseLook(kScuro);
        QCOMPARE(ui::ThemeOf(w_.get()), Theme::Dark);
        QCOMPARE(w_->palette().color(QPalette::Window), ui::Colour(Role::Window, Theme::Dark));
        QCOMPARE(Button(*w_, u"CMD_Nuova_Partita"_s)->palette().color(QPalette::ButtonText),
                 ui::Colour(Role::CaptionText, Theme::Dark));
        QVERIFY(BackgroundPixel().lightness() < lightSky.lightness() / 2);
        // The list of "Aspetto" and the tips too, though they open in
        // windows of their own.
        QCOMPARE(Look()->view()->palette().color(QPalette::Base), ui::Colour(Role::BoxFace, Theme::Dark));
        QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), ui::Colour(Role::ToolTipFace, Theme::Dark));

        w_.reset();
        OpenWindow();
        QCOMPARE(Look()->currentIndex(), kScuro);
        QCOMPARE(ui::ThemeOf(w_.get()), Theme::Dark);
        CreateGame(*w_);
        QCOMPARE(Cell(*w_, 1)->palette().color(QPalette::Disabled, QPalette::Text),
                 ui::Colour(Role::GivenText, Theme::Dark));
        const int open = Grid()->FirstOpenCell();
        QCOMPARE(Cell(*w_, open)->palette().color(QPalette::Active, QPalette::Text),
                 ui::Colour(Role::CellPlain, Theme::Dark));
        QCOMPARE(Cell(*w_, 81)->palette().color(QPalette::Active, QPalette::Base),
                 ui::Colour(Role::BoxFace, Theme::Dark));
        Click(*w_, u"CMD_Colora_Caselle"_s);
        QCOMPARE(Button(*w_, u"CMD_Colora_Caselle"_s)->palette().color(QPalette::Button),
                 ui::Colour(Role::ToggleOn, Theme::Dark));
    }

    // Back on "Chiaro", every screen is as it was before the dark look.
    void lightComesBackAsItWas()
    {
        const QImage menu = Picture();
        CreateGame(*w_);
        Click(*w_, u"CMD_Colora_Caselle"_s);
        const QImage game = Picture();
        Click(*w_, u"CMD_Esci_Partita"_s);
        ChooseLook(kScuro);
        QVERIFY(Picture() != menu);
        ChooseLook(kChiaro);
        QCOMPARE(Picture(), menu);
        // The colouring, still on, marks the new game as helped on the clock
        // too.
        CreateGame(*w_);
        QCOMPARE(Picture(), game);
    }

    // "Aspetto" stands on the menu's screens only, inside the window and
    // clear of every panel and picture there, a message on the menu
    // included.
    void lookChooserCoversNothing()
    {
        auto* look = Find<QWidget>(*w_, u"PNL_Aspetto"_s);
        // "Lingua" stands beside it on the same screens, clear of the same.
        auto* language = Find<QWidget>(*w_, u"PNL_Lingua"_s);
        auto clear = [&](const char* screen) {
            QVERIFY(!look->geometry().intersects(language->geometry()));
            for (QWidget* chooser : {look, language}) {
                QVERIFY2(chooser->isVisibleTo(w_.get()), screen);
                QVERIFY(w_->rect().contains(chooser->geometry()));
                for (const QString& name : VisiblePanels(*w_))
                    QVERIFY2(!Find<QWidget>(*w_, name)->geometry().intersects(chooser->geometry()), qPrintable(name));
                for (const QRect& picture : numerella::layout::kDecorations)
                    QVERIFY(!picture.intersects(chooser->geometry()));
            }
        };
        clear("menu");
        Click(*w_, u"CMD_Carica_Partita"_s); // no saved game: a notice
        QVERIFY(VisiblePanels(*w_).contains(u"PNL_Messaggio"_s));
        clear("notice");
        Click(*w_, u"CMD_Chiudi_Messaggio"_s);
        Click(*w_, u"CMD_Nuova_Partita"_s);
        clear("new-game options");
        Click(*w_, u"CMD_Crediti"_s);
        clear("credits");
        CreateGame(*w_);
        QVERIFY(!look->isVisibleTo(w_.get()));
        QVERIFY(!language->isVisibleTo(w_.get()));
    }

    // "Come il sistema" follows the desktop's palette when it changes; the
    // other choices do not.
    void systemLookFollowsTheDesktop()
    {
        const QPalette light = QApplication::palette();
        QPalette dark = light;
        dark.setColor(QPalette::Window, QColor(30, 30, 30));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        ChooseLook(kComeIlSistema);
        QCOMPARE(ui::ThemeOf(w_.get()), Theme::Light);
        // Qt announces a new palette only once its event loop runs, which
        // the test's does not: the application is told as a running
        // program's is.
        auto desktopBecomes = [](const QPalette& palette) {
            QApplication::setPalette(palette);
            QEvent change(QEvent::ApplicationPaletteChange);
            QApplication::sendEvent(qApp, &change);
        };
        desktopBecomes(dark);
        QCOMPARE(ui::ThemeOf(w_.get()), Theme::Dark);
        ChooseLook(kChiaro);
        QCOMPARE(ui::ThemeOf(w_.get()), Theme::Light);
        desktopBecomes(light);
        ChooseLook(kComeIlSistema);
        QCOMPARE(ui::ThemeOf(w_.get()), Theme::Light);
    }

    void desktopDarkness_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<DesktopScheme>("scheme");
        QTest::addColumn<bool>("dark");
        const QPalette light = PaletteOf(QColor(239, 239, 239), Qt::black);
        const QPalette dark = PaletteOf(QColor(49, 54, 59), QColor(239, 240, 241));
        // Grey on grey: the text, not a fixed threshold, tells.
        const QPalette midDark = PaletteOf(QColor(110, 110, 110), QColor(200, 200, 200));
        const QPalette midLight = PaletteOf(QColor(150, 150, 150), QColor(20, 20, 20));
        QTest::newRow("light palette") << light << DesktopScheme::Unknown << false;
        QTest::newRow("dark palette") << dark << DesktopScheme::Unknown << true;
        QTest::newRow("grey, light text") << midDark << DesktopScheme::Unknown << true;
        QTest::newRow("grey, dark text") << midLight << DesktopScheme::Unknown << false;
        QTest::newRow("dark scheme, light palette") << light << DesktopScheme::Dark << true;
        QTest::newRow("light scheme, dark palette") << dark << DesktopScheme::Light << false;
    }

    void desktopDarkness()
    {
        QFETCH(QPalette, palette);
        QFETCH(DesktopScheme, scheme);
        QFETCH(bool, dark);
        QCOMPARE(numerella::DesktopIsDark(palette, scheme), dark);
    }

    void themeOfAppearance_data()
    {
        QTest::addColumn<Appearance>("appearance");
        QTest::addColumn<bool>("desktopDark");
        QTest::addColumn<Theme>("theme");
        QTest::newRow("Chiaro on a dark desktop") << Appearance::Light << true << Theme::Light;
        QTest::newRow("Scuro on a light desktop") << Appearance::Dark << false << Theme::Dark;
        QTest::newRow("Come il sistema, light") << Appearance::System << false << Theme::Light;
        QTest::newRow("Come il sistema, dark") << Appearance::System << true << Theme::Dark;
    }

    void themeOfAppearance()
    {
        QFETCH(Appearance, appearance);
        QFETCH(bool, desktopDark);
        QFETCH(Theme, theme);
        QCOMPARE(numerella::ThemeFor(appearance, desktopDark), theme);
    }

    // What the settings file keeps reads back as the same choice, and a
    // word it does not know is no choice.
    void appearanceKeysReadBack()
    {
        for (Appearance a : {Appearance::Light, Appearance::Dark, Appearance::System})
            QCOMPARE(numerella::AppearanceFromKey(numerella::AppearanceKey(a)), std::optional<Appearance>(a));
        QCOMPARE(numerella::AppearanceFromKey(u"scuro"_s), std::nullopt);
    }
};

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
