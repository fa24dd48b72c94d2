// SPDX-License-Identifier: GPL-3.0-or-later
// The window grows and shrinks with one factor for everything in it: every
// widget below the window keeps its designed geometry and font, in the
// pixels of the window at its default size, and is shown with both
// multiplied by the factor. The designed panels are then drawn by Qt itself
// at the size they are shown, text and frames included, so they stay sharp
// at every size; a stretched picture of the default window would blur.
//
// One pass over the whole widget tree does it, so a widget needs nothing to
// take part: whatever is set with setGeometry, move, resize, setFont,
// setMinimumSize or setMaximumSize, before or after the window was scaled,
// and whichever widget creates it, is taken as designed and shown scaled
// when the event loop next turns (or at once, by Apply). The pass tells the
// code's settings from its own by what it last showed. At the factor 1 it
// does nothing at all: the default window is exactly the designed one.
//
// What a new widget must do:
//  - nothing, when it is placed with constant designed measures, by its
//    panel's resizeEvent or by a QLayout (the layout's margins and spacing
//    are scaled, and the layout places the widget), or only moved and left
//    to take its contents' size;
//  - nothing for its fonts: a font of its own is scaled, and one it takes
//    from the window is the window's, scaled;
//  - nothing for the style's own measures (check marks, frames): the
//    widgets of a scaled window take a style that scales them;
//  - read sizes in designed units when it places something from another
//    widget's size outside resizeEvent: SceneScale::DesignRect(w), not
//    w->geometry(); a size from adjustSize() or sizeHint() given to
//    resize() is a shown size, so leave such a widget to size itself;
//  - when it paints with measures of its own (a header band, a frame's
//    width, a picture), multiply them by DesignScale(this), or paint in
//    designed units after painter.scale(s, s) when s is not 1.
#pragma once

#include <QFont>
#include <QHash>
#include <QMargins>
#include <QObject>
#include <QRect>

class QLayout;
class QWidget;

namespace numerella {

// The factor the window of w shows its designed widgets at; 1 for a widget
// outside a scaled window.
qreal DesignScale(const QWidget* w);

class SceneScale : public QObject {
    Q_OBJECT
public:
    // Scales the widgets below window, which keeps its own geometry.
    explicit SceneScale(QWidget* window);

    qreal factor() const { return factor_; }
    // Shows the designed widgets multiplied by factor, the window's direct
    // children moved by offset besides (in shown pixels).
    void setScale(qreal factor, QPoint offset);
    // The geometry as designed, whatever the window shows now.
    QRect DesignRect(const QWidget* w) const;
    // Where a designed rectangle of the window's own drawing is shown.
    QRect ShownRect(const QRect& design) const { return Map(design, true); }
    // Brings every widget in line with its design now.
    void Apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    struct Shown {
        QRect design, shown;
        QSize designMin, designMax, shownMin, shownMax;
        bool ownFont = false;
        // Never sized by the code: Qt gives it its contents' size on show.
        bool contentsSized = false;
        QFont designFont, shownFont;
    };
    struct LayoutShown {
        QMargins design, shown;
        int designSpacing = -1, shownSpacing = -1;
    };

    void Schedule();
    void Capture(QWidget* w);
    void Show(QWidget* w);
    void ScaleLayout(QLayout* layout);
    QRect Map(const QRect& design, bool topLevel) const;
    QSize MapSize(const QSize& design) const;
    QFont MapFont(const QFont& design) const;

    QWidget* window_;
    qreal factor_ = 1;
    QPoint offset_;
    bool tracking_ = false; // once the factor first leaves 1
    bool applying_ = false;
    bool scheduled_ = false;
    bool windowFontSet_ = false;
    QHash<const QWidget*, Shown> widgets_;
    QHash<const QLayout*, LayoutShown> layouts_;
};

} // namespace numerella
