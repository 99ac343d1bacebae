// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard layer off the X11 connection (this test runs offscreen; the
// X11 side is tested on the headless desktop with the X11 layers).
#include "Platform/Clipboard/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(QtClipboard, OffTheX11ConnectionNoWriteIsReportedAsDone)
{
    ASSERT_NE(QGuiApplication::platformName(), u"xcb"_s);
    QGuiApplication::clipboard()->setText(u"only this process sees it"_s);
    QtClipboard clipboard;
    EXPECT_FALSE(clipboard.writeText(u"dictated"_s, false));
    EXPECT_FALSE(clipboard.writeText(u"dictated"_s, true));
    EXPECT_TRUE(clipboard.snapshot().payloads.isEmpty());
}
