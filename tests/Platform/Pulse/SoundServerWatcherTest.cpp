// SPDX-License-Identifier: GPL-3.0-or-later
// A private PulseAudio server of the test's own, so that it can be stopped
// and started again without disturbing the desktop's.
#include "Platform/Pulse/SoundServerWatcher.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs a throwaway PulseAudio process on a socket in a given folder and checks that a watcher
// calls back when a source appears, when the server leaves and when it returns. The watcher finds
// the server through PULSE_SERVER, so the variable is set before the watcher is built, while pactl
// is given the address outright. Stopping keeps the address, which lets the same object start
// again where the watcher looks. The notice counter is cleared before the later steps, so each
// wait needs a new call.
class PrivateSoundServer
{
public:
    explicit PrivateSoundServer(const QString &folder)
        : m_socket(folder + u"/pulse.sock"_s)
        , m_log(folder + u"/pulse.log"_s)
    {
    }
    ~PrivateSoundServer() { stop(); }

    QString address() const { return u"unix:"_s + m_socket; }

    bool start()
    {
        // Off the session bus, whose sound-server name the desktop's server holds.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(u"DBUS_SESSION_BUS_ADDRESS"_s);
        m_server.setProcessEnvironment(env);
        // With -n the default script is not loaded, so the socket module given here is the only
        // one asked for. An idle time of -1 keeps the server up while it has no clients.
        m_server.start(u"pulseaudio"_s,
                       {u"-n"_s, u"--daemonize=no"_s, u"--exit-idle-time=-1"_s, u"--disallow-exit"_s,
                        u"--use-pid-file=no"_s, u"--log-target=file:"_s + m_log, u"-L"_s,
                        u"module-native-protocol-unix socket=%1 auth-anonymous=1"_s.arg(m_socket)});
        // A started process does not yet answer on its socket, so `pactl info` is repeated until
        // it succeeds or ten seconds pass.
        return QTest::qWaitFor([&] { return pactl({u"info"_s}); }, 10000);
    }

    // Waits for the process to end, because the same QProcess can only be started again once it is
    // no longer running. The destructor may call this a second time, when nothing is left to end.
    void stop()
    {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }

    /// Runs `pactl args…` against this server.
    bool pactl(const QStringList &args) const
    {
        QProcess p;
        p.start(u"pactl"_s, QStringList{u"--server="_s + address()} + args);
        // A pactl that is missing, hangs beyond five seconds, crashes or exits with an error gives
        // false.
        return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

private:
    QString m_socket;
    QString m_log;
    QProcess m_server;
};

} // namespace

TEST(SoundServerWatcher, TellsWhenAMicrophoneComesAndWhenTheServerLeavesAndReturns)
{
    if (QStandardPaths::findExecutable(u"pulseaudio"_s).isEmpty())
        GTEST_SKIP() << "needs PulseAudio";
    QTemporaryDir dir;
    PrivateSoundServer server(dir.path());
    ASSERT_TRUE(server.start());
    const QByteArray saved = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", server.address().toUtf8());
    int notices = 0;
    {
        SoundServerWatcher watcher([&] { ++notices; });
        QTest::qWait(200);
        EXPECT_EQ(notices, 0) << "nothing happened yet";

        ASSERT_TRUE(server.pactl({u"load-module"_s, u"module-null-sink"_s, u"sink_name=watched"_s}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return notices > 0; }, 5000)) << "the sink's monitor source came";

        notices = 0;
        server.stop();
        EXPECT_TRUE(QTest::qWaitFor([&] { return notices > 0; }, 5000)) << "the server left";

        notices = 0;
        ASSERT_TRUE(server.start());
        // The server may come back just after a failed attempt, so the wait covers one whole retry
        // interval plus three seconds.
        const int patience = int(std::chrono::milliseconds(SoundServerWatcher::retryInterval).count()) + 3000;
        EXPECT_TRUE(QTest::qWaitFor([&] { return notices > 0; }, patience)) << "the server came back";
    }
    qputenv("PULSE_SERVER", saved);
}
