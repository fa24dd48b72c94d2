// The board: the 81 one-character cell boxes txtCELL_1 .. txtCELL_81 inside
// the grid panel. The boxes are the game's working grid; the panel only
// builds them and reports what happens in them.
#pragma once

#include "game/caption_panel.h"

#include <QLineEdit>
#include <array>

namespace numerella {

class CellBox : public QLineEdit {
    Q_OBJECT
public:
    CellBox(int cell, QWidget* parent);
    int cell() const { return cell_; }
    // While blocked the box takes no keys, clicks or drops, so nothing can
    // change the grid under a running solve.
    void setInputBlocked(bool blocked) { blocked_ = blocked; }

signals:
    void mouseDown(int cell, Qt::MouseButton button);
    void mouseUp(int cell);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int cell_;
    bool blocked_ = false;
};

class GridPanel : public CaptionPanel {
    Q_OBJECT
public:
    explicit GridPanel(QWidget* parent);

    // Creates and places the 81 boxes in their blocks; called once.
    void BuildCellBoxes();

    CellBox* cell(int k) const { return cells_[k]; }
    QString text(int k) const;
    void setText(int k, const QString& text);
    void setTextColour(int k, const QColor& colour);
    QColor textColour(int k) const;
    void setInputBlocked(bool blocked);

signals:
    void cellChanged(int cell);
    void cellMouseDown(int cell, Qt::MouseButton button);
    void cellMouseUp(int cell);

private:
    std::array<CellBox*, 82> cells_{}; // index 0 unused
};

} // namespace numerella
