// SPDX-License-Identifier: GPL-3.0-or-later
// What the window leaves unmade while it opens on its menu, and makes the
// first time it is needed: the grid's 81 boxes, the statistics' table and
// the placing of the new-game options' check boxes. Each is compared with
// a window that made it at once, as the window used to: made late, it
// must look and behave the same, whatever was set before it existed (the
// look, the colours of the boxes, blocked input, the window's scale).
#include "game_test_support.h"

#include "game/grid_panel.h"
#include "game/statistics_panel.h"

#include <QComboBox>
#include <QDebug>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <functional>

using namespace gametest;
using namespace Qt::StringLiterals;
using numerella::CellBox;
using numerella::GridPanel;

namespace {

// What a player and the window's later changes can tell of a widget: its
// place, font, focus, text, names, and its palette with the roles it sets
// itself, which decide what a later change of look leaves alone. Where it
// stands among the window's controls is their Tab order's to tell.
QString Signature(const QWidget& w)
{
    QString line;
    QDebug d(&line);
    d << w.objectName() << w.geometry() << w.font().toString() << w.focusPolicy() << w.isEnabled() << w.accessibleName()
      << w.accessibleDescription() << w.palette().resolveMask();
    if (const auto* box = qobject_cast<const QLineEdit*>(&w))
        d << box->text() << box->isReadOnly();
    if (const auto* label = qobject_cast<const QLabel*>(&w))
        d << label->text();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Text, QPalette::Window, QPalette::WindowText,
                                         QPalette::Button, QPalette::Highlight, QPalette::HighlightedText})
            d << w.palette().color(group, role).name(QColor::HexArgb);
    return line;
}

// The window's controls in the order Tab visits them when each takes it.
QStringList TabOrder(const QWidget& window)
{
    QStringList order;
    for (const QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            order << w->objectName();
    return order;
}

QStringList Signatures(const QWidget& parent, const QString& namePrefix)
{
    QStringList lines;
    for (const QWidget* w : parent.findChildren<QWidget*>())
        if (w->objectName().startsWith(namePrefix))
            lines << Signature(*w);
    return lines;
}

// The look chosen with "Aspetto", 0 "Chiaro", 1 "Scuro".
void ChooseLook(const QWidget& window, int entry)
{
    auto* look = Find<QComboBox>(window, u"CMB_Aspetto"_s);
    while (look->currentIndex() != entry)
        QTest::keyClick(look, look->currentIndex() < entry ? Qt::Key_Down : Qt::Key_Up);
}

using Steps = std::function<void(F_Principale&)>;

} // namespace

class StartUpTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    FixedSource source_;
    std::unique_ptr<F_Principale> w_;

    GridPanel* Grid() const { return Find<GridPanel>(*w_, u"PNL_Griglia"_s); }

    // A first run of the game on a new folder; early, the window makes at
    // once what it would leave for later.
    void OpenWindow(bool early, QSize size = {})
    {
        w_.reset();
        w_ = std::make_unique<F_Principale>(7, dir_->path());
        Session(*w_).maker().setPuzzleSource(source_.bind());
        // In the order the window once made them: the boxes last.
        if (early) {
            for (const char* panel : {"PNL_Statistiche", "PNL_Opzioni_Partita"}) {
                Find<QWidget>(*w_, QLatin1String(panel))->setVisible(true);
                Find<QWidget>(*w_, QLatin1String(panel))->setVisible(false);
            }
            Grid()->cell(1);
        }
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        if (size.isValid()) {
            w_->resize(size);
            QTRY_COMPARE(w_->size(), size);
        }
        QApplication::processEvents();
    }

    // The window after steps, once with everything made at once and once
    // made late: what the widgets named so tell of themselves, and the
    // picture of the panel.
    struct Seen {
        QStringList widgets;
        QImage picture;
        QStringList tabOrder;
    };
    Seen Run(bool early, const Steps& earlier, const Steps& steps, const QString& panel, const QString& namePrefix,
             QSize size = {})
    {
        dir_ = std::make_unique<QTemporaryDir>();
        if (earlier) {
            OpenWindow(false);
            earlier(*w_);
            w_->close();
        }
        OpenWindow(early, size);
        steps(*w_);
        QApplication::processEvents();
        QWidget* shown = Find<QWidget>(*w_, panel);
        Seen seen{Signatures(*shown, namePrefix), shown->grab().toImage(), {}};
        // The boxes take their place in the order whenever they are made.
        Grid()->cell(1);
        seen.tabOrder = TabOrder(*w_);
        return seen;
    }

    // steps after earlier, which a run before on the same folder took.
    void CompareEarlyAndLate(const Steps& earlier, const Steps& steps, const QString& panel, const QString& namePrefix,
                             int expectedWidgets, QSize size = {})
    {
        const Seen early = Run(true, earlier, steps, panel, namePrefix, size);
        const Seen late = Run(false, earlier, steps, panel, namePrefix, size);
        QCOMPARE(late.widgets.size(), expectedWidgets);
        for (int i = 0; i < expectedWidgets; ++i)
            QCOMPARE(late.widgets[i], early.widgets[i]);
        QVERIFY(late.picture == early.picture);
        QCOMPARE(late.tabOrder, early.tabOrder);
    }

