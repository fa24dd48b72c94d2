// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/print/puzzle_sheet.h"

#include <QCoreApplication>
#include <QFont>
#include <QLocale>
#include <QMarginsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace numerella {

namespace {

// ---- Measures, in millimetres ---------------------------------------------------

constexpr double kFooterMm = 8;
constexpr double kFooterTextMm = 3.2;
constexpr double kTitleMm = 12; // "Soluzioni", over the solutions
constexpr double kGapMm = 8;    // between grids
constexpr double kMaxGridMm = 160;
constexpr double kMinHeadingMm = 6;
constexpr double kMaxHeadingMm = 10;
// The blocks' borders, and the lines between boxes as a share of them.
constexpr double kMinThickMm = 0.5;
constexpr double kMaxThickMm = 1.2;
// Of the grid's side, before the limits above are applied.
constexpr double kThickShareOfSide = 0.008;
constexpr double kThinShareOfThick = 0.35;
constexpr double kMinThinMm = 0.2;
// A digit's height as a share of its box; a heading's as a share of its band.
constexpr double kDigitShare = 0.62;
constexpr double kHeadingShare = 0.55;

// The player's digits stand apart from the givens: regular, a shade lighter.
const QColor kEntryInk{80, 80, 80};

constexpr int kCells = 81;
constexpr int kSide = 9;
constexpr int kBlock = 3;

// Sizes are in pixels, the painter's own units, so text scales with the layout on any resolution.
// The minimum of 1 is there because Qt refuses a pixel size of zero. The style hint picks another
// sans font where the named one is not installed.
QFont SheetFont(double pixels, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

struct Grid {
    int columns;
    int rows;
};

// A count outside the list gets the 3 by 4 layout, so SheetSlots may return more slots than were
// asked for, and never more than twelve.
Grid GridOf(int count)
{
    switch (count) {
    case 1:
        return {1, 1};
    case 2:
        return {1, 2};
    case 4:
        return {2, 2};
    case 6:
        return {2, 3};
    default:
        return {3, 4};
    }
}

// '0' and the null character both fail, so open cells and cells past the end of a short string
// count as empty.
bool IsDigit(QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); }

QString Heading(int number, const SheetPuzzle& puzzle, bool numbered)
{
    // The level is put in last, so a percent sign in it is not taken for a placeholder.
    return numbered ? QStringLiteral("%1. %2").arg(number).arg(puzzle.level) : puzzle.level;
}

void DrawHeading(QPainter& painter, const QRectF& band, const QString& left, const QString& right)
{
    painter.setPen(Qt::black);
    painter.setFont(SheetFont(band.height() * kHeadingShare, true));
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, left);
    painter.setFont(SheetFont(band.height() * kHeadingShare, false));
    painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter, right);
}

// The page's own rectangle in the painter's units, and a millimetre in them.
struct Page {
    QRectF rect;
    double unit;
};

void DrawFooter(QPainter& painter, const Page& page, int number, int count)
{
    // This is the strip that SheetSlots cuts from the bottom of the page, so the grids never reach
    // the footer.
    const QRectF band(page.rect.left(), page.rect.bottom() - kFooterMm * page.unit, page.rect.width(),
                      kFooterMm * page.unit);
    painter.setPen(Qt::black);
    painter.setFont(SheetFont(kFooterTextMm * page.unit, false));
    painter.drawText(band, Qt::AlignHCenter | Qt::AlignBottom,
                     QCoreApplication::translate("Print", "Numerella - pagina %1 di %2").arg(number).arg(count));
}

int PuzzlePages(const Sheet& sheet)
{
    // At least 1, to keep the division below valid. The sum rounds up: 7 puzzles at 4 to a page
    // give (7 + 3) / 4 = 2 pages, and no puzzles give 0.
    const int perPage = std::max(1, sheet.perPage);
    return (static_cast<int>(sheet.puzzles.size()) + perPage - 1) / perPage;
}

int SolutionPages(const Sheet& sheet)
{
    if (!sheet.withSolutions)
        return 0;
    // Counts every puzzle, even one whose solution is empty: 13 puzzles take 2 pages. PrintSheet
    // gives each of them a slot in the same way, and the two must agree for the footer's total to
    // be right.
    return (static_cast<int>(sheet.puzzles.size()) + kSolutionsPerPage - 1) / kSolutionsPerPage;
}

} // namespace

