// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/Symbols.h"

#include <QFont>
#include <QRawFont>
#include <gtest/gtest.h>

#include <algorithm>

// Checks the table that turns symbol names into characters of the icon font. The names must be
// sorted and each must map to one character the installed font can draw. Further tests cover names
// that must be known, the answer for an unknown name, and which arrows get mirrored.
TEST(SymbolsTest, EveryGlyphExistsInTheIconFont)
{
    QFont font(Symbols::fontFamily());
    font.setPixelSize(24);
    const QRawFont raw = QRawFont::fromFont(font);
    ASSERT_TRUE(raw.isValid());
    // Qt silently substitutes another font when a family is missing, so validity alone proves
    // nothing; the resolved family name does.
    ASSERT_EQ(raw.familyName(), Symbols::fontFamily()) << "the icon font is not installed";
    const QStringList names = Symbols::names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << "the lookup needs a sorted table";
    for (const QString &name : names) {
        const QString glyph = Symbols::glyph(name);
        // Stopping here also protects constFirst below, which needs a non-empty list.
        ASSERT_EQ(glyph.size(), 1) << name.toStdString(); // one private-use code point
        EXPECT_TRUE(raw.supportsCharacter(glyph.toUcs4().constFirst())) << name.toStdString();
    }
}

TEST(SymbolsTest, SymbolsTheComponentsUseAreKnown)
{
    for (const auto *name : {"checkmark", "checkmark.circle.fill", "circle", "xmark", "exclamationmark.triangle.fill",
                             "mic.fill", "waveform", "gearshape", "doc.text", "clock.arrow.circlepath"})
        EXPECT_TRUE(Symbols::contains(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(Symbols::contains(QStringLiteral("no.such.symbol")));
    // An unknown name still yields something to draw, so callers must use contains to tell whether
    // a name is known.
    EXPECT_FALSE(Symbols::glyph(QStringLiteral("no.such.symbol")).isEmpty());
}

TEST(SymbolsTest, OnlyArrowsAlongTheLineOfTextAreMirrored)
{
    for (const auto *name : {"arrow.right", "arrow.up.right", "arrow.turn.down.right", "arrow.uturn.backward"})
        EXPECT_TRUE(Symbols::pointsAlongLine(QString::fromLatin1(name))) << name;
    // Up and down, circles and a half-filled disc keep their look.
    for (const auto *name : {"arrow.down", "arrow.up", "chevron.down", "arrow.clockwise", "circle.lefthalf.filled", ""})
        EXPECT_FALSE(Symbols::pointsAlongLine(QString::fromLatin1(name))) << name;
}
