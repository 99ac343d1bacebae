// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Xdg/PortalDesktopAppearance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");

/// A desktop portal's Settings interface answering from a table, on its own
/// connection to the test's bus.
class FakePortalSettings : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    std::map<std::pair<QString, QString>, QVariant> values;

    /// Publishes a change, as the portal does when the user changes a setting.
    void change(const QString &group, const QString &key, const QVariant &value)
    {
        values[{group, key}] = value;
        QDBusMessage signal = QDBusMessage::createSignal(portalPath, QStringLiteral("org.freedesktop.portal.Settings"),
                                                         QStringLiteral("SettingChanged"));
        signal << group << key << QVariant::fromValue(QDBusVariant(value));
        QDBusConnection(m_connectionName).send(signal);
    }

    QString m_connectionName;

public Q_SLOTS:
    // Like the real portal's Read: the value comes wrapped in a second variant.
    QDBusVariant Read(const QString &group, const QString &key)
    {
        const auto it = values.find({group, key});
        if (it == values.end()) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("Requested setting not found"));
            return {};
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(it->second)));
    }
};

/// A private D-Bus daemon per test, a client connection for the code under
/// test, and the fake portal published on a second connection on demand.
class PortalDesktopAppearanceTest : public ::testing::Test
{
protected:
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

    void TearDown() override
    {
        client.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        if (!portal.m_connectionName.isEmpty())
            QDBusConnection::disconnectFromBus(portal.m_connectionName);
        daemon.kill();
        daemon.waitForFinished(5000);
    }

    void publishPortal()
    {
        portal.m_connectionName = QStringLiteral("fake-portal");
        QDBusConnection bus = QDBusConnection::connectToBus(address, portal.m_connectionName);
        ASSERT_TRUE(bus.registerObject(portalPath, &portal, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(bus.registerService(portalService));
    }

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
    QTest::qWait(200);
    EXPECT_EQ(desktop.prefersDark(), std::nullopt);
    EXPECT_FALSE(desktop.reduceMotion());
}

TEST_F(PortalDesktopAppearanceTest, ReadsTheSettingsAndFollowsChanges)
{
    portal.values[{appearance, QStringLiteral("color-scheme")}] = QVariant::fromValue(uint(1));
    publishPortal();
    PortalDesktopAppearance desktop(*client);
    QSignalSpy changed(&desktop, &DesktopAppearance::changed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() > 0; }, 5000));
    EXPECT_EQ(desktop.prefersDark(), std::optional(true));
    EXPECT_FALSE(desktop.reduceMotion());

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
        changed.clear();
        portal.change(step.group, step.key, step.value);
        ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() > 0; }, 5000));
        EXPECT_EQ(desktop.prefersDark(), step.dark);
        EXPECT_EQ(desktop.reduceMotion(), step.reduce);
    }

    // A setting the appearance does not use changes nothing.
    changed.clear();
    portal.change(appearance, QStringLiteral("accent-color"), QVariant::fromValue(1.0));
    EXPECT_FALSE(changed.wait(300));
}

#include "PortalDesktopAppearanceTest.moc"
