// SPDX-License-Identifier: GPL-3.0-or-later
// The real permission checks on the headless desktop, which runs an X server
// and an accessibility bus with accessibility switched on.
#include "Services/System/LivePermissionsService.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

#include <gtest/gtest.h>

namespace {

TEST(LivePermissionsDesktopTest, AccessibilityAndInputMonitoringWorkOnTheTestDesktop)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the headless desktop";
    LivePermissionsService service;
    EXPECT_EQ(service.status(PermissionKind::accessibility), PermissionStatus::granted);
    EXPECT_TRUE(LivePermissionsService::isAccessibilityTrustedLive());
    EXPECT_EQ(service.status(PermissionKind::inputMonitoring), PermissionStatus::granted);
    EXPECT_EQ(service.status(PermissionKind::microphone), PermissionStatus::granted);
}

TEST(LivePermissionsDesktopTest, NothingCountsAsGrantedWithoutTheDesktop)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the headless desktop";
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":4242");
    EXPECT_FALSE(LivePermissionsService::liveProbes().keyGrabsWork());
    qputenv("DISPLAY", display);

    // Accessibility switched off: the bus still runs, but nothing can be inspected.
    auto probes = LivePermissionsService::liveProbes();
    ASSERT_TRUE(probes.accessibilityWorks());
    QDBusMessage off = QDBusMessage::createMethodCall(u"org.a11y.Bus"_qs, u"/org/a11y/bus"_qs,
                                                      u"org.freedesktop.DBus.Properties"_qs, u"Set"_qs);
    off << u"org.a11y.Status"_qs << u"IsEnabled"_qs << QVariant::fromValue(QDBusVariant(false));
    QDBusConnection::sessionBus().call(off);
    EXPECT_FALSE(probes.accessibilityWorks());
    EXPECT_TRUE(probes.switchOnAccessibility());
    EXPECT_TRUE(probes.accessibilityWorks());
}

} // namespace
