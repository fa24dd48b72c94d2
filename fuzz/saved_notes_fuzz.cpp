// SPDX-License-Identifier: GPL-3.0-or-later
// The notes-file reader on arbitrary bytes. The file is of fixed layout, so
// a file it accepts must be one the writer produces byte for byte; anything
// else is passed over without a crash, and a given never carries notes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <QByteArray>

#include "game/storage/saved_notes.h"

namespace {

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "saved_notes_fuzz: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<numerella::SavedNotes> notes = numerella::DecodeSavedNotes(bytes);
    if (!notes)
        return 0;
    Check(bytes.size() == numerella::kSavedNotesSize, "a file of the wrong size accepted");
    for (int k = 0; k < numerella::kCells; ++k) {
        if (notes->puzzle.at(k) != u'0')
            Check(notes->notes[static_cast<std::size_t>(k)] == 0, "notes accepted on a given");
    }
    Check(notes->elapsedMs >= 0 && notes->elapsedMs <= numerella::kMaxSavedTime, "a time out of range accepted");
    Check(numerella::EncodeSavedNotes(*notes) == bytes, "an accepted file the writer would not write");
    return 0;
}
