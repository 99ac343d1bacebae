// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven over the accessibility bus and the keyboard, as a
// screen-reader or keyboard user would: its sections are reachable by name,
// Tab walks through every one of them, and the menu shortcuts bring their
// sections forward. One Quenvo serves every test of the file.
#include "Core/Settings/SettingsStore.h"
#include "Support/AtSpiDriver.h"
#include "Support/DesktopQuery.h"
#include "Support/QuenvoSuite.h"

#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

void key(const QString &keys)
{
    DesktopQuery::output(u"xdotool"_s, {u"key"_s, u"--clearmodifiers"_s, keys});
}

class MainWindowNavigationTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        suite.start();
        app = suite.app();
    }
    static void TearDownTestSuite() { suite.stop(); }

    void SetUp() override
    {
        QUENVO_SUITE_REQUIRE(suite);
        ASSERT_TRUE(app->isAvailable());
        ASSERT_TRUE(app->waitFor(u"list item"_s, u"Dictate"_s, 20000)) << diagnosis();
    }

    static std::string diagnosis() { return suite.diagnosis(); }

    static inline QuenvoSuite suite;
    static inline AtSpiDriver *app = nullptr;
};

} // namespace

TEST_F(MainWindowNavigationTest, SidebarRowsOpenTheirSections)
{
    ASSERT_TRUE(app->press(u"list item"_s, u"Vocabulary & Snippets"_s)) << diagnosis();
    EXPECT_TRUE(app->waitFor(u"frame"_s, u"Vocabulary & Snippets"_s)) << diagnosis();
}

TEST_F(MainWindowNavigationTest, TabReachesEverySectionAndShortcutsOpenTheirs)
{
    const QString title = app->waitForNameContaining(u"frame"_s, u""_s);
    DesktopQuery::output(u"xdotool"_s, {u"search"_s, u"--name"_s, u"^"_s + title + u"$"_s, u"windowactivate"_s,
                                        u"--sync"_s});
    ASSERT_TRUE(QTest::qWaitFor([&] { return DesktopQuery::activeWindowName() == title; }, 5000)) << diagnosis();

    // Every row of the sidebar takes the focus on the way round.
    const QStringList sections{u"Dictate"_s,          u"History"_s,         u"Transcribe File"_s,
                               u"General"_s,          u"Hotkeys"_s,         u"Language & Model"_s,
                               u"Text & Formatting"_s, u"Vocabulary & Snippets"_s, u"Per-App Profiles"_s,
                               u"History & Privacy"_s, u"Advanced"_s,       u"About"_s};
    QSet<QString> reached;
    for (int press = 0; press < 60 && reached.size() < sections.size(); ++press) {
        key(u"Tab"_s);
        QString focused;
        if (!QTest::qWaitFor([&] { return !(focused = app->focused()).isEmpty(); }, 1000))
            continue;
        if (focused.startsWith(u"list item: "_s))
            reached.insert(focused.mid(11));
    }
    for (const QString &section : sections)
        EXPECT_TRUE(reached.contains(section)) << section.toStdString();

    // Space on a focused row opens it.
    ASSERT_TRUE(app->focus(u"list item"_s, u"Advanced"_s));
    key(u"space"_s);
    EXPECT_TRUE(app->waitFor(u"frame"_s, u"Advanced"_s)) << app->describe().join(u'\n').toStdString();

    const struct
    {
        const char16_t *keys;
        const char16_t *section;
    } shortcuts[] = {{u"ctrl+comma", u"General"}, {u"ctrl+y", u"History"}, {u"ctrl+o", u"Transcribe File"}};
    for (const auto &shortcut : shortcuts) {
        key(QString::fromUtf16(shortcut.keys));
        const QString section = QString::fromUtf16(shortcut.section);
        EXPECT_TRUE(app->waitFor(u"frame"_s, section)) << section.toStdString();
        EXPECT_TRUE(app->isSelected(u"list item"_s, section)) << section.toStdString();
    }
}
