// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/statistics_panel.h"

#include "game/command_panels.h"
#include "game/session/game_kinds.h"
#include "game/session/statistics.h"
#include "game/ui_style.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace numerella {

namespace {

// ---- Layout, in pixels inside the panel ----------------------------------------

constexpr int kWidth = 465;
// The table: an inner panel under the header, the names of the rows in its
// first column, a column for each level.
constexpr int kTableMargin = 14; // left and right of it, and above it under the header
constexpr int kTableTopBelowHeader = 8;
constexpr int kRowNameLeft = 10;
// The names' column is as wide as the widest name and this much more; the
// levels share what is left.
constexpr int kRowNameGap = 8;
constexpr int kColumnsRightMargin = 6;
constexpr int kLevelNamesHeight = 38; // room for a name on two lines
constexpr int kRowHeight = 22;
constexpr int kTableBottomMargin = 6;
// "Azzera" and "Chiudi", side by side under the table.
constexpr QSize kButtonSize{100, 32};
constexpr int kButtonGap = 20;
constexpr int kButtonsBelowTable = 10;
constexpr int kBottomMargin = 12;

// The object names' words for the rows, in the order of the rows.
constexpr std::array<const char*, 7> kRowKeys = {"Iniziate",    "Risolte",       "Senza_Aiuti",   "Miglior_Tempo",
                                                 "Tempo_Medio", "Serie_Attuale", "Serie_Migliore"};

QString NoValue() { return QStringLiteral("\u2013"); }

} // namespace

StatisticsPanel::StatisticsPanel(QWidget* parent)
    : CaptionPanel(QStringLiteral("PNL_Statistiche"), tr("Statistiche"), parent)
{
    const int top = TableRect().bottom() + 1 + kButtonsBelowTable;
    reset_ = ui::MakeThemedButton(tr("Azzera"), QStringLiteral("CMD_Azzera_Statistiche"), this);
    reset_->setToolTip(tr("Riporta a zero i conteggi e le serie di ogni livello"));
    close_ = ui::MakeThemedButton(tr("Chiudi"), QStringLiteral("CMD_Chiudi_Statistiche"), this);
    reset_->setGeometry(QRect(QPoint(kWidth / 2 - kButtonGap / 2 - kButtonSize.width(), top), kButtonSize));
    close_->setGeometry(QRect(QPoint(kWidth / 2 + kButtonGap / 2, top), kButtonSize));
    resize(kWidth, top + kButtonSize.height() + kBottomMargin);
    connect(reset_, &QPushButton::clicked, this, &StatisticsPanel::resetRequested);
    connect(close_, &QPushButton::clicked, this, &StatisticsPanel::closed);
}

namespace {

// The levels' names wrap onto two lines over their columns; where a word of
// one is wider than a column (longer row names leave narrower columns in
// some languages), all four are written smaller alike, down to a floor.
QFont LevelNameFont(int columnWidth)
{
    constexpr double kPoints = 9.75;
    constexpr double kSmallestPoints = 7.5;
    constexpr double kStep = 0.75;
    double points = kPoints;
    for (; points > kSmallestPoints; points -= kStep) {
        const QFontMetrics metrics(ui::DesignFont(QStringLiteral("Trebuchet MS"), points, true, true));
        bool fits = true;
        for (const OfferedLevel& offered : kOfferedLevels)
            for (const QString& word : LevelCaption(offered.level).split(QLatin1Char(' ')))
                fits = fits && metrics.horizontalAdvance(word) <= columnWidth;
        if (fits)
            break;
    }
    return ui::DesignFont(QStringLiteral("Trebuchet MS"), points, true, true);
}

} // namespace

QRect StatisticsPanel::TableRect() const
{
    return {kTableMargin, headerHeight() + kTableTopBelowHeader, kWidth - 2 * kTableMargin,
            kLevelNamesHeight + RowCount * kRowHeight + kTableBottomMargin};
}

void StatisticsPanel::setVisible(bool visible)
{
    if (visible && !rowNames_[0])
        AddTable();
    CaptionPanel::setVisible(visible);
}

