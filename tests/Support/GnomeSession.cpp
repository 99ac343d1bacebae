// SPDX-License-Identifier: GPL-3.0-or-later
#include "GnomeSession.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Brings up a private GNOME session part by part and points the test process at it. start() fills
// m_env as it goes: the scratch folders first, then the two bus addresses, then the shell's
// Wayland socket and X11 display, and each part is launched with what m_env holds by then. That
// fixes the order: buses, shell, overview closed, media keys, permission store, portal backend,
// portal. A bus or part that fails leaves its reason in m_error and makes start() stop whatever
// already runs.
const QString portals = QStringLiteral(QUENVO_GNOME_PORTAL_DIR);

// The session's programs get a process group of their own: the shell and
// its helpers signal their whole group when they end, which would be ours.
void ownGroup(QProcess &process)
{
    // The modifier runs in the child between fork and exec, so it has to be set before start().
    // setsid() makes the child the leader of a new session and with it of a new process group.
    process.setChildProcessModifier([] { ::setsid(); });
}

} // namespace

GnomeSession::~GnomeSession()
{
    // The body runs before the members are destroyed, so the processes and buses end while their
    // scratch folder still exists.
    stop();
}

bool GnomeSession::start(X11 x11)
{
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + u"/quenvo-gnome-XXXXXX"_s);
    const QString runtime = m_dir->filePath(u"runtime"_s);
    const QString home = m_dir->filePath(u"home"_s);
    // Mode 0700 because the XDG specification wants a runtime folder that only its owner can
    // enter.
    if (!m_dir->isValid() || !QDir().mkpath(runtime) || !QDir().mkpath(home + u"/.config"_s)
        || ::chmod(QFile::encodeName(runtime).constData(), 0700) != 0) {
        m_error = u"no scratch folder"_s;
        return false;
    }
    // Tested before anything is launched, so a missing package is reported at once and not as a
    // bus name that never appears.
    if (!QFile::exists(portals + u"/usr/libexec/xdg-desktop-portal"_s)) {
        m_error = u"the desktop portal is not unpacked in "_s + portals + u" (scripts/setup-deps.sh does it)"_s;
        return false;
    }
    m_env = QProcessEnvironment::systemEnvironment();
    // Without this, parts could reach the desktop the tests were started from. It also makes
    // DISPLAY in m_env mean one thing further down: the new shell reported an X11 display.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "SWAYSOCK", "DBUS_SESSION_BUS_ADDRESS"})
        m_env.remove(QString::fromLatin1(name));
    m_env.insert(u"HOME"_s, home);
    m_env.insert(u"XDG_CONFIG_HOME"_s, home + u"/.config"_s);
    m_env.insert(u"XDG_RUNTIME_DIR"_s, runtime);
    m_env.insert(u"XDG_SESSION_TYPE"_s, u"wayland"_s);
    m_env.insert(u"XDG_CURRENT_DESKTOP"_s, u"GNOME"_s);
    m_env.insert(u"NO_AT_BRIDGE"_s, u"0"_s);
    // The portal and its backend come from the unpacked packages.
    m_env.insert(u"XDG_DESKTOP_PORTAL_DIR"_s, portals + u"/usr/share/xdg-desktop-portal/portals"_s);
    m_env.insert(u"GSETTINGS_SCHEMA_DIR"_s, portals + u"/usr/share/glib-2.0/schemas"_s);
    if (!m_systemBus.start(PrivateDBus::Type::system, PrivateDBus::Activation::none, m_dir->path(), m_env)
        || !m_sessionBus.start(PrivateDBus::Type::session, PrivateDBus::Activation::installed, m_dir->path(), m_env)) {
        m_error = m_systemBus.error() + m_sessionBus.error();
        stop();
        return false;
    }
    m_env.insert(u"DBUS_SYSTEM_BUS_ADDRESS"_s, m_systemBus.address());
    m_env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_sessionBus.address());
    const QString libexec = portals + u"/usr/libexec/"_s;
    // The chain ends at the first part that fails. The shell has to come first because tryShell()
    // adds WAYLAND_DISPLAY to m_env for the others, and the portal comes last so that its backend
    // and the permission store already own their names. With --replace a program takes its name
    // over from an instance that holds it.
    if (!startShell(x11) || !leaveOverview()
        || !startPart(m_mediaKeys, u"/usr/libexec/gsd-media-keys"_s, {}, u"org.gnome.SettingsDaemon.MediaKeys"_s)
        || !startPart(m_permissionStore, libexec + u"xdg-permission-store"_s, {u"--replace"_s},
                      u"org.freedesktop.impl.portal.PermissionStore"_s)
        || !startPart(m_portalBackend, libexec + u"xdg-desktop-portal-gnome"_s, {u"--replace"_s},
                      u"org.freedesktop.impl.portal.desktop.gnome"_s)
        || !startPart(m_portal, libexec + u"xdg-desktop-portal"_s, {u"--replace"_s}, u"org.freedesktop.portal.Desktop"_s)) {
        stop();
        return false;
    }
    // Reached only when all parts are up, so a failed start() leaves this process's variables
    // alone. HOME is not in the list: the test process keeps its own, while the session's programs
    // get the scratch one.
    for (const QString &name : {u"WAYLAND_DISPLAY"_s, u"DBUS_SESSION_BUS_ADDRESS"_s, u"XDG_CONFIG_HOME"_s,
                                u"XDG_RUNTIME_DIR"_s, u"XDG_SESSION_TYPE"_s, u"XDG_CURRENT_DESKTOP"_s})
        qputenv(name.toLatin1().constData(), m_env.value(name).toLocal8Bit());
    if (m_env.contains(u"DISPLAY"_s)) {
        qputenv("DISPLAY", m_env.value(u"DISPLAY"_s).toLocal8Bit());
        qputenv("XAUTHORITY", m_env.value(u"XAUTHORITY"_s).toLocal8Bit());
    } else {
        qunsetenv("DISPLAY"); // a session without XWayland
    }
    return true;
}

