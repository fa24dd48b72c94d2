// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/window_scale.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMoveEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace numerella {

namespace {

// Where a scaled window keeps its factor for the widgets that paint.
constexpr char kScaleProperty[] = "numerellaDesignScale";

int Scaled(int designed, qreal factor) { return static_cast<int>(std::lround(designed * factor)); }

// A hidden widget hears of a new geometry only when it is shown; these
// widgets hear of it now, so that their own layout code runs while the
// pass knows which units it works in.
void SendPendingEvents(QWidget* w)
{
    if (w->testAttribute(Qt::WA_PendingMoveEvent)) {
        w->setAttribute(Qt::WA_PendingMoveEvent, false);
        QMoveEvent move(w->pos(), QPoint());
        QCoreApplication::sendEvent(w, &move);
    }
    if (w->testAttribute(Qt::WA_PendingResizeEvent)) {
        w->setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent resize(w->size(), QSize());
        QCoreApplication::sendEvent(w, &resize);
    }
}

bool PlacedByLayout(const QWidget* w) { return w->parentWidget() && w->parentWidget()->layout(); }

// The style's own measures, the marks of check boxes and options and the
// frames and margins of buttons and boxes, grown with the widget's window.
class ScaledStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int measure = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
        case PM_DefaultFrameWidth:
        case PM_ButtonMargin:
        case PM_FocusFrameHMargin:
        case PM_FocusFrameVMargin:
            return widget ? Scaled(measure, DesignScale(widget)) : measure;
        default:
            return measure;
        }
    }
};

// One for the program, gone with the application, after every window.
QStyle* SharedScaledStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new ScaledStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

} // namespace

qreal DesignScale(const QWidget* w)
{
    const QVariant factor = w->window()->property(kScaleProperty);
    return factor.isValid() ? factor.toReal() : 1.0;
}

SceneScale::SceneScale(QWidget* window) : QObject(window), window_(window) {}

void SceneScale::setScale(qreal factor, QPoint offset)
{
    if (!tracking_ && factor == 1 && offset.isNull())
        return;
    if (!tracking_) {
        tracking_ = true;
        window_->installEventFilter(this);
    }
    factor_ = factor;
    offset_ = offset;
    Apply();
}

QRect SceneScale::DesignRect(const QWidget* w) const
{
    const auto found = widgets_.constFind(w);
    if (found == widgets_.constEnd())
        return w->geometry();
    // What the code set since the last pass is designed already.
    QRect design = found->design;
    const QRect now = w->geometry();
    if (now.topLeft() != found->shown.topLeft())
        design.moveTopLeft(now.topLeft());
    if (now.size() != found->shown.size())
        design.setSize(now.size());
    return design;
}

void SceneScale::Apply()
{
    scheduled_ = false;
    if (!tracking_)
        return;
    applying_ = true;
    window_->setProperty(kScaleProperty, factor_);
    QList<QPointer<QWidget>> tree;
    for (QWidget* w : window_->findChildren<QWidget*>())
        if (w->window() == window_)
            tree.append(w);
    // First what the code set, parents before their children, whose
    // designed places the parents' layout code may just have set; then the
    // shown geometry, parents first again, since a parent's layout code
    // runs at its shown size and the children's designs come after it.
    for (QWidget* w : tree)
        if (w)
            Capture(w);
    if (factor_ != 1) {
        const QFont font = MapFont(QApplication::font(window_));
        if (!windowFontSet_ || window_->font() != font)
            window_->setFont(font);
        windowFontSet_ = true;
    } else if (windowFontSet_) {
        window_->setFont(QFont());
        windowFontSet_ = false;
    }
    for (QWidget* w : tree)
        if (w)
            Show(w);
    applying_ = false;
}

void SceneScale::Capture(QWidget* w)
{
    auto found = widgets_.find(w);
    if (found == widgets_.end()) {
        Shown s;
        s.design = s.shown = w->geometry();
        s.designMin = s.shownMin = w->minimumSize();
        s.designMax = s.shownMax = w->maximumSize();
        s.ownFont = w->testAttribute(Qt::WA_SetFont);
        s.contentsSized = !w->testAttribute(Qt::WA_Resized);
        s.designFont = s.shownFont = w->font();
        widgets_.insert(w, s);
        w->installEventFilter(this);
        connect(w, &QObject::destroyed, this, [this, w] { widgets_.remove(w); });
    } else {
        Shown& s = *found;
        // A size set by the code ends a widget's taking its contents' size.
        if (w->size() != s.shown.size() && w->testAttribute(Qt::WA_Resized))
            s.contentsSized = false;
        s.design = DesignRect(w);
        if (w->minimumSize() != s.shownMin)
            s.designMin = w->minimumSize();
        if (w->maximumSize() != s.shownMax)
            s.designMax = w->maximumSize();
        if (w->testAttribute(Qt::WA_SetFont) && w->font() != s.shownFont) {
            s.ownFont = true;
            s.designFont = w->font();
        }
    }
    SendPendingEvents(w);
}

