// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantMap>

#include <functional>

/// One call to a desktop-portal method that answers later, through the
/// Response signal of a Request object (CreateSession, Start, BindShortcuts…).
///
/// The Request's path is predictable from our unique bus name and the
/// handle_token we pass, so we listen on it before calling: a portal that
/// answers at once cannot slip its Response past us. A portal older than
/// the predictable path returns another one; we move over to it then.
class PortalRequest final : public QObject
{
    Q_OBJECT
public:
    /// response: 0 success, 1 cancelled by the user, 2 any other failure
    /// (also a D-Bus error or no answer within the time allowed, with
    /// results["error"] holding the reason).
    using Done = std::function<void(uint response, const QVariantMap &results)>;

    /// Calls `method` of `interface` on org.freedesktop.portal.Desktop at
    /// /org/freedesktop/portal/desktop with `args` followed by `options` (a
    /// fresh handle_token is added). Call it on `context`'s thread; `done`
    /// runs once there, and never after `context` is gone.
    static void call(const QDBusConnection &bus, const QString &interface, const QString &method,
                     const QVariantList &args, QVariantMap options, QObject *context, Done done,
                     int timeoutMs = 120000);

    /// The `version` property of a portal interface; 0 when the portal or
    /// the interface is missing. Blocks for at most a second.
    static uint interfaceVersion(const QDBusConnection &bus, const QString &interface);

    /// A token unique in this process, for handle_token and
    /// session_handle_token options.
    static QString token(const QString &prefix);

    static const QString service;
    static const QString path;

private Q_SLOTS:
    void onResponse(uint response, const QVariantMap &results);

private:
    PortalRequest(const QDBusConnection &bus, QObject *context, Done done);
    bool listenOn(const QString &requestPath);
    void stopListening();
    void finish(uint response, const QVariantMap &results);
    static QString requestPath(const QDBusConnection &bus, const QString &handleToken);

    QDBusConnection m_bus;
    Done m_done;
    QString m_path;
    QTimer m_timeout;
    bool m_finished = false;
};