bool GnomeSession::startShell(X11 x11)
{
    // A loaded machine now and then leaves the shell's start-up hanging:
    // one more try in a fresh shell.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (tryShell(x11))
            return true;
        // QProcess does not start again while its program is running, so the hung shell is killed
        // and reaped before the next attempt reuses m_shell.
        m_shell.kill();
        m_shell.waitForFinished(3000);
    }
    return false;
}

// The shell chooses its socket and display names itself, so they are read from its log: output is
// gathered until the start-up line, then searched for both names.
bool GnomeSession::tryShell(X11 x11)
{
    ownGroup(m_shell);
    m_shell.setProcessEnvironment(m_env);
    m_shell.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments{u"--headless"_s, u"--wayland"_s, u"--virtual-monitor"_s, u"1280x800"_s};
    if (x11 == X11::none)
        arguments << u"--no-x11"_s;
    m_shell.start(u"gnome-shell"_s, arguments);
    // Key grabs work once the shell says it has started.
    QByteArray output;
    const QDeadlineTimer deadline(30000);
    // Also ends after 30 s or when the shell exits. The output is kept whole because a line can
    // arrive split over two reads and the names are looked up in it afterwards.
    while (!output.contains("GNOME Shell started") && !deadline.hasExpired()
           && m_shell.state() != QProcess::NotRunning) {
        m_shell.waitForReadyRead(100);
        output += m_shell.readAll();
    }
    static const QRegularExpression display(u"Using Wayland display name '([^']+)'"_s);
    const QRegularExpressionMatch name = display.match(QString::fromLocal8Bit(output));
    // For the name "wayland-0" this is the runtime folder plus "/wayland-0"; clients take an
    // absolute WAYLAND_DISPLAY as it is. Without a match captured(1) is empty and the path is the
    // folder itself, which exists, hence the hasMatch() test beside exists().
    const QString socket = m_env.value(u"XDG_RUNTIME_DIR"_s) + u'/' + name.captured(1);
    if (!output.contains("GNOME Shell started") || !name.hasMatch() || !QFile::exists(socket)) {
        m_error = u"gnome-shell did not start: "_s + QString::fromLocal8Bit(output.right(2000));
        return false;
    }
    m_env.insert(u"WAYLAND_DISPLAY"_s, socket);
    static const QRegularExpression xDisplay(u"Using public X11 display (:[0-9]+)"_s);
    const QRegularExpressionMatch x = xDisplay.match(QString::fromLocal8Bit(output));
    if (x11 == X11::xwayland && !x.hasMatch()) {
        m_error = u"gnome-shell started no XWayland: "_s + QString::fromLocal8Bit(output.right(2000));
        return false;
    }
    if (x.hasMatch()) {
        // A log line ending in "display :1" gives ":1" here.
        m_env.insert(u"DISPLAY"_s, x.captured(1));
        // XWayland lets in only the clients that hold the shell's cookie.
        const QStringList cookies = QDir(m_env.value(u"XDG_RUNTIME_DIR"_s))
                                        .entryList({u".mutter-Xwaylandauth.*"_s}, QDir::Files | QDir::Hidden);
        if (!cookies.isEmpty())
            m_env.insert(u"XAUTHORITY"_s, m_env.value(u"XDG_RUNTIME_DIR"_s) + u'/' + cookies.first());
    }
    return true;
}

