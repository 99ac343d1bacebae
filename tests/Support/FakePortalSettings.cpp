// SPDX-License-Identifier: GPL-3.0-or-later
#include "Support/FakePortalSettings.h"

#include <QDBusConnection>
#include <QDBusMessage>

using namespace Qt::StringLiterals;

namespace {

// Puts a table of settings on D-Bus under the desktop portal's service name and object path, so
// clients on that bus can read them and hear of changes. publish() opens the named connection that
// change() sends its signal on, so it has to come first. unpublish() closes that connection and
// does nothing when repeated.
const auto service = u"org.freedesktop.portal.Desktop"_s;
const auto path = u"/org/freedesktop/portal/desktop"_s;

} // namespace

bool FakePortalSettings::publish(const QString &address, const QString &connectionName)
{
    m_connectionName = connectionName;
    QDBusConnection bus = QDBusConnection::connectToBus(address, connectionName);
    // The object goes up before the name, so a client that sees the service appear can call it at
    // once.
    return bus.registerObject(path, this, QDBusConnection::ExportAllSlots) && bus.registerService(service);
}

void FakePortalSettings::unpublish()
{
    if (m_connectionName.isEmpty())
        return;
    QDBusConnection::disconnectFromBus(m_connectionName);
    m_connectionName.clear();
}

void FakePortalSettings::change(const QString &group, const QString &key, const QVariant &value)
{
    values[{group, key}] = value;
    QDBusMessage signal = QDBusMessage::createSignal(path, u"org.freedesktop.portal.Settings"_s, u"SettingChanged"_s);
    // The signal wraps the value in one variant, whereas Read() wraps it in two.
    signal << group << key << QVariant::fromValue(QDBusVariant(value));
    QDBusConnection(m_connectionName).send(signal);
}

QDBusVariant FakePortalSettings::Read(const QString &group, const QString &key)
{
    const auto it = values.find({group, key});
    if (it == values.end()) {
        // The error reply takes the place of the normal one, so the empty value returned next is
        // not sent.
        sendErrorReply(u"org.freedesktop.portal.Error.NotFound"_s, u"Requested setting not found"_s);
        return {};
    }
    return QDBusVariant(QVariant::fromValue(QDBusVariant(it->second)));
}
