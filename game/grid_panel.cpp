// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/grid_panel.h"

#include "game/ui_style.h"
#include "game/window_keys.h"
#include "game/window_scale.h"
#include "solver/grid_geometry.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QStyleOptionFrame>

#include <algorithm>

namespace numerella {

namespace {

// Designed measures of the board, in twips inside the grid panel.
constexpr int kFirstLeft = 200;
constexpr int kFirstTop = 200;
constexpr int kCellSize = 600;
constexpr int kCellGap = 100;
constexpr int kBlockGap = 200;

int CellOffset(int index0) { return index0 * (kCellSize + kCellGap) + index0 / kBlockSide * kBlockGap; }

int Wrap(int value, int modulus) { return ((value % modulus) + modulus) % modulus; }

// Notes are drawn this far in from the box's edge, in a font of this share
// of a note's square.
constexpr qreal kNoteInset = 2;
constexpr qreal kNoteFontShare = 0.9;
// The width of the frame a box in conflict draws inside its border.
constexpr qreal kConflictFrame = 2;
// The room a line edit leaves left and right of its text.
constexpr int kLineEditMargin = 2;
// The corners of the tint behind a marked note.
constexpr qreal kNoteMarkRadius = 2;

bool WithoutModifiers(const QKeyEvent* event) { return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier; }

// Tab or Shift+Tab, which move the focus on to the next control.
bool IsFocusStep(const QKeyEvent* event)
{
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    return tab && (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
}

// The digit of a key pressed with Shift, 0 for any other key. With Shift
// the layout may give the digit row's shifted symbol ("!", "%", "£" ...), so
// the key's place counts too: X11 and Wayland number the digit row's keys
// 1 to 9 from this code on.
constexpr quint32 kScanCodeOfDigit1 = 10;

int ShiftedDigit(const QKeyEvent* event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier)
        return 0;
    if (event->key() >= Qt::Key_1 && event->key() <= Qt::Key_9)
        return event->key() - Qt::Key_0;
    const quint32 scanCode = event->nativeScanCode();
    if (scanCode >= kScanCodeOfDigit1 && scanCode < kScanCodeOfDigit1 + kSide)
        return static_cast<int>(scanCode - kScanCodeOfDigit1) + 1;
    return 0;
}

// The columns (x) and rows (y) an arrow key moves by; none for another key.
QPoint ArrowStep(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return {-1, 0};
    case Qt::Key_Right:
        return {1, 0};
    case Qt::Key_Up:
        return {0, -1};
    case Qt::Key_Down:
        return {0, 1};
    default:
        return {};
    }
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
    // Whatever is dropped on the grid goes to the window, which reads it as
    // a puzzle.
    setAcceptDrops(false);
    UpdateAccessibleName();
}

// A screen reader reads the box's text itself; the name says where the box
// is and whether its number belongs to the puzzle.
void CellBox::UpdateAccessibleName()
{
    const int row = RowOf(cell_) + 1;
    const int col = ColOf(cell_) + 1;
    QString name = tr("Riga %1, colonna %2").arg(row).arg(col);
    if (given_)
        name += tr(", numero dato");
    setAccessibleName(name);
}

// Notes and conflicts are read out after the name: "note: 1, 3, 7" for an
// empty box, "in conflitto" for a digit that repeats.
void CellBox::UpdateAccessibleDescription()
{
    QStringList parts;
    if (notes_ != 0) {
        QStringList digits;
        for (int d = 1; d <= kSide; ++d)
            if (notes_ & BitOf(d))
                digits << QString::number(d);
        parts << tr("note: %1").arg(digits.join(QStringLiteral(", ")));
    }
    if (conflict_)
        parts << tr("in conflitto");
    setAccessibleDescription(parts.join(QStringLiteral("; ")));
}

void CellBox::setNotes(NoteSet notes)
{
    if (notes == notes_)
        return;
    notes_ = notes;
    UpdateAccessibleDescription();
    update();
}

void CellBox::setGiven(bool given)
{
    if (given == given_)
        return;
    given_ = given;
    setReadOnly(given);
    ShowFocusPolicy();
    UpdateAccessibleName();
    update();
    emit givenChanged(cell_);
}

void CellBox::setInputBlocked(bool blocked)
{
    blocked_ = blocked;
    ShowFocusPolicy();
}

void CellBox::ShowFocusPolicy()
{
    // Tab runs over the boxes still to fill; arrows and clicks reach a
    // given too.
    setFocusPolicy(blocked_ ? Qt::NoFocus : given_ ? Qt::ClickFocus : Qt::StrongFocus);
}

void CellBox::setMarkedNote(int digit)
{
    if (digit == markedNote_)
        return;
    markedNote_ = digit;
    update();
}

void CellBox::setConflict(bool conflict)
{
    if (conflict == conflict_)
        return;
    conflict_ = conflict;
    UpdateAccessibleDescription();
    update();
}

// A given looks as the disabled box it once was: the disabled frame, base
// and text colour of its palette. Its focus shows in its row, column and
// block.
void CellBox::PaintGiven(QPainter& painter)
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    panel.state &= ~QStyle::State_Enabled;
    panel.palette.setCurrentColorGroup(QPalette::Disabled);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    // The digit stands where the line edit itself would draw it.
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    const QFontMetrics metrics(font());
    const int top = contents.y() + (contents.height() - metrics.height() + 1) / 2;
    const QRect line(contents.x() + kLineEditMargin, top, contents.width() - 2 * kLineEditMargin, metrics.height());
    const int used = qRound(QFontMetricsF(font()).horizontalAdvance(text())) + 1;
    const int scroll = used <= line.width() ? (used - line.width()) / 2 : 0;
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    painter.setFont(font());
    painter.drawText(QPointF(line.x() - scroll, top + QFontMetricsF(font()).ascent()), text());
}

