// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/PaletteColors.h"
#include "DesignSystem/ThemeColors.h"
#include "DesignSystem/ThemePalette.h"
#include "DesignSystem/ThemeTint.h"
#include "DesignSystem/WidgetPalette.h"

#include <gtest/gtest.h>

namespace {

// Builds the palette handed to Qt's own widgets for every theme, light and dark, and measures
// whether its text colours stand out from their backgrounds. A theme's spec and selection are
// resolved for one appearance, merged into a QPalette, and read back role by role through the
// contrast helpers. A separate check goes through all colour groups of one dark palette for
// transparency.
double luminance(const QColor &c)
{
    return ThemeTint::relativeLuminance(c);
}

double contrast(const QColor &a, const QColor &b)
{
    return ThemeTint::contrastRatio(a, b);
}

// Both resolve calls must get the same dark flag, or the palette would mix light and dark colours.
QPalette paletteFor(AppTheme theme, bool dark)
{
    return WidgetPalette::build(ThemeColors::resolve(ThemePalette::spec(theme), dark),
                                PaletteColors::resolve(ThemePalette::fixed(), ThemePalette::selection(theme), dark));
}

} // namespace

// Qt's own controls read text off every pair of roles below; none may turn
// grey on grey in any theme or appearance.
TEST(WidgetPaletteTest, EveryTextRoleReadsOnItsBackgroundInEveryLook)
{
    using R = QPalette::ColorRole;
    // The least value is the lowest contrast ratio accepted for a pair: Text on Base at 6.9 fails,
    // while PlaceholderText on the same Base passes from 3.
    const struct
    {
        R text, background;
        double least;
    } pairs[] = {
        {R::WindowText, R::Window, 7},        {R::Text, R::Base, 7},
        {R::ButtonText, R::Button, 7},        {R::Text, R::AlternateBase, 7},
        {R::ToolTipText, R::ToolTipBase, 7},  {R::PlaceholderText, R::Base, 3},
        {R::HighlightedText, R::Highlight, 3}, {R::Link, R::Base, 4.5},
    };
    for (AppTheme theme : allCases<AppTheme>()) {
        for (bool dark : {false, true}) {
            const QPalette palette = paletteFor(theme, dark);
            for (const auto &pair : pairs) {
                const double ratio = contrast(palette.color(pair.text), palette.color(pair.background));
                EXPECT_GE(ratio, pair.least) << rawValue(theme).toStdString() << (dark ? " dark " : " light ")
                                             << pair.text << " on " << pair.background;
            }
            // Only the text comes from the Disabled group; the background is the Base of the
            // palette's current group.
            const double disabled = contrast(palette.color(QPalette::Disabled, R::Text), palette.color(R::Base));
            EXPECT_GE(disabled, 2.5) << rawValue(theme).toStdString();
            // Checks both directions at once: a dark window must lie below 0.1 and a light one at
            // 0.1 or above.
            EXPECT_EQ(luminance(palette.color(R::Window)) < 0.1, dark) << rawValue(theme).toStdString();
            EXPECT_EQ(palette.color(R::Highlight), ThemePalette::spec(theme).accent.resolved(dark));
        }
    }
}

TEST(WidgetPaletteTest, ColoursAreOpaque)
{
    const QPalette palette = paletteFor(AppTheme::violet, true);
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            // NoRole sits among the real roles in Qt's enumeration, so the loop has to step over
            // it rather than end before it.
            if (role != QPalette::NoRole) {
                EXPECT_EQ(palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)).alpha(), 255)
                    << group << " " << role;
            }
        }
}
