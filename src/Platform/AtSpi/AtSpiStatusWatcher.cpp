// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/AtSpi/AtSpiStatusWatcher.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>

namespace {

// Turns two kinds of session-bus signal into one callback without arguments: a new owner for the
// accessibility launcher's name, and changed properties on its object. The callback does not learn
// the new state, so its receiver must ask for it, and it may run more than once for a single
// switch.
const QString service = QStringLiteral("org.a11y.Bus");

} // namespace

AtSpiStatusWatcher::AtSpiStatusWatcher(std::function<void()> changed, QObject *parent)
    : QObject(parent)
    , m_changed(std::move(changed))
    , m_launcher(new QDBusServiceWatcher(service, QDBusConnection::sessionBus(),
                                         QDBusServiceWatcher::WatchForOwnerChange, this))
{
    connect(m_launcher, &QDBusServiceWatcher::serviceOwnerChanged, this, [this] { m_changed(); });
    // Connected by signature text: the types in SLOT() must match the declared slot, or the
    // connection fails at run time without a compile error.
    QDBusConnection::sessionBus().connect(service, QStringLiteral("/org/a11y/bus"),
                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                          QStringLiteral("PropertiesChanged"), this,
                                          SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
}

void AtSpiStatusWatcher::onPropertiesChanged(const QString &interface, const QVariantMap &, const QStringList &)
{
    // The signal is the same for all interfaces of the object, so others are filtered out here.
    // Any property of the status interface counts, not just IsEnabled.
    if (interface == QStringLiteral("org.a11y.Status"))
        m_changed();
}
