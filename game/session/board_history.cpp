// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/board_history.h"

namespace numerella {

// Moves one index, done_, through a single list: steps before it are in effect, later ones can be
// redone.
void BoardHistory::clear()
{
    steps_.clear();
    done_ = 0;
}

void BoardHistory::push(BoardStep step)
{
    steps_.resize(static_cast<std::size_t>(done_));
    steps_.push_back(std::move(step));
    ++done_;
}

// The pointer reaches into steps_, so a later push or clear can leave it dangling.
const BoardStep* BoardHistory::undo() { return canUndo() ? &steps_[static_cast<std::size_t>(--done_)] : nullptr; }

const BoardStep* BoardHistory::redo() { return canRedo() ? &steps_[static_cast<std::size_t>(done_++)] : nullptr; }

} // namespace numerella
