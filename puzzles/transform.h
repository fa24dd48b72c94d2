// SPDX-License-Identifier: GPL-3.0-or-later
// A random equivalent copy of a puzzle: rows, columns, bands and stacks are
// swapped so that every row, column and block stays intact as a set.
#pragma once

#include <string>
#include <string_view>

#include "puzzles/random_source.h"

namespace numerella {

// `puzzle` is a PuzzleString of 81 characters; the result has the same
// characters in new places. Makes exactly the draws of 40 swap steps. A text
// of any other length comes back unchanged, without drawing.
std::string TransformGrid(std::string_view puzzle, RandomSource& rng);
std::string TransformGrid(std::string_view puzzle, const UniformDraw& draw);

// Makes the draws TransformGrid makes for a puzzle of 81 characters, and
// nothing else: for a caller whose answer does not depend on where the
// lines go, but whose later draws must stay those of a transform.
void SkipTransformDraws(RandomSource& rng);

} // namespace numerella
