// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/explanation.h"

#include <string_view>
#include <vector>

namespace numerella::cli {

namespace {

// Puts the reasoning behind a hint into words or JSON. ExplanationJson copies the fields of the
// hint's explanation one by one, while ExplanationLine picks a sentence by the hint's kind and
// fills it in. Both take technique and unit names from the same two functions, so a changed name
// shows in both outputs. The helpers only build text from what the hint holds and check nothing
// against the board, so a sentence is only as right as the hint's fields.
std::string_view TechniqueName(HintKind kind)
{
    switch (kind) {
    case HintKind::kPropagation:
        return "naked single";
    case HintKind::kHiddenSingle:
        return "hidden single";
    case HintKind::kLineToBlock:
        return "line to block";
    case HintKind::kBlockToLine:
        return "block to line";
    case HintKind::kNakedPair:
        return "naked pair";
    case HintKind::kForcingByTrial:
        return "forcing by trial";
    case HintKind::kNone:
        break;
    }
    return "";
}

std::string_view UnitKindName(HintUnitKind kind)
{
    switch (kind) {
    case HintUnitKind::kRow:
        return "row";
    case HintUnitKind::kColumn:
        return "column";
    case HintUnitKind::kBlock:
        return "block";
    case HintUnitKind::kNone:
        break;
    }
    return "";
}

nlohmann::ordered_json UnitJson(const HintUnit& unit)
{
    // No unit becomes null rather than a missing key, so the explanation keeps the same keys for
    // every technique.
    if (unit.kind == HintUnitKind::kNone)
        return nullptr;
    nlohmann::ordered_json json;
    json["kind"] = UnitKindName(unit.kind);
    json["number"] = unit.number;
    return json;
}

nlohmann::ordered_json CellsJson(const std::vector<HintCellDigits>& cells)
{
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (const HintCellDigits& item : cells) {
        nlohmann::ordered_json one;
        one["cell"] = item.cell;
        one["digits"] = item.digits;
        json.push_back(one);
    }
    return json;
}

// RowOf and ColOf count from 0 and the text from 1, hence the + 1; a unit's number in UnitName is
// printed as it stands.
std::string CellName(int cell)
{
    return "row " + std::to_string(RowOf(cell) + 1) + " column " + std::to_string(ColOf(cell) + 1);
}

std::string UnitName(const HintUnit& unit)
{
    return std::string(UnitKindName(unit.kind)) + " " + std::to_string(unit.number);
}

// "3 at row 1 column 2, 5 at row 4 column 4", or with `from`,
// "3 from row 1 column 2, ...".
std::string CellList(const std::vector<HintCellDigits>& cells, std::string_view joint)
{
    std::string text;
    for (const HintCellDigits& item : cells) {
        if (!text.empty())
            text += ", ";
        text += item.digits + " " + std::string(joint) + " " + CellName(item.cell);
    }
    return text;
}

// "1, 2, 3 or 8"
std::string Alternatives(const std::string& digits)
{
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // The last digit is joined with "or", the ones between with a comma: "12" gives "1 or 2",
        // and a single digit gets neither.
        if (i > 0)
            text += i + 1 == digits.size() ? " or " : ", ";
        text += digits[i];
    }
    return text;
}

// Continues a sentence whose subject the caller has written: "it" + "removes 3 from row 1 column
// 2; row 1 column 2 keeps 7".
std::string Removals(const HintResult& hint)
{
    const HintExplanation& why = hint.explanation;
    return "removes " + CellList(why.removals, "from") + "; " + CellName(hint.target) + " keeps " + why.remaining;
}

} // namespace

