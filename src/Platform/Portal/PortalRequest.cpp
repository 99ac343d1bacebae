// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Portal/PortalRequest.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QCoreApplication>

#include <atomic>

// Turns a portal method and its later Response signal into one callback. call() creates the
// object, subscribes to the path the Request should get, starts the timer and sends the method
// without blocking. A Response, a D-Bus error and the timeout each end in finish(), which runs the
// callback for the first of them and ignores the others. interfaceVersion() and token() stand
// apart and need no object.
const QString PortalRequest::service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalRequest::path = QStringLiteral("/org/freedesktop/portal/desktop");

namespace {
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
constexpr uint otherFailure = 2;
} // namespace

// The context becomes the QObject parent: deleting it deletes the request with its timer and
// watcher, so the callback cannot run any more.
PortalRequest::PortalRequest(const QDBusConnection &bus, QObject *context, Done done)
    : QObject(context), m_bus(bus), m_done(std::move(done))
{
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this,
            [this] { finish(otherFailure, {{QStringLiteral("error"), tr("The desktop portal did not answer.")}}); });
}

void PortalRequest::call(const QDBusConnection &bus, const QString &interface, const QString &method,
                         const QVariantList &args, QVariantMap options, QObject *context, Done done,
                         int timeoutMs)
{
    auto *request = new PortalRequest(bus, context, std::move(done));
    const QString handleToken = token(QStringLiteral("quenvo"));
    options.insert(QStringLiteral("handle_token"), handleToken);
    request->listenOn(requestPath(bus, handleToken));
    // Started before the send and stopped only by finish(), it covers both the method's reply and
    // the wait for the Response: 120000 ms by default, so two minutes including the time a user
    // takes over a dialog.
    request->m_timeout.start(timeoutMs);

    auto message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(QVariantList(args) << options);
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, timeoutMs), request);
    connect(watcher, &QDBusPendingCallWatcher::finished, request, [request](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *call;
        if (reply.isError()) {
            request->finish(otherFailure, {{QStringLiteral("error"), reply.error().message()}});
            return;
        }
        const QString answered = reply.value().path();
        // The Response may overtake this reply. finish() has then unsubscribed and scheduled the
        // deletion, so no new subscription must be made.
        if (answered != request->m_path && !request->m_finished)
            request->listenOn(answered);
    });
}

uint PortalRequest::interfaceVersion(const QDBusConnection &bus, const QString &interface)
{
    auto message = QDBusMessage::createMethodCall(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                  QStringLiteral("Get"));
    message << interface << QStringLiteral("version");
    const QDBusMessage reply = bus.call(message, QDBus::Block, 1000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return 0;
    // Get wraps the property in a variant, hence the two steps; a value that is no number also
    // gives 0.
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toUInt();
}

// The counter is atomic and raised before use: the third token of process 4711, asked for with
// "quenvo", is quenvo_4711_3.
QString PortalRequest::token(const QString &prefix)
{
    static std::atomic<uint> next{0};
    return QStringLiteral("%1_%2_%3").arg(prefix).arg(QCoreApplication::applicationPid()).arg(++next);
}

QString PortalRequest::requestPath(const QDBusConnection &bus, const QString &handleToken)
{
    // ":1.42" becomes "1_42": the sender part of the path the portal builds.
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, handleToken);
}

bool PortalRequest::listenOn(const QString &requestPath)
{
    // Must come before m_path changes, since it unsubscribes from the path stored there.
    stopListening();
    m_path = requestPath;
    return m_bus.connect(service, m_path, requestInterface, QStringLiteral("Response"), this,
                         SLOT(onResponse(uint, QVariantMap)));
}

void PortalRequest::stopListening()
{
    if (!m_path.isEmpty())
        m_bus.disconnect(service, m_path, requestInterface, QStringLiteral("Response"), this,
                         SLOT(onResponse(uint, QVariantMap)));
}

void PortalRequest::onResponse(uint response, const QVariantMap &results)
{
    finish(response, results);
}

void PortalRequest::finish(uint response, const QVariantMap &results)
{
    if (m_finished)
        return;
    m_finished = true;
    m_timeout.stop();
    stopListening();
    // `done` may delete our context, and us with it: touch nothing after it.
    const Done done = std::move(m_done);
    deleteLater();
    done(response, results);
}
