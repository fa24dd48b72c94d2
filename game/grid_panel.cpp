#include "game/grid_panel.h"

#include "game/ui_style.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace numerella {

namespace {

// Designed measures of the board, in twips inside the grid panel.
constexpr int kFirstLeft = 200;
constexpr int kFirstTop = 200;
constexpr int kCellSize = 600;
constexpr int kCellGap = 100;
constexpr int kBlockGap = 200;

int CellOffset(int index0) { return index0 * (kCellSize + kCellGap) + index0 / 3 * kBlockGap; }

int Wrap(int value, int modulus) { return ((value % modulus) + modulus) % modulus; }

bool WithoutModifiers(const QKeyEvent* event) { return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier; }

// The keys of the game's own undo and redo; the box must not keep them for
// the edit box's private undo of its one character.
bool IsHistoryKey(const QKeyEvent* event)
{
    const QKeyCombination combination = event->keyCombination();
    return event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)
           || combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Z)
           || combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)
           || combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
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
    UpdateAccessibleName();
}

// A screen reader reads the box's text itself; the name says where the box
// is and whether its number belongs to the puzzle.
void CellBox::UpdateAccessibleName()
{
    const int row = (cell_ - 1) / 9 + 1;
    const int col = (cell_ - 1) % 9 + 1;
    QString name = QStringLiteral("Riga %1, colonna %2").arg(row).arg(col);
    if (!isEnabled())
        name += QStringLiteral(", numero dato");
    setAccessibleName(name);
}

void CellBox::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        UpdateAccessibleName();
        emit enabledChanged(cell_);
    }
}

void CellBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit focused(cell_);
}

void CellBox::keyPressEvent(QKeyEvent* event)
{
    if (WithoutModifiers(event)) {
        switch (event->key()) {
        case Qt::Key_Left:
            emit moveRequested(cell_, 0, -1);
            return;
        case Qt::Key_Right:
            emit moveRequested(cell_, 0, 1);
            return;
        case Qt::Key_Up:
            emit moveRequested(cell_, -1, 0);
            return;
        case Qt::Key_Down:
            emit moveRequested(cell_, 1, 0);
            return;
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            // Wherever the cursor stands, either key empties the box.
            if (!text().isEmpty())
                clear();
            return;
        default:
            break;
        }
    }
    if (IsHistoryKey(event)) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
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
    // Left unclaimed, the window's undo and redo shortcuts take these keys.
    if (event->type() == QEvent::ShortcutOverride && IsHistoryKey(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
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
    setAccessibleName(QStringLiteral("Griglia"));
}

void GridPanel::BuildCellBoxes()
{
    const QFont font = ui::DesignFont(QStringLiteral("Arial"), 22);
    for (int k = 1; k <= 81; ++k) {
        const int row = (k - 1) / 9;
        const int col = (k - 1) % 9;
        auto* box = new CellBox(k, this);
        box->setGeometry(ui::Px(kFirstLeft + CellOffset(col)), ui::Px(kFirstTop + CellOffset(row)), ui::Px(kCellSize),
                         ui::Px(kCellSize));
        box->setFont(font);
        box->show();
        cells_[k] = box;
        if (k == 1)
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled, QPalette::Inactive})
                defaultBase_[group] = box->palette().brush(group, QPalette::Base);
        connect(box, &QLineEdit::textChanged, this, [this, k] {
            const bool byPlayer = writing_ == 0;
            RefreshHighlights();
            if (byPlayer)
                emit cellEdited(k);
        });
        connect(box, &CellBox::mouseDown, this, &GridPanel::cellMouseDown);
        connect(box, &CellBox::mouseUp, this, &GridPanel::cellMouseUp);
        connect(box, &CellBox::focused, this, &GridPanel::setCurrentCell);
        connect(box, &CellBox::enabledChanged, this, [this] { RefreshHighlights(); });
        connect(box, &CellBox::moveRequested, this,
                [this](int from, int dRow, int dCol) { FocusCell(CellInDirection(from, dRow, dCol)); });
        setTextColour(k, ui::kCellBlue);
        box->setSelection(0, 0);
        box->setText(QString());
    }
    // The keyboard visits the boxes row by row, whatever order other
    // controls were made in.
    for (int k = 1; k < 81; ++k)
        setTabOrder(cells_[k], cells_[k + 1]);
}

QString GridPanel::text(int k) const { return cells_[k]->text(); }

void GridPanel::setText(int k, const QString& text)
{
    ++writing_;
    cells_[k]->setText(text);
    --writing_;
}

