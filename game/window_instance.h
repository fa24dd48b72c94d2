// SPDX-License-Identifier: GPL-3.0-or-later
// The running window answering a later start of the game: it comes forward
// (out of the task bar, raised and active) and opens the file it was handed
// with the reader and refusals of a file dropped on it.
#pragma once

#include <QString>

class QWidget;

namespace numerella {

class F_Principale;
class SingleInstance;

void FollowLaterStarts(SingleInstance& instance, F_Principale& window);

// Out of the task bar, on top, with the keyboard; a dialog open over the
// window comes with it. activationToken: the desktop's token handed over by
// the later start, empty when it had none.
void BringForward(QWidget& window, const QString& activationToken = {});

} // namespace numerella
