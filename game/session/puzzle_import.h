// SPDX-License-Identifier: GPL-3.0-or-later
// A puzzle brought into the game from outside, pasted or dropped as text or
// opened as a file, read by ReadPuzzleText and worded in the game's
// language: the puzzle, or one sentence that says why the text is none.
//
// A file is opened only when it is a regular file no larger than a puzzle
// text may be, without blocking: a pipe or a device at the path is refused
// before anything is read from it.
#pragma once

#include "formats/puzzle_text.h"

#include <QByteArray>
#include <QString>

namespace numerella {

struct ImportedPuzzle {
    // 81 characters, '0' for an open box, when the text held one.
    QString puzzle;
    // A collection's count of puzzles and of its lines that are none.
    int puzzles = 0;
    int otherLines = 0;
    // Why there is no puzzle, one sentence; empty when there is.
    QString refusal;
    // Read from a file rather than pasted or dropped as text.
    bool fromFile = false;
    bool ok() const { return refusal.isEmpty(); }
};

// The sentence for what the reader found amiss.
QString PuzzleTextWording(const PuzzleTextProblem& problem);

ImportedPuzzle ImportPuzzleText(const QByteArray& utf8);
ImportedPuzzle ImportPuzzleText(const QString& text);
ImportedPuzzle ImportPuzzleFile(const QString& path);

// What the player is told beside an opened collection ("it holds 12
// puzzles: the first is open"); empty for a single puzzle.
QString CollectionWording(const ImportedPuzzle& imported);

} // namespace numerella