void GridPanel::setTextColour(int k, const QColor& colour)
{
    // Only the enabled look changes: a given keeps the disabled-text colour.
    QPalette palette = cells_[k]->palette();
    palette.setColor(QPalette::Active, QPalette::Text, colour);
    palette.setColor(QPalette::Inactive, QPalette::Text, colour);
    cells_[k]->setPalette(palette);
}

QColor GridPanel::textColour(int k) const { return cells_[k]->palette().color(QPalette::Active, QPalette::Text); }

void GridPanel::setInputBlocked(bool blocked)
{
    for (int k = 1; k <= 81; ++k)
        cells_[k]->setInputBlocked(blocked);
}

int GridPanel::CellInDirection(int k, int dRow, int dCol) const
{
    const int row = (k - 1) / 9;
    const int col = (k - 1) % 9;
    for (int step = 1; step < 9; ++step) {
        const int n = Wrap(row + dRow * step, 9) * 9 + Wrap(col + dCol * step, 9) + 1;
        if (cells_[n]->isEnabled())
            return n;
    }
    // Nothing else open in this line: go on as a reader would, so that an
    // arrow always reaches every open box sooner or later.
    const bool byRows = dCol != 0;
    const int direction = byRows ? dCol : dRow;
    const int index = byRows ? k - 1 : col * 9 + row;
    for (int step = 1; step < 81; ++step) {
        const int i = Wrap(index + direction * step, 81);
        const int n = byRows ? i + 1 : (i % 9) * 9 + i / 9 + 1;
        if (cells_[n]->isEnabled())
            return n;
    }
    return k;
}

void GridPanel::FocusCell(int k)
{
    if (k < 1 || k > 81)
        return;
    cells_[k]->setFocus(Qt::OtherFocusReason);
    setCurrentCell(k);
}

int GridPanel::FirstOpenCell() const
{
    for (int k = 1; k <= 81; ++k)
        if (cells_[k]->isEnabled())
            return k;
    return 0;
}

void GridPanel::setCurrentCell(int k)
{
    currentCell_ = k;
    RefreshHighlights();
}

void GridPanel::setHintTarget(int k)
{
    hintTarget_ = k;
    RefreshHighlights();
}

GridPanel::Highlight GridPanel::HighlightFor(int k) const
{
    const int row = (k - 1) / 9;
    const int col = (k - 1) % 9;
    auto sameLine = [row, col](int other) {
        const int r = (other - 1) / 9;
        const int c = (other - 1) % 9;
        return r == row || c == col;
    };
    if (hintTarget_ >= 1 && hintTarget_ <= 81) {
        if (k == hintTarget_)
            return Highlight::HintTarget;
        if (sameLine(hintTarget_))
            return Highlight::HintLine;
    }
    // A box that can no longer be focused (it became a given) shows nothing.
    if (currentCell_ < 1 || currentCell_ > 81 || !cells_[currentCell_]->isEnabled())
        return Highlight::None;
    const QString digit = cells_[currentCell_]->text();
    if (!digit.isEmpty() && cells_[k]->text() == digit)
        return Highlight::SameDigit;
    const int r = (currentCell_ - 1) / 9;
    const int c = (currentCell_ - 1) % 9;
    if (sameLine(currentCell_) || (r / 3 == row / 3 && c / 3 == col / 3))
        return Highlight::Peer;
    return Highlight::None;
}

void GridPanel::RefreshHighlights()
{
    for (int k = 1; k <= 81; ++k) {
        if (!cells_[k])
            return;
        const Highlight h = HighlightFor(k);
        if (h != highlights_[k])
            ApplyHighlight(k, h);
    }
}

// The highlight is the box's base colour only; its text colours, and the
// disabled-text colour of a given, stay as they are.
void GridPanel::ApplyHighlight(int k, Highlight h)
{
    highlights_[k] = h;
    QPalette palette = cells_[k]->palette();
    if (h == Highlight::None) {
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled, QPalette::Inactive})
            palette.setBrush(group, QPalette::Base, defaultBase_[group]);
    } else {
        QColor tint;
        bool strong = true;
        switch (h) {
        case Highlight::Peer:
            tint = ui::kPeerTint;
            strong = false;
            break;
        case Highlight::SameDigit:
            tint = ui::kSameDigitTint;
            break;
        case Highlight::HintLine:
            tint = ui::kHintLineTint;
            strong = false;
            break;
        default:
            tint = ui::kHintTargetTint;
            break;
        }
        palette.setColor(QPalette::Active, QPalette::Base, tint);
        palette.setColor(QPalette::Inactive, QPalette::Base, tint);
        palette.setColor(QPalette::Disabled, QPalette::Base, ui::GivenTint(tint, strong));
    }
    cells_[k]->setPalette(palette);
}

} // namespace numerella
