// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/appearance_panel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QStyledItemDelegate>

namespace numerella {

namespace {

// Layout, in pixels inside the panel.
constexpr QSize kSize{210, 66};
constexpr QRect kChoiceRect{20, 32, 170, 26};

} // namespace

AppearancePanel::AppearancePanel(QWidget* parent) : CaptionPanel(QStringLiteral("PNL_Aspetto"), tr("Aspetto"), parent)
{
    resize(kSize);
    choice_ = new QComboBox(this);
    choice_->setObjectName(QStringLiteral("CMB_Aspetto"));
    choice_->setAccessibleName(tr("Aspetto"));
    choice_->setToolTip(tr("I colori della finestra: chiari, scuri o come quelli del desktop"));
    choice_->setFocusPolicy(Qt::TabFocus);
    choice_->setFont(ui::DesignFont(QStringLiteral("Trebuchet MS"), 9.75, true));
    choice_->setGeometry(kChoiceRect);
    // Drawn as a list in the colours of its view, not as the desktop's menu.
    choice_->setItemDelegate(new QStyledItemDelegate(choice_));
    choice_->addItem(tr("Chiaro"), static_cast<int>(Appearance::Light));
    choice_->addItem(tr("Scuro"), static_cast<int>(Appearance::Dark));
    choice_->addItem(tr("Come il sistema"), static_cast<int>(Appearance::System));
    // Only the player's choice is reported, not the one shown from the
    // settings.
    connect(choice_, &QComboBox::activated, this,
            [this](int index) { emit appearanceChosen(static_cast<Appearance>(choice_->itemData(index).toInt())); });
}

// The list of choices opens in a window of its own, outside the window's
// palette; it takes the look of the window all the same.
void AppearancePanel::changeEvent(QEvent* event)
{
    CaptionPanel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        choice_->view()->setPalette(palette());
}

void AppearancePanel::showAppearance(Appearance appearance)
{
    choice_->setCurrentIndex(choice_->findData(static_cast<int>(appearance)));
}

} // namespace numerella
