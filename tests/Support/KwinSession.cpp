// SPDX-License-Identifier: GPL-3.0-or-later
#include "KwinSession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

// Runs KWin and the KDE portal on a private bus, with the session's folders in one temporary
// directory. start() takes the bus, the desktop entries, KWin and the portal in that order; the
// first step to fail leaves its reason in m_error and stop() ends the rest. environment() is
// worked out anew for the children from the folder, the socket name and the bus address, so these
// have to be set before it is called. The test process's own variables change last, and m_saved
// keeps what stop() puts back.
const QString portalsRoot = QStringLiteral(QUENVO_KDE_PORTAL_DIR);
// What start() points at the session (and stop() gives back), with DISPLAY.
const char *const sessionVariables[] = {"WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_CURRENT_DESKTOP",
                                        "XDG_SESSION_TYPE", "DISPLAY"};

// Allows 3 s after SIGTERM and 1 s more after a kill. A process that was never started is
// NotRunning, so stop() can follow a start() that failed half-way.
void stopProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(1000);
    }
}

} // namespace

KwinSession::~KwinSession()
{
    stop();
}

bool KwinSession::start(const QStringList &trustedPrograms, bool portals)
{
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + u"/quenvo-kwin-XXXXXX"_s);
    for (const char *folder : {"runtime", "data/applications", "config", "cache", "bin"})
        QDir(m_dir->path()).mkpath(QString::fromLatin1(folder));
    // Owner-only access, as the XDG specification asks of a runtime folder.
    QFile::setPermissions(m_dir->filePath(u"runtime"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Set before trust() runs, since environment() builds WAYLAND_DISPLAY from it.
    m_socket = u"kwin-test"_s;
    const auto startBus = [this] {
        if (m_bus.start(PrivateDBus::Type::session, PrivateDBus::Activation::none, m_dir->path()))
            return true;
        m_error = m_bus.error();
        return false;
    };
    // The chain stops at the first failure. trust() precedes startKwin() so that the service cache
    // is ready when KWin looks up a client, and without `portals` the last step counts as done.
    const bool started = m_dir->isValid() && startBus() && trust(trustedPrograms)
        && startKwin() && (!portals || startPortal());
    if (!started) {
        stop();
        return false;
    }
    const QProcessEnvironment env = environment();
    // Taken before the first qputenv() and only after a full start, so a failed start() gives
    // stop() nothing to restore.
    m_saved = QProcessEnvironment::systemEnvironment();
    // The test's own folders stay: Quenvo started by the test keeps its home.
    for (const char *name : sessionVariables)
        qputenv(name, env.value(QString::fromLatin1(name)).toLocal8Bit());
    // environment() has no DISPLAY, so the loop has just set it to an empty string; unsetting
    // makes it absent.
    qunsetenv("DISPLAY");
    return true;
}

QProcessEnvironment KwinSession::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"DISPLAY"_s);
    // A platform plugin chosen for the test process, such as offscreen, would be inherited by the
    // session's clients and keep them off KWin.
    env.remove(u"QT_QPA_PLATFORM"_s);
    // A full path: clients may have runtime folders of their own.
    env.insert(u"WAYLAND_DISPLAY"_s, m_dir->filePath(u"runtime/"_s + m_socket));
    env.insert(u"XDG_RUNTIME_DIR"_s, m_dir->filePath(u"runtime"_s));
    env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_bus.address());
    env.insert(u"XDG_CURRENT_DESKTOP"_s, u"KDE"_s);
    env.insert(u"XDG_SESSION_TYPE"_s, u"wayland"_s);
    // Desktop entries are looked up in applications/ under this folder, which is where trust()
    // writes them.
    env.insert(u"XDG_DATA_HOME"_s, m_dir->filePath(u"data"_s));
    env.insert(u"XDG_CONFIG_HOME"_s, m_dir->filePath(u"config"_s));
    env.insert(u"XDG_CACHE_HOME"_s, m_dir->filePath(u"cache"_s));
    return env;
}

bool KwinSession::trust(const QStringList &programs)
{
    int index = 0;
    for (const QString &program : programs) {
        // Exec gets the path with symbolic links resolved, since KWin matches it against the
        // executable behind a client. The programs have to exist: canonicalFilePath() is empty for
        // a missing file.
        const QByteArray entry = "[Desktop Entry]\nType=Application\nName=Trusted test program\nExec="
            + QFileInfo(program).canonicalFilePath().toUtf8()
            + "\nX-KDE-Wayland-Interfaces=org_kde_kwin_fake_input,org_kde_plasma_window_management\n";
        // Numbering from trusted-1.desktop keeps programs with the same file name apart. The file
        // is closed at the end of each pass, so its content is written out before the cache is
        // built.
        QFile file(m_dir->filePath(u"data/applications/trusted-%1.desktop"_s.arg(++index)));
        if (!file.open(QIODevice::WriteOnly) || file.write(entry) != entry.size()) {
            m_error = u"cannot write a desktop entry"_s;
            return false;
        }
    }
    // KWin reads the entries through KDE's service cache.
    QProcess sycoca;
    // With the session's data, config and cache folders the tool indexes the entries above and
    // leaves the user's own cache alone.
    sycoca.setProcessEnvironment(environment());
    sycoca.start(u"kbuildsycoca5"_s, {u"--noincremental"_s});
    if (!sycoca.waitForFinished(30000) || sycoca.exitCode() != 0) {
        m_error = u"kbuildsycoca5 failed: "_s + QString::fromLocal8Bit(sycoca.readAllStandardError());
        return false;
    }
    return true;
}

