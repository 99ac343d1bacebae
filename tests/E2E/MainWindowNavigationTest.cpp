// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven over the accessibility bus and the keyboard, as a
// screen-reader or keyboard user would: its sections are reachable by name,
// Tab walks through every one of them, and the menu shortcuts bring their
// sections forward. One Quenvo serves every test of the file.
#include "Core/Settings/SettingsStore.h"
#include "Support/AtSpiDriver.h"
#include "Support/DesktopQuery.h"
#include "Support/QuenvoProcess.h"
#include "Support/QuenvoSuite.h"
#include "Support/ScreenPicture.h"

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

/// The visible window of `pid` named `title`, activated: its X id.
QString activateWindow(qint64 pid, const QString &title)
{
    const QString id = DesktopQuery::output(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--pid"_s,
                                                           QString::number(pid), u"--name"_s, u'^' + title + u'$'})
                           .section(u'\n', 0, 0)
                           .trimmed();
    if (!id.isEmpty())
        DesktopQuery::output(u"xdotool"_s, {u"windowactivate"_s, u"--sync"_s, id});
    return id;
}

/// What the screen shows of window `id`.
QImage pictureOf(const QString &id)
{
    QRect area;
    const QStringList lines =
        DesktopQuery::output(u"xdotool"_s, {u"getwindowgeometry"_s, u"--shell"_s, id}).split(u'\n');
    for (const QString &line : lines) {
        const int value = line.section(u'=', 1).toInt();
        if (line.startsWith(u"X="_s))
            area.moveLeft(value);
        else if (line.startsWith(u"Y="_s))
            area.moveTop(value);
        else if (line.startsWith(u"WIDTH="_s))
            area.setWidth(value);
        else if (line.startsWith(u"HEIGHT="_s))
            area.setHeight(value);
    }
    return ScreenPicture::grab(area);
}

/// The share of pixels that differ visibly between two pictures of one size.
double differingShare(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 24)
                ++differing;
        }
    return double(differing) / double(qMax<qint64>(1, qint64(x.width()) * x.height()));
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

TEST_F(MainWindowNavigationTest, AClosedWindowComesBackAsItWasWhenQuenvoIsLaunchedAgain)
{
    const QString title = app->waitForNameContaining(u"frame"_s, u""_s);
    const qint64 pid = suite.process()->pid();
    const QString before = activateWindow(pid, title);
    ASSERT_FALSE(before.isEmpty()) << diagnosis();
    QTest::qWait(500);
    const QImage open = pictureOf(before);
    ASSERT_FALSE(open.isNull());

    // Closed from its title bar (the window manager's Alt+F4), it stays away
    // long enough to give back what a hidden window holds.
    key(u"alt+F4"_s);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return activateWindow(pid, title).isEmpty(); }, 5000));
    QTest::qWait(1500);
    ASSERT_TRUE(suite.process()->isRunning());

    // A second launch asks the running Quenvo to come forward, and quits.
    QuenvoProcess second;
    ASSERT_TRUE(second.start(suite.runtimeDir()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !second.isRunning(); }, 15000)) << second.log().toStdString();
    QString after;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(after = activateWindow(pid, title)).isEmpty(); }, 10000))
        << diagnosis();
    ASSERT_TRUE(QTest::qWaitFor([&] { return DesktopQuery::activeWindowName() == title; }, 5000)) << diagnosis();
    QTest::qWait(500);
    const QImage reopened = pictureOf(after);
    ScreenPicture::save(open, u"MainWindow/before-closing"_s);
    ScreenPicture::save(reopened, u"MainWindow/reopened"_s);
    ASSERT_EQ(reopened.size(), open.size());
    EXPECT_LT(differingShare(open, reopened), 0.005);
    // Still driven as before.
    ASSERT_TRUE(app->press(u"list item"_s, u"About"_s)) << diagnosis();
    EXPECT_TRUE(app->waitFor(u"frame"_s, u"About"_s)) << diagnosis();
}
