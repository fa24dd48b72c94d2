// SPDX-License-Identifier: GPL-3.0-or-later
// The small printer at the right end of a panel's caption band, in space
// the caption leaves free, so that no control of the panel moves.
#pragma once

#include <QToolButton>

namespace numerella {

class CaptionPanel;

class PrintButton : public QToolButton {
    Q_OBJECT
public:
    PrintButton(const QString& objectName, CaptionPanel* panel);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace numerella
