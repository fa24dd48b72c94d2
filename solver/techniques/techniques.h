// SPDX-License-Identifier: GPL-3.0-or-later
// The deduction methods the solve driver tries, in its order. Each returns
// true when it changed at least one candidate set.
#pragma once

namespace numerella {

struct Model;

bool FindHiddenSingles(Model& m); // method 2
bool ReduceLineToBlock(Model& m); // method 3
bool ReduceBlockToLine(Model& m); // method 4
bool FindHiddenSubsets(Model& m); // method 5
bool BreakRectangleTie(Model& m); // method 6
bool FindNakedPairs(Model& m);    // method 7
bool ForceByTrial(Model& m);      // method 8

} // namespace numerella
