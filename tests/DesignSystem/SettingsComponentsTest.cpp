// SPDX-License-Identifier: GPL-3.0-or-later
// The settings pages' building blocks laid out for real: a row's one-line
// title, its indent with and without a symbol, the gaps around its control,
// a group's title above its card, a header's lines, and their texts looked
// up in the string table.
#include "Core/Settings/AppLanguage.h"
#include "QuickFixture.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

using SettingsComponentsTest = QuickFixture;

// The text item below `root` that shows `text`, or null.
QQuickItem *textItem(QQuickItem *root, const QString &text)
{
    // Searches the whole subtree and compares the class by name, which avoids Qt's private header
    // for the text item. The first match wins, so a text looked up this way should appear once
    // below the root.
    for (QQuickItem *item : root->findChildren<QQuickItem *>())
        if (item->inherits("QQuickText") && item->property("text").toString() == text)
            return item;
    return nullptr;
}

QRectF inRoot(QQuickItem *item, QQuickItem *root)
{
    // Maps the item's own rectangle into the root's coordinates, so edges of items with different
    // parents can be compared directly.
    return item->mapRectToItem(root, QRectF(0, 0, item->width(), item->height()));
}

// These strings are pasted between quotes into QML source, so they must contain no quotes or
// backslashes.
const QByteArray longTitle = "A setting whose name is far too long for the narrow row it sits in";
const QByteArray longHelp = "Help that says a great deal more than fits on one line, so it has to wrap onto the "
                            "lines below and make the row taller.";

} // namespace

TEST_F(SettingsComponentsTest, ARowKeepsItsTitleOnOneLineAndItsControlCentredBeyondTheGaps)
{
    QQuickItem *row = show("SettingRow { width: 260; title: \"" + longTitle + "\"; help: \"" + longHelp
                           + "\"; Rectangle { objectName: \"control\"; implicitWidth: 40; implicitHeight: 20 } }");
    ASSERT_NE(row, nullptr);
    QQuickItem *title = textItem(row, QString::fromUtf8(longTitle));
    QQuickItem *help = textItem(row, QString::fromUtf8(longHelp));
    QQuickItem *control = child("control");
    ASSERT_TRUE(title && help && control);

    // The two texts deal with lack of room in opposite ways: the title is cut to one line, while
    // the help wraps to at least three lines and loses nothing.
    EXPECT_EQ(title->property("lineCount").toInt(), 1);
    EXPECT_TRUE(title->property("truncated").toBool());
    EXPECT_GT(help->property("lineCount").toInt(), 2);
    EXPECT_FALSE(help->property("truncated").toBool());
    // The 4 points are the row's padding below its last text.
    EXPECT_GE(row->height(), inRoot(help, row).bottom() + 4) << "the help makes the row taller";

    // The control is 40 wide and ends at the row's right edge, so in a row of 260 it starts at
    // 220. Both texts must then end at 184 or before, give or take half a point.
    const QRectF controlBox = inRoot(control, row);
    EXPECT_NEAR(controlBox.center().y(), row->height() / 2, 1.0);
    EXPECT_NEAR(controlBox.right(), row->width(), 0.5);
    // Spacing, a spacer of at least 12 points, spacing again.
    EXPECT_GE(controlBox.left() - inRoot(title, row).right(), 36 - 0.5);
    EXPECT_GE(controlBox.left() - inRoot(help, row).right(), 36 - 0.5);
}

TEST_F(SettingsComponentsTest, TitlesStartAtTheEdgeOrAfterTheSymbolColumn)
{
    // Two different symbols are used because glyph widths vary; equal title positions show that
    // the column is fixed. The plain row's control is only 10 high, so that the title decides the
    // row's height.
    QQuickItem *rows = show("ColumnLayout { width: 320\n"
                            "  SettingRow { title: \"Plain\"; Rectangle { implicitWidth: 30; implicitHeight: 10 } }\n"
                            "  SettingRow { title: \"With a symbol\"; systemImage: \"globe\"; Rectangle { implicitWidth: 30; implicitHeight: 16 } }\n"
                            "  SettingRow { title: \"With another\"; systemImage: \"waveform\"; Rectangle { implicitWidth: 30; implicitHeight: 16 } }\n"
                            "}");
    ASSERT_NE(rows, nullptr);
    EXPECT_NEAR(inRoot(textItem(rows, u"Plain"_s), rows).left(), 0, 0.5);
    // The 18-point symbol column and the 12-point spacing, whatever the symbol.
    EXPECT_NEAR(inRoot(textItem(rows, u"With a symbol"_s), rows).left(), 30, 0.5);
    EXPECT_NEAR(inRoot(textItem(rows, u"With another"_s), rows).left(), 30, 0.5);
    // Climbs from the text to its row through exactly three parents, so a change in how the row
    // nests its items breaks this step. The row must then be the title's height plus 4 points
    // above and 4 below.
    QQuickItem *plain = textItem(rows, u"Plain"_s)->parentItem()->parentItem()->parentItem();
    EXPECT_NEAR(plain->height(), textItem(rows, u"Plain"_s)->height() + 8, 0.5) << "no room for an absent help";
}

