// SPDX-License-Identifier: GPL-3.0-or-later
// "Statistiche": the player's statistics, one column per offered level, one
// row per count, with the best times the new-game options show; "Azzera"
// asks to reset them, "Chiudi" (or Esc) goes back to the new-game options. It stands
// where the new-game options stood.
#pragma once

#include "game/caption_panel.h"
#include "game/session/statistics.h"

#include <QList>

#include <array>
#include <cstdint>
#include <optional>

class QLabel;
class QPushButton;

namespace numerella {

class StatisticsPanel : public CaptionPanel {
    Q_OBJECT
public:
    explicit StatisticsPanel(QWidget* parent);
    // The column of an offered level; a level not offered is not shown.
    void showLevel(int level, const LevelStatistics& statistics, std::optional<std::int64_t> bestTime);
    // The keyboard starts from "Chiudi".
    void focusClose();
    // Esc: "Chiudi" pressed, unless it takes no input.
    bool PressClose();
    // The table is made when the panel is first shown: few players open
    // it, and its labels and fonts cost the window's opening more than
    // any panel the menu shows.
    void setVisible(bool visible) override;

signals:
    void resetRequested();
    void closed();

private:
    // The rows, top to bottom.
    enum Row { Started, Solved, Unhelped, BestTime, AverageTime, CurrentRun, LongestRun, RowCount };
    // The table of counts, made once, where TableRect places it.
    QRect TableRect() const;
    void AddTable();
    void setValue(Row row, int slot, const QString& text);
    void ShowValue(Row row, int slot);

    // texts_[row][slot], slot as in the statistics' table; null for a
    // value never shown, and values_ the same once the table is made.
    std::array<std::array<QString, kStatisticsLevels>, RowCount> texts_;
    std::array<QList<QLabel*>, RowCount> values_;
    std::array<QLabel*, RowCount> rowNames_{};
    QPushButton* reset_;
    QPushButton* close_;
};

} // namespace numerella
