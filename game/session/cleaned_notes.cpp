// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/cleaned_notes.h"

#include <algorithm>

namespace numerella {

// Copies out what cell k's digit took before erasing those entries, so a second call for the same
// k returns an empty list.
std::vector<CleanedNotes::Taken> CleanedNotes::Release(int k)
{
    std::vector<Taken> released;
    for (const Entry& entry : taken_)
        if (entry.k == k)
            released.push_back(entry.taken);
    std::erase_if(taken_, [k](const Entry& entry) { return entry.k == k; });
    return released;
}

void CleanedNotes::ForgetPeer(int peer)
{
    // Matches the peer, not the cell whose digit took the note; other peers' entries stay.
    std::erase_if(taken_, [peer](const Entry& entry) { return entry.taken.peer == peer; });
}

} // namespace numerella