// True means only that the process was launched; callers then wait for a socket or bus name to
// know that it can be used.
bool KwinSession::startProcess(QProcess &process, const QString &program, const QStringList &arguments,
                               const QProcessEnvironment &env)
{
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (process.waitForStarted(5000))
        return true;
    m_error = program + u" did not start: "_s + process.errorString();
    return false;
}

bool KwinSession::startKwin()
{
    // The installed binary carries a file capability that a container's
    // bounding set may lack; a plain copy (same name: KWin looks for its
    // helpers by it) runs anywhere.
    const QString kwin = m_dir->filePath(u"bin/kwin_wayland"_s);
    // QFile::copy() carries the permissions over, so the copy can be executed, but not the file
    // capability.
    if (!QFile::copy(u"/usr/bin/kwin_wayland"_s, kwin)) {
        m_error = u"kwin_wayland is not installed"_s;
        return false;
    }
    QProcessEnvironment env = environment();
    // environment() already names the socket that KWin has yet to create, and KWin is the server
    // here, not a client of it.
    env.remove(u"WAYLAND_DISPLAY"_s);
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    if (!startProcess(m_kwin, kwin,
                      {u"--virtual"_s, u"--no-lockscreen"_s, u"--socket"_s, m_socket, u"--width"_s, u"1280"_s,
                       u"--height"_s, u"800"_s},
                      env))
        return false;
    // Up once the socket exists and its built-in shortcut service answers.
    const QString socket = m_dir->filePath(u"runtime/"_s + m_socket);
    // One 15 s limit covers both waits: if the socket takes 4 s to appear, the shortcut service
    // has 11 s left.
    const QDeadlineTimer deadline(15000);
    while (!QFile::exists(socket) && !deadline.hasExpired() && m_kwin.state() != QProcess::NotRunning)
        QThread::msleep(20);
    if (!QFile::exists(socket) || !m_bus.waitForName(u"org.kde.kglobalaccel"_s, int(deadline.remainingTime()))) {
        m_kwin.waitForReadyRead(100);
        m_error = u"KWin did not start: "_s + QString::fromLocal8Bit(m_kwin.readAll().right(2000));
        return false;
    }
    return true;
}

bool KwinSession::startPortal()
{
    const QString backend = portalsRoot + u"/usr/lib/x86_64-linux-gnu/libexec/xdg-desktop-portal-kde"_s;
    const QString frontend = portalsRoot + u"/usr/libexec/xdg-desktop-portal"_s;
    if (!QFile::exists(backend) || !QFile::exists(frontend)) {
        m_error = u"the portals are not unpacked in "_s + portalsRoot + u": run scripts/setup-deps.sh"_s;
        return false;
    }
    QProcessEnvironment env = environment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s); // its dialogs are not needed
    // The backend has to own its name before the portal starts and looks for it.
    if (!startProcess(m_portalBackend, backend, {}, env)
        || !m_bus.waitForName(u"org.freedesktop.impl.portal.desktop.kde"_s, 10000)) {
        m_error = u"the KDE portal backend did not start: "_s + QString::fromLocal8Bit(m_portalBackend.readAll());
        return false;
    }
    // Only KDE's backend is known to the portal: it would fall back on
    // another one for what KDE's lacks.
    const QString portalDir = m_dir->filePath(u"portals"_s);
    QDir().mkpath(portalDir);
    QFile::copy(portalsRoot + u"/usr/share/xdg-desktop-portal/portals/kde.portal"_s, portalDir + u"/kde.portal"_s);
    // Added after the backend was launched, so the frontend alone gets it.
    env.insert(u"XDG_DESKTOP_PORTAL_DIR"_s, portalDir);
    if (!startProcess(m_portal, frontend, {}, env) || !m_bus.waitForName(u"org.freedesktop.portal.Desktop"_s, 10000)) {
        m_error = u"the desktop portal did not start: "_s + QString::fromLocal8Bit(m_portal.readAll());
        return false;
    }
    return true;
}

// The portal goes before the backend it calls.
void KwinSession::stopPortal()
{
    stopProcess(m_portal);
    stopProcess(m_portalBackend);
}

// Ends the session in reverse order, the bus last because the others are connected to it. m_saved
// is empty before a full start and after the first restore, so a repeated call changes no
// variables.
void KwinSession::stop()
{
    stopPortal();
    stopProcess(m_kwin);
    m_bus.stop();
    if (!m_saved)
        return;
    for (const char *name : sessionVariables) {
        const QString key = QString::fromLatin1(name);
        // A variable that did not exist before is removed, not left empty, since programs can
        // treat the two differently.
        if (m_saved->contains(key))
            qputenv(name, m_saved->value(key).toLocal8Bit());
        else
            qunsetenv(name);
    }
    m_saved.reset();
}

// An empty result covers a failed launch, a timeout and a nonzero exit code, but also a success
// that printed nothing.
QByteArray KwinSession::run(const QString &program, const QStringList &arguments, int timeoutMs) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}
