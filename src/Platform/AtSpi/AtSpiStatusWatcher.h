// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class QDBusServiceWatcher;

/// Tells when the desktop's accessibility may have been switched on or off:
/// the accessibility bus's "IsEnabled" changed, or its launcher came or went
/// on the session bus. Listens to the session bus's signals, so it costs
/// nothing while nothing changes. The callback runs on the thread that made
/// the watcher.
class AtSpiStatusWatcher : public QObject
{
    Q_OBJECT

public:
    explicit AtSpiStatusWatcher(std::function<void()> changed, QObject *parent = nullptr);

private Q_SLOTS:
    void onPropertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &invalidated);

private:
    std::function<void()> m_changed;
    QDBusServiceWatcher *m_launcher;
};