TEST_F(SettingsComponentsTest, AGroupTitleSitsAboveItsCardAndRowsStackInside)
{
    QQuickItem *group = show("SettingsGroup { width: 300; title: \"Updates\"\n"
                             "  SettingRow { title: \"First\" }\n"
                             "  SettingRow { title: \"Second\" }\n"
                             "}");
    ASSERT_NE(group, nullptr);
    const QRectF title = inRoot(textItem(group, u"Updates"_s), group);
    const QRectF first = inRoot(textItem(group, u"First"_s), group);
    const QRectF second = inRoot(textItem(group, u"Second"_s), group);
    EXPECT_NEAR(title.top(), 0, 0.5);
    EXPECT_NEAR(title.left(), 2, 0.5);
    // Title, 8 points, then the card with 16 points of padding; each row adds
    // its 4 points above the title.
    EXPECT_NEAR(first.top(), title.bottom() + 8 + 16 + 4, 0.5);
    // The card's padding alone: a row without a symbol adds no indent of its own.
    EXPECT_NEAR(first.left(), 16, 0.5);
    // The rows' own padding accounts for 4 + 4 = 8 points between the titles, so the strict
    // comparison asks for some further distance between rows.
    EXPECT_GT(second.top(), first.bottom() + 8);

    // Without a title both its line and the 8-point gap must go, which leaves the first text at 16
    // + 4 = 20 points from the top.
    QQuickItem *untitled = show("SettingsGroup { width: 300; SettingRow { title: \"Only\" } }");
    ASSERT_NE(untitled, nullptr);
    EXPECT_NEAR(inRoot(textItem(untitled, u"Only"_s), untitled).top(), 16 + 4, 0.5) << "no room kept for a title";
}

TEST_F(SettingsComponentsTest, AHeaderSpansTheWidthWithItsSubtitleTwoPointsBelow)
{
    QQuickItem *page = show("ColumnLayout { width: 400\n"
                            "  SectionHeader { objectName: \"bare\"; title: \"Model\" }\n"
                            "  SectionHeader { objectName: \"full\"; title: \"Language\"; subtitle: \"Pick what you speak.\" }\n"
                            "}");
    ASSERT_NE(page, nullptr);
    QQuickItem *bare = child("bare");
    QQuickItem *full = child("full");
    ASSERT_TRUE(bare && full);
    // The header is given no width of its own, so 400 shows that it fills the layout.
    EXPECT_EQ(bare->width(), 400);
    // Exact equality rules out both an empty subtitle line and a leftover 2-point gap.
    EXPECT_EQ(bare->height(), textItem(bare, u"Model"_s)->height()) << "only the title";
    const QRectF title = inRoot(textItem(full, u"Language"_s), full);
    const QRectF subtitle = inRoot(textItem(full, u"Pick what you speak."_s), full);
    EXPECT_NEAR(subtitle.top(), title.bottom() + 2, 0.5);
    EXPECT_EQ(title.left(), 0);
    EXPECT_EQ(subtitle.left(), 0);
}

TEST_F(SettingsComponentsTest, TitlesAndHelpAreLookedUpInTheStringTable)
{
    // The language is set before the items are created, so that their texts are looked up in
    // German.
    AppLanguage::apply(u"de"_s);
    const QString translated = QCoreApplication::translate("Quenvo", "Automatic updates");
    // Without this check a missing translation would make the English text count as translated,
    // and the test would pass without proving anything.
    ASSERT_NE(translated, u"Automatic updates"_s) << "the German table is loaded";
    QQuickItem *group = show("SettingsGroup { width: 400; title: \"Automatic updates\"\n"
                             "  SettingRow { title: \"Automatic updates\"; help: \"Not a key of the table\" }\n"
                             "}");
    // Switched back before the group is checked, so a failure there cannot leave later tests in
    // German. The texts counted below are still expected in German, so items already shown must
    // keep what they looked up.
    AppLanguage::apply(u"system"_s);
    ASSERT_NE(group, nullptr);
    int shown = 0;
    // Each comparison adds 0 or 1. Counting is needed because the title of the group and that of
    // the row are the same string, and textItem would stop at the first.
    for (QQuickItem *item : group->findChildren<QQuickItem *>())
        shown += item->inherits("QQuickText") && item->property("text").toString() == translated;
    EXPECT_EQ(shown, 2) << "the group's title and the row's";
    EXPECT_NE(textItem(group, u"Not a key of the table"_s), nullptr) << "shown as it is";
}
