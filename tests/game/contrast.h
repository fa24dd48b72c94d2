// SPDX-License-Identifier: GPL-3.0-or-later
// WCAG 2 relative luminance and contrast ratio, for the tests of what the
// player must be able to read.
#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

namespace gametest {

// The least contrast of a text against what it stands on.
inline constexpr double kLegibleContrast = 4.5;

inline double Luminance(const QColor& c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

inline double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A colour with some transparency as it shows over an opaque one.
inline QColor Over(const QColor& top, const QColor& below)
{
    const double a = top.alphaF();
    auto mix = [a](double t, double b) { return t * a + b * (1 - a); };
    return QColor::fromRgbF(static_cast<float>(mix(top.redF(), below.redF())),
                            static_cast<float>(mix(top.greenF(), below.greenF())),
                            static_cast<float>(mix(top.blueF(), below.blueF())));
}

} // namespace gametest
