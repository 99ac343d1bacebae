// SPDX-License-Identifier: GPL-3.0-or-later
// The overlay window support against the real X server and window manager:
// a floating window that shows on every desktop, stays out of the taskbar,
// never takes the focus from another application and lets clicks through
// outside its input region.
#include "Platform/X11/X11OverlayDesktop.h"
#include "Support/DesktopQuery.h"
#include "Support/TargetApp.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QRasterWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

using namespace Qt::StringLiterals;

namespace {

// Drives real windows on a running desktop, then asks the X server and the window manager what
// became of them. The tests that show the overlay call prepare before show and wait for exposure
// before they look at it. Window managers act asynchronously, so this helper checks its condition
// about every 20 ms until it holds or the timeout passes. It waits with qWait, which keeps Qt's
// events flowing; a plain sleep would stall the test's own windows.
template<typename F>
bool eventually(F condition, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

// GoogleTest builds a new fixture for each test, so no window or target application is shared.
// Members go in reverse order: target, then overlay, then desktop.
class X11OverlayDesktopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp also skips the test body, so the X calls there run only on the xcb
        // platform.
        if (QGuiApplication::platformName() != u"xcb")
            GTEST_SKIP() << "needs an X server (scripts/desktop-session.sh)";
        overlay.setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
        overlay.setTitle(u"Overlay under test"_s);
        overlay.setGeometry(100, 100, 300, 120);
    }

    X11OverlayDesktop desktop;
    QRasterWindow overlay;
    TargetApp target;
};

TEST_F(X11OverlayDesktopTest, AnOverlayShowsWithoutTakingTheFocusOnEveryDesktopOutOfTheTaskbar)
{
    ASSERT_TRUE(target.start(TargetApp::pasteTargetPath()));
    target.send("focus plain");
    ASSERT_FALSE(target.waitFor("focused").isNull());
    // The target must hold the focus before the overlay appears, or the check after show would
    // prove nothing.
    ASSERT_TRUE(eventually([] { return DesktopQuery::activeWindowName() == u"Paste target"_s; }));

    desktop.prepare(overlay);
    overlay.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&overlay));
    // No event tells that the focus stayed put, so the window manager gets 300 ms to move it
    // wrongly.
    QTest::qWait(300);
    EXPECT_EQ(DesktopQuery::activeWindowName(), u"Paste target"_s);

    const QString props = DesktopQuery::output(u"xprop"_s, {u"-id"_s, QString::number(overlay.winId())});
    // 4294967295 is 0xFFFFFFFF, the _NET_WM_DESKTOP value for a window on all desktops.
    for (const char *expected : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
                                 "_NET_WM_STATE_ABOVE", "_NET_WM_DESKTOP(CARDINAL) = 4294967295",
                                 "Client accepts input or input focus: False"})
        EXPECT_TRUE(props.contains(QString::fromLatin1(expected))) << expected << "\n" << props.toStdString();

    // Keys still reach the other application.
    ASSERT_EQ(QProcess::execute(u"xdotool"_s, {u"type"_s, u"--delay"_s, u"20"_s, u"hi"_s}), 0);
    EXPECT_TRUE(target.waitForText(u"hi"_s, 3000)) << target.plainText().toStdString();

    // Shown again after a hide, the hints are there again.
    overlay.hide();
    QTest::qWait(200);
    // The window manager drops _NET_WM_STATE when a window is withdrawn, so prepare has to run
    // again before each show.
    desktop.prepare(overlay);
    overlay.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&overlay));
    EXPECT_TRUE(DesktopQuery::output(u"xprop"_s, {u"-id"_s, QString::number(overlay.winId()), u"_NET_WM_STATE"_s})
                    .contains(u"_NET_WM_STATE_SKIP_TASKBAR"_s));
}

TEST_F(X11OverlayDesktopTest, TheInputRegionIsWhatTheServerUses)
{
    desktop.prepare(overlay);
    overlay.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&overlay));
    desktop.setInputRegion(overlay, QRegion(34, 20, 200, 60));
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    int count = 0;
    int ordering = 0;
    XRectangle *rects = XShapeGetRectangles(x11->display(), static_cast<::Window>(overlay.winId()), ShapeInput,
                                            &count, &ordering);
    // Must stop here on a mismatch, since the next line reads rects[0].
    ASSERT_EQ(count, 1);
    EXPECT_EQ(QRect(rects[0].x, rects[0].y, rects[0].width, rects[0].height), QRect(34, 20, 200, 60));
    XFree(rects);
}

TEST_F(X11OverlayDesktopTest, TellsTheFocusedWindowAndWhetherACompositorRuns)
{
    EXPECT_FALSE(desktop.compositing()) << "the test desktop runs openbox without a compositor";
    QRasterWindow focused;
    focused.setTitle(u"Focused window"_s);
    focused.setGeometry(200, 150, 320, 240);
    focused.show();
    focused.requestActivate();
    ASSERT_TRUE(eventually([&] { return DesktopQuery::activeWindowName() == u"Focused window"_s; }));
    const auto frame = desktop.focusedWindowFrame();
    ASSERT_TRUE(frame.has_value());
    // The size is that of the window's content, without decoration. The position gets slack for
    // the window manager's placement: x from 150 to 349, y from 100 to 249.
    EXPECT_EQ(frame->size(), QSize(320, 240));
    EXPECT_TRUE(QRect(150, 100, 200, 150).contains(frame->topLeft())) << frame->x() << "," << frame->y();
}

} // namespace
