// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/HUD/HUDLooks.h"

#include <QTextLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
int lineCount(const QString &text, const QFont &font, double width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}
} // namespace

HUDControlLook HUDLooks::control(bool prominent, bool hovered, bool pressed)
{
    HUDControlLook look;
    if (prominent) {
        look.fillOpacity = hovered ? 0.9 : 1.0;
        look.shadowOpacity = hovered ? 0.5 : 0.32;
        look.shadowRadius = hovered ? 8 : 5;
        look.iconSize = 12;
    } else {
        look.fillOpacity = hovered ? 0.2 : 0.12;
        look.rimOpacity = hovered ? 0.45 : 0.26;
    }
    look.scale = pressed ? 0.9 : (hovered ? 1.08 : 1.0);
    return look;
}

double HUDLooks::bandWidth(double width) { return std::max(width * 0.34, minimumBandWidth); }

double HUDLooks::bandOffset(double width, double phase) { return (bandWidth(width) + width) * phase - bandWidth(width); }

double HUDLooks::caretOpacity(bool reduceMotion, bool visible)
{
    if (reduceMotion)
        return 0.9;
    return visible ? 0.95 : 0.12;
}

double HUDLooks::caretOpacityAt(double ms)
{
    const double states = std::max(ms, 0.0) / caretBlinkMs;
    const auto state = static_cast<qint64>(std::floor(states));
    if (state == 0)
        return caretOpacity(false, true);
    // After k flips the caret is on when k is even; it fades from the state before.
    const double from = caretOpacity(false, state % 2 == 1);
    const double to = caretOpacity(false, state % 2 == 0);
    const double x = states - double(state);
    const double eased = x < 0.5 ? 2 * x * x : 1 - (2 - 2 * x) * (2 - 2 * x) / 2; // in and out, quadratic
    return from + (to - from) * eased;
}

QString HUDLooks::transcriptTail(const QString &text, const QFont &font, double width, int maxLines)
{
    if (width <= 0 || maxLines < 1 || lineCount(text, font, width) <= maxLines)
        return text;
    // The longest end that fits after the ellipsis: fewer characters never
    // need more lines, so a binary search over the cut finds it.
    qsizetype fits = text.size(); // a cut that fits
    qsizetype tooLong = 0;        // a cut that does not
    while (fits - tooLong > 1) {
        const qsizetype mid = (fits + tooLong) / 2;
        if (lineCount(u"…"_s + text.mid(mid), font, width) <= maxLines)
            fits = mid;
        else
            tooLong = mid;
    }
    // Start at a word where one begins close by, not in the middle of one.
    qsizetype cut = fits;
    const qsizetype space = text.indexOf(u' ', cut);
    if (cut > 0 && !text.at(cut - 1).isSpace() && space >= 0 && space - cut < 16)
        cut = space + 1;
    return u"…"_s + text.mid(cut);
}
