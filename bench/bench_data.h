// The benchmark puzzle sets: one puzzle per line, '.' or '0' for an open cell.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace numerella::bench {

inline std::vector<std::string> LoadPuzzles(const char* name)
{
    std::vector<std::string> puzzles;
    std::ifstream in(std::string(NUMERELLA_BENCH_DATA) + "/" + name);
    for (std::string line; std::getline(in, line);)
        if (line.size() >= 81)
            puzzles.push_back(line.substr(0, 81));
    return puzzles;
}

} // namespace numerella::bench