// A conflict draws a frame inside the box, and the notes go over the empty
// box in a 3 x 3 layout, painted at the screen's pixel density so that they
// stay sharp when the window is scaled; the note of the digit looked at
// stands on a tint of its own.
void CellBox::paintEvent(QPaintEvent* event)
{
    if (given_) {
        QPainter painter(this);
        PaintGiven(painter);
    } else {
        QLineEdit::paintEvent(event);
    }
    QPainter painter(this);
    const qreal scale = DesignScale(this);
    if (conflict_) {
        const qreal frame = kConflictFrame * scale;
        const qreal in = frame / 2 + scale;
        painter.setPen(QPen(ui::Colour(ui::Role::ConflictFrame, this), frame));
        painter.drawRect(QRectF(rect()).adjusted(in, in, -in, -in));
    }
    if (notes_ == 0 || !text().isEmpty())
        return;
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal inset = kNoteInset * scale;
    const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    const qreal side = area.width() / 3;
    QFont font = this->font();
    font.setPixelSize(std::max(1, static_cast<int>(side * kNoteFontShare)));
    painter.setFont(font);
    for (int d = 1; d <= kSide; ++d) {
        if (!(notes_ & BitOf(d)))
            continue;
        const QRectF place(area.left() + (d - 1) % 3 * side, area.top() + (d - 1) / 3 * side, side, side);
        if (d == markedNote_) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(ui::Colour(ui::Role::NoteMarkTint, this));
            painter.drawRoundedRect(place, kNoteMarkRadius, kNoteMarkRadius);
        }
        painter.setPen(ui::Colour(d == markedNote_ ? ui::Role::NoteMarkInk : ui::Role::NoteInk, this));
        painter.drawText(place, Qt::AlignCenter, QString::number(d));
    }
}

void CellBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit focused(cell_);
}

