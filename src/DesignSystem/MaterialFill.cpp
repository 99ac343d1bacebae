// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/MaterialFill.h"

using namespace Qt::StringLiterals;

namespace MaterialFill {
namespace {

// Turns a material's name into a light and a dark colour that share one opacity. forMaterial()
// picks the numbers and fill() builds both colours through rgba().
QColor rgba(quint32 rgb, qreal alpha)
{
    QColor color = QColor::fromRgb(QRgb(rgb));
    // fromRgb() gives an opaque colour, so the opacity has to be set afterwards.
    color.setAlphaF(float(alpha));
    return color;
}

// A light and a dark base with one opacity for both.
DynamicColor fill(quint32 light, quint32 dark, qreal alpha)
{
    return {rgba(light, alpha), rgba(dark, alpha)};
}

} // namespace

DynamicColor forMaterial(QStringView name)
{
    if (name == u"thin"_s)
        return fill(0xFAFAFC, 0x2A2A30, 0.60);
    if (name == u"thick"_s)
        return fill(0xF6F6F8, 0x26262B, 0.92);
    if (name == u"menu"_s || name == u"popover"_s)
        return fill(0xF4F4F6, 0x23232A, 0.96);
    if (name == u"hudWindow"_s)
        return fill(0xF2F2F5, 0x1C1C21, 0.92);
    if (name == u"sidebar"_s)
        return fill(0xEDEDF1, 0x1E1E23, 0.88);
    // "regular" has no branch of its own and ends here, as does a name in another case, such as
    // "Thin".
    return fill(0xFAFAFC, 0x2A2A30, 0.78);
}

} // namespace MaterialFill
