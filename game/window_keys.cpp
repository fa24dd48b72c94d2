// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/window_keys.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace numerella {

// Compares key and modifiers exactly, so an extra modifier such as keypad defeats a table match,
// and only answers, leaving the event unaccepted.
bool IsWindowKey(const QKeyEvent* event)
{
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))
        return true;
    const QKeyCombination combination = event->keyCombination();
    // Ctrl+S has a row but takenFromBox is false, so it ends as false.
    for (const WindowKey& key : kWindowKeys)
        if (key.takenFromBox && key.key == combination)
            return true;
    for (const ClipboardKey& key : kClipboardKeys)
        if (key.key == combination)
            return true;
    return false;
}

} // namespace numerella
