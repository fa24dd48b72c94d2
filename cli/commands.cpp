// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include <chrono>
#include <cmath>
#include <sstream>

#include "cli/explanation.h"
#include "cli/json_line.h"
#include "puzzles/generator.h"
#include "puzzles/grading.h"
#include "puzzles/solution_count.h"
#include "solver/hint.h"

namespace numerella::cli {

namespace {

// Turns one puzzle into the text a command prints for it, as a JSON object or as plain lines.
// Solving and hinting go through Load, which resets the caller's model before it fills it, so one
// model can serve puzzle after puzzle; grading and generating hand the model on to the engine, and
// counting and transforming need none. Text is returned, not written, so the caller decides when
// it goes out. JSON keys keep the order in which they are assigned here, because ordered_json
// preserves insertion order.
void Load(Model& model, const std::string& puzzle)
{
    model.ResetModel();
    model.LoadPuzzle(puzzle);
}

// The 81 cells of `grid` as nine lines of nine, after `out`.
void AppendGridRows(std::string& out, std::string_view grid)
{
    for (int r = 0; r < kSide; ++r) {
        // Row 2, for one, is the nine characters from offset 18. A start beyond the end makes
        // substr throw std::out_of_range, so `grid` must hold all 81 cells.
        out += grid.substr(static_cast<std::size_t>(r * kSide), kSide);
        out += '\n';
    }
}

std::string GridRows(std::string_view grid)
{
    std::string rows;
    AppendGridRows(rows, grid);
    return rows;
}

// The solver's grid, '.' for a cell that is not set.
void AppendGridRows(std::string& out, const Model& model)
{
    char grid[kCells];
    for (int cell = 1; cell <= kCells; ++cell) {
        // Cells count from 1 in the model and from 0 in the text: cell 1 goes to grid[0] and cell
        // 81 to grid[80].
        const Candidates cand = model.CandidateSet[cell];
        grid[cell - 1] = IsSingle(cand) ? SymbolChar(FirstSymbol(cand)) : '.';
    }
    // The buffer has no terminating zero, so the view needs its length spelled out.
    AppendGridRows(out, std::string_view(grid, kCells));
}

} // namespace

std::string SolveOne(Model& model, const std::string& puzzle, bool useGuessing, bool json)
{
    Load(model, puzzle);
    // Set on every call, so that the choice does not hang on the puzzle this model solved before.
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
    // Built in one string: a run over a large file writes one such record
    // per puzzle, and a stream costs more than the text.
    std::string out;
    // An estimate that saves regrowth, not a limit. The grid takes kCells + kSide characters with
    // its line breaks, and the longest fixed text takes 30 of the 48, which leaves 18 for the
    // score.
    out.reserve(puzzle.size() + model.MethodLetters.size() + kCells + kSide + 48);
    out += puzzle;
    out += solved ? "\nsolved, score " : "\nnot solved, score ";
    out += std::to_string(model.DifficultyScore);
    out += ", methods ";
    out += model.MethodLetters;
    out += '\n';
    AppendGridRows(out, model);
    return out;
}

std::string HintOne(Model& model, const std::string& puzzle, bool json, bool explain)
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
        line["target"] = hint.target;
        line["pattern"] = hint.pattern;
        if (explain)
            line["explanation"] = ExplanationJson(hint);
        return JsonLine(line);
    }
    // The terminal wants plain line ends.
    std::string text;
    // Drops a '\r' only when a '\n' follows it: "a\r\nb" becomes "a\nb", while a lone or final
    // '\r' stays. The size test comes first so that i + 1 is in range when it is read. The JSON
    // form keeps the text as it came.
    for (std::size_t i = 0; i < hint.text.size(); ++i)
        if (hint.text[i] != '\r' || i + 1 == hint.text.size() || hint.text[i + 1] != '\n')
            text += hint.text[i];
    // ExplanationLine is empty without a hint, so the test on `found` avoids a stray blank line.
    if (explain && hint.found) {
        text += '\n';
        text += ExplanationLine(hint);
    }
    return puzzle + "\n" + text + "\n";
}

std::string GradeOne(Model& model, const std::string& puzzle, std::string_view copy, bool json)
{
    const Grading grading = GradeDetailed(model, copy, nullptr);
    if (json) {
        nlohmann::ordered_json line;
        line["puzzle"] = puzzle;
        line["level"] = grading.level;
        line["name"] = LevelName(grading.level);
        line["solved"] = grading.solved;
        line["score"] = grading.score;
        line["letters"] = grading.letters;
        line["d"] = grading.d;
        return JsonLine(line);
    }
    std::ostringstream out;
    // `d` is written through the JSON library because a stream would by default cut a
    // floating-point value to six significant digits.
    out << puzzle << '\n'
        << "level " << grading.level << ' ' << LevelName(grading.level) << ", "
        << (grading.solved ? "solved" : "not solved") << ", score " << grading.score << ", methods " << grading.letters
        << ", d " << nlohmann::json(grading.d).dump() << '\n';
    return out.str();
}

std::string TransformOne(const std::string& puzzle, const std::string& transformed, bool json)
{
    if (json) {
        nlohmann::ordered_json line;
        line["puzzle"] = puzzle;
        line["transformed"] = transformed;
        return JsonLine(line);
    }
    return puzzle + "\n" + transformed + "\n";
}

std::string CountOne(const std::string& puzzle, bool json)
{
    const SolutionCount counted = CountSolutions(puzzle);
    if (json) {
        nlohmann::ordered_json line;
        line["puzzle"] = puzzle;
        line["solutions"] = counted.count;
        line["solution"] = counted.solution;
        return JsonLine(line);
    }
    // The grid is printed only when it is the single answer; the JSON form carries the `solution`
    // field whatever the count.
    switch (counted.count) {
    case 0:
        return puzzle + "\nno solution\n";
    case 1:
        return puzzle + "\none solution\n" + GridRows(counted.solution);
    default:
        return puzzle + "\ntwo or more solutions\n";
    }
}

std::string GenerateOne(Model& model, int level, RandomSource& rng, const GenerationOptions& options, bool json)
{
    const auto start = std::chrono::steady_clock::now();
    const GeneratedPuzzle generated = NewPuzzle(model, level, rng, options);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    // Keeps three decimals: 12.34567 ms becomes 12345.67, rounds to 12346 and gives 12.346.
    const double ms = std::round(took.count() * 1000.0) / 1000.0;
    if (json) {
        nlohmann::ordered_json line;
        line["puzzle"] = generated.puzzle;
        line["level"] = level;
        line["solution"] = generated.solution;
        line["gradings"] = generated.gradings;
        line["ms"] = ms;
        return JsonLine(line);
    }
    std::ostringstream out;
    out << generated.puzzle << '\n'
        << "level " << level << ' ' << LevelName(level) << ", solution " << generated.solution << ", "
        << generated.gradings << " gradings, " << ms << " ms\n";
    return out.str();
}

} // namespace numerella::cli
