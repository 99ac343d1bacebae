// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/AtSpi/AtSpiBusProbe.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QUuid>

namespace {

// Checks over D-Bus whether accessibility can be used, each step relying on the one before: the
// session bus, the IsEnabled property, the address of the accessibility bus, and a connection to
// that address. answers() stops at the first step that fails. switchOn() only sets the property
// and does not check that the bus works afterwards.
const QString service = QStringLiteral("org.a11y.Bus");
const QString path = QStringLiteral("/org/a11y/bus");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString statusInterface = QStringLiteral("org.a11y.Status");
constexpr int timeoutMs = 1000;

bool isEnabled(const QDBusConnection &session)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, propertiesInterface, QStringLiteral("Get"));
    call << statusInterface << QStringLiteral("IsEnabled");
    // The property arrives wrapped in a D-Bus variant, hence the two steps to the bool. An error
    // or a timeout counts as switched off.
    const QDBusReply<QDBusVariant> reply = session.call(call, QDBus::Block, timeoutMs);
    return reply.isValid() && reply.value().variant().toBool();
}

QString busAddress(const QDBusConnection &session)
{
    // The launcher's service name is also the name of its interface, so it is passed twice.
    const QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("GetAddress"));
    const QDBusReply<QString> reply = session.call(call, QDBus::Block, timeoutMs);
    return reply.isValid() ? reply.value() : QString();
}

bool pings(const QString &address)
{
    // Qt keeps connections by name for the whole process; a fresh name keeps this probe from
    // sharing one with another.
    const QString name = u"quenvo-a11y-probe-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool answered = false;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, name);
        // Only whether a valid reply came matters, not what it says: the question makes the bus
        // answer once.
        answered = bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(u"org.freedesktop.DBus"_qs).isValid();
    }
    // Comes after the block, so that the local connection object is gone before the name is given
    // up.
    QDBusConnection::disconnectFromBus(name);
    return answered;
}

} // namespace

bool AtSpiBusProbe::answers()
{
    const QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected() || !isEnabled(session))
        return false;
    const QString address = busAddress(session);
    return !address.isEmpty() && pings(address);
}

bool AtSpiBusProbe::switchOn()
{
    const QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, propertiesInterface, QStringLiteral("Set"));
    // Set expects the value as a variant, so the bool is wrapped; a bare bool would not match the
    // method's signature.
    call << statusInterface << QStringLiteral("IsEnabled") << QVariant::fromValue(QDBusVariant(true));
    return session.call(call, QDBus::Block, timeoutMs).type() == QDBusMessage::ReplyMessage;
}
