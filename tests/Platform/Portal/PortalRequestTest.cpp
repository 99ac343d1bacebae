// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Portal/PortalRequest.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

/// A portal with one request-style method, answering the way the test says.
class FakeRequestPortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.RemoteDesktop")
    Q_PROPERTY(uint version READ version)

public:
    // AtOnce signals the response before the method returns, LaterOnOwnPath signals it after the
    // reply on a path the caller can't foresee, Fail returns a D-Bus error, and Never hands out a
    // request path but stays silent.
    enum class Answer { AtOnce, LaterOnOwnPath, Fail, Never };
    Answer answer = Answer::AtOnce;
    // Kept from the latest call, so a test can see which options PortalRequest added to those it
    // was given.
    QVariantMap lastOptions;
    // Not connected at first; publishPortal() sets the real connection before the object is
    // registered.
    QDBusConnection bus{QString()};

    uint version() const { return 2; }

public Q_SLOTS:
    QDBusObjectPath CreateSession(const QVariantMap &options)
    {
        lastOptions = options;
        // Turns the caller's unique bus name into a path element: ":1.5" becomes "1_5". With the
        // token this gives the request path that the caller can work out beforehand.
        QString sender = message().service().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString predicted = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                      .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        switch (answer) {
        case Answer::AtOnce:
            // The signal leaves before the reply on the same connection, so the caller receives it
            // first. A caller that subscribes only after the reply misses it.
            respond(predicted, 0, {{QStringLiteral("session_handle"), QStringLiteral("/s/1")}});
            return QDBusObjectPath(predicted);
        case Answer::LaterOnOwnPath: {
            const QString own = QStringLiteral("/org/freedesktop/portal/desktop/request/old/7");
            // The delay lets the reply with the unexpected path arrive first, leaving time to
            // subscribe to it. With `this` as context the timer runs in the portal's thread.
            QTimer::singleShot(50, this, [this, own] { respond(own, 1, {}); });
            return QDBusObjectPath(own);
        }
        case Answer::Fail:
            // sendErrorReply() also turns off the automatic reply, so the empty path returned next
            // is not sent.
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("not for you"));
            return {};
        case Answer::Never:
            return QDBusObjectPath(predicted);
        }
        return {};
    }

private:
    void respond(const QString &requestPath, uint response, const QVariantMap &results)
    {
        auto signal = QDBusMessage::createSignal(requestPath, QStringLiteral("org.freedesktop.portal.Request"),
                                                 QStringLiteral("Response"));
        // The order matters: the Response signal carries the code first and the results map
        // second.
        signal << response << results;
        bus.send(signal);
    }
};

struct Outcome
{
    uint response;
    QVariantMap results;
};

// Runs against a private D-Bus daemon, so the desktop's real portal is never involved. The client
// and the fake portal use separate connections, and the portal answers from its own thread. A test
// that skips publishPortal() has a bus with no portal on it.
class PortalRequestTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // --nofork keeps the daemon as this QProcess's own child, so that TearDown() can kill it,
        // and --print-address=1 writes the address to standard output, where it is read below.
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        ASSERT_TRUE(daemon.waitForStarted(5000)) << "dbus-daemon is needed";
        ASSERT_TRUE(daemon.waitForReadyRead(5000));
        address = QString::fromUtf8(daemon.readLine().trimmed());
        client = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, QStringLiteral("client")));
        ASSERT_TRUE(client->isConnected());
    }

    void TearDown() override
    {
        // The thread has to end before the members are destroyed, since destroying a running
        // QThread aborts the program. Where no portal was published, both calls return at once.
        portalThread.quit();
        portalThread.wait();
        client.reset();
        // Frees the names for the next test, which connects to a new daemon under the same ones;
        // Qt would otherwise return the old connections.
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
        daemon.kill();
        daemon.waitForFinished(5000);
    }

    // The ASSERTs leave only this helper, so a test that calls it goes on even after a failure
    // here.
    void publishPortal()
    {
        auto bus = QDBusConnection::connectToBus(address, QStringLiteral("portal"));
        portal.bus = bus;
        // Blocking calls of the code under test must not wait on our own thread.
        portal.moveToThread(&portalThread);
        portalThread.start();
        // The object is registered before the service name, so whoever sees the name finds the
        // object behind it.
        ASSERT_TRUE(bus.registerObject(PortalRequest::path, &portal, QDBusConnection::ExportAllSlots |
                                                                         QDBusConnection::ExportAllProperties));
        ASSERT_TRUE(bus.registerService(PortalRequest::service));
    }

    // Returns the callback's answer, or nothing if the callback was never called, which is a
    // failure in itself: errors and timeouts must be answered too.
    std::optional<Outcome> createSession(QObject *context, int timeoutMs = 5000)
    {
        std::optional<Outcome> outcome;
        PortalRequest::call(*client, QStringLiteral("org.freedesktop.portal.RemoteDesktop"),
                            QStringLiteral("CreateSession"), {}, {{QStringLiteral("session_handle_token"), QStringLiteral("t")}},
                            context, [&](uint response, const QVariantMap &results) {
                                outcome = Outcome{response, results};
                            }, timeoutMs);
        (void)QTest::qWaitFor([&] { return outcome.has_value(); }, timeoutMs + 2000);
        return outcome;
    }

    QProcess daemon;
    QString address;
    // A pointer because the connection can be made only once the daemon's address is known.
    std::unique_ptr<QDBusConnection> client;
    QThread portalThread;
    FakeRequestPortal portal;
    QObject context;
};

} // namespace