void CellBox::keyPressEvent(QKeyEvent* event)
{
    if (const int digit = ShiftedDigit(event)) {
        emit noteKey(cell_, digit);
        return;
    }
    if (WithoutModifiers(event)) {
        const int key = event->key();
        if (const QPoint step = ArrowStep(key); !step.isNull()) {
            emit moveRequested(cell_, step.y(), step.x());
            return;
        }
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            // Wherever the cursor stands, either key empties the box; a
            // given keeps its digit.
            if (!text().isEmpty() && !isReadOnly())
                clear();
            return;
        }
        // A digit typed over the box's digit takes its place, as one
        // change, whatever is selected.
        if (key >= Qt::Key_1 && key <= Qt::Key_9 && !text().isEmpty() && !isReadOnly()) {
            setText(QString::number(key - Qt::Key_0));
            return;
        }
    }
    if (IsWindowKey(event)) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool CellBox::event(QEvent* event)
{
    // Left unclaimed, the window's shortcuts take these keys, even while the
    // box is blocked: the window's one guard decides whether they act.
    if (event->type() == QEvent::ShortcutOverride && IsWindowKey(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    if (blocked_) {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (IsFocusStep(static_cast<QKeyEvent*>(event)))
                return QWidget::event(event);
            event->accept();
            return true;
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
    setBorder(2, ui::Role::PanelBorder);
    setAccessibleName(tr("Griglia"));
    textColours_.fill(ui::kCellBlue);
}

// The boxes are the panel's contents as much as its look is, so even a
// reader that changes nothing may be the first to need them.
const std::array<CellBox*, kCells + 1>& GridPanel::Boxes() const
{
    if (!boxesBuilt_)
        const_cast<GridPanel*>(this)->BuildCellBoxes();
    return cells_;
}

void GridPanel::setVisible(bool visible)
{
    if (visible)
        Boxes();
    CaptionPanel::setVisible(visible);
}

void GridPanel::BuildCellBoxes()
{
    boxesBuilt_ = true;
    const QFont font = ui::DesignFont(QStringLiteral("Arial"), 22);
    for (int k = 1; k <= kCells; ++k) {
        const int row = RowOf(k);
        const int col = ColOf(k);
        auto* box = new CellBox(k, this);
        box->setGeometry(ui::Px(kFirstLeft + CellOffset(col)), ui::Px(kFirstTop + CellOffset(row)), ui::Px(kCellSize),
                         ui::Px(kCellSize));
        box->setFont(font);
        box->show();
        cells_[k] = box;
        connect(box, &QLineEdit::textChanged, this, [this, k] {
            const bool byPlayer = writing_ == 0;
            RefreshHighlights();
            if (byPlayer)
                emit cellEdited(k);
        });
        connect(box, &CellBox::mouseDown, this, &GridPanel::cellMouseDown);
        connect(box, &CellBox::mouseUp, this, &GridPanel::cellMouseUp);
        connect(box, &CellBox::focused, this, &GridPanel::setCurrentCell);
        connect(box, &CellBox::givenChanged, this, [this] { RefreshHighlights(); });
        connect(box, &CellBox::moveRequested, this,
                [this](int from, int dRow, int dCol) { FocusCell(CellInDirection(from, dRow, dCol)); });
        connect(box, &CellBox::noteKey, this, &GridPanel::noteKey);
        setTextColour(k, textColours_[k]);
        box->setInputBlocked(inputBlocked_);
        box->setSelection(0, 0);
        box->setText(QString());
    }
    // The keyboard visits the boxes row by row, whatever order other
    // controls were made in.
    for (int k = 1; k < kCells; ++k)
        setTabOrder(cells_[k], cells_[k + 1]);
    RefreshTheme();
    RefreshHighlights();
}

QString GridPanel::text(int k) const { return cell(k)->text(); }

void GridPanel::setText(int k, const QString& text)
{
    ++writing_;
    cell(k)->setText(text);
    --writing_;
}

void GridPanel::setTextColour(int k, const QColor& colour)
{
    textColours_[k] = colour;
    if (!cells_[k])
        return;
    // Only the enabled look changes: a given keeps the disabled-text colour.
    QPalette palette = cells_[k]->palette();
    palette.setColor(QPalette::Active, QPalette::Text, colour);
    palette.setColor(QPalette::Inactive, QPalette::Text, colour);
    cells_[k]->setPalette(palette);
}

QColor GridPanel::textColour(int k) const { return textColours_[k]; }

void GridPanel::setConflict(int k, bool conflict)
{
    cell(k)->setConflict(conflict);
    if (conflicts_[k] == conflict)
        return;
    conflicts_[k] = conflict;
    RefreshHighlights();
}

void GridPanel::setInputBlocked(bool blocked)
{
    inputBlocked_ = blocked;
    for (int k = 1; k <= kCells; ++k)
        if (cells_[k])
            cells_[k]->setInputBlocked(blocked);
}

int GridPanel::CellInDirection(int k, int dRow, int dCol) const
{
    return CellAt(Wrap(RowOf(k) + dRow, kSide), Wrap(ColOf(k) + dCol, kSide));
}

void GridPanel::FocusCell(int k)
{
    if (k < 1 || k > kCells)
        return;
    cell(k)->setFocus(Qt::OtherFocusReason);
    setCurrentCell(k);
}

int GridPanel::FirstOpenCell() const
{
    for (int k = 1; k <= kCells; ++k)
        if (!cell(k)->isGiven())
            return k;
    return kNoCell;
}

void GridPanel::setCurrentCell(int k)
{
    currentCell_ = k;
    RefreshHighlights();
    emit currentCellChanged(k);
}

void GridPanel::setDigitMark(int k, bool holdsDigit, int markedNote)
{
    cell(k)->setMarkedNote(markedNote);
    if (digitMarks_[k] == holdsDigit)
        return;
    digitMarks_[k] = holdsDigit;
    RefreshHighlights();
}

void GridPanel::setHintTarget(int k, std::vector<int> pattern, std::vector<int> causes, std::vector<int> removals)
{
    hintTarget_ = k;
    const bool none = k == kNoCell;
    hintCauses_ = none ? std::vector<int>{} : std::move(causes);
    hintRemovals_ = none ? std::vector<int>{} : std::move(removals);
    hintPattern_ = none ? std::vector<int>{} : std::move(pattern);
    // The message keeps the causes in view as it does the pattern.
    for (const std::vector<int>* more : {&hintCauses_, &hintRemovals_})
        for (int cell : *more)
            if (std::find(hintPattern_.begin(), hintPattern_.end(), cell) == hintPattern_.end())
                hintPattern_.push_back(cell);
    RefreshHighlights();
}

GridPanel::Highlight GridPanel::HighlightFor(int k) const
{
    if (hintTarget_ >= 1 && hintTarget_ <= kCells) {
        if (k == hintTarget_)
            return Highlight::HintTarget;
        auto among = [k](const std::vector<int>& cells) {
            return std::find(cells.begin(), cells.end(), k) != cells.end();
        };
        if (among(hintCauses_))
            return Highlight::HintCause;
        if (among(hintRemovals_))
            return Highlight::HintRemoval;
        if (std::find(hintPattern_.begin(), hintPattern_.end(), k) != hintPattern_.end())
            return Highlight::HintPattern;
    }
    const bool focusShown = currentCell_ >= 1 && currentCell_ <= kCells;
    if (digitMarks_[k])
        return Highlight::SameDigit;
    if (focusShown && (k == currentCell_ || Sees(k, currentCell_)))
        return Highlight::Peer;
    if (conflicts_[k])
        return Highlight::Conflict;
    return Highlight::None;
}

void GridPanel::RefreshHighlights()
{
    for (int k = 1; k <= kCells; ++k) {
        if (!cells_[k])
            return;
        const Highlight h = HighlightFor(k);
        if (h != highlights_[k])
            ApplyHighlight(k, h);
    }
}

QColor GridPanel::BaseColour(Highlight h, bool given) const
{
    const QPalette::ColorGroup group = given ? QPalette::Disabled : QPalette::Active;
    ui::Role tint = ui::Role::PeerTint;
    bool strong = true;
    switch (h) {
    case Highlight::None:
        return defaultBase_[group].color();
    case Highlight::Peer:
        tint = ui::Role::PeerTint;
        strong = false;
        break;
    case Highlight::SameDigit:
        tint = ui::Role::SameDigitTint;
        break;
    case Highlight::HintPattern:
        tint = ui::Role::PatternTint;
        strong = false;
        break;
    case Highlight::HintTarget:
        tint = ui::Role::HintTargetTint;
        break;
    case Highlight::HintCause:
        tint = ui::Role::HintCauseTint;
        break;
    case Highlight::HintRemoval:
        tint = ui::Role::HintRemovalTint;
        break;
    case Highlight::Conflict:
        tint = ui::Role::ConflictTint;
        break;
    }
    const ui::Theme theme = ui::ThemeOf(this);
    const QColor colour = ui::Colour(tint, theme);
    return given ? ui::GivenTint(colour, strong, theme) : colour;
}

void GridPanel::RefreshTheme()
{
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled, QPalette::Inactive})
        defaultBase_[group] = palette().brush(group, QPalette::Base);
    for (int k = 1; k <= kCells; ++k)
        if (cells_[k])
            ApplyHighlight(k, highlights_[k]);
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
        palette.setColor(QPalette::Active, QPalette::Base, BaseColour(h, false));
        palette.setColor(QPalette::Inactive, QPalette::Base, BaseColour(h, false));
        palette.setColor(QPalette::Disabled, QPalette::Base, BaseColour(h, true));
    }
    cells_[k]->setPalette(palette);
}

} // namespace numerella
