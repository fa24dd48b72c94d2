// SPDX-License-Identifier: GPL-3.0-or-later
// "Lingua": the choice of the interface's language, beside "Aspetto" on the
// screens of the main menu. The game's texts are set up once at start, so a
// choice takes effect on the next start; the panel says so.
#pragma once

#include "game/caption_panel.h"

namespace numerella {

class LanguagePanel : public ChoicePanel {
    Q_OBJECT
public:
    explicit LanguagePanel(QWidget* parent);
    // A language's code, or empty for the desktop's.
    void showLanguage(const QString& code);

signals:
    // The player chose a language: its code, or empty for the desktop's.
    void languageChosen(const QString& code);
};

} // namespace numerella
