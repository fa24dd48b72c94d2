// SPDX-License-Identifier: GPL-3.0-or-later
// A grader for generator tests that keeps every puzzle it was asked about
// and the level it gave, in order.
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "puzzles/generator.h"

namespace numerella {

// Stops a generation that has gone on far too long instead of letting the
// test hang.
struct Recorder {
    explicit Recorder(std::function<int(const std::string&)> grade) : levelOf(std::move(grade)) {}

    std::function<int(const std::string&)> levelOf;
    std::vector<std::string> puzzles;
    std::vector<int> levels;

    Grader AsGrader()
    {
        return [this](const std::string& p) {
            if (puzzles.size() > 200000)
                throw std::runtime_error("generation does not end");
            const int level = levelOf(p);
            puzzles.push_back(p);
            levels.push_back(level);
            return level;
        };
    }

    // The level `puzzle` was given the last time it was graded; -1 if never.
    int LevelGivenTo(const std::string& puzzle) const
    {
        const auto last = std::find(puzzles.rbegin(), puzzles.rend(), puzzle);
        if (last == puzzles.rend())
            return -1;
        return levels[static_cast<std::size_t>(puzzles.rend() - last - 1)];
    }
};

} // namespace numerella
