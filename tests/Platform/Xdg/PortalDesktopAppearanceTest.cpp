// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Xdg/PortalDesktopAppearance.h"
#include "Support/FakePortalSettings.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

/// A private D-Bus daemon per test, a client connection for the code under
/// test, and the fake portal published on a second connection on demand.
class PortalDesktopAppearanceTest : public ::testing::Test
{
protected:
    // The daemon prints its address as one line on standard output, which is the only way to learn
    // where to connect. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                      QStringLiteral("--print-address=1")});
        ASSERT_TRUE(daemon.waitForStarted(5000)) << "dbus-daemon is needed";
        ASSERT_TRUE(daemon.waitForReadyRead(5000));
        address = QString::fromUtf8(daemon.readLine().trimmed());
        client = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, QStringLiteral("client")));
        ASSERT_TRUE(client->isConnected()) << address.toStdString();
    }

    // The connection names are used again by the next test, and connectToBus returns an existing
    // connection when the name is taken. So the client must be dropped and its name released, or
    // the next test would get a connection to a dead daemon. The daemon goes last, after its users
    // have left.
    void TearDown() override
    {
        client.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        portal.unpublish();
        daemon.kill();
        daemon.waitForFinished(5000);
    }

    void publishPortal() { ASSERT_TRUE(portal.publish(address, QStringLiteral("fake-portal"))); }

    QProcess daemon;
    QString address;
    std::unique_ptr<QDBusConnection> client;
    FakePortalSettings portal;
};

const QString appearance = QStringLiteral("org.freedesktop.appearance");

} // namespace

TEST_F(PortalDesktopAppearanceTest, WithoutAPortalThereIsNoPreference)
{
    PortalDesktopAppearance desktop(*client);
    // Leaves time for the attempt to read the settings to fail.
    QTest::qWait(200);
    EXPECT_EQ(desktop.prefersDark(), std::nullopt);
    EXPECT_FALSE(desktop.reduceMotion());
}

TEST_F(PortalDesktopAppearanceTest, ReadsTheSettingsAndFollowsChanges)
{
    // Set before the portal is published, so the first read already finds it.
    portal.values[{appearance, QStringLiteral("color-scheme")}] = QVariant::fromValue(uint(1));
    publishPortal();
    PortalDesktopAppearance desktop(*client);
    // The spy is attached after construction, so the first signal has to come later, from the
    // event loop.
    QSignalSpy changed(&desktop, &DesktopAppearance::changed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() > 0; }, 5000));
    EXPECT_EQ(desktop.prefersDark(), std::optional(true));
    EXPECT_FALSE(desktop.reduceMotion());

    // The steps build on each other and must keep their order: each changes one setting, and the
    // other keeps its last value. Color scheme 1 means dark, 2 light and 0 no preference. The last
    // step turns GNOME's animations off while reduced-motion is 0, and that alone is enough to
    // reduce motion.
    const struct
    {
        QString group, key;
        QVariant value;
        std::optional<bool> dark;
        bool reduce;
    } steps[] = {
        {appearance, QStringLiteral("color-scheme"), QVariant::fromValue(uint(2)), false, false},
        {appearance, QStringLiteral("reduced-motion"), QVariant::fromValue(uint(1)), false, true},
        {appearance, QStringLiteral("color-scheme"), QVariant::fromValue(uint(0)), std::nullopt, true},
        {appearance, QStringLiteral("reduced-motion"), QVariant::fromValue(uint(0)), std::nullopt, false},
        {QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations"), false, std::nullopt, true},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.key.toStdString());
        // Without this, signals from an earlier step would end the wait at once.
        changed.clear();
        portal.change(step.group, step.key, step.value);
        ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() > 0; }, 5000));
        EXPECT_EQ(desktop.prefersDark(), step.dark);
        EXPECT_EQ(desktop.reduceMotion(), step.reduce);
    }

    // A setting the appearance does not use changes nothing.
    changed.clear();
    portal.change(appearance, QStringLiteral("accent-color"), QVariant::fromValue(1.0));
    // wait returns false when the time runs out without a signal, which is what is wanted here.
    EXPECT_FALSE(changed.wait(300));
}