// Example with unit 1 and a page of 180 x 267 holding 4 grids: the footer leaves 259, a cell is 90
// x 129.5, and the heading's 10.36 is cut to 10. The side is the smallest of 82, 111.5 and 160, so
// 82. The block measures 172 x 192 and starts at (4, 33.5).
QList<SheetSlot> SheetSlots(const QRectF& page, int count, double unit)
{
    const Grid grid = GridOf(count);
    const QRectF area = page.adjusted(0, 0, 0, -kFooterMm * unit);
    const double cellWidth = area.width() / grid.columns;
    const double cellHeight = area.height() / grid.rows;
    const double heading = std::clamp(cellHeight * 0.08, kMinHeadingMm * unit, kMaxHeadingMm * unit);
    const double gap = kGapMm * unit;
    // Each cell gives up a whole gap, though the block has one gap fewer than it has columns or
    // rows. The spare one is left as space around the block.
    const double side = std::min({cellWidth - gap, cellHeight - heading - gap, kMaxGridMm * unit});
    // The grids and their headings stand together in the middle of the area.
    const double blockWidth = grid.columns * side + (grid.columns - 1) * gap;
    const double blockHeight = grid.rows * (heading + side) + (grid.rows - 1) * gap;
    const QPointF origin(area.left() + (area.width() - blockWidth) / 2, area.top() + (area.height() - blockHeight) / 2);
    QList<SheetSlot> places;
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c) {
            const QPointF corner = origin + QPointF(c * (side + gap), r * (heading + side + gap));
            places.append(
                {QRectF(corner, QSizeF(side, heading)), QRectF(corner + QPointF(0, heading), QSizeF(side, side))});
        }
    return places;
}

QList<SheetSlot> SolutionSlots(const QRectF& page, double unit)
{
    // Takes the title off the top only; SheetSlots takes off the footer itself.
    return SheetSlots(page.adjusted(0, kTitleMm * unit, 0, 0), kSolutionsPerPage, unit);
}

int SheetPageCount(const Sheet& sheet) { return PuzzlePages(sheet) + SolutionPages(sheet); }

