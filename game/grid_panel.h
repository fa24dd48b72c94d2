// SPDX-License-Identifier: GPL-3.0-or-later
// The board: the 81 one-character cell boxes txtCELL_1 .. txtCELL_81 inside
// the grid panel. The boxes show the game session's board and the notes of
// its empty cells; the panel builds them, reports what the player does in
// them, moves the focus between them with the arrow keys and tints their
// backgrounds to show the player where to look.
#pragma once

#include "game/caption_panel.h"
#include "game/storage/saved_notes.h"

#include <QLineEdit>
#include <array>
#include <vector>

namespace numerella {

class CellBox : public QLineEdit {
    Q_OBJECT
public:
    CellBox(int cell, QWidget* parent);
    int cell() const { return cell_; }
    // While blocked the box takes no keys, clicks or drops, so nothing can
    // change the grid under a running solve or behind the pause; nor the
    // focus, and Tab leaves it, so that the keyboard is never held in a box
    // the player cannot use.
    void setInputBlocked(bool blocked);
    // The notes drawn small in the box, 1 top left to 9 bottom right; they
    // never enter its text.
    NoteSet notes() const { return notes_; }
    void setNotes(NoteSet notes);
    void setConflict(bool conflict);
    // A given takes the focus, so that its digit can be looked at, but no
    // text: it is read-only, and drawn as a disabled box is.
    bool isGiven() const { return given_; }
    void setGiven(bool given);
    // The note of this digit (1-9) stands out among the notes; 0 for none.
    int markedNote() const { return markedNote_; }
    void setMarkedNote(int digit);

signals:
    void mouseDown(int cell, Qt::MouseButton button);
    void mouseUp(int cell);
    void focused(int cell);
    void givenChanged(int cell);
    // An arrow key: one step of dRow rows and dCol columns.
    void moveRequested(int cell, int dRow, int dCol);
    // Shift and a digit key: the note of that digit.
    void noteKey(int cell, int digit);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowFocusPolicy();
    void PaintGiven(QPainter& painter);
    void UpdateAccessibleName();
    void UpdateAccessibleDescription();

    int cell_;
    bool blocked_ = false;
    NoteSet notes_ = 0;
    bool conflict_ = false;
    bool given_ = false;
    int markedNote_ = 0;
};

class GridPanel : public CaptionPanel {
    Q_OBJECT
public:
    // What a box's background shows; a box shows the strongest that applies
    // to it. From the weakest: None, Conflict, Peer, SameDigit, HintPattern,
    // HintTarget. Conflict is numbered last so that the others keep their
    // numbers. A box in conflict draws a red frame besides, so that the
    // conflict stays in sight under the stronger tints. A hint tints the
    // cells its step rests on, not the target's row and column: those lines
    // would mark cells that take no part in the step. A hint given in full
    // also tints its causes and the boxes that lose candidates by it, over
    // its pattern and under its target (numbered after Conflict for the
    // same reason).
    enum class Highlight { None, Peer, SameDigit, HintPattern, HintTarget, Conflict, HintCause, HintRemoval };

    explicit GridPanel(QWidget* parent);

    // The 81 boxes are made the first time one is asked for or the panel is
    // shown: the window opens on its menu, and the boxes would be most of
    // what building it costs. What is set before then (text colours, the
    // look, blocked input, highlights) is given to them as they are made.
    CellBox* cell(int k) const { return Boxes()[k]; }
    QString text(int k) const;
    // Writes box k's text; the write is not the player's, so cellEdited
    // does not report it.
    void setText(int k, const QString& text);
    void setTextColour(int k, const QColor& colour);
    QColor textColour(int k) const;
    void setNotes(int k, NoteSet notes) { cell(k)->setNotes(notes); }
    // Box k's digit repeats in its row, column or block.
    void setConflict(int k, bool conflict);
    void setGiven(int k, bool given) { cell(k)->setGiven(given); }
    // Box k holds the digit the player looks at, or shows it among its
    // notes (markedNote, 0 for none).
    void setDigitMark(int k, bool holdsDigit, int markedNote);
    void setInputBlocked(bool blocked);

    // The box an arrow key leads to from box k, given or open: the next one
    // along the row (dCol) or column (dRow), wrapping round at the edge of
    // the grid.
    int CellInDirection(int k, int dRow, int dCol) const;
    // Gives box k the keyboard focus and makes it the current box.
    void FocusCell(int k);
    // The first open box in row order, 0 when none is open.
    int FirstOpenCell() const;

    // The box whose row, column and block are shown: the box that has, or
    // last had, the focus; 0 for none.
    int currentCell() const { return currentCell_; }
    void setCurrentCell(int k);
    // The cell a hint on screen is about; 0 for none. Its pattern, the
    // cells the hint rests on, goes with it, and so do its causes and the
    // boxes that lose candidates, which hintPattern() takes in as well.
    int hintTarget() const { return hintTarget_; }
    const std::vector<int>& hintPattern() const { return hintPattern_; }
    void setHintTarget(int k, std::vector<int> pattern = {}, std::vector<int> causes = {},
                       std::vector<int> removals = {});
    Highlight highlight(int k) const { return highlights_[k]; }
    // The background a box shows for a highlight, a given's or an open
    // box's.
    QColor BaseColour(Highlight h, bool given) const;
    // The window's look changed: every box takes its background again.
    void RefreshTheme();

    void setVisible(bool visible) override;

signals:
    // The player changed box k's text by typing, deleting, pasting or
    // dropping. Texts written through setText are not reported here.
    void cellEdited(int cell);
    void cellMouseDown(int cell, Qt::MouseButton button);
    void cellMouseUp(int cell);
    void noteKey(int cell, int digit);
    void currentCellChanged(int cell);

private:
    // The boxes, made on the first call.
    const std::array<CellBox*, kCells + 1>& Boxes() const;
    // Creates and places the 81 boxes in their blocks.
    void BuildCellBoxes();
    void RefreshHighlights();
    Highlight HighlightFor(int k) const;
    void ApplyHighlight(int k, Highlight h);

    std::array<CellBox*, kCells + 1> cells_{}; // index 0 unused
    bool boxesBuilt_ = false;
    std::array<QColor, kCells + 1> textColours_;
    bool inputBlocked_ = false;
    std::array<Highlight, kCells + 1> highlights_{};
    std::array<bool, kCells + 1> conflicts_{};
    std::array<bool, kCells + 1> digitMarks_{};
    int writing_ = 0; // nesting depth of setText
    int currentCell_ = 0;
    int hintTarget_ = 0;
    std::vector<int> hintPattern_;
    std::vector<int> hintCauses_;
    std::vector<int> hintRemovals_;
    QBrush defaultBase_[QPalette::NColorGroups];
};

} // namespace numerella
