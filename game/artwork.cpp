// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/artwork.h"

#include "game/ui_style.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRawFont>

#include <algorithm>
#include <cmath>

namespace numerella::art {

namespace {

// A tiny fixed sequence for scattering the background digits; the same
// picture on every run, and no draw from the game's random source.
struct Scatter {
    unsigned state = 20240u;
    int next(int bound)
    {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) % static_cast<unsigned>(bound));
    }
};

// Text the pictures draw at many sizes is drawn from one font per style, at
// one size, scaled: a font at each size drawn would cost a font lookup
// each, more than all of the painting, and the window paints its pictures
// as it starts. The glyphs of each text are looked up once.
constexpr int kGlyphPixels = 64;

// Scaled glyphs take nothing from the hinting of one size.
QFont GlyphFont(QFont font)
{
    font.setPixelSize(kGlyphPixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double GlyphScale(const QFont& font) { return static_cast<double>(font.pixelSize()) / kGlyphPixels; }

using GlyphRuns = QHash<QString, QGlyphRun>;

// The glyph runs looked up on the window's thread, kept for the program.
// A picture painted on another thread keeps its own for as long as it
// paints: a font looked up on a thread belongs to that thread.
GlyphRuns& WindowGlyphRuns()
{
    static GlyphRuns runs;
    return runs;
}

// The glyphs of a text in a font's family and style, laid along a baseline
// from the origin.
const QGlyphRun& GlyphsOf(const QFont& font, const QString& text, GlyphRuns& runs = WindowGlyphRuns())
{
    const QFont glyphFont = GlyphFont(font);
    const QString key = glyphFont.key() + u'\n' + text;
    auto found = runs.find(key);
    if (found == runs.end()) {
        const QRawFont raw = QRawFont::fromFont(glyphFont);
        const QList<quint32> glyphs = raw.glyphIndexesForString(text);
        const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
        QList<QPointF> positions;
        QPointF pen;
        for (const QPointF& advance : advances) {
            positions << pen;
            pen += advance;
        }
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        found = runs.insert(key, run);
    }
    return *found;
}

// Text at the pixel size of font, its baseline starting at origin, in the
// pen's colour.
void DrawScaledText(QPainter& p, QPointF origin, const QFont& font, const QString& text,
                    GlyphRuns& runs = WindowGlyphRuns())
{
    const double scale = GlyphScale(font);
    p.save();
    p.translate(origin);
    p.scale(scale, scale);
    p.drawGlyphRun(QPointF(), GlyphsOf(font, text, runs));
    p.restore();
}

// One line of text centred in area, as drawText with Qt::AlignCenter.
void DrawScaledText(QPainter& p, const QRectF& area, const QFont& font, const QString& text,
                    GlyphRuns& runs = WindowGlyphRuns())
{
    const QGlyphRun& run = GlyphsOf(font, text, runs);
    const QRawFont raw = run.rawFont();
    double width = 0;
    for (const QPointF& advance : raw.advancesForGlyphIndexes(run.glyphIndexes()))
        width += advance.x();
    const double scale = GlyphScale(font);
    const double height = raw.ascent() + raw.descent();
    DrawScaledText(
        p, QPointF(area.center().x() - width * scale / 2, area.center().y() + (raw.ascent() - height / 2) * scale),
        font, text, runs);
}

using ui::Role;

void DrawMiniGrid(QPainter& p, const QRectF& area, const char* digits, ui::Theme theme,
                  GlyphRuns& runs = WindowGlyphRuns())
{
    const double cell = area.width() / 3;
    p.setPen(QPen(ui::Colour(Role::MiniGridLine, theme), 1.2));
    for (int i = 1; i < 3; ++i) {
        p.drawLine(QPointF(area.left() + i * cell, area.top()), QPointF(area.left() + i * cell, area.bottom()));
        p.drawLine(QPointF(area.left(), area.top() + i * cell), QPointF(area.right(), area.top() + i * cell));
    }
    p.setPen(QPen(ui::Colour(Role::MiniGridEdge, theme), 2));
    p.drawRect(area);
    const QFont f = ui::DesignFont(QStringLiteral("Arial"), cell * 0.45, true);
    p.setPen(ui::Colour(Role::MiniGridDigit, theme));
    for (int i = 0; i < 9; ++i) {
        if (digits[i] == '0')
            continue;
        const QRectF r(area.left() + (i % 3) * cell, area.top() + (i / 3) * cell, cell, cell);
        DrawScaledText(p, r, f, QString(QChar::fromLatin1(digits[i])), runs);
    }
}

// A pencil from its tip outwards, as long as length and a ninth of that
// wide, turned by angleDegrees.
QTransform PencilPlacement(QPointF tip, double angleDegrees)
{
    QTransform placement;
    placement.translate(tip.x(), tip.y());
    placement.rotate(angleDegrees);
    return placement;
}

QPainterPath PencilOutline(QPointF tip, double length, double angleDegrees)
{
    const double w = length / 9;
    QPainterPath outline;
    outline.addRect(QRectF(0, -w / 2, length, w));
    return PencilPlacement(tip, angleDegrees).map(outline);
}

void DrawPencil(QPainter& p, QPointF tip, double length, double angleDegrees)
{
    p.save();
    p.setTransform(PencilPlacement(tip, angleDegrees), true);
    const double w = length / 9;
    // Point, wood, body, ferrule and eraser, from the tip outwards.
    QPainterPath lead;
    lead.moveTo(0, 0);
    lead.lineTo(w * 0.6, -w * 0.18);
    lead.lineTo(w * 0.6, w * 0.18);
    lead.closeSubpath();
    QPainterPath wood;
    wood.moveTo(0, 0);
    wood.lineTo(w * 1.6, -w / 2);
    wood.lineTo(w * 1.6, w / 2);
    wood.closeSubpath();
    p.setPen(QPen(QColor(120, 80, 40), 1));
    p.setBrush(QColor(240, 200, 150));
    p.drawPath(wood);
    p.setBrush(QColor(50, 50, 60));
    p.drawPath(lead);
    QLinearGradient body(0, -w / 2, 0, w / 2);
    body.setColorAt(0, QColor(255, 220, 90));
    body.setColorAt(0.5, QColor(245, 180, 20));
    body.setColorAt(1, QColor(200, 130, 10));
    p.setBrush(body);
    p.drawRect(QRectF(w * 1.6, -w / 2, length - w * 3.2, w));
    p.setBrush(QColor(190, 190, 200));
    p.drawRect(QRectF(length - w * 1.6, -w / 2, w * 0.7, w));
    p.setBrush(QColor(240, 120, 140));
    p.drawRoundedRect(QRectF(length - w * 0.9, -w / 2, w * 0.9, w), w * 0.3, w * 0.3);
    p.restore();
}

// A transparent pixmap of size units at dpr pixels a unit; a painter on it
// works in units.
QPixmap Canvas(QSize size, qreal dpr)
{
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void FillCard(QPainter& p, const QRectF& r, Role top, Role bottom, double radius, ui::Theme theme)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, ui::Colour(top, theme));
    g.setColorAt(1, ui::Colour(bottom, theme));
    p.setPen(QPen(ui::Colour(Role::CardEdge, theme), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
}

// The second credits picture: a board on squared paper, the pencil that
// fills it lying across to the right, and the caption above the pencil.
struct CreditsSketch {
    QRectF card;
    QRectF board;
    QPointF pencilTip;
    double pencilLength;
    QRectF captionArea;
    QFont captionFont;
};

constexpr double kSketchPencilAngle = -10;
// Read when the picture is painted, so that it is in the game's language.
QString SketchCaption() { return QCoreApplication::translate("Credits", "Buon divertimento!"); }

CreditsSketch SketchLayout(QSize size)
{
    CreditsSketch sketch;
    sketch.card = QRectF(QPointF(), size).adjusted(1, 1, -1, -1);
    const double side = sketch.card.height() - 24;
    sketch.board = QRectF(sketch.card.left() + 20, sketch.card.top() + 12, side, side);
    const double cell = side / 9;
    sketch.pencilTip = QPointF(sketch.board.right() - cell * 1.5, sketch.board.bottom() - cell * 1.5);
    sketch.pencilLength = sketch.card.width() * 0.55;
    sketch.captionArea =
        QRectF(sketch.board.right() + 10, sketch.card.top() + 10, sketch.card.right() - sketch.board.right() - 20, 40);
    sketch.captionFont = ui::DesignFont(QStringLiteral("Trebuchet MS"), 12, true, true);
    return sketch;
}

} // namespace

CreditsSketchParts CreditsSketchLayout(QSize size)
{
    const CreditsSketch sketch = SketchLayout(size);
    const QRectF caption = QFontMetricsF(sketch.captionFont)
                               .boundingRect(sketch.captionArea, Qt::AlignRight | Qt::AlignTop, SketchCaption());
    return {caption, PencilOutline(sketch.pencilTip, sketch.pencilLength, kSketchPencilAngle)};
}

// Opaque: the sky covers all of it, so nothing need be cleared first, and
// it is copied to the screen without blending.
QImage BackgroundImage(QSize size, qreal dpr, ui::Theme theme, QImage::Format format)
{
    QImage image(size * dpr, format);
    image.setDevicePixelRatio(dpr);
    GlyphRuns runs;
    QPainter p(&image);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, ui::Colour(Role::SkyTop, theme));
    sky.setColorAt(0.55, ui::Colour(Role::SkyMiddle, theme));
    sky.setColorAt(1, ui::Colour(Role::SkyBottom, theme));
    p.fillRect(QRect(QPoint(), size), sky);

    // A faint squared paper under everything, in lines a pixel wide that
    // need no smoothing.
    QList<QLine> paper;
    for (int x = 0; x < size.width(); x += 24)
        paper << QLine(x, 0, x, size.height());
    for (int y = 0; y < size.height(); y += 24)
        paper << QLine(0, y, size.width(), y);
    p.setPen(QPen(ui::Colour(Role::SkyPaper, theme), 1));
    p.drawLines(paper);
    p.setRenderHint(QPainter::Antialiasing);

    const QColor ink = ui::Colour(Role::SkyDigit, theme);
    Scatter scatter;
    // The draws come in the order the picture has always taken them.
    for (int i = 0; i < 46; ++i) {
        const int px = 24 + scatter.next(60) * 12;
        const bool italic = scatter.next(2) == 1;
        const QFont f = ui::DesignFont(QStringLiteral("Trebuchet MS"), 14 + scatter.next(40), true, italic);
        QColor digitInk = ink;
        digitInk.setAlpha((40 + scatter.next(50)) * ink.alpha() / 255);
        p.setPen(digitInk);
        const QString digit = QString::number(1 + scatter.next(9));
        DrawScaledText(p, QPointF(px % size.width(), 30 + scatter.next(size.height())), f, digit, runs);
    }
    p.end();
    return image;
}

QImage DecorationImage(int which, QSize size, qreal dpr, ui::Theme theme, QImage::Format format)
{
    QImage image(size * dpr, format);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    GlyphRuns runs;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(QPointF(), size).adjusted(1, 1, -1, -1);
    if (which == 0) {
        FillCard(p, card, Role::CardTop, Role::CardBottom, 10, theme);
        const double side = card.height() - 20;
        DrawMiniGrid(p, QRectF(card.left() + 12, card.top() + 10, side, side), "530070000", theme, runs);
        p.setPen(ui::Colour(Role::CardTitle, theme));
        DrawScaledText(p, QRectF(card.left() + side + 18, card.top(), card.width() - side - 22, card.height()),
                       ui::DesignFont(QStringLiteral("Trebuchet MS"), 14, true, true), QStringLiteral("Numerella"),
                       runs);
    } else {
        FillCard(p, card, Role::NotebookTop, Role::NotebookBottom, 10, theme);
        // A notebook corner with a few pencilled digits and the pencil.
        p.setPen(QPen(ui::Colour(Role::NotebookLine, theme), 1));
        for (double y = card.top() + 14; y < card.bottom() - 4; y += 12)
            p.drawLine(QPointF(card.left() + 8, y), QPointF(card.right() - 8, y));
        p.setFont(ui::DesignFont(QStringLiteral("Trebuchet MS"), 16, false, true));
        p.setPen(ui::Colour(Role::NotebookInk, theme));
        p.drawText(QRectF(card.left() + 14, card.top() + 4, card.width() * 0.6, card.height() - 8),
                   Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("4  9  2\n3  5  7\n8  1  6"));
        DrawPencil(p, QPointF(card.left() + card.width() * 0.55, card.bottom() - 14), card.width() * 0.42, -20);
    }
    p.end();
    return image;
}

QPixmap CreditsPicture(int which, QSize size, qreal dpr, ui::Theme theme)
{
    QPixmap pixmap = Canvas(size, dpr);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(QPointF(), size).adjusted(1, 1, -1, -1);
    if (which == 0) {
        QLinearGradient g(card.topLeft(), card.bottomRight());
        g.setColorAt(0, ui::Colour(Role::BannerStart, theme));
        g.setColorAt(1, ui::Colour(Role::BannerEnd, theme));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(card, 14, 14);
        const double side = card.height() - 36;
        p.setBrush(ui::Colour(Role::BannerBoard, theme));
        p.drawRoundedRect(QRectF(card.left() + 18, card.top() + 18, side, side), 6, 6);
        DrawMiniGrid(p, QRectF(card.left() + 18, card.top() + 18, side, side), "918034062", theme);
        p.setPen(ui::Colour(Role::BannerText, theme));
        p.setFont(ui::DesignFont(QStringLiteral("Trebuchet MS"), 30, true, true));
        const QRectF text(card.left() + side + 36, card.top() + 20, card.width() - side - 50, card.height() / 2 - 10);
        p.drawText(text, Qt::AlignCenter, QStringLiteral("Numerella"));
        p.setFont(ui::DesignFont(QStringLiteral("Trebuchet MS"), 12, false, true));
        p.drawText(text.translated(0, text.height()), Qt::AlignCenter | Qt::TextWordWrap,
                   QCoreApplication::translate("Credits", "Il Sudoku da giocare con la testa"));
    } else {
        FillCard(p, card, Role::SketchTop, Role::SketchBottom, 14, theme);
        // A half-filled board on squared paper, with the pencil that fills it.
        const CreditsSketch sketch = SketchLayout(size);
        const QRectF board = sketch.board;
        const double side = board.width();
        p.setBrush(ui::Colour(Role::SketchBoard, theme));
        p.drawRect(board);
        const double cell = side / 9;
        for (int i = 1; i < 9; ++i) {
            p.setPen(QPen(ui::Colour(Role::SketchLine, theme), i % 3 == 0 ? 2 : 0.7));
            p.drawLine(QPointF(board.left() + i * cell, board.top()), QPointF(board.left() + i * cell, board.bottom()));
            p.drawLine(QPointF(board.left(), board.top() + i * cell), QPointF(board.right(), board.top() + i * cell));
        }
        const char* digits = "5300700006001950000980000603";
        const QFont digitFont = ui::DesignFont(QStringLiteral("Arial"), cell * 0.5, true);
        for (int i = 0; digits[i]; ++i) {
            if (digits[i] == '0')
                continue;
            p.setPen(ui::Colour(i % 4 == 0 ? Role::MiniGridDigit : Role::SketchGiven, theme));
            DrawScaledText(p, QRectF(board.left() + (i % 9) * cell, board.top() + (i / 9) * cell, cell, cell),
                           digitFont, QString(QChar::fromLatin1(digits[i])));
        }
        DrawPencil(p, sketch.pencilTip, sketch.pencilLength, kSketchPencilAngle);
        p.setFont(sketch.captionFont);
        p.setPen(ui::Colour(Role::SketchCaption, theme));
        p.drawText(sketch.captionArea, Qt::AlignRight | Qt::AlignTop, SketchCaption());
    }
    return pixmap;
}

QImage IconPicture(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(side * 0.04, side * 0.04, side * 0.92, side * 0.92);
        QRadialGradient g(r.center() - QPointF(side * 0.2, side * 0.2), side);
        g.setColorAt(0, QColor(110, 150, 235));
        g.setColorAt(1, QColor(20, 40, 140));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(r, side * 0.18, side * 0.18);
        const QRectF inner = r.adjusted(side * 0.14, side * 0.14, -side * 0.14, -side * 0.14);
        p.setPen(QPen(QColor(255, 255, 255, 200), std::max(1.0, side / 32.0)));
        for (int i = 1; i < 3; ++i) {
            const double x = inner.left() + inner.width() * i / 3;
            const double y = inner.top() + inner.height() * i / 3;
            p.drawLine(QPointF(x, inner.top()), QPointF(x, inner.bottom()));
            p.drawLine(QPointF(inner.left(), y), QPointF(inner.right(), y));
        }
        p.setPen(Qt::white);
        DrawScaledText(p, inner, ui::DesignFont(QStringLiteral("Arial"), side * 0.42, true), QStringLiteral("9"));
    }
    return image;
}

namespace {

// The icon, each size painted when it is first asked for.
class PaintedIconEngine : public QIconEngine {
public:
    QIconEngine* clone() const override { return new PaintedIconEngine(*this); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : {16, 24, 32, 48, 64, 128, 256})
            sizes << QSize(side, side);
        return sizes;
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        const int side = static_cast<int>(std::lround(std::min(size.width(), size.height()) * scale));
        if (side <= 0)
            return QPixmap();
        auto found = painted_.find(side);
        if (found == painted_.end())
            found = painted_.insert(side, QPixmap::fromImage(IconPicture(side)));
        QPixmap pixmap = *found;
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

private:
    QHash<int, QPixmap> painted_;
};

} // namespace

QIcon AppIcon() { return QIcon(new PaintedIconEngine); }

} // namespace numerella::art