private slots:
    void init() { source_ = FixedSource{}; }
    void cleanup() { w_.reset(); }

    // Opened on its menu, the window has made none of it yet.
    void theMenuMakesNoneOfIt()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        OpenWindow(false);
        QVERIFY(w_->findChildren<CellBox*>().isEmpty());
        QVERIFY(!w_->findChild<QWidget*>(u"PNL_Tabella_Statistiche"_s));
        QCOMPARE(Find<QWidget>(*w_, u"CHK_Una_Sola_Soluzione"_s)->geometry(), QRect(0, 0, 100, 30));
    }

    void boxesMadeLateAreAsBoxesMadeAtOnce_data()
    {
        QTest::addColumn<Steps>("earlier");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QSize>("size");
        auto game = [](F_Principale& w) { CreateGame(w); };
        auto pausedGame = [](F_Principale& w) {
            CreateGame(w);
            Click(w, u"CMD_Pausa"_s);
        };
        auto takeUp = [](F_Principale& w) { Click(w, u"CMD_Si"_s); };
        QTest::newRow("new game") << Steps() << Steps(game) << QSize();
        QTest::newRow("new game, twice the size") << Steps() << Steps(game) << QSize(1454, 1088);
        QTest::newRow("own puzzle") << Steps() << Steps([](F_Principale& w) { Click(w, u"CMD_Inserisci_Schema"_s); })
                                    << QSize();
        QTest::newRow("dark look, then a game") << Steps() << Steps([](F_Principale& w) {
            ChooseLook(w, 1);
            CreateGame(w);
        }) << QSize();
        QTest::newRow("a game, then the dark look") << Steps() << Steps([](F_Principale& w) {
            CreateGame(w);
            ChooseLook(w, 1);
        }) << QSize();
        QTest::newRow("paused game") << Steps() << Steps(pausedGame) << QSize();
        QTest::newRow("a move and a hint") << Steps() << Steps([](F_Principale& w) {
            CreateGame(w);
            QTest::keyClick(Cell(w, 3), Qt::Key_4);
            Click(w, u"CMD_Suggerimento"_s);
        }) << QSize();
        // Taken up paused, the boxes are made while input is blocked.
        QTest::newRow("kept game taken up") << Steps(game) << Steps(takeUp) << QSize();
        QTest::newRow("kept paused game taken up") << Steps(pausedGame) << Steps(takeUp) << QSize();
    }

    void boxesMadeLateAreAsBoxesMadeAtOnce()
    {
        QFETCH(Steps, earlier);
        QFETCH(Steps, steps);
        QFETCH(QSize, size);
        CompareEarlyAndLate(earlier, steps, u"PNL_Griglia"_s, u"txtCELL_"_s, 81, size);
    }

    // Counts that changed before the table was made show in it, and are
    // read out, the first time it is shown.
    void statisticsMadeLateShowWhatCameBefore_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("default size") << QSize();
        QTest::newRow("twice the size") << QSize(1454, 1088);
    }

    void statisticsMadeLateShowWhatCameBefore()
    {
        QFETCH(QSize, size);
        auto solveThenOpen = [](F_Principale& w) {
            CreateGame(w);
            for (int k = 1; k <= 81; ++k)
                if (!Cell(w, k)->isReadOnly())
                    QTest::keyClick(Cell(w, k), Session(w).gameSolution().at(k - 1).toLatin1());
            Click(w, u"CMD_Si"_s);
            Click(w, u"CMD_Nuova_Partita"_s);
            Click(w, u"CMD_Statistiche"_s);
        };
        CompareEarlyAndLate({}, solveThenOpen, u"PNL_Statistiche"_s, u"LBL_Statistiche_"_s, 4 + 7 * 4, size);
        QCOMPARE(Find<QLabel>(*w_, u"LBL_Statistiche_Risolte_0"_s)->accessibleName(), u"Risolte, Facile: 1"_s);
    }

    // The check boxes are measured as designed even when the window is
    // already shown at twice its size when they are first placed.
    void checksPlacedLateInALargerWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("default size") << QSize();
        QTest::newRow("twice the size") << QSize(1454, 1088);
    }

    void checksPlacedLateInALargerWindow()
    {
        QFETCH(QSize, size);
        auto openOptions = [](F_Principale& w) { Click(w, u"CMD_Nuova_Partita"_s); };
        CompareEarlyAndLate({}, openOptions, u"PNL_Opzioni_Partita"_s, u"CHK_"_s, 3, size);
    }
};

QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
