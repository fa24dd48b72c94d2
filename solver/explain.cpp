// SPDX-License-Identifier: GPL-3.0-or-later
// Why the hint holds: worked out once, when a step becomes the hint, from
// the grid as the step left it and what its technique noted. Only hint mode
// comes here, so an ordinary solve never pays for it.
#include <algorithm>
#include <string>
#include <vector>

#include "solver/model.h"

namespace numerella {

namespace {

std::string DigitText(int symbol)
{
    return symbol >= 1 && symbol <= kSide ? std::string(1, SymbolChar(symbol)) : std::string();
}

// A step may name no symbol (0); it then stands for no candidate.
Candidates SymbolBit(int symbol) { return symbol >= 1 && symbol <= kSide ? BitOf(symbol) : Candidates{0}; }

bool InUnit(HintUnit unit, int cell)
{
    for (const int member : CellsOfUnit(unit))
        if (member == cell)
            return true;
    return false;
}

// The first peer of `cell` that holds `symbol`: a filled box of the board
// if any does, the player sees those; otherwise an open box the solve has
// set. 0 when none does. A box counts for one symbol only, even where a
// contradictory board has narrowed a filled box to another.
int HolderAmongPeers(const Model& m, int cell, int symbol)
{
    const PeerList& peers = kPeers[cell];
    for (const int peer : peers)
        if (m.CellValues[peer] == symbol)
            return peer;
    for (const int peer : peers)
        if (m.CellValues[peer] == 0 && m.CandidateSet[peer] == SymbolBit(symbol))
            return peer;
    return 0;
}

// Each cell of `area` that held some of `symbols` when the pattern was
// found, with those symbols; `openOnly` leaves out the cells that were set.
std::vector<HintCellDigits> PatternRemovals(const Model& m, const std::vector<int>& area, Candidates symbols,
                                            bool openOnly)
{
    std::vector<HintCellDigits> removals;
    for (const int cell : area) {
        const Candidates before = m.PatternStart[cell];
        const auto lost = static_cast<Candidates>(before & symbols);
        if (lost != 0 && (!openOnly || TwoOrMore(before)))
            removals.push_back({cell, CandidateText(lost)});
    }
    return removals;
}

std::vector<int> Sorted(std::vector<int> cells)
{
    std::sort(cells.begin(), cells.end());
    return cells;
}

} // namespace

// The trial of forcing by trial that gives `value` to the tried cell, run
// again on a copy of the grid as it stood before the trials, and the first
// contradiction it leads to.
HintTrial Model::TrialOutcome(int triedCell, int value) const
{
    HintTrial trial;
    trial.value = value;
    Model copy = *this;
    copy.HintMode = false;
    copy.HintFound = false;
    copy.SingleStackDepth = 0;
    copy.LoadBoards();
    copy.CandidateSet[triedCell] = BitOf(value);
    copy.PlaceForTrial(triedCell);
    const auto& after = copy.CandidateSet;

    // A cell the trial set whose symbol a peer holds as well.
    for (int cell = 1; cell <= kCells; ++cell) {
        if (!IsSingle(after[cell]) || !TwoOrMore(CandidateSet[cell]))
            continue;
        for (const int peer : kPeers[cell])
            if (after[peer] == after[cell]) {
                trial.failingCell = cell;
                trial.failingDigit = FirstSymbol(after[cell]);
                return trial;
            }
    }
    // A unit where a symbol that had a place before the trial has none.
    for (int unit = 0; unit < 3 * kSide; ++unit) {
        Candidates before = 0;
        Candidates kept = 0;
        for (const int cell : kUnitCells[unit]) {
            before |= CandidateSet[cell];
            kept |= after[cell];
        }
        const auto lost = static_cast<Candidates>(before & ~kept);
        if (lost != 0) {
            trial.failingUnit = UnitAt(unit);
            trial.failingDigit = FirstSymbol(lost);
            return trial;
        }
    }
    return trial;
}

void Model::ExplainHint(int kind, int cell, int symbol)
{
    HintExplanation why;
    const Candidates cand = CandidateSet[cell];
    const StepDetail& detail = StepDetails;
    why.remaining = CandidateText(cand);

    switch (kind) {
    case kStepPropagation: {
        why.unit = detail.unit;
        const int answer = FirstSymbol(cand);
        std::string unexplained;
        for (int other = 1; other <= kSide; ++other) {
            if (other == answer)
                continue;
            if (const int holder = HolderAmongPeers(*this, cell, other))
                why.causes.push_back({holder, DigitText(other)});
            else
                unexplained += SymbolChar(other);
        }
        if (!unexplained.empty())
            why.earlier.push_back({cell, unexplained});
        why.removals.push_back({cell, DigitText(symbol)});
        break;
    }
    case kMethodHiddenSingles: {
        why.unit = detail.unit;
        why.digit = symbol;
        for (const int other : CellsOfUnit(detail.unit)) {
            if (other == cell || !TwoOrMore(CandidateSet[other]))
                continue;
            bool seen = false;
            for (const HintCellDigits& cause : why.causes)
                seen = seen || Sees(cause.cell, other);
            if (seen)
                continue;
            if (const int holder = HolderAmongPeers(*this, other, symbol))
                why.causes.push_back({holder, DigitText(symbol)});
            else
                why.earlier.push_back({other, DigitText(symbol)});
        }
        const auto others = static_cast<Candidates>(cand & ~SymbolBit(symbol));
        if (others != 0)
            why.removals.push_back({cell, CandidateText(others)});
        why.remaining = DigitText(symbol);
        break;
    }
    case kMethodLineToBlock:
    case kMethodBlockToLine: {
        why.unit = detail.unit;
        why.lockedTo = detail.lockedTo;
        why.digit = symbol;
        for (const int member : CellsOfUnit(detail.unit))
            if (TwoOrMore(PatternStart[member]) && (PatternStart[member] & SymbolBit(symbol)) != 0)
                why.causes.push_back({member, DigitText(symbol)});
        // Claiming clears the block off the line; pointing clears the open
        // cells of the line outside the block.
        const bool claiming = kind == kMethodLineToBlock;
        const HintUnit line = claiming ? detail.unit : detail.lockedTo;
        const HintUnit block = claiming ? detail.lockedTo : detail.unit;
        std::vector<int> area;
        for (const int member : CellsOfUnit(claiming ? block : line))
            if (!InUnit(claiming ? line : block, member))
                area.push_back(member);
        why.removals = PatternRemovals(*this, Sorted(area), SymbolBit(symbol), !claiming);
        break;
    }
    case kMethodNakedPairs: {
        why.unit = detail.unit;
        const int first = detail.cells[0];
        const int second = detail.cells[1];
        const Candidates pair = PatternStart[first];
        const UnitCells& cells = CellsOfUnit(why.unit);
        why.causes = {{first, CandidateText(pair)}, {second, CandidateText(pair)}};
        std::vector<int> area;
        for (const int member : cells)
            if (member != first && member != second)
                area.push_back(member);
        why.removals = PatternRemovals(*this, Sorted(area), pair, false);
        break;
    }
    case kMethodForcing: {
        const int tried = detail.cells[0];
        why.triedCell = tried;
        why.causes.push_back({tried, CandidateText(CandidateSet[tried])});
        for (Candidates rest = CandidateSet[tried]; rest; rest &= static_cast<Candidates>(rest - 1))
            why.trials.push_back(TrialOutcome(tried, FirstSymbol(rest)));
        const auto others = static_cast<Candidates>(cand & ~SymbolBit(symbol));
        if (others != 0)
            why.removals.push_back({cell, CandidateText(others)});
        why.remaining = DigitText(symbol);
        break;
    }
    default:
        break;
    }
    HintWhy = std::move(why);
}

} // namespace numerella
