// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers on numerella-cli's command line. Only plain decimal digits are a
// number: no sign, no blanks, no exponent, nothing beyond 64 bits, so that a
// mistyped seed or count is refused instead of silently read as another.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numerella::cli {

// The value of `text` when it is one or more decimal digits that fit in 64
// bits; nullopt for anything else, the empty text included.
std::optional<std::uint64_t> ParseWholeNumber(std::string_view text);

// A number option's name, its bounds and how a usage message names them.
struct NumberOption {
    std::string_view name; // "--count"
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    std::string_view range; // "a whole number from 0 to 9"
};

// The value of `text` for `option` when it is a whole number within the
// bounds; otherwise nullopt, with the usage message in `error`:
// "--count must be a whole number from 0 to 9, not '+5'".
std::optional<std::uint64_t> ParseOptionNumber(const NumberOption& option, std::string_view text, std::string& error);

} // namespace numerella::cli
