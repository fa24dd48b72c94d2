// SPDX-License-Identifier: GPL-3.0-or-later
// The step recorder: weights for grading, method letters, and in hint mode
// the text of the first step worth a hint.
#include "solver/model.h"

namespace numerella {

namespace {

bool IsLineOrBlock(char unit) { return unit == kUnitRow || unit == kUnitColumn || unit == kUnitBlock; }

} // namespace

// A pattern reaches this rule as a header carrying a unit, then as removals carrying kNoUnit, so
// the unit alone tells the two apart for the same kind. The header only saves the grid; a later
// removal can become the hint.
void Model::ApplyHintRule(int kind, char unit, int cell, int symbol)
{
    // A pattern's header comes before its first removal: the grid as it is
    // now tells which cells the whole pattern clears.
    const bool header =
        ((kind == kMethodLineToBlock || kind == kMethodBlockToLine) && (unit == kUnitRow || unit == kUnitColumn))
        || (kind == kMethodNakedPairs && IsLineOrBlock(unit));
    if (header) {
        PatternStart = CandidateSet;
        return;
    }
    const bool worthAHint = (kind == kStepPropagation && IsLineOrBlock(unit))
                            || (kind == kMethodHiddenSingles && IsLineOrBlock(unit))
                            || ((kind == kMethodLineToBlock || kind == kMethodBlockToLine) && unit == kNoUnit)
                            || (kind == kMethodNakedPairs && unit == kNoUnit) || kind == kMethodForcing;
    if (!worthAHint)
        return;
    // The naked pairs header passes kNoCell, but it has already returned above, before cell is
    // used as an index. Forcing is exempt from the test for a value already set.
    if (kind != kMethodForcing && CellValues[cell] != 0)
        return;

    // Cells count from 1, row by row: cell 14 gives 13 / 9 + 1 = row 2, then 14 - 9 = column 5.
    const int row = (cell - 1) / kSide + 1;
    const int col = cell - (row - 1) * kSide;
    const std::string where = std::to_string(row) + " column " + std::to_string(col) + " could only be ";
    const std::string symbolText = symbol ? std::string(1, SymbolChar(symbol)) : std::string();
    // The reductions clear the symbol before they record the step, so this shows what is left in
    // the cell. Forcing records before it writes its conclusion, which is why its text uses
    // symbolText instead.
    const Candidates cand = CandidateSet[cell];

    switch (kind) {
    case kStepPropagation:
        SetHint("Il numero da mettere nella casella di riga " + std::to_string(row) + " e colonna "
                    + std::to_string(col) + " e' " + CandidateText(cand) + "\r\nScrivo il numero?",
                cell, HintKind::kPropagation, CandidateText(cand));
        HintCell = static_cast<std::int16_t>((row - 1) * 9 + col);
        HintValue = static_cast<std::int16_t>(FirstSymbol(cand));
        HintOffer = true;
        break;
    case kMethodHiddenSingles:
        SetHint("Row " + where + symbolText, cell, HintKind::kHiddenSingle, symbolText);
        break;
    case kMethodLineToBlock:
    case kMethodBlockToLine:
        SetHint("Row " + where + CandidateText(cand), cell,
                kind == kMethodLineToBlock ? HintKind::kLineToBlock : HintKind::kBlockToLine, CandidateText(cand));
        break;
    case kMethodNakedPairs:
        // A pair removal that leaves several candidates gives no hint and skips the explanation
        // too.
        if (!IsSingle(cand))
            return;
        SetHint("By ruling out possibilities, row " + where + CandidateText(cand), cell, HintKind::kNakedPair,
                CandidateText(cand));
        break;
    case kMethodForcing:
        SetHint("By making certain assumptions in a field it seems that row " + where + symbolText, cell,
                HintKind::kForcingByTrial, symbolText);
        break;
    }
    ExplainHint(kind, cell, symbol);
}

void Model::SetHint(std::string text, int cell, HintKind kind, std::string digits)
{
    HintText = std::move(text);
    HintTarget = static_cast<std::int16_t>(cell);
    // Techniques note the context just before recording the step, so the copy must be taken now,
    // while it still describes this step.
    HintPattern = StepContext;
    HintStepKind = kind;
    HintDigits = std::move(digits);
    // Techniques test this flag before placing a cell and stop when it is set.
    HintFound = true;
}

void Model::AppendMethodLetter()
{
    // The range test also protects the index below, since methods count from 1.
    if (CurrentMethod == kMethodGuess || CurrentMethod < 1 || CurrentMethod > static_cast<int>(kAllSymbols.size()))
        return;
    const char letter = kAllSymbols[CurrentMethod - 1];
    // Only adjacent repeats merge: methods 3, 4, 3 leave three letters.
    if (MethodLetters.empty() || MethodLetters.back() != letter)
        MethodLetters += letter;
}

void Model::NoteMethod()
{
    // Techniques call this for every removal, so a run of one method gets past this test once.
    if (LastNotedMethod != CurrentMethod) {
        LastNotedMethod = CurrentMethod;
        AppendMethodLetter();
    }
}

} // namespace numerella
