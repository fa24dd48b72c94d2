// SPDX-License-Identifier: GPL-3.0-or-later
// The window at other sizes than its default: the scene it fits, the size it
// opens at on a small screen, everything in it shown at one scale, and the
// hint's message beside the board when the window is wide.
#include "game_test_support.h"

#include "game/grid_panel.h"
#include "game/ui_style.h"
#include "game/window_layout.h"

#include <QDebug>
#include <QImage>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cmath>

using namespace gametest;
using namespace Qt::StringLiterals;
namespace layout = numerella::layout;

namespace {

// Every widget the window shows with its geometry and font size, as text,
// so that a difference names the widget.
QStringList Tree(const QWidget& window)
{
    QStringList tree;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window))
            continue;
        const QRect g = w->geometry();
        QString line;
        QDebug(&line) << w->objectName() << w->metaObject()->className() << g << w->font().pixelSize()
                      << w->font().pointSizeF();
        tree << line;
    }
    return tree;
}

// A designed rectangle shown at factor s, its edges rounded.
QRect Scaled(const QRect& r, qreal s, QPoint offset = {})
{
    auto at = [s](int v, int o) { return static_cast<int>(std::lround(o + v * s)); };
    const int left = at(r.left(), offset.x());
    const int top = at(r.top(), offset.y());
    return {left, top, at(r.left() + r.width(), offset.x()) - left, at(r.top() + r.height(), offset.y()) - top};
}

} // namespace

class ResizeTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    FixedSource source_;
    std::unique_ptr<F_Principale> w_;

    numerella::GridPanel* Grid() const { return Find<numerella::GridPanel>(*w_, u"PNL_Griglia"_s); }
    QWidget* Panel(const QString& name) const { return Find<QWidget>(*w_, name); }

    void Resize(QSize size)
    {
        w_->resize(size);
        QTRY_COMPARE(w_->size(), size);
        QApplication::processEvents();
    }

    // A game whose hint is about r5c4, with notes in an empty box.
    void StartGameWithHint()
    {
        source_.puzzle = SolutionOpenAt({40, 41, 50});
        Session(*w_).maker().setPuzzleSource(source_.bind());
        CreateGame(*w_);
        QTest::keyClick(Cell(*w_, 50), Qt::Key_3, Qt::ShiftModifier);
        // The second press gives the hint in full, its longest message.
        Click(*w_, u"CMD_Suggerimento"_s);
        Click(*w_, u"CMD_Suggerimento"_s);
        QVERIFY(Grid()->hintTarget() != 0);
        QApplication::processEvents();
    }