// Asks for the overview's state every 200 ms and closes it when open, until it has stayed closed.
// The connection is made from the bus address because this process's DBUS_SESSION_BUS_ADDRESS
// changes only at the end of start().
bool GnomeSession::leaveOverview()
{
    // The shell starts in its overview, which holds the keyboard: new
    // windows would not get the focus.
    QDBusConnection bus = QDBusConnection::connectToBus(m_sessionBus.address(), u"gnome-session-overview"_s);
    QDBusInterface properties(u"org.gnome.Shell"_s, u"/org/gnome/Shell"_s, u"org.freedesktop.DBus.Properties"_s, bus);
    int closedFor = 0;
    const QDeadlineTimer deadline(10000);
    // Three closed readings in a row are needed, and an open or failed one starts the count again:
    // closed, closed, open, closed, closed, closed counts 1, 2, 0, 1, 2, 3.
    while (closedFor < 3 && !deadline.hasExpired()) {
        const QDBusReply<QDBusVariant> active = properties.call(u"Get"_s, u"org.gnome.Shell"_s, u"OverviewActive"_s);
        const bool open = !active.isValid() || active.value().variant().toBool();
        closedFor = open ? 0 : closedFor + 1;
        // Set takes a D-Bus variant as its last argument, so the bool is wrapped in QDBusVariant;
        // a bare false would be sent as a plain boolean.
        if (open && active.isValid())
            properties.call(u"Set"_s, u"org.gnome.Shell"_s, u"OverviewActive"_s, QVariant::fromValue(QDBusVariant(false)));
        QThread::msleep(200);
    }
    // Frees the name: connectToBus() would otherwise hand a later session this connection to the
    // old bus.
    QDBusConnection::disconnectFromBus(u"gnome-session-overview"_s);
    if (closedFor < 3)
        m_error = u"the shell's overview did not close"_s;
    return closedFor >= 3;
}

bool GnomeSession::startPart(QProcess &process, const QString &program, const QStringList &arguments,
                             const QString &busName)
{
    ownGroup(process);
    process.setProcessEnvironment(m_env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // A part counts as up when it owns its bus name, not when its process runs. On failure the
    // short wait below collects the last output for the message.
    if (!m_sessionBus.waitForName(busName, 20000, &process)) {
        process.waitForReadyRead(100);
        m_error = program + u" did not take "_s + busName + u": "_s + QString::fromLocal8Bit(process.readAll().right(2000));
        return false;
    }
    return true;
}

// Ends the parts in reverse order of their start, so each goes before those it relies on, and the
// buses last. Parts that are not running are skipped, so this also works after a partial start()
// and a second time from the destructor.
void GnomeSession::stop()
{
    for (QProcess *process : {&m_portal, &m_portalBackend, &m_permissionStore, &m_mediaKeys, &m_shell}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(1000);
        }
    }
    // GLib's settings connection to the session bus raises SIGTERM in this
    // process when the bus goes away; the test goes on after the session.
    if (m_sessionBus.address().size() > 0)
        ::signal(SIGTERM, SIG_IGN);
    m_sessionBus.stop();
    m_systemBus.stop();
}

// An empty result can also mean a program that succeeded without printing. After a timeout the
// local QProcess kills the program when it is destroyed.
QByteArray GnomeSession::run(const QString &program, const QStringList &arguments, int timeoutMs) const
{
    QProcess process;
    process.setProcessEnvironment(m_env);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}
