// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivatePulseServer.h"

#include <QFile>
#include <QThread>

// Sets up a private PulseAudio server in a temporary folder: the constructor writes a start-up
// script, launches the server, waits for it to answer and then starts a silent stream into the
// sink. The other methods reach the server by running command-line clients with its socket
// address. That address is built from the temporary folder, so the folder must be declared before
// it; being declared first, it is also removed last, after both processes. The constructor reports
// nothing, so callers ask isRunning() afterwards.
PrivatePulseServer::PrivatePulseServer()
    : m_server(QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("pulse.sock")))
{
    QFile config(m_dir.filePath(QStringLiteral("pulse.pa")));
    if (!config.open(QIODevice::WriteOnly))
        return;
    config.write(QStringLiteral("load-module module-native-protocol-unix socket=%1 auth-anonymous=1\n"
                                "load-module module-null-sink sink_name=speaker rate=48000\n"
                                "load-module module-remap-source master=speaker.monitor source_name=mic "
                                "source_properties=device.description=Private_Microphone\n"
                                "set-default-source mic\n"
                                "set-default-sink speaker\n")
                     .arg(m_dir.filePath(QStringLiteral("pulse.sock")))
                     .toUtf8());
    // The script must be on disk before the server reads it.
    config.close();
    // The session server already owns PulseAudio's D-Bus name, and without
    // an address the server would find the session bus through X: give it a
    // bus that is not there, so several private servers can run side by side.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    m_daemon.setProcessEnvironment(env);
    // "-n" skips the default script, so that only the file given with "-F" decides which modules
    // load. Without daemonizing, the server stays the child process that stop() can end, and the
    // idle and exit options keep it from leaving earlier by itself or at a client's request.
    m_daemon.start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--disallow-exit"), QStringLiteral("--use-pid-file=no"),
                    QStringLiteral("--log-target=file:") + m_dir.filePath(QStringLiteral("pulse.log")),
                    QStringLiteral("-F"), config.fileName()});
    m_daemon.waitForStarted();
    // Up to 100 rounds with a 50 ms pause, so about 5 s plus the time the pactl calls take.
    for (int i = 0; i < 100 && !isRunning(); ++i)
        QThread::msleep(50);
    // An idle null-sink monitor starts late; a silent stream keeps it running.
    m_keepAwake.start(QStringLiteral("pacat"),
                      {QStringLiteral("--server=") + m_server, QStringLiteral("--playback"),
                       QStringLiteral("--device=speaker"), QStringLiteral("--format=s16le"),
                       QStringLiteral("--rate=48000"), QStringLiteral("--channels=1"), QStringLiteral("/dev/zero")});
    m_keepAwake.waitForStarted();
}

PrivatePulseServer::~PrivatePulseServer()
{
    stop();
}

bool PrivatePulseServer::pactl(const QStringList &args, QString *output) const
{
    QProcess process;
    process.start(QStringLiteral("pactl"), QStringList{QStringLiteral("--server=") + m_server} + args);
    // A client that cannot start, takes over 10 s, crashes or returns a non-zero code counts as
    // failed, and `output` is then left untouched.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    return true;
}

bool PrivatePulseServer::isRunning() const
{
    // The process may be running before its socket accepts clients, so a real request has to
    // succeed too.
    return m_daemon.state() == QProcess::Running && pactl({QStringLiteral("info")});
}

bool PrivatePulseServer::play(const QString &file) const
{
    QProcess process;
    process.start(QStringLiteral("paplay"), {QStringLiteral("--server=") + m_server, QStringLiteral("--device=speaker"), file});
    return process.waitForFinished(60000) && process.exitCode() == 0;
}

bool PrivatePulseServer::unplugMicrophone() const
{
    QString modules;
    if (!pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("modules")}, &modules))
        return false;
    for (const QString &line : modules.split(QLatin1Char('\n'))) {
        // The short listing separates its fields with tabs and begins with the module's index:
        // "3\tmodule-remap-source\t..." yields "3", which is what unload-module is given. The sink
        // stays loaded.
        if (line.contains(QStringLiteral("module-remap-source")))
            return pactl({QStringLiteral("unload-module"), line.section(QLatin1Char('\t'), 0, 0)});
    }
    return false;
}

void PrivatePulseServer::stop()
{
    // The stream is ended before the server it plays to. Processes that are not running are
    // skipped, so a second call, such as the destructor's, is harmless.
    for (QProcess *process : {&m_keepAwake, &m_daemon}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
}
