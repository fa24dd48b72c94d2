// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game reader on arbitrary bytes. A record it accepts must be
// one the writer produces byte for byte; one it refuses must come with a
// notice for the player.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <QByteArray>

#include "game/storage/saved_game.h"

namespace {

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "saved_game_fuzz: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const numerella::LoadResult result = numerella::DecodeSavedGame(bytes);
    if (!result.ok) {
        Check(!result.error.isEmpty(), "a refused record without a notice");
        return 0;
    }
    Check(bytes.size() == numerella::kSavedGameRecordSize, "a record of the wrong size accepted");
    Check(!result.missing, "an accepted record reported as missing");
    const QByteArray again = numerella::EncodeSavedGame(result.game.puzzle, result.game.solution, result.game.board);
    Check(again == bytes, "an accepted record the writer would not write");
    return 0;
}
