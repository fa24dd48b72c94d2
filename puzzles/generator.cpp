// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzles/generator.h"

#include <cmath>
#include <utility>
#include <vector>

#include "puzzles/solution_count.h"
#include "puzzles/transform.h"

namespace numerella {

const std::array<std::string_view, 10> SeedGrids = {
    "147398256682475193539612748378249561915867324264531987796154832853726419421983675",
    "876192435529634187413578926945813762382467591167925348654381279238759614791246853",
    "283714596971265384654938217412689753739451628865327941546893172128576439397142865",
    "734296815685134729291587364157843296423659178869721453346972581512468937978315642",
    "462879135185326974397541862928765413743218659516493287271634598839152746654987321",
    "256381794931467582478259361195632847823714659764895213617543928542978136389126475",
    "645913278781652934293784165516438729974526813832179546358247691167395482429861357",
    "631429875475618329928357416857192634164735298392846751216583947749261583583974162",
    "576821943431697258928354176394578612762913485815246397247165839189732564653489721",
    "725394861914586327836127549148239756679415283253678914481753692392861475567942138",
};

namespace {

constexpr char kOpen = '0';
constexpr double kKeepBelow = 0.5; // a draw at most this keeps a level-0 (or easier) cell empty

int CellDraw(double u) { return static_cast<int>(u * kCells) + 1; }

// Entry index 0..last for a draw u.
int EntryDraw(double u, int last) { return static_cast<int>(u * (last + 1)); }

// The cell emptied and put back together with `cell`: its mirror under a
// half turn when the givens are to stay symmetric, otherwise the cell
// itself, so that one code path serves both and the plain draws are
// untouched.
int PartnerOf(int cell, bool symmetric) { return symmetric ? kCells + 1 - cell : cell; }

// A removal of one cell and its partner, which can be undone.
class Removal {
public:
    Removal(std::string& puzzle, int cell, bool symmetric)
        : puzzle_(puzzle),
          cell_(Index(cell)),
          partner_(Index(PartnerOf(cell, symmetric))),
          symbol_(puzzle[cell_]),
          partnerSymbol_(puzzle[partner_])
    {
        puzzle_[cell_] = kOpen;
        puzzle_[partner_] = kOpen;
    }

    void PutBack()
    {
        puzzle_[partner_] = partnerSymbol_;
        puzzle_[cell_] = symbol_;
    }

private:
    static std::size_t Index(int cell) { return static_cast<std::size_t>(cell - 1); }