nlohmann::ordered_json ExplanationJson(const HintResult& hint)
{
    if (!hint.found)
        return nullptr;
    const HintExplanation& why = hint.explanation;
    nlohmann::ordered_json json;
    json["technique"] = TechniqueName(hint.kind);
    json["unit"] = UnitJson(why.unit);
    json["lockedTo"] = UnitJson(why.lockedTo);
    json["digit"] = why.digit;
    json["causes"] = CellsJson(why.causes);
    json["earlier"] = CellsJson(why.earlier);
    json["removals"] = CellsJson(why.removals);
    json["remaining"] = why.remaining;
    json["triedCell"] = why.triedCell;
    nlohmann::ordered_json trials = nlohmann::ordered_json::array();
    for (const HintTrial& trial : why.trials) {
        nlohmann::ordered_json one;
        one["value"] = trial.value;
        one["failingCell"] = trial.failingCell;
        one["failingUnit"] = UnitJson(trial.failingUnit);
        one["failingDigit"] = trial.failingDigit;
        trials.push_back(one);
    }
    json["trials"] = trials;
    return json;
}

std::string ExplanationLine(const HintResult& hint)
{
    if (!hint.found)
        return "";
    const HintExplanation& why = hint.explanation;
    const std::string target = CellName(hint.target);
    const std::string digit = why.digit ? std::string(1, SymbolChar(why.digit)) : "";
    std::string earlier;
    for (const HintCellDigits& item : why.earlier)
        earlier += (earlier.empty() ? "" : ", ") + item.digits + " from " + CellName(item.cell);
    // Stays empty when there are no earlier steps, so it can be appended without a test.
    if (!earlier.empty())
        earlier = "; earlier steps took " + earlier;

    std::string line = "Why (" + std::string(TechniqueName(hint.kind)) + "): ";
    switch (hint.kind) {
    case HintKind::kPropagation:
        line += target + " sees " + CellList(why.causes, "at") + earlier + "; only " + why.remaining + " is left";
        break;
    case HintKind::kHiddenSingle:
        line += "in " + UnitName(why.unit) + " only " + target + " can hold " + digit;
        // Without this test an empty list would leave "rule out its other open cells" with no
        // subject.
        if (!why.causes.empty())
            line += ": " + CellList(why.causes, "at") + " rule out its other open cells";
        line += earlier;
        break;
    case HintKind::kLineToBlock:
    case HintKind::kBlockToLine:
        // Both directions share one sentence, since `unit` is where the digit is confined and
        // `lockedTo` the unit it is confined to: "in row 2 the 3 can only be in block 1 (3 at row
        // 2 column 1, 3 at row 2 column 3), so it removes ...".
        line += "in " + UnitName(why.unit) + " the " + digit + " can only be in " + UnitName(why.lockedTo) + " ("
                + CellList(why.causes, "at") + "), so it " + Removals(hint);
        break;
    case HintKind::kNakedPair:
        // Needs two causes, the pair's cells; at() throws std::out_of_range if either is missing.
        // The digits are quoted from the first cell for both, so the two entries must agree.
        line += CellName(why.causes.at(0).cell) + " and " + CellName(why.causes.at(1).cell) + " hold only "
                + why.causes.at(0).digits + ", so in " + UnitName(why.unit) + " the pair " + Removals(hint);
        break;
    case HintKind::kForcingByTrial: {
        // The alternatives are the digits of the first cause, so that entry has to describe
        // `triedCell`.
        line += "whichever of " + Alternatives(why.causes.at(0).digits) + " goes into " + CellName(why.triedCell) + ", "
                + target + " ends up " + why.remaining;
        for (const HintTrial& trial : why.trials) {
            const std::string failed(1, trial.failingDigit ? SymbolChar(trial.failingDigit) : '?');
            // A cell that clashes takes precedence over a unit left without a place. A trial with
            // neither adds nothing here, though the JSON form still lists it.
            if (trial.failingCell)
                line += "; trying " + std::to_string(trial.value) + " puts " + failed + " in "
                        + CellName(trial.failingCell) + " and in a peer of it";
            else if (trial.failingUnit.kind != HintUnitKind::kNone)
                line += "; trying " + std::to_string(trial.value) + " leaves " + UnitName(trial.failingUnit)
                        + " no place for " + failed;
        }
        break;
    }
    case HintKind::kNone:
        break;
    }
    return line;
}

} // namespace numerella::cli
