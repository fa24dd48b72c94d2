// SPDX-License-Identifier: GPL-3.0-or-later
// The window's keys: one table that the window's shortcuts are made from
// and that the boxes of the grid read to leave those keys to the window.
#pragma once

#include <QKeyCombination>
#include <QLatin1StringView>

#include <array>

class QKeyEvent;

namespace numerella {

enum class KeyCommand { NewGame, Save, Hint, Check, Undo, Redo, NoteMode, FillNotes, Pause, Print };

struct WindowKey {
    KeyCommand command;
    QKeyCombination key;
    // The button the key presses, when it is on screen and takes input;
    // empty for a command of the window's own.
    QLatin1StringView button;
    // A box of the grid would take the key for itself (as text, or as its
    // own undo): it lets it go, so that the window's command runs instead.
    bool takenFromBox;
};

inline constexpr std::array<WindowKey, 12> kWindowKeys = {{
    {KeyCommand::NewGame, QKeyCombination(Qt::ControlModifier, Qt::Key_N), {}, false},
    {KeyCommand::Save, QKeyCombination(Qt::ControlModifier, Qt::Key_S), QLatin1StringView("CMD_Salva_Partita"), false},
    {KeyCommand::Hint, QKeyCombination(Qt::ControlModifier, Qt::Key_H), QLatin1StringView("CMD_Suggerimento"), false},
    {KeyCommand::Check, QKeyCombination(Qt::ControlModifier, Qt::Key_Return), QLatin1StringView("CMD_Controlla"), true},
    {KeyCommand::Check, QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Enter),
     QLatin1StringView("CMD_Controlla"), true},
    {KeyCommand::Undo, QKeyCombination(Qt::ControlModifier, Qt::Key_Z), {}, true},
    {KeyCommand::Redo, QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z), {}, true},
    {KeyCommand::Redo, QKeyCombination(Qt::ControlModifier, Qt::Key_Y), {}, true},
    {KeyCommand::NoteMode, QKeyCombination(Qt::NoModifier, Qt::Key_N), QLatin1StringView("CMD_Note"), true},
    {KeyCommand::FillNotes, QKeyCombination(Qt::ControlModifier, Qt::Key_K), QLatin1StringView("CMD_Candidati"), true},
    {KeyCommand::Pause, QKeyCombination(Qt::NoModifier, Qt::Key_P), QLatin1StringView("CMD_Pausa"), true},
    {KeyCommand::Print, QKeyCombination(Qt::ControlModifier, Qt::Key_P), {}, false},
}};

// The puzzle out to the clipboard and in from it. A box of the grid leaves
// these keys to the window too: its one character is not worth copying, and
// the window gives a single pasted character to the box itself.
enum class ClipboardCommand { CopyPuzzle, CopyBoard, Paste };

struct ClipboardKey {
    ClipboardCommand command;
    QKeyCombination key;
};

inline constexpr std::array<ClipboardKey, 5> kClipboardKeys = {{
    {ClipboardCommand::CopyPuzzle, QKeyCombination(Qt::ControlModifier, Qt::Key_C)},
    {ClipboardCommand::CopyPuzzle, QKeyCombination(Qt::ControlModifier, Qt::Key_Insert)},
    {ClipboardCommand::CopyBoard, QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C)},
    {ClipboardCommand::Paste, QKeyCombination(Qt::ControlModifier, Qt::Key_V)},
    {ClipboardCommand::Paste, QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert)},
}};

// A key pressed in a box of the grid that the box leaves to the window:
// one of the table's, or the platform's own undo or redo.
bool IsWindowKey(const QKeyEvent* event);

} // namespace numerella
