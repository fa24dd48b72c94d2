// SPDX-License-Identifier: GPL-3.0-or-later
// "Statistiche": the player's statistics, one column per offered level, one
// row per count, with the best times the new-game options show; "Azzera"
// asks to reset them, "Chiudi" goes back to the new-game options. It stands
// where the new-game options stood.
#pragma once

#include "game/caption_panel.h"

#include <QList>

#include <array>
#include <cstdint>
#include <optional>

class QLabel;
class QPushButton;

namespace numerella {

struct LevelStatistics;

class StatisticsPanel : public CaptionPanel {
    Q_OBJECT
public:
    explicit StatisticsPanel(QWidget* parent);
    // The column of an offered level; a level not offered is not shown.
    void showLevel(int level, const LevelStatistics& statistics, std::optional<std::int64_t> bestTime);
    // The keyboard starts from "Chiudi".
    void focusClose();
    // Esc's "Chiudi": false when the button takes no press.
    bool PressClose();

signals:
    void resetRequested();
    void closed();

private:
    // The rows, top to bottom.
    enum Row { Started, Solved, Unhelped, BestTime, AverageTime, CurrentRun, LongestRun, RowCount };
    // The table of counts; its bottom edge.
    int AddTable();
    void setValue(Row row, int slot, const QString& text);

    // values_[row][slot], slot as in the statistics' table.
    std::array<QList<QLabel*>, RowCount> values_;
    std::array<QLabel*, RowCount> rowNames_{};
    QPushButton* reset_;
    QPushButton* close_;
};

} // namespace numerella
