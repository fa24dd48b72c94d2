#include "game/grid_panel.h"

#include "game/ui_style.h"

#include <QMouseEvent>

namespace numerella {

namespace {

// Designed measures of the board, in twips inside the grid panel.
constexpr int kFirstLeft = 200;
constexpr int kFirstTop = 200;
constexpr int kCellSize = 600;
constexpr int kCellGap = 100;
constexpr int kBlockGap = 200;

int CellOffset(int index0)
{
    return index0 * (kCellSize + kCellGap) + index0 / 3 * kBlockGap;
}

} // namespace

CellBox::CellBox(int cell, QWidget* parent) : QLineEdit(parent), cell_(cell)
{
    setObjectName(QStringLiteral("txtCELL_%1").arg(cell));
    setMaxLength(1);
    setAlignment(Qt::AlignCenter);
    setTextMargins(0, 0, 0, 0);
    // A right click must leave the box alone, so no edit menu.
    setContextMenuPolicy(Qt::NoContextMenu);
}

bool CellBox::event(QEvent* event)
{
    if (blocked_) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::Wheel:
            event->accept();
            return true;
        default:
            break;
        }
    }
    return QLineEdit::event(event);
}

void CellBox::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    emit mouseDown(cell_, event->button());
}

void CellBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    emit mouseUp(cell_);
}

GridPanel::GridPanel(QWidget* parent) : CaptionPanel(QStringLiteral("PNL_Griglia"), QString(), parent)
{
    setBorder(2, QColor(70, 100, 170));
}

void GridPanel::BuildCellBoxes()
{
    const QFont font = ui::DesignFont(QStringLiteral("Arial"), 22);
    for (int k = 1; k <= 81; ++k) {
        const int row = (k - 1) / 9;
        const int col = (k - 1) % 9;
        auto* box = new CellBox(k, this);
        box->setGeometry(ui::Px(kFirstLeft + CellOffset(col)), ui::Px(kFirstTop + CellOffset(row)),
                         ui::Px(kCellSize), ui::Px(kCellSize));
        box->setFont(font);
        box->show();
        cells_[k] = box;
        connect(box, &QLineEdit::textChanged, this, [this, k] { emit cellChanged(k); });
        connect(box, &CellBox::mouseDown, this, &GridPanel::cellMouseDown);
        connect(box, &CellBox::mouseUp, this, &GridPanel::cellMouseUp);
        setTextColour(k, ui::kCellBlue);
        box->setSelection(0, 0);
        box->setText(QString());
    }
}

QString GridPanel::text(int k) const
{
    return cells_[k]->text();
}

void GridPanel::setText(int k, const QString& text)
{
    cells_[k]->setText(text);
}

void GridPanel::setTextColour(int k, const QColor& colour)
{
    // Only the enabled look changes: a given keeps the disabled-text colour.
    QPalette palette = cells_[k]->palette();
    palette.setColor(QPalette::Active, QPalette::Text, colour);
    palette.setColor(QPalette::Inactive, QPalette::Text, colour);
    cells_[k]->setPalette(palette);
}

QColor GridPanel::textColour(int k) const
{
    return cells_[k]->palette().color(QPalette::Active, QPalette::Text);
}

void GridPanel::setInputBlocked(bool blocked)
{
    for (int k = 1; k <= 81; ++k)
        cells_[k]->setInputBlocked(blocked);
}

} // namespace numerella
