// SPDX-License-Identifier: GPL-3.0-or-later
// A container panel in the game's look: a vertical gradient, a border and,
// when it has a caption, a header band with the caption centred in it.
#pragma once

#include "game/ui_style.h"

#include <QFont>
#include <QFrame>
#include <QString>

class QComboBox;

namespace numerella {

class CaptionPanel : public QFrame {
    Q_OBJECT
public:
    CaptionPanel(const QString& objectName, const QString& caption, QWidget* parent);

    const QString& caption() const { return caption_; }
    void setBorder(int width, ui::Role colour);
    void setGradientEnd(ui::Role colour);
    void setCaptionFont(const QFont& font);
    const QFont& captionFont() const { return captionFont_; }
    int borderWidth() const { return borderWidth_; }
    // Height of the header band; 0 without a caption.
    int headerHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QFont captionFont_;
    int borderWidth_ = 2;
    ui::Role borderColour_ = ui::Role::PanelBorder;
    ui::Role gradientEnd_ = ui::Role::PanelBottom;
};

// A captioned panel holding one list of choices under its caption, as
// "Aspetto" and "Lingua" side by side on the screens of the main menu.
class ChoicePanel : public CaptionPanel {
    Q_OBJECT
public:
    // The list is spoken as the caption.
    ChoicePanel(const QString& objectName, const QString& choiceName, const QString& caption, const QString& toolTip,
                QWidget* parent);

protected:
    QComboBox* choice() const { return choice_; }
    void changeEvent(QEvent* event) override;

private:
    QComboBox* choice_;
};

} // namespace numerella