private slots:
    void init()
    {
        QFile::remove(QDir(dir_.path()).filePath(u"numerella.ini"_s));
        source_ = FixedSource{};
        w_ = std::make_unique<F_Principale>(1234, dir_.path());
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    }

    void cleanup() { w_.reset(); }

    void sceneFitsTheWindow_data()
    {
        QTest::addColumn<QSize>("inner");
        QTest::addColumn<qreal>("factor");
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("default") << QSize(727, 544) << 1.0 << QSize(727, 544) << QPoint();
        // 960 / 544 would leave the grid's right edge off the window.
        QTest::newRow("4:3") << QSize(1280, 960) << 1280.0 / 727 << QSize(727, 544) << QPoint(0, 1);
        QTest::newRow("16:9") << QSize(1920, 1080) << 1080.0 / 544 << QSize(967, 544) << QPoint();
        QTest::newRow("tall") << QSize(727, 644) << 1.0 << QSize(727, 544) << QPoint(0, 50);
        QTest::newRow("double") << QSize(1454, 1088) << 2.0 << QSize(727, 544) << QPoint();
    }

    void sceneFitsTheWindow()
    {
        QFETCH(QSize, inner);
        QFETCH(qreal, factor);
        QFETCH(QSize, canvas);
        QFETCH(QPoint, offset);
        const layout::Scene scene = layout::FitScene(inner);
        QCOMPARE(scene.factor, factor);
        QCOMPARE(scene.canvas, canvas);
        QCOMPARE(scene.offset, offset);
        // The whole canvas is in the window.
        QVERIFY(scene.canvas.width() * scene.factor <= inner.width() + 0.5);
        QVERIFY(scene.offset.y() + scene.canvas.height() * scene.factor <= inner.height() + 0.5);
    }

    // Three times the default size on a 1280 x 1024 screen leaves 426 x 341
    // of it: the window opens in the default proportions within that, frame
    // included; on a screen with room it opens at its default size.
    void windowOpensNoLargerThanTheScreen_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("opening");
        QTest::newRow("large scale, small screen") << QSize(1280 / 3, 1024 / 3) << QSize(416, 312);
        QTest::newRow("narrow screen") << QSize(500, 1000) << QSize(494, 369);
        QTest::newRow("room enough") << QSize(1920, 1080) << QSize(727, 544);
        QTest::newRow("just enough") << QSize(733, 573) << QSize(727, 544);
    }

    void windowOpensNoLargerThanTheScreen()
    {
        QFETCH(QSize, available);
        QFETCH(QSize, opening);
        const QSize inner = layout::OpeningInner(available);
        QCOMPARE(inner, opening);
        QVERIFY(inner.width() + layout::kFrame.width() <= available.width());
        QVERIFY(inner.height() + layout::kFrame.height() <= available.height());
        QVERIFY(std::abs(static_cast<qreal>(inner.width()) / inner.height() - 727.0 / 544) < 0.01);
    }

    // The message takes a column beside the board only where one fits
    // right of the pad; the grid then stands no nearer the menu than at the
    // default size.
    void messageColumnNeedsAWideCanvas_data()
    {
        QTest::addColumn<int>("canvasWidth");
        QTest::addColumn<int>("gridLeft");
        QTest::addColumn<int>("columnWidth"); // 0 for none
        QTest::newRow("default") << 727 << 246 << 0;
        QTest::newRow("16:10") << 870 << 317 << 0;
        QTest::newRow("16:9") << 967 << 246 << 224;
        QTest::newRow("21:9") << 1290 << 493 << 300;
        QTest::newRow("very wide") << 2000 << 882 << 465;
    }

    void messageColumnNeedsAWideCanvas()
    {
        QFETCH(int, canvasWidth);
        QFETCH(int, gridLeft);
        QFETCH(int, columnWidth);
        constexpr int kPadWidth = 489;
        QCOMPARE(layout::GridLeft(canvasWidth, kPadWidth), gridLeft);
        const QRect grid(gridLeft, layout::kGridTop, layout::kGridSide, layout::kGridSide);
        const QRect pad(layout::PadPlace(grid, kPadWidth), QSize(kPadWidth, 57));
        const std::optional<QRect> column = layout::MessageColumn(QSize(canvasWidth, 544), grid, pad);
        QCOMPARE(column.has_value(), columnWidth > 0);
        if (!column)
            return;
        QCOMPARE(column->width(), columnWidth);
        QVERIFY(!column->intersects(grid) && !column->intersects(pad));
        QVERIFY(column->right() < canvasWidth);
        QCOMPARE(column->top(), grid.top());
    }

    // At its default size the window is the designed layout, and it comes
    // back to it exactly, picture and all, after being shown larger.
    void defaultSizeIsTheDesignedLayout()
    {
        StartGameWithHint();
        QCOMPARE(w_->size(), QSize(727, 544));
        QCOMPARE(Grid()->geometry(), QRect(246, 8, 465, 465));
        QCOMPARE(Panel(u"PNL_Numeri"_s)->geometry(), QRect(234, 483, 489, 57));
        QCOMPARE(Cell(*w_, 81)->geometry(), QRect(413, 413, 40, 40));
        QCOMPARE(Cell(*w_, 81)->font().pixelSize(), 29);
        const QStringList tree = Tree(*w_);
        const QImage picture = w_->grab().toImage();

        Resize(QSize(1280, 960));
        QVERIFY(Tree(*w_) != tree);
        Resize(QSize(727, 544));
        QCOMPARE(Tree(*w_), tree);
        QCOMPARE(w_->grab().toImage(), picture);
    }

    // At 1280 x 960 every widget stands where the default layout has it,
    // multiplied by the one factor, its fonts too; at 1920 x 1080 the same
    // holds inside every panel, and the panels of the menu column keep
    // their places, while the board has the room across.
    void everythingScalesWithTheWindow_data()
    {
        QTest::addColumn<QSize>("inner");
        QTest::addColumn<bool>("wide");
        QTest::newRow("1280x960") << QSize(1280, 960) << false;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << true;
    }

    void everythingScalesWithTheWindow()
    {
        QFETCH(QSize, inner);
        QFETCH(bool, wide);
        StartGameWithHint();
        Click(*w_, u"CMD_Chiudi_Messaggio"_s);
        QList<QPair<QWidget*, QRect>> designed;
        QHash<QWidget*, int> fonts;
        // What the default window shows; a hidden panel lays itself out
        // only when it is first shown.
        for (QWidget* w : w_->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(w_.get()))
                continue;
            designed.append({w, w->geometry()});
            fonts.insert(w, w->font().pixelSize());
        }
        Resize(inner);
        const layout::Scene scene = layout::FitScene(inner);
        const QStringList columnPanels{u"PNL_Opzioni_InGame"_s, u"PNL_Tempo"_s, u"PNL_Aiuti"_s,
                                       u"PNL_Menu_Principale"_s};
        for (auto [w, design] : designed) {
            const bool topLevel = w->parentWidget() == w_.get();
            if (topLevel && wide && !columnPanels.contains(w->objectName()))
                continue;
            QVERIFY2(w->geometry() == Scaled(design, scene.factor, topLevel ? scene.offset : QPoint()),
                     qPrintable(w->objectName()));
            if (fonts[w] > 0)
                QCOMPARE(w->font().pixelSize(), static_cast<int>(std::lround(fonts[w] * scene.factor)));
        }
        // The board stays whole and in the window, its pad under it.
        const QRect grid = Grid()->geometry();
        const QRect pad = Panel(u"PNL_Numeri"_s)->geometry();
        // Square to the pixel that rounding its edges may take.
        QVERIFY(std::abs(grid.width() - grid.height()) <= 1);
        QVERIFY(QRect(QPoint(), inner).contains(grid.united(pad)));
        QVERIFY(pad.top() > grid.bottom());
        if (wide)
            QCOMPARE(grid.left(), Scaled(QRect(layout::GridLeft(967, 489), 8, 465, 465), scene.factor).left());
        // The notes of a box, a third of it across, are no longer a few
        // pixels high.
        QVERIFY(Cell(*w_, 50)->width() / 3 >= 22);
    }

    // A widget added to a panel after the window was scaled, with its
    // measures and font as designed, is shown scaled, and so is a later
    // move; a panel laid out by a QLayout gets scaled margins. Back at the
    // default size each stands as designed.
    void widgetsAddedLaterScaleToo()
    {
        QVERIFY(w_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(w_->minimumSize().width() < 727 && w_->maximumSize().width() > 1920);
        Resize(QSize(1280, 960));
        const layout::Scene scene = layout::FitScene(w_->size());
        auto* box = new QCheckBox(u"Schema simmetrico"_s, Panel(u"PNL_Menu_Principale"_s));
        box->setGeometry(20, 290, 170, 20);
        box->setFont(numerella::ui::DesignFont(u"Trebuchet MS"_s, 9.75));
        box->show();
        auto* view = new QWidget(w_.get());
        view->setGeometry(250, 60, 300, 200);
        auto* rows = new QVBoxLayout(view);
        rows->setContentsMargins(12, 8, 12, 8);
        rows->addWidget(new QLabel(u"Partite giocate: 3"_s));
        view->show();
        // Placed only: it takes the size of its text, in the window's scale.
        auto* note = new QLabel(u"Record: 03:12"_s, Panel(u"PNL_Tempo"_s));
        note->move(100, 66);
        note->show();
        QApplication::processEvents();
        QCOMPARE(note->pos(), Scaled(QRect(100, 66, 1, 1), scene.factor).topLeft());
        QCOMPARE(note->size(), note->sizeHint());
        QCOMPARE(box->geometry(), Scaled(QRect(20, 290, 170, 20), scene.factor));
        QCOMPARE(box->font().pixelSize(), static_cast<int>(std::lround(13 * scene.factor)));
        QCOMPARE(view->geometry(), Scaled(QRect(250, 60, 300, 200), scene.factor, scene.offset));
        QCOMPARE(rows->contentsMargins().left(), static_cast<int>(std::lround(12 * scene.factor)));

        box->move(20, 296);
        QApplication::processEvents();
        QCOMPARE(box->geometry(), Scaled(QRect(20, 296, 170, 20), scene.factor));

        Resize(QSize(727, 544));
        QCOMPARE(box->geometry(), QRect(20, 296, 170, 20));
        QCOMPARE(box->font().pixelSize(), 13);
        QCOMPARE(view->geometry(), QRect(250, 60, 300, 200));
        QCOMPARE(rows->contentsMargins(), QMargins(12, 8, 12, 8));
        QCOMPARE(note->pos(), QPoint(100, 66));
        QCOMPARE(note->size(), note->sizeHint());
    }

    // With room beside the board, a hint's message stands there, whole, and
    // hides no box; without, it keeps to the half of the grid away from the
    // hint's cell.
    void hintMessageStandsBesideTheBoardWhenWide_data()
    {
        QTest::addColumn<QSize>("inner");
        QTest::addColumn<bool>("beside");
        QTest::newRow("default") << QSize(727, 544) << false;
        QTest::newRow("1280x960") << QSize(1280, 960) << false;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << true;
        QTest::newRow("2560x1080") << QSize(2560, 1080) << true;
    }

    void hintMessageStandsBesideTheBoardWhenWide()
    {
        QFETCH(QSize, inner);
        QFETCH(bool, beside);
        Resize(inner);
        StartGameWithHint();
        const QString text = MessageText(*w_);
        auto* message = Panel(u"PNL_Messaggio"_s);
        const QRect grid = Grid()->geometry();
        const QRect pad = Panel(u"PNL_Numeri"_s)->geometry();
        const QRect target = Cell(*w_, Grid()->hintTarget())->geometry().translated(grid.topLeft());
        QVERIFY(message->isVisible());
        QVERIFY(!message->geometry().intersects(target));
        QCOMPARE(!message->geometry().intersects(grid) && !message->geometry().intersects(pad), beside);
        QVERIFY(QRect(QPoint(), inner).contains(message->geometry()));
        auto* label = Find<QLabel>(*w_, u"LBL_Messaggio"_s);
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
        QCOMPARE(MessageButtons(*w_), u"Si No"_s);
        // It stays there when the window changes size under it.
        Resize(inner + QSize(40, 0));
        QCOMPARE(MessageText(*w_), text);
        QVERIFY(!message->geometry().intersects(
            Cell(*w_, Grid()->hintTarget())->geometry().translated(Grid()->geometry().topLeft())));
    }
};

QTEST_MAIN(ResizeTest)
#include "resize_test.moc"
