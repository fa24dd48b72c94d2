// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/arguments.h"

#include <limits>

namespace numerella::cli {

// Turns command line text into numbers: ParseOptionNumber leaves the digits and the overflow check
// to ParseWholeNumber, then applies the option's inclusive bounds.
std::optional<std::uint64_t> ParseWholeNumber(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(ch - '0');
        // Tested before multiplying, since unsigned overflow would wrap silently. After
        // 1844674407370955161 a 5 still fits, giving the largest 64-bit value, but a 6 is refused.
        if (value > (kMax - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::optional<std::uint64_t> ParseOptionNumber(const NumberOption& option, std::string_view text, std::string& error)
{
    const auto value = ParseWholeNumber(text);
    if (value && *value >= option.low && *value <= option.high)
        return value;
    error = std::string(option.name) + " must be " + std::string(option.range) + ", not '" + std::string(text) + "'";
    return std::nullopt;
}

} // namespace numerella::cli