// A given wins where both strings have a digit. That lets callers pass a whole board or the full
// solution as the entries: the givens stay bold and only the other cells are drawn as written in.
void DrawGrid(QPainter& painter, const QRectF& square, const QString& givens, const QString& entries, double unit)
{
    // Saved and restored so that the caller's pen, font and render hints survive.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(square, Qt::white);
    const double box = square.width() / kSide;
    for (int k = 0; k < kCells; ++k) {
        const QChar given = k < givens.size() ? givens.at(k) : QChar();
        const QChar entry = k < entries.size() ? entries.at(k) : QChar();
        const bool isGiven = IsDigit(given);
        if (!isGiven && !IsDigit(entry))
            continue;
        // Cells run row by row: k = 30 is column 3, row 3, counted from 0.
        const QRectF cell(square.left() + (k % kSide) * box, square.top() + (k / kSide) * box, box, box);
        painter.setFont(SheetFont(box * kDigitShare, isGiven));
        painter.setPen(isGiven ? QColor(Qt::black) : kEntryInk);
        painter.drawText(cell, Qt::AlignCenter, QString(isGiven ? given : entry));
    }

    // A side of 160 mm gives 1.28, cut to 1.2, with thin lines of 0.42. A side of 50 mm gives 0.4,
    // raised to 0.5, and its thin lines go from 0.175 up to 0.2.
    const double thick = std::clamp(square.width() * kThickShareOfSide, kMinThickMm * unit, kMaxThickMm * unit);
    const double thin = std::max(thick * kThinShareOfThick, kMinThinMm * unit);
    auto line = [&](int i, bool vertical) {
        const double at = (vertical ? square.left() : square.top()) + i * box;
        if (vertical)
            painter.drawLine(QPointF(at, square.top()), QPointF(at, square.bottom()));
        else
            painter.drawLine(QPointF(square.left(), at), QPointF(square.right(), at));
    };
    // The thin lines first, so that the thick ones cover their ends; the
    // thick ones' square caps close the corners.
    painter.setPen(QPen(Qt::black, thin, Qt::SolidLine, Qt::FlatCap));
    for (int i = 1; i < kSide; ++i)
        if (i % kBlock != 0)
            for (bool vertical : {true, false})
                line(i, vertical);
    painter.setPen(QPen(Qt::black, thick, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (int i = 0; i <= kSide; i += kBlock)
        for (bool vertical : {true, false})
            line(i, vertical);
    painter.restore();
}

void SetSheetMargins(QPagedPaintDevice& device)
{
    device.setPageMargins(QMarginsF(kSheetMarginMm, kSheetMarginMm, kSheetMarginMm, kSheetMarginMm),
                          QPageLayout::Millimeter);
}

// Goes through the puzzles twice, once for their pages and once for the solutions. The page total
// is worked out beforehand because the first footer already shows it. An empty sheet draws
// nothing, yet still begins and ends the device.
bool PrintSheet(QPagedPaintDevice& device, const Sheet& sheet)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Dots per inch over 25.4 gives the units in a millimetre: at 600 dpi, about 23.6. The
    // horizontal resolution serves both directions.
    const Page page{QRectF(0, 0, device.width(), device.height()), device.logicalDpiX() / 25.4};
    const int pages = SheetPageCount(sheet);
    const bool numbered = sheet.puzzles.size() > 1;
    int pageNumber = 0;
    auto startPage = [&] {
        // Beginning the painter already opened the first page, so a new one is asked for only from
        // the second on. The count runs on through the solutions.
        if (pageNumber > 0)
            device.newPage();
        ++pageNumber;
        DrawFooter(painter, page, pageNumber, pages);
    };

    const int perPage = std::max(1, sheet.perPage);
    const QList<SheetSlot> puzzleSlots = SheetSlots(page.rect, perPage, page.unit);
    for (int i = 0; i < sheet.puzzles.size(); ++i) {
        // Also true for the first puzzle, so no page is opened before there is something to put on
        // it.
        if (i % perPage == 0)
            startPage();
        const SheetPuzzle& puzzle = sheet.puzzles.at(i);
        const SheetSlot& slot = puzzleSlots.at(i % perPage);
        DrawHeading(painter, slot.heading, Heading(i + 1, puzzle, numbered), puzzle.code);
        DrawGrid(painter, slot.grid, puzzle.givens, puzzle.entries, page.unit);
    }

    if (sheet.withSolutions) {
        const QRectF title(page.rect.left(), page.rect.top(), page.rect.width(), kTitleMm * page.unit);
        const QList<SheetSlot> solutionSlots = SolutionSlots(page.rect, page.unit);
        for (int i = 0; i < sheet.puzzles.size(); ++i) {
            // True at the first solution as well, so the solutions start on a page of their own
            // even when the last puzzle page has room.
            if (i % kSolutionsPerPage == 0) {
                startPage();
                // startPage has just drawn the footer and left its small font set, so the title
                // sets its own pen and font.
                painter.setPen(Qt::black);
                painter.setFont(SheetFont(title.height() * kHeadingShare, true));
                painter.drawText(title, Qt::AlignLeft | Qt::AlignTop,
                                 QCoreApplication::translate("Print", "Soluzioni"));
            }
            const SheetPuzzle& puzzle = sheet.puzzles.at(i);
            const SheetSlot& slot = solutionSlots.at(i % kSolutionsPerPage);
            // The same number and code as on the puzzle's page, so the player can match the two.
            DrawHeading(painter, slot.heading, Heading(i + 1, puzzle, numbered), puzzle.code);
            // The givens bold as on the puzzle's page, the rest as written in.
            DrawGrid(painter, slot.grid, puzzle.givens, puzzle.solution, page.unit);
        }
    }
    return painter.end();
}

bool WriteSheetPdf(QIODevice& out, const Sheet& sheet, const QPageSize& size)
{
    QPdfWriter writer(&out);
    writer.setCreator(QStringLiteral("Numerella"));
    writer.setTitle(QCoreApplication::translate("Print", "Schemi di Numerella"));
    writer.setPageSize(size);
    // Size and margins must be set before PrintSheet, which reads the device's width and height
    // once and lays out all the pages from them.
    SetSheetMargins(writer);
    return PrintSheet(writer, sheet);
}

QPageSize LocalePaper()
{
    // Only the US system gets Letter; a locale with the UK imperial system gets A4.
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

} // namespace numerella
