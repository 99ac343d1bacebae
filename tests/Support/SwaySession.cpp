// SPDX-License-Identifier: GPL-3.0-or-later
#include "SwaySession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Brings up a private session bus and a headless sway in a temporary folder, then points this
// process's environment at them. The order matters: the folder comes first, then the bus, whose
// address goes into sway's environment, then sway, whose two sockets are found by polling its
// runtime folder. The addresses found are kept in members, from which the environment for client
// programs is built later. A failed step leaves its reason in the error text and ends what was
// already running.
constexpr uid_t swayUid = 65534;

bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// sway refuses to run as root: as root, it runs as uid 65534 in folders of
// its own; as anyone else, as that user.
bool asRoot()
{
    return ::geteuid() == 0;
}

// Only root may give files away, so the owner changes just in that case; the mode is set for any
// user.
bool ownedBySway(const QString &path, mode_t mode)
{
    const QByteArray local = QFile::encodeName(path);
    return (!asRoot() || ::chown(local.constData(), swayUid, swayUid) == 0) && ::chmod(local.constData(), mode) == 0;
}

} // namespace

SwaySession::~SwaySession()
{
    stop();
}

bool SwaySession::start(const QStringList &configLines)
{
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + u"/quenvo-sway-XXXXXX"_s);
    // QTemporaryDir creates its folder for the owner alone. Mode 0755 lets uid 65534 pass through
    // it to the configuration and its own folders.
    if (!m_dir->isValid() || ::chmod(QFile::encodeName(m_dir->path()).constData(), 0755) != 0) {
        m_error = u"no scratch folder"_s;
        return false;
    }
    if (!startBus() || !startSway(configLines)) {
        stop();
        return false;
    }
    // Set only once both services are up, so a failed start leaves these variables as they were.
    qputenv("WAYLAND_DISPLAY", m_waylandDisplay.toLocal8Bit());
    qputenv("SWAYSOCK", m_swaySocket.toLocal8Bit());
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_busAddress.toLocal8Bit());
    qputenv("XDG_CURRENT_DESKTOP", "sway");
    qputenv("XDG_SESSION_TYPE", "wayland");
    qunsetenv("DISPLAY"); // a sway without XWayland
    return true;
}

bool SwaySession::startBus()
{
    if (!m_bus.start(PrivateDBus::Type::session, PrivateDBus::Activation::none, m_dir->path())) {
        m_error = m_bus.error();
        return false;
    }
    m_busAddress = m_bus.address();
    return true;
}

bool SwaySession::startSway(const QStringList &configLines)
{
    const QString runtime = m_dir->filePath(u"runtime"_s);
    const QString home = m_dir->filePath(u"home"_s);
    QDir().mkpath(runtime);
    QDir().mkpath(home);
    // The runtime folder must belong to sway's user and be closed to others, as XDG_RUNTIME_DIR
    // requires.
    if (!ownedBySway(runtime, 0700) || !ownedBySway(home, 0755)) {
        m_error = u"cannot hand the session's folders to uid 65534"_s;
        return false;
    }
    QByteArray config = "xwayland disable\n"
                        "output HEADLESS-1 resolution 1280x800\n"
                        "default_border none\n"
                        "focus_follows_mouse no\n";
    // The caller's lines follow the defaults, so they can override them.
    for (const QString &line : configLines)
        config += line.toUtf8() + '\n';
    const QString configPath = m_dir->filePath(u"sway.conf"_s);
    if (!writeFile(configPath, config)) {
        m_error = u"cannot write the sway configuration"_s;
        return false;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without these, sway cannot mistake the desktop the tests were launched from for its own
    // session.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "SWAYSOCK"})
        env.remove(QString::fromLatin1(name));
    env.insert(u"WLR_BACKENDS"_s, u"headless"_s);
    env.insert(u"WLR_LIBINPUT_NO_DEVICES"_s, u"1"_s);
    // Pixman renders in software, so no GPU is needed.
    env.insert(u"WLR_RENDERER"_s, u"pixman"_s);
    env.insert(u"HOME"_s, home);
    env.insert(u"XDG_RUNTIME_DIR"_s, runtime);
    env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_busAddress);
    m_sway.setProcessEnvironment(env);
    // Sway logs to standard error; merging the channels brings that log into the failure message
    // below.
    m_sway.setProcessChannelMode(QProcess::MergedChannels);
    // setpriv replaces itself with sway, so the process held in `m_sway` is the compositor and
    // stop() signals it directly.
    if (asRoot())
        m_sway.start(u"setpriv"_s, {u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s, u"sway"_s, u"-c"_s,
                                    configPath});
    else
        m_sway.start(u"sway"_s, {u"-c"_s, configPath});
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && m_sway.state() != QProcess::NotRunning) {
        // Sockets are listed only with QDir::System. Both must exist before the session counts as
        // ready, since clients need one and swaymsg the other.
        const QStringList sockets = QDir(runtime).entryList({u"wayland-*"_s}, QDir::System);
        const QStringList ipc = QDir(runtime).entryList({u"sway-ipc.*.sock"_s}, QDir::System);
        const auto display = std::find_if(sockets.cbegin(), sockets.cend(), [](const QString &name) { return !name.endsWith(u".lock"_s); });
        if (display != sockets.cend() && !ipc.isEmpty()) {
            // A full path in WAYLAND_DISPLAY lets clients connect although their own
            // XDG_RUNTIME_DIR is a different folder.
            m_waylandDisplay = runtime + u'/' + *display;
            m_swaySocket = runtime + u'/' + ipc.first();
            return true;
        }
        QThread::msleep(20);
    }
    m_sway.waitForReadyRead(100);
    m_error = u"sway did not start: "_s + QString::fromLocal8Bit(m_sway.readAll());
    return false;
}

void SwaySession::stop()
{
    // Sway goes before the bus it uses. It gets 3 seconds to end on request before it is killed.
    if (m_sway.state() != QProcess::NotRunning) {
        m_sway.terminate();
        if (!m_sway.waitForFinished(3000)) {
            m_sway.kill();
            m_sway.waitForFinished(1000);
        }
    }
    m_bus.stop();
}

QProcessEnvironment SwaySession::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"WAYLAND_DISPLAY"_s, m_waylandDisplay);
    env.insert(u"SWAYSOCK"_s, m_swaySocket);
    env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_busAddress);
    env.remove(u"DISPLAY"_s);
    return env;
}

QByteArray SwaySession::run(const QString &program, const QStringList &arguments, int timeoutMs) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(program, arguments);
    // An empty result can also mean that the program succeeded but printed nothing. On a time-out,
    // the destructor of `process` kills the program.
    if (!process.waitForFinished(timeoutMs) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}
