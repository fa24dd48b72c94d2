// SPDX-License-Identifier: GPL-3.0-or-later
// The notes that placing a digit took out of its peers, kept so that a typo
// gives them back: when the digit is deleted or replaced, every note it
// took returns, unless the player has touched that peer's notes since.
#pragma once

#include "game/storage/saved_notes.h"

#include <vector>

namespace numerella {

class CleanedNotes {
public:
    struct Taken {
        int peer;
        int digit;
    };

    // Cell k's digit took note digit from peer.
    void Remember(int k, int peer, int digit) { taken_.push_back({k, {peer, digit}}); }
    // What cell k's digit took, forgotten here.
    std::vector<Taken> Release(int k);
    // The player changed peer's notes: what was taken from it stays taken.
    void ForgetPeer(int peer);
    void Clear() { taken_.clear(); }

private:
    struct Entry {
        int k;
        Taken taken;
    };
    std::vector<Entry> taken_;
};

} // namespace numerella
