// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Kde/KwinScriptTracker.h"

#include "Core/Logging/Log.h"

#include <QCoreApplication>
#include <QDBusInterface>
#include <QDBusReply>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <atomic>

using namespace Qt::StringLiterals;

namespace {

// Follows KWin's active window and window list by loading a script into KWin that calls back over
// D-Bus. The constructor publishes this object first and then runs the script, whose calls arrive
// in Activated() and Windows(). Both turn raw window data into AppIdentity values and store them
// under m_mutex, from where activeApp() and windows() read them. activate() goes the other way,
// with a short script of its own that focuses a window.
const QString kwinService = u"org.kde.KWin"_s;
// Each tracker has an object and scripts of its own: KWin's script names are
// shared by every process, and a process may hold several trackers.
std::atomic<int> trackers = 0;

// A JavaScript string literal of `text`.
QByteArray quoted(const QString &text)
{
    QByteArray out = "\"";
    for (const QChar c : text) {
        // The text a"b becomes "a\"b", so a quote in it can't end the literal early.
        if (c == u'"' || c == u'\\')
            out += '\\';
        // Control characters, line breaks among them, are left out; a raw line break would make
        // the literal a syntax error.
        if (c.unicode() < 0x20)
            continue;
        out += QString(c).toUtf8();
    }
    return out + '"';
}

} // namespace

KwinScriptTracker::KwinScriptTracker(const QDBusConnection &bus, QObject *parent)
    : ActiveAppTracker(parent)
    , m_bus(bus)
{
    // Process id and counter, such as 4321_1 for the first tracker. The joint is an underscore
    // because D-Bus object paths don't allow a hyphen.
    const QString number = QString::number(QCoreApplication::applicationPid()) + u'_' + QString::number(++trackers);
    m_objectPath = u"/com/dovrel/quenvo/ActiveWindow"_s + number;
    m_trackerScript = u"quenvo-active-window-"_s + number;
    m_activateScript = u"quenvo-activate-"_s + number;
    // The object must be on the bus before the script runs, since the script reports right away.
    // On failure m_running is not set here and no script is loaded.
    if (!m_bus.isConnected()
        || !m_bus.registerObject(m_objectPath, this, QDBusConnection::ExportScriptableSlots)) {
        Log::app().error(u"KWin window tracking: cannot publish the callback on the session bus."_s);
        return;
    }
    // KWin 5 names windows clients (activeClient, clientList…), KWin 6 windows.
    const QByteArray call = "callDBus(" + quoted(m_bus.baseService()) + ", " + quoted(m_objectPath)
        + ", \"com.dovrel.quenvo.ActiveWindow\", ";
    // The script's last two statements report the current state, so the tracker needn't wait for a
    // first change. list() is connected directly to the removal signal and so gets the closing
    // window as "gone", which it skips in case KWin still lists it.
    const QByteArray source = "function report(w) { " + call
        + "\"Activated\", w ? String(w.resourceClass) : \"\", w ? String(w.desktopFileName) : \"\", w ? w.pid : 0); }\n"
          "function all() { return workspace.clientList ? workspace.clientList() : workspace.windowList(); }\n"
          "function list(gone) {\n"
          "  var out = [], windows = all();\n"
          "  for (var i = 0; i < windows.length; ++i) {\n"
          "    var w = windows[i];\n"
          "    if (w === gone || !w.normalWindow) continue;\n"
          "    out.push({c: String(w.resourceClass), d: String(w.desktopFileName), p: w.pid});\n"
          "  }\n  "
        + call + "\"Windows\", JSON.stringify(out));\n}\n"
          "(workspace.clientActivated || workspace.windowActivated).connect(report);\n"
          "(workspace.clientAdded || workspace.windowAdded).connect(function () { list(null); });\n"
          "(workspace.clientRemoved || workspace.windowRemoved).connect(list);\n"
          "report(workspace.activeClient !== undefined ? workspace.activeClient : workspace.activeWindow);\n"
          "list(null);\n";
    m_running = runScript(m_trackerScript, source);
    if (m_running)
        Log::app().notice(u"KWin reports the active window through a script."_s);
}

KwinScriptTracker::~KwinScriptTracker()
{
    // The script lives in KWin, not in this process, and would go on calling an object that is
    // gone.
    if (m_running)
        unloadScript(m_trackerScript);
    m_bus.unregisterObject(m_objectPath);
}

