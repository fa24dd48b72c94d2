// The hint service: the first step of a logical solve that settles something
// about an open cell.
#pragma once

#include <string>
#include <vector>

namespace numerella {

struct Model;

inline constexpr const char* kNoHintText = "Nessun aiuto disponibile!";

struct HintResult {
    bool found = false;
    std::string text;   // the hint, or kNoHintText
    bool offer = false; // a number can be written: cell and value below
    int cell = 0;
    int value = 0;
    int target = 0; // the cell the hint is about, 0 without a hint
    // The cells the hint rests on, in increasing order; empty without a hint.
    std::vector<int> pattern;
};

// The model must hold the grid (ResetModel, SetCell). Runs one solve in hint
// mode with guessing off and puts UseGuessing back afterwards. The offer
// fields of the model are left as the solve set them; the caller clears
// HintOffer beforehand.
HintResult GetHint(Model& m);

} // namespace numerella