void StatisticsPanel::AddTable()
{
    const QString rowNames[RowCount] = {tr("Partite iniziate"), tr("Risolte"),     tr("Risolte senza aiuti"),
                                        tr("Miglior tempo"),    tr("Tempo medio"), tr("Serie attuale"),
                                        tr("Serie più lunga")};
    const int tableWidth = TableRect().width();
    auto* table = new CaptionPanel(QStringLiteral("PNL_Tabella_Statistiche"), QString(), this);
    table->setGradientEnd(ui::Role::LightGradient);
    table->setGeometry(TableRect());

    const QFont font = ui::DesignFont(QStringLiteral("Trebuchet MS"), 9.75);
    const QFontMetrics metrics(font);
    int nameWidth = 0;
    for (const QString& name : rowNames)
        nameWidth = std::max(nameWidth, metrics.horizontalAdvance(name));
    const int columnsLeft = kRowNameLeft + nameWidth + kRowNameGap;
    const int columnWidth = (tableWidth - columnsLeft - kColumnsRightMargin) / kStatisticsLevels;
    const QFont nameFont = LevelNameFont(columnWidth);
    for (int slot = 0; slot < kStatisticsLevels; ++slot) {
        const int level = kOfferedLevels[static_cast<std::size_t>(slot)].level;
        auto* name = new QLabel(LevelCaption(level), table);
        name->setObjectName(QStringLiteral("LBL_Statistiche_Livello_%1").arg(level));
        name->setFont(nameFont);
        name->setAlignment(Qt::AlignCenter);
        name->setWordWrap(true);
        name->setGeometry(columnsLeft + slot * columnWidth, 0, columnWidth, kLevelNamesHeight);
    }
    for (int row = 0; row < RowCount; ++row) {
        const int y = kLevelNamesHeight + row * kRowHeight;
        rowNames_[row] = new QLabel(rowNames[row], table);
        rowNames_[row]->setFont(font);
        rowNames_[row]->setGeometry(kRowNameLeft, y, nameWidth + kRowNameGap, kRowHeight);
        for (int slot = 0; slot < kStatisticsLevels; ++slot) {
            const int level = kOfferedLevels[static_cast<std::size_t>(slot)].level;
            auto* value = new QLabel(NoValue(), table);
            value->setObjectName(QStringLiteral("LBL_Statistiche_%1_%2").arg(QLatin1String(kRowKeys[row])).arg(level));
            value->setFont(font);
            value->setAlignment(Qt::AlignCenter);
            value->setGeometry(columnsLeft + slot * columnWidth, y, columnWidth, kRowHeight);
            values_[row].append(value);
            if (!texts_[row][slot].isNull())
                ShowValue(static_cast<Row>(row), slot);
        }
    }
}

void StatisticsPanel::setValue(Row row, int slot, const QString& text)
{
    texts_[row][slot] = text;
    if (rowNames_[row])
        ShowValue(row, slot);
}

void StatisticsPanel::ShowValue(Row row, int slot)
{
    const QString& text = texts_[row][slot];
    QLabel* value = values_[row][slot];
    value->setText(text);
    // Read out as "Risolte, Facile: 3".
    value->setAccessibleName(
        tr("%1, %2: %3")
            .arg(rowNames_[row]->text(), LevelCaption(kOfferedLevels[static_cast<std::size_t>(slot)].level), text));
}

void StatisticsPanel::showLevel(int level, const LevelStatistics& statistics, std::optional<std::int64_t> bestTime)
{
    const int slot = StatisticsSlot(level);
    if (slot < 0)
        return;
    auto time = [](std::optional<std::int64_t> ms) { return ms ? ui::ClockText(*ms) : NoValue(); };
    setValue(Started, slot, QString::number(statistics.started));
    setValue(Solved, slot, QString::number(statistics.solved));
    setValue(Unhelped, slot, QString::number(statistics.unhelped));
    setValue(BestTime, slot, time(bestTime));
    setValue(AverageTime, slot, time(statistics.averageMs()));
    setValue(CurrentRun, slot, QString::number(statistics.currentRun));
    setValue(LongestRun, slot, QString::number(statistics.longestRun));
}

void StatisticsPanel::focusClose() { close_->setFocus(Qt::OtherFocusReason); }

bool StatisticsPanel::PressClose() { return ui::PressIfEnabled(close_); }

} // namespace numerella