bool KwinScriptTracker::runScript(const QString &name, const QByteArray &source)
{
    const QString path = m_dir.filePath(name + u".js"_s);
    QFile file(path);
    if (!m_dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(source) != source.size())
        return false;
    // KWin reads the script by its path, so the content must be written out before loadScript.
    file.close();
    // activate() uses the same name each time, so an earlier script of that name is removed before
    // the new one is loaded.
    unloadScript(name);
    QDBusInterface scripting(kwinService, u"/Scripting"_s, u"org.kde.kwin.Scripting"_s, m_bus);
    const QDBusReply<int> id = scripting.call(u"loadScript"_s, path, name);
    if (!id.isValid() || id.value() < 0) {
        Log::app().error(u"KWin did not load the script "_s + name + u": "_s + id.error().message());
        return false;
    }
    // KWin 5.27 names the script's object after its number alone in older
    // releases and with a "Script" prefix in newer ones.
    const QString number = QString::number(id.value());
    for (const QString &script : QStringList{u"/Scripting/Script"_s + number, u'/' + number}) {
        QDBusInterface run(kwinService, script, u"org.kde.kwin.Script"_s, m_bus);
        // A path that doesn't exist answers with an error message, and the loop then tries the
        // other form.
        if (run.call(u"run"_s).type() == QDBusMessage::ReplyMessage)
            return true;
    }
    Log::app().error(u"KWin did not run the script "_s + name);
    return false;
}

void KwinScriptTracker::unloadScript(const QString &name)
{
    QDBusInterface scripting(kwinService, u"/Scripting"_s, u"org.kde.kwin.Scripting"_s, m_bus);
    // The reply is ignored: on a first run there is nothing to unload.
    scripting.call(u"unloadScript"_s, name);
}

// Looks up the desktop entry by the desktop file name, or by the class if that is empty, and then
// searches by class. Without any entry the class serves as display name and the id stays empty.
AppIdentity KwinScriptTracker::identify(const QString &resourceClass, const QString &desktopFileName, qint64 pid)
{
    AppIdentity app;
    app.pid = pid;
    app.wmClass = app.wmInstance = resourceClass;
    DesktopEntryLookup::Entry entry = m_entries.byId(desktopFileName.isEmpty() ? resourceClass : desktopFileName);
    if (entry.id.isEmpty())
        entry = m_entries.find(resourceClass, resourceClass);
    app.desktopFileId = entry.id;
    app.displayName = entry.name.isEmpty() ? resourceClass : entry.name;
    return app;
}

void KwinScriptTracker::Activated(const QString &resourceClass, const QString &desktopFileName, int pid)
{
    std::optional<AppIdentity> app;
    // The script sends empty strings and 0 when no window is active; app then stays empty and
    // clears m_active.
    if (!resourceClass.isEmpty() || pid != 0)
        app = identify(resourceClass, desktopFileName, pid);
    {
        QMutexLocker lock(&m_mutex);
        // Moving between windows with equal identities raises no signal.
        if (app == m_active)
            return;
        m_active = app;
    }
    // Emitted after the lock is released, because a directly connected slot may call activeApp(),
    // which takes the same mutex.
    Q_EMIT activeAppChanged();
}

void KwinScriptTracker::Windows(const QString &json)
{
    QList<AppIdentity> windows;
    // Unreadable JSON gives an empty array and so an empty window list.
    for (const QJsonValue &value : QJsonDocument::fromJson(json.toUtf8()).array()) {
        const QJsonObject window = value.toObject();
        windows << identify(window.value("c"_L1).toString(), window.value("d"_L1).toString(),
                            window.value("p"_L1).toInteger());
    }
    // Taken after the desktop entry lookups, so readers wait only for the assignment.
    QMutexLocker lock(&m_mutex);
    m_windows = windows;
}

QList<AppIdentity> KwinScriptTracker::windows() const
{
    QMutexLocker lock(&m_mutex);
    return m_windows;
}

std::optional<AppIdentity> KwinScriptTracker::activeApp()
{
    QMutexLocker lock(&m_mutex);
    return m_running ? m_active : std::nullopt;
}

// Returns whether KWin ran the script, not whether a window was found. A window with the same
// process id wins over one that matches by name: with pid 42, a window of process 42 is chosen
// even if another has the wanted class. A pid of 0 leaves the match to the name.
bool KwinScriptTracker::activate(const AppIdentity &app)
{
    const QString identifier = app.identifier();
    if (!m_running || identifier.isEmpty())
        return false;
    const QByteArray source = "var wanted = " + quoted(identifier) + ", pid = " + QByteArray::number(app.pid) + ";\n"
        "var all = workspace.clientList ? workspace.clientList() : workspace.windowList();\n"
        "var found = null, own = null;\n"
        "for (var i = 0; i < all.length; ++i) {\n"
        "  var w = all[i];\n"
        "  if (pid && w.pid === pid) own = w;\n"
        "  else if (w.desktopFileName === wanted || w.resourceClass === wanted) found = w;\n"
        "}\n"
        "if (own) found = own;\n"
        "if (found) { if (workspace.activeClient !== undefined) workspace.activeClient = found; "
        "else workspace.activeWindow = found; }\n";
    return runScript(m_activateScript, source);
}
