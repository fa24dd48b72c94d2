// The step recorder: weights for grading, method letters, and in hint mode
// the text of the first step worth a hint.
#include "solver/model.h"

namespace numerella {

namespace {

bool IsLineOrBlock(char unit) { return unit == 'R' || unit == 'C' || unit == 'B'; }
bool IsLine(char unit) { return unit == 'R' || unit == 'C'; }

} // namespace

int StepWeight(int kind, char unit)
{
    switch (kind) {
    case 1:
        return IsLineOrBlock(unit) ? 1 : 0;
    case 2:
        return 30;
    case 3:
        return IsLine(unit) ? 100 : 0;
    case 4:
        return IsLine(unit) ? 200 : 100;
    case 5:
        return 80;
    case 6:
        return 50;
    case 7:
        return IsLineOrBlock(unit) ? 50 : 0;
    case 8:
        return 200;
    default:
        return 0;
    }
}

void Model::RecordStep(int kind, char unit, int cell, int symbol)
{
    if (unit >= 'a' && unit <= 'z')
        unit = static_cast<char>(unit - 'a' + 'A');
    DifficultyScore += StepWeight(kind, unit);
    if (HintMode)
        ApplyHintRule(kind, unit, cell, symbol);
}

void Model::ApplyHintRule(int kind, char unit, int cell, int symbol)
{
    const bool worthAHint = (kind == 1 && IsLineOrBlock(unit)) || (kind == 2 && IsLineOrBlock(unit))
                            || ((kind == 3 || kind == 4) && unit == kNoUnit) || (kind == 7 && unit == kNoUnit)
                            || kind == 8;
    if (!worthAHint)
        return;
    if (kind != 8 && CellValues[cell] != 0)
        return;

    const int row = (cell - 1) / kSide + 1;
    const int col = cell - (row - 1) * kSide;
    const std::string where = std::to_string(row) + " column " + std::to_string(col) + " could only be ";
    const std::string symbolText = symbol ? std::string(1, SymbolChar(symbol)) : std::string();
    const Candidates cand = CandidateSet[cell];

    switch (kind) {
    case 1:
        SetHint("Il numero da mettere nella casella di riga " + std::to_string(row) + " e colonna "
                    + std::to_string(col) + " e' " + CandidateText(cand) + "\r\nScrivo il numero?",
                cell, HintKind::kPropagation, CandidateText(cand));
        HintCell = static_cast<std::int16_t>((row - 1) * 9 + col);
        HintValue = static_cast<std::int16_t>(FirstSymbol(cand));
        HintOffer = true;
        break;
    case 2:
        SetHint("Row " + where + symbolText, cell, HintKind::kHiddenSingle, symbolText);
        break;
    case 3:
    case 4:
        SetHint("Row " + where + CandidateText(cand), cell, kind == 3 ? HintKind::kLineToBlock : HintKind::kBlockToLine,
                CandidateText(cand));
        break;
    case 7:
        if (CountOf(cand) == 1)
            SetHint("By ruling out possibilities, row " + where + CandidateText(cand), cell, HintKind::kNakedPair,
                    CandidateText(cand));
        break;
    case 8:
        SetHint("By making certain assumptions in a field it seems that row " + where + symbolText, cell,
                HintKind::kForcingByTrial, symbolText);
        break;
    }
}

void Model::SetHint(std::string text, int cell, HintKind kind, std::string digits)
{
    HintText = std::move(text);
    HintTarget = static_cast<std::int16_t>(cell);
    HintStepKind = kind;
    HintDigits = std::move(digits);
    HintFound = true;
}

void Model::AppendMethodLetter()
{
    if (CurrentMethod == kMethodGuess || CurrentMethod < 1 || CurrentMethod > static_cast<int>(kAllSymbols.size()))
        return;
    const char letter = kAllSymbols[CurrentMethod - 1];
    if (MethodLetters.empty() || MethodLetters.back() != letter)
        MethodLetters += letter;
}

void Model::NoteMethod()
{
    if (LastNotedMethod != CurrentMethod) {
        LastNotedMethod = CurrentMethod;
        AppendMethodLetter();
    }
}

} // namespace numerella
