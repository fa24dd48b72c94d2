#include "cli/commands.h"

#include <sstream>

#include "cli/json_line.h"
#include "solver/hint.h"

namespace numerella::cli {

namespace {

void Load(Model& model, const std::string& puzzle)
{
    model.ResetModel();
    model.LoadPuzzle(puzzle);
}

std::string GridRows(const Model& model)
{
    std::string rows;
    for (int r = 0; r < kSide; ++r) {
        for (int c = 0; c < kSide; ++c) {
            const Candidates cand = model.CandidateSet[Model::CellAt(r, c)];
            rows += CountOf(cand) == 1 ? SymbolChar(FirstSymbol(cand)) : '.';
        }
        rows += '\n';
    }
    return rows;
}

} // namespace

std::string SolveOne(Model& model, const std::string& puzzle, bool useGuessing, bool json)
{
    Load(model, puzzle);
    model.UseGuessing = useGuessing;
    const bool solved = model.Solve(true);
    if (json) {
        nlohmann::ordered_json candidates = nlohmann::ordered_json::array();
        for (int cell = 1; cell <= kCells; ++cell)
            candidates.push_back(model.CandidateTextOf(cell));
        nlohmann::ordered_json line;
        line["puzzle"] = puzzle;
        line["solved"] = solved;
        line["candidates"] = candidates;
        line["score"] = model.DifficultyScore;
        line["letters"] = model.MethodLetters;
        return JsonLine(line);
    }
    std::ostringstream out;
    out << puzzle << '\n'
        << (solved ? "solved" : "not solved") << ", score " << model.DifficultyScore << ", methods "
        << model.MethodLetters << '\n'
        << GridRows(model);
    return out.str();
}

std::string HintOne(Model& model, const std::string& puzzle, bool json)
{
    Load(model, puzzle);
    model.HintOffer = false;
    const HintResult hint = GetHint(model);
    if (json) {
        nlohmann::ordered_json line;
        line["puzzle"] = puzzle;
        line["found"] = hint.found;
        line["text"] = hint.text;
        line["offer"] = hint.offer;
        line["cell"] = hint.cell;
        line["value"] = hint.value;
        return JsonLine(line);
    }
    std::string text = hint.text;
    for (std::size_t pos; (pos = text.find("\r\n")) != std::string::npos;)
        text.replace(pos, 2, "\n");
    return puzzle + "\n" + text + "\n";
}

} // namespace numerella::cli