    std::string& puzzle_;
    std::size_t cell_;
    std::size_t partner_;
    char symbol_;
    char partnerSymbol_;
};

} // namespace

int SeedIndexOf(double u)
{
    const double x = u * static_cast<double>(SeedGrids.size());
    double whole = std::floor(x);
    const double fraction = x - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return static_cast<int>(whole);
}

std::string RandomEquivalentGrid(std::string_view grid, const UniformDraw& draw)
{
    std::string result = TransformGrid(grid, draw);
    std::string label = "123456789"; // digit d becomes label[d - 1]
    for (int i = static_cast<int>(label.size()) - 1; i > 0; --i)
        std::swap(label[static_cast<std::size_t>(i)], label[static_cast<std::size_t>(EntryDraw(draw(), i))]);
    for (char& ch : result)
        if (ch >= '1' && ch <= '9')
            ch = label[static_cast<std::size_t>(ch - '1')];
    return result;
}

GeneratedPuzzle NewPuzzle(int level, const UniformDraw& draw, const Grader& grade)
{
    return NewPuzzle(level, draw, grade, GenerationOptions{});
}

GeneratedPuzzle NewPuzzle(int level, const UniformDraw& draw, const Grader& grade, const GenerationOptions& options)
{
    return NewPuzzle(
        level, draw, [&grade](const std::string& p, int) { return grade(p); }, options);
}

GeneratedPuzzle NewPuzzle(int level, const UniformDraw& draw, const BoundedGrader& bounded,
                          const GenerationOptions& options)
{
    GeneratedPuzzle result;
    auto graded = [&](const std::string& p, int ceiling) {
        ++result.gradings;
        return bounded(p, ceiling);
    };
    // Asked before the grading, which it saves when the answer is no.
    auto keepsOneSolution = [&](const std::string& p) {
        return !options.uniqueSolution || CountSolutions(p).count == 1;
    };

    int seedIndex;
    do
        seedIndex = SeedIndexOf(draw());
    while (seedIndex > static_cast<int>(SeedGrids.size()) - 1);
    const std::string_view seedGrid = SeedGrids[static_cast<std::size_t>(seedIndex)];
    result.solution = options.uniqueSolution ? RandomEquivalentGrid(seedGrid, draw) : std::string(seedGrid);
    const std::string& start = result.solution;

    std::vector<int> cells; // the position list: cell numbers 1..81 still holding a symbol
    cells.reserve(kCells);
    // A symmetric pair is listed once, by its lower cell: the cells up to
    // the centre.
    const int listedUpTo = options.symmetric ? (kCells + 1) / 2 : kCells;
    for (;;) {
        std::string p(start);

        // Empty cells at random while the puzzle stays at level 0; the cell
        // (with its partner) that changed the level is put back.
        for (;;) {
            const int cell = CellDraw(draw());
            if (p[static_cast<std::size_t>(cell - 1)] == kOpen)
                continue;
            Removal removal(p, cell, options.symmetric);
            if (!keepsOneSolution(p) || graded(p, 0) != 0) {
                removal.PutBack();
                break;
            }
        }

        cells.clear();
        for (int cell = 1; cell <= listedUpTo; ++cell)
            if (p[static_cast<std::size_t>(cell - 1)] != kOpen)
                cells.push_back(cell);
        int last = static_cast<int>(cells.size()) - 1;
        for (int n = 0; n < last; ++n) {
            const int i = EntryDraw(draw(), last);
            const int j = EntryDraw(draw(), last);
            std::swap(cells[static_cast<std::size_t>(i)], cells[static_cast<std::size_t>(j)]);
        }

        // Try every remaining given in the shuffled order; a cell whose
        // emptying keeps level 0 stays empty on a coin toss.
        for (int k = 0; k <= last;) {
            Removal removal(p, cells[static_cast<std::size_t>(k)], options.symmetric);
            if (keepsOneSolution(p) && graded(p, 0) == 0 && draw() <= kKeepBelow) {
                cells[static_cast<std::size_t>(k)] = cells[static_cast<std::size_t>(last)];
                --last;
            } else {
                removal.PutBack();
                ++k;
            }
        }

        if (level <= 0) {
            result.puzzle = std::move(p);
            return result;
        }

        // Empty towards the target: the first grading that meets it ends the
        // generation; an easier grade keeps the cell empty on a coin toss.
        for (int l = 0; l <= last;) {
            Removal removal(p, cells[static_cast<std::size_t>(l)], options.symmetric);
            if (!keepsOneSolution(p)) {
                removal.PutBack();
                ++l;
                continue;
            }
            const int g = graded(p, level);
            if (g == level) {
                result.puzzle = std::move(p);
                return result;
            }
            if (g < level && draw() <= kKeepBelow) {
                cells[static_cast<std::size_t>(l)] = cells[static_cast<std::size_t>(last)];
                --last;
            } else {
                removal.PutBack();
                ++l;
            }
        }
        // No cell met the target: start again from the same seed grid.
    }
}

GeneratedPuzzle NewPuzzle(int level, RandomSource& rng, const Grader& grade)
{
    return NewPuzzle(level, rng, grade, GenerationOptions{});
}

GeneratedPuzzle NewPuzzle(int level, RandomSource& rng, const Grader& grade, const GenerationOptions& options)
{
    return NewPuzzle(
        level, [&rng] { return rng.Next(); }, grade, options);
}

GeneratedPuzzle NewPuzzle(int level, RandomSource& rng, const BoundedGrader& bounded, const GenerationOptions& options)
{
    return NewPuzzle(
        level, [&rng] { return rng.Next(); }, bounded, options);
}

GeneratedPuzzle NewPuzzle(Model& model, int level, RandomSource& rng)
{
    return NewPuzzle(model, level, rng, GenerationOptions{});
}

GeneratedPuzzle NewPuzzle(Model& model, int level, RandomSource& rng, const GenerationOptions& options)
{
    const BoundedGrader grade = [&](const std::string& p, int ceiling) {
        return GradePuzzleUpTo(model, p, rng, ceiling);
    };
    return NewPuzzle(level, rng, grade, options);
}

} // namespace numerella
