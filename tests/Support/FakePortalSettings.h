// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusContext>
#include <QDBusVariant>
#include <QObject>
#include <QVariant>

#include <map>

/// A desktop portal's Settings interface answering from a table, as
/// org.freedesktop.portal.Desktop on a bus of the test's choosing: what a
/// desktop says about its colour scheme and motion.
class FakePortalSettings : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    /// Each setting's value, by group and key.
    std::map<std::pair<QString, QString>, QVariant> values;

    /// Publishes the portal on a new connection named `connectionName` to
    /// the bus at `address`; false when the name or the object was taken.
    bool publish(const QString &address, const QString &connectionName);
    /// Leaves the bus.
    void unpublish();

    /// Changes a setting and says so, as the portal does when the user changes it.
    void change(const QString &group, const QString &key, const QVariant &value);

public Q_SLOTS:
    // Like the real portal's Read: the value comes wrapped in a second variant.
    QDBusVariant Read(const QString &group, const QString &key);

private:
    QString m_connectionName;
};