void SceneScale::Show(QWidget* w)
{
    Shown& s = widgets_[w];
    const QSize min = MapSize(s.designMin);
    const QSize max = MapSize(s.designMax);
    if (w->minimumSize() != min)
        w->setMinimumSize(min);
    if (w->maximumSize() != max)
        w->setMaximumSize(max);
    if (!PlacedByLayout(w)) {
        const QRect target = Map(s.design, w->parentWidget() == window_);
        if (!s.contentsSized) {
            if (w->geometry() != target)
                w->setGeometry(target);
        } else {
            // Its contents' size, in the fonts it is shown with, and still
            // its own to take, as after Qt's own adjustSize.
            w->setGeometry(QRect(target.topLeft(), w->sizeHint()));
            w->setAttribute(Qt::WA_Resized, false);
        }
    }
    SendPendingEvents(w);
    // The default window keeps the application's style untouched.
    if (factor_ != 1 && w->style() != SharedScaledStyle())
        w->setStyle(SharedScaledStyle());
    if (s.ownFont) {
        const QFont font = MapFont(s.designFont);
        if (w->font() != font)
            w->setFont(font);
    }
    s.shown = w->geometry();
    s.shownMin = w->minimumSize();
    s.shownMax = w->maximumSize();
    s.shownFont = w->font();
    if (QLayout* layout = w->layout()) {
        ScaleLayout(layout);
        for (QLayout* inner : layout->findChildren<QLayout*>())
            ScaleLayout(inner);
    }
}

void SceneScale::ScaleLayout(QLayout* layout)
{
    auto found = layouts_.find(layout);
    if (found == layouts_.end()) {
        LayoutShown s;
        s.design = s.shown = layout->contentsMargins();
        s.designSpacing = s.shownSpacing = layout->spacing();
        found = layouts_.insert(layout, s);
        connect(layout, &QObject::destroyed, this, [this, layout] { layouts_.remove(layout); });
    }
    LayoutShown& s = *found;
    if (layout->contentsMargins() != s.shown)
        s.design = layout->contentsMargins();
    if (layout->spacing() != s.shownSpacing)
        s.designSpacing = layout->spacing();
    const QMargins margins(Scaled(s.design.left(), factor_), Scaled(s.design.top(), factor_),
                           Scaled(s.design.right(), factor_), Scaled(s.design.bottom(), factor_));
    if (layout->contentsMargins() != margins)
        layout->setContentsMargins(margins);
    if (s.designSpacing >= 0 && layout->spacing() != Scaled(s.designSpacing, factor_))
        layout->setSpacing(Scaled(s.designSpacing, factor_));
    s.shown = layout->contentsMargins();
    s.shownSpacing = layout->spacing();
}

// Edges are rounded rather than sizes, so that widgets that meet in the
// design still meet when shown.
QRect SceneScale::Map(const QRect& design, bool topLevel) const
{
    const QPointF offset = topLevel ? QPointF(offset_) : QPointF();
    auto x = [&](int v) { return static_cast<int>(std::lround(offset.x() + v * factor_)); };
    auto y = [&](int v) { return static_cast<int>(std::lround(offset.y() + v * factor_)); };
    const int left = x(design.left());
    const int top = y(design.top());
    return {left, top, x(design.left() + design.width()) - left, y(design.top() + design.height()) - top};
}

QSize SceneScale::MapSize(const QSize& design) const
{
    auto side = [this](int v) { return v >= QWIDGETSIZE_MAX ? v : Scaled(v, factor_); };
    return {side(design.width()), side(design.height())};
}

QFont SceneScale::MapFont(const QFont& design) const
{
    QFont font = design;
    if (design.pixelSize() > 0)
        font.setPixelSize(std::max(1, Scaled(design.pixelSize(), factor_)));
    else if (design.pointSizeF() > 0)
        font.setPointSizeF(design.pointSizeF() * factor_);
    return font;
}

bool SceneScale::eventFilter(QObject* watched, QEvent* event)
{
    if (!applying_) {
        switch (event->type()) {
        case QEvent::ChildAdded:
            if (static_cast<QChildEvent*>(event)->child()->isWidgetType())
                Schedule();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::FontChange:
            if (watched != window_)
                Schedule();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Ahead of the paint the window has asked for, which waits at a lower
// priority.
void SceneScale::Schedule()
{
    if (scheduled_)
        return;
    scheduled_ = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
}

void SceneScale::customEvent(QEvent* event)
{
    if (event->type() == QEvent::User && scheduled_)
        Apply();
}

} // namespace numerella
