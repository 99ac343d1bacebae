// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

/// A colour with one value for the light appearance and one for the dark.
/// Views resolve it for the appearance they draw in.
struct DynamicColor
{
    QColor light;
    QColor dark;

    /// The value for the given appearance.
    QColor resolved(bool darkAppearance) const { return darkAppearance ? dark : light; }

    /// Two opaque sRGB colours given as 0xRRGGBB.
    static DynamicColor fromRgb(quint32 lightRgb, quint32 darkRgb)
    {
        return {QColor::fromRgb(QRgb(lightRgb)), QColor::fromRgb(QRgb(darkRgb))};
    }

    friend bool operator==(const DynamicColor &, const DynamicColor &) = default;
};
