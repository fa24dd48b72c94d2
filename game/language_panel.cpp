// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/language_panel.h"

#include "game/session/language.h"
#include "game/ui_style.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QStyledItemDelegate>

namespace numerella {

namespace {

// Layout, in pixels inside the panel: as "Aspetto" beside it.
constexpr QSize kSize{210, 66};
constexpr QRect kChoiceRect{20, 32, 170, 26};

} // namespace

LanguagePanel::LanguagePanel(QWidget* parent) : CaptionPanel(QStringLiteral("PNL_Lingua"), tr("Lingua"), parent)
{
    resize(kSize);
    choice_ = new QComboBox(this);
    choice_->setObjectName(QStringLiteral("CMB_Lingua"));
    choice_->setAccessibleName(tr("Lingua"));
    choice_->setToolTip(tr("La lingua del gioco: la scelta vale dal prossimo avvio"));
    choice_->setFocusPolicy(Qt::TabFocus);
    choice_->setFont(ui::DesignFont(QStringLiteral("Trebuchet MS"), 9.75, true));
    choice_->setGeometry(kChoiceRect);
    choice_->setItemDelegate(new QStyledItemDelegate(choice_));
    choice_->addItem(tr("Come il sistema"), QString());
    // Each language by its own name, so that a player finds theirs whatever
    // the game speaks now.
    for (const QString& code : GameLanguages())
        choice_->addItem(NativeLanguageName(code), code);
    connect(choice_, &QComboBox::activated, this,
            [this](int index) { emit languageChosen(choice_->itemData(index).toString()); });
}

// The list opens in a window of its own; it takes the window's look.
void LanguagePanel::changeEvent(QEvent* event)
{
    CaptionPanel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        choice_->view()->setPalette(palette());
}

void LanguagePanel::showLanguage(const QString& code)
{
    const int index = choice_->findData(code);
    choice_->setCurrentIndex(index < 0 ? 0 : index);
}

} // namespace numerella
