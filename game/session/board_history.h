// SPDX-License-Identifier: GPL-3.0-or-later
// The player's changes to the board, as far as they can be taken back and
// done again.
#pragma once

#include "game/storage/saved_notes.h"
#include "solver/model.h"

#include <QString>

#include <vector>

namespace numerella {

// One change to the board: every cell it touched, with its text and notes
// before and after.
struct BoardStep {
    struct Cell {
        int k = kNoCell;
        QString before;
        QString after;
        NoteSet notesBefore = 0;
        NoteSet notesAfter = 0;
    };
    std::vector<Cell> cells;
};

// The steps, oldest first.
class BoardHistory {
public:
    // Steps held, taken back or not.
    int count() const { return static_cast<int>(steps_.size()); }
    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < count(); }
    void clear();
    // A new step drops every step that could still have been redone.
    void push(BoardStep step);
    // The step to take back or to do again; nullptr when there is none.
    const BoardStep* undo();
    const BoardStep* redo();

private:
    std::vector<BoardStep> steps_;
    int done_ = 0; // steps in effect
};

} // namespace numerella