TEST_F(PortalRequestTest, DeliversTheResponseHoweverThePortalAnswers)
{
    publishPortal();
    // Codes 0 and 1 are passed on as the portal sent them. For an error reply or silence
    // PortalRequest supplies 2 itself. The short timeout keeps the silent case quick.
    const struct
    {
        FakeRequestPortal::Answer answer;
        uint response;
        int timeoutMs;
    } cases[] = {
        // An answer sent before the method's reply is not missed.
        {FakeRequestPortal::Answer::AtOnce, 0, 5000},
        // Portals older than the predictable path answer on their own one.
        {FakeRequestPortal::Answer::LaterOnOwnPath, 1, 5000},
        {FakeRequestPortal::Answer::Fail, 2, 5000},
        {FakeRequestPortal::Answer::Never, 2, 300},
    };
    for (const auto &c : cases) {
        portal.answer = c.answer;
        const auto outcome = createSession(&context, c.timeoutMs);
        ASSERT_TRUE(outcome.has_value()) << int(c.answer);
        EXPECT_EQ(outcome->response, c.response) << int(c.answer);
        if (c.response == 2) {
            // A failure that no portal described must still bring a text that can be shown.
            EXPECT_FALSE(outcome->results.value(QStringLiteral("error")).toString().isEmpty()) << int(c.answer);
        }
    }
    EXPECT_EQ(portal.lastOptions.value(QStringLiteral("session_handle_token")).toString(), QStringLiteral("t"));
    // The test passes only session_handle_token, so this one was added by PortalRequest::call().
    EXPECT_FALSE(portal.lastOptions.value(QStringLiteral("handle_token")).toString().isEmpty());
}

TEST_F(PortalRequestTest, TheSessionHandleComesWithASuccessfulAnswer)
{
    publishPortal();
    const auto outcome = createSession(&context);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->results.value(QStringLiteral("session_handle")).toString(), QStringLiteral("/s/1"));
}

TEST_F(PortalRequestTest, WithoutAPortalTheCallFailsInWords)
{
    // Nothing owns the portal's service name here, and the callback must still come, as an answer
    // with code 2.
    const auto outcome = createSession(&context);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->response, 2u);
    EXPECT_FALSE(outcome->results.value(QStringLiteral("error")).toString().isEmpty());
    EXPECT_EQ(PortalRequest::interfaceVersion(*client, QStringLiteral("org.freedesktop.portal.RemoteDesktop")), 0u);
}

TEST_F(PortalRequestTest, ReadsTheInterfaceVersion)
{
    publishPortal();
    EXPECT_EQ(PortalRequest::interfaceVersion(*client, QStringLiteral("org.freedesktop.portal.RemoteDesktop")), 2u);
    // The service is there but its object has only the RemoteDesktop interface, so an absent
    // interface gives 0 just as an absent portal does.
    EXPECT_EQ(PortalRequest::interfaceVersion(*client, QStringLiteral("org.freedesktop.portal.GlobalShortcuts")), 0u);
}

TEST_F(PortalRequestTest, NoAnswerReachesAContextThatIsGone)
{
    publishPortal();
    // The 50 ms delay leaves time to destroy the context while the answer is still pending.
    portal.answer = FakeRequestPortal::Answer::LaterOnOwnPath;
    bool called = false;
    auto owner = std::make_unique<QObject>();
    PortalRequest::call(*client, QStringLiteral("org.freedesktop.portal.RemoteDesktop"),
                        QStringLiteral("CreateSession"), {}, {}, owner.get(),
                        [&](uint, const QVariantMap &) { called = true; });
    owner.reset();
    // Well past those 50 ms, so an answer that ignored the context's end would have arrived by
    // now.
    QTest::qWait(300);
    EXPECT_FALSE(called);
}

#include "PortalRequestTest.moc"
