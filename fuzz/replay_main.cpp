// SPDX-License-Identifier: GPL-3.0-or-later
// A plain main for a fuzz target: runs LLVMFuzzerTestOneInput once on every
// file named, or on every file inside a folder named, and reports how many
// inputs it ran and the slowest. Lets a release build of a target check
// what the instrumented fuzzer collected, at release speed.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

struct Slowest {
    double ms = 0;
    std::string path;
};

void Replay(const std::filesystem::path& path, long& count, Slowest& slowest)
{
    // Named first, so that the input is known when the target aborts.
    std::fprintf(stderr, "%s\n", path.c_str());
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto start = std::chrono::steady_clock::now();
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++count;
    if (ms > slowest.ms)
        slowest = {ms, path.string()};
}

} // namespace

int main(int argc, char** argv)
{
    long count = 0;
    Slowest slowest;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::directory_iterator(path))
                if (entry.is_regular_file())
                    Replay(entry.path(), count, slowest);
        } else {
            Replay(path, count, slowest);
        }
    }
    std::printf("replayed %ld inputs; slowest %.1f ms (%s)\n", count, slowest.ms, slowest.path.c_str());
    return 0;
}
