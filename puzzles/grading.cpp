// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzles/grading.h"

#include <array>

#include "puzzles/transform.h"

namespace numerella {

namespace {

// Turns one solve of a puzzle into a level. GradeDetailed runs the model, scores its points and
// its method letters apart, multiplies them into d and looks d up among the bounds.
// GradePuzzleUpTo and GradesLevelZero answer narrower questions with less solving. The caller's
// model is reset and loaded anew for each grading.
constexpr std::array<const char*, kLevelCount> kLevelNames = {"Easy", "Mild",   "Moderate", "Difficult",
                                                              "Hard", "Harder", "Hardest"};

// d must stay below bound[i] for level i; level 6 has no bound.
constexpr std::array<double, kLevelCount - 1> kLevelBounds = {2, 200, 2800, 6000, 29000, 70000};

// Weight of a method letter by method number 1-8; anything else weighs 0.
constexpr std::array<std::int64_t, 9> kLetterWeights = {0, 1, 30, 100, 100, 80, 100, 100, 600};

constexpr std::int64_t kFailedLetterScore = 100000;
constexpr std::int64_t kFailedPoints = 1000;

std::int64_t LetterWeight(char letter)
{
    const auto method = kAllSymbols.find(letter); // 0-based: method number - 1
    // npos is tested first, because adding 1 to it would wrap round to 0, a valid index.
    if (method == std::string_view::npos || method + 1 >= kLetterWeights.size())
        return 0;
    return kLetterWeights[method + 1];
}

} // namespace

const char* LevelName(int level)
{
    return level >= 0 && level < kLevelCount ? kLevelNames[static_cast<std::size_t>(level)] : nullptr;
}

int LevelOf(double d)
{
    // The bounds rise, so the first one above d decides: 18.3 is not below 2 but is below 200,
    // which gives level 1.
    for (std::size_t level = 0; level < kLevelBounds.size(); ++level)
        if (d < kLevelBounds[level])
            return static_cast<int>(level);
    return kLevelCount - 1;
}

std::int64_t LetterScore(std::string_view letters, bool solved)
{
    std::int64_t score = solved ? 0 : kFailedLetterScore;
    // Positions count from 1 and advance even past a letter that weighs 0. Methods 1 and 2 in that
    // order, solved, give 1 x 1 + 2 x 30 = 61.
    std::int64_t position = 0;
    for (const char letter : letters)
        score += ++position * LetterWeight(letter);
    return score;
}

std::int64_t PointScore(std::int32_t difficultyScore, bool solved)
{
    return static_cast<std::int64_t>(difficultyScore) + (solved ? 0 : kFailedPoints);
}

double GradingValue(std::int64_t points, std::int64_t letterScore)
{
    // The product is formed in floating point: two large factors would
    // overflow even 64 bits.
    return static_cast<double>(points) * static_cast<double>(letterScore) / 100.0;
}

Grading GradeDetailed(Model& model, std::string_view puzzle, RandomSource* rng)
{
    const bool savedGuessing = model.UseGuessing;
    model.UseGuessing = false;

    const std::string copy = rng ? TransformGrid(puzzle, *rng) : std::string(puzzle);
    model.ResetModel();
    model.LoadPuzzle(copy);

    Grading grading;
    grading.solved = model.Solve(true);
    grading.score = model.DifficultyScore;
    grading.letters = model.MethodLetters;
    model.UseGuessing = savedGuessing;

    grading.d = GradingValue(PointScore(grading.score, grading.solved), LetterScore(grading.letters, grading.solved));
    grading.level = LevelOf(grading.d);
    return grading;
}

int GradePuzzle(Model& model, std::string_view puzzle, RandomSource& rng)
{
    return GradeDetailed(model, puzzle, &rng).level;
}

int GradePuzzleUpTo(Model& model, std::string_view puzzle, RandomSource& rng, int ceiling)
{
    if (ceiling <= 0)
        return GradesLevelZero(model, puzzle, rng) ? 0 : 1;
    if (ceiling >= kLevelCount - 1)
        return GradePuzzle(model, puzzle, rng);
    // A failed solve only adds to both scores, so the scores of a solve that
    // ends solved are the least the finished solve can have.
    struct GiveUp {
        Model& model;
        bool above = false;
        // The callback refers to this local object, so it must leave the model before the object
        // dies, even when the solve throws.
        ~GiveUp() { model.GiveUpWhen = nullptr; }
    } giveUp{model};
    // With ceiling 2, 100 points and a letter score of 2800 give d = 2800, which is level 3, so
    // the answer is to give up.
    model.GiveUpWhen = [&giveUp, ceiling](const Model& m) {
        const double d = GradingValue(PointScore(m.DifficultyScore, true), LetterScore(m.MethodLetters, true));
        giveUp.above = LevelOf(d) > ceiling;
        return giveUp.above;
    };
    const int level = GradePuzzle(model, puzzle, rng);
    // After giving up, `level` comes from an unfinished solve, so ceiling + 1 is returned in its
    // place.
    return giveUp.above ? ceiling + 1 : level;
}

bool GradesLevelZero(Model& model, std::string_view puzzle, RandomSource& rng)
{
    // No transform is made, but its draws are still taken, so that rng goes on as it would after
    // GradePuzzle.
    if (puzzle.size() == static_cast<std::size_t>(kCells))
        SkipTransformDraws(rng);
    model.ResetModel();
    model.LoadPuzzle(puzzle);
    return model.SolvedByGivens();
}

} // namespace numerella
