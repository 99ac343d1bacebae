// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/ThemeFonts.h"

#include <algorithm>

namespace {

// Builds the font scale and picks the font for a transcript line. The first call of shared() runs
// build(), which fills nine roles through text() and two through monospaced(). transcriptFor()
// then reads size and weight back from that scale, so a change to the transcript role in build()
// reaches its fallback font too.
QFont monospaced(qreal pixelSize, QFont::Weight weight)
{
    QFont font(ThemeFonts::monospacedFamily());
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    // The cast drops any fraction, whereas text() rounds; the sizes passed here, 15 and 11, are
    // whole.
    font.setPixelSize(int(pixelSize));
    font.setWeight(weight);
    return font;
}

ThemeFonts build()
{
    ThemeFonts fonts;
    fonts.largeTitle = ThemeFonts::text(28, QFont::Bold);
    fonts.title = ThemeFonts::text(20, QFont::DemiBold);
    fonts.section = ThemeFonts::text(17, QFont::DemiBold);
    fonts.headline = ThemeFonts::text(15, QFont::DemiBold);
    fonts.body = ThemeFonts::text(13, QFont::Normal);
    fonts.bodyEmphasis = ThemeFonts::text(13, QFont::Medium);
    fonts.callout = ThemeFonts::text(12, QFont::Normal);
    fonts.caption = ThemeFonts::text(11, QFont::Normal);
    fonts.captionEmphasis = ThemeFonts::text(11, QFont::DemiBold);
    fonts.transcript = monospaced(15, QFont::Normal);
    fonts.metadata = monospaced(11, QFont::Medium);
    return fonts;
}

} // namespace

const ThemeFonts &ThemeFonts::shared()
{
    // Built on the first call, and C++ makes that initialisation thread-safe; later calls return
    // the same object.
    static const ThemeFonts fonts = build();
    return fonts;
}

QFont ThemeFonts::text(qreal pixelSize, QFont::Weight weight)
{
    QFont font(textFamily());
    font.setStyleHint(QFont::SansSerif);
    // Qt takes only pixel sizes above zero, so 0.2, which rounds to 0, becomes 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setWeight(weight);
    return font;
}

QFont ThemeFonts::transcriptFor(const QString &line)
{
    // Digits, spaces and punctuation count as Common, so they do not leave the monospaced font;
    // one Arabic letter moves the whole line. An empty line passes as Latin.
    const bool latin = std::all_of(line.begin(), line.end(), [](QChar c) {
        const QChar::Script script = c.script();
        return script == QChar::Script_Latin || script == QChar::Script_Common || script == QChar::Script_Inherited;
    });
    if (latin)
        return shared().transcript;
    QFont font = text(shared().transcript.pixelSize(), shared().transcript.weight());
    // Inter has no Arabic; other scripts fall back to the desktop's faces.
    font.setFamilies({textFamily(), QStringLiteral("Noto Sans Arabic")});
    return font;
}

QString ThemeFonts::textFamily()
{
    return QStringLiteral("Inter");
}

QString ThemeFonts::monospacedFamily()
{
    return QStringLiteral("DejaVu Sans Mono");
}
