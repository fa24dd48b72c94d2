// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzles drawn for paper: black on white, vector lines with the blocks'
// borders thick, large digits in a sans font; 1, 2, 4 or 6 grids to a page,
// each under its level and code, and the solutions, smaller, after them.
// Plain values in, a paged device out (a printer or a PDF writer), so that
// a sheet can be drawn and checked without a window.
#pragma once

#include <QList>
#include <QRectF>
#include <QString>

class QIODevice;
class QPagedPaintDevice;
class QPageSize;
class QPainter;

namespace numerella {

struct SheetPuzzle {
    QString givens;   // 81 cells, '0' for an open one
    QString entries;  // the player's digits in the open cells ('0' or empty for none); may be empty
    QString solution; // 81 digits, for the solutions page; may be empty
    QString level;    // the level's name, or what stands for it
    QString code;     // tells the puzzle apart, see PuzzleCode
};

struct Sheet {
    QList<SheetPuzzle> puzzles;
    int perPage = 1; // 1, 2, 4 or 6
    // The solutions after the puzzles, kSolutionsPerPage to a page.
    bool withSolutions = false;
};

inline constexpr int kSolutionsPerPage = 12;
// The sheet's margins on every side, in millimetres.
inline constexpr double kSheetMarginMm = 15;
// How many grids a page of puzzles may hold, in the order they are offered.
inline constexpr int kGridsPerPageChoices[] = {1, 2, 4, 6};

// Where one grid goes on a page: its heading band and the square grid.
struct SheetSlot {
    QRectF heading;
    QRectF grid;
};

// The slots of a page of `count` grids in columns x rows (1: 1x1, 2: 1x2,
// 4: 2x2, 6: 2x3, 12: 3x4), row by row, in the page's paint rectangle
// `page`; `unit` is one millimetre in the same units.
QList<SheetSlot> SheetSlots(const QRectF& page, int count, double unit);

// The slots of a page of solutions: kSolutionsPerPage of them under the
// page's title.
QList<SheetSlot> SolutionSlots(const QRectF& page, double unit);

// Pages the sheet takes: the puzzles', then the solutions'.
int SheetPageCount(const Sheet& sheet);

// One grid in `square`: the givens bold, the player's entries regular and
// a shade lighter; `unit` is one millimetre.
void DrawGrid(QPainter& painter, const QRectF& square, const QString& givens, const QString& entries, double unit);

// The margins a sheet is laid out in, set on the device before it is
// painted (a printer's own, when larger, win).
void SetSheetMargins(QPagedPaintDevice& device);

// The whole sheet on the device, a new page for each page after the first.
// False when the device cannot be painted on.
bool PrintSheet(QPagedPaintDevice& device, const Sheet& sheet);

// The sheet as a PDF document on `out`, in pages of `size` with the
// sheet's margins. False when nothing could be written.
bool WriteSheetPdf(QIODevice& out, const Sheet& sheet, const QPageSize& size);

// The paper of the locale: Letter where it measures in inches, else A4.
QPageSize LocalePaper();

} // namespace numerella
