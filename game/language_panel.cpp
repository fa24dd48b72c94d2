// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/language_panel.h"

#include "game/session/language.h"

#include <QComboBox>

namespace numerella {

LanguagePanel::LanguagePanel(QWidget* parent)
    : ChoicePanel(QStringLiteral("PNL_Lingua"), QStringLiteral("CMB_Lingua"), tr("Lingua"),
                  tr("La lingua del gioco: la scelta vale dal prossimo avvio"), parent)
{
    choice()->addItem(tr("Come il sistema"), QString());
    // Each language by its own name, so that a player finds theirs whatever
    // the game speaks now.
    for (const QString& code : GameLanguages())
        choice()->addItem(NativeLanguageName(code), code);
    connect(choice(), &QComboBox::activated, this,
            [this](int index) { emit languageChosen(choice()->itemData(index).toString()); });
}

void LanguagePanel::showLanguage(const QString& code)
{
    const int index = choice()->findData(code);
    choice()->setCurrentIndex(index < 0 ? 0 : index);
}

} // namespace numerella
