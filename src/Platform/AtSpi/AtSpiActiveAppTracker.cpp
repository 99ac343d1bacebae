// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/AtSpi/AtSpiActiveAppTracker.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>

#include <atspi/atspi.h>

using namespace Qt::StringLiterals;

namespace {

// Finds the active application by asking the accessibility bus afresh at each call. activeApp()
// goes through the desktop's applications and their direct children and stops at the first child
// in the active state. The application's process id and name then go to identify(), which looks
// for a desktop entry, trying the surest source first. A bus call that fails counts as a missing
// element, so the search goes on with the next one.
constexpr int callTimeoutMs = 250;

// The library hands out these objects with a reference that the caller must drop; unique_ptr does
// not call this for null.
struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using Accessible = std::unique_ptr<AtspiAccessible, Unref>;

bool isActive(AtspiAccessible *node)
{
    std::unique_ptr<AtspiStateSet, Unref> states(atspi_accessible_get_state_set(node));
    return states && atspi_state_set_contains(states.get(), ATSPI_STATE_ACTIVE);
}

// The error is dropped on purpose: a count of zero or less just makes the caller's loop do
// nothing.
int childCount(AtspiAccessible *node)
{
    GError *error = nullptr;
    const int count = atspi_accessible_get_child_count(node, &error);
    g_clear_error(&error);
    return count;
}

Accessible child(AtspiAccessible *node, int index)
{
    GError *error = nullptr;
    Accessible found(atspi_accessible_get_child_at_index(node, index, &error));
    g_clear_error(&error);
    return found;
}

QString nameOf(AtspiAccessible *node)
{
    GError *error = nullptr;
    gchar *name = atspi_accessible_get_name(node, &error);
    g_clear_error(&error);
    // A null name becomes an empty string, and g_free() accepts null.
    const QString text = QString::fromUtf8(name);
    g_free(name);
    return text;
}

// "\x2d" and the like, as systemd escapes unit names.
QString unescaped(const QString &name)
{
    // The two hex digits are the character's code: "My\x2dApp" becomes "My-App", as 0x2d is the
    // dash.
    static const QRegularExpression escape(u"\\\\x([0-9a-fA-F]{2})"_s);
    QString text = name;
    QRegularExpressionMatch match;
    while ((match = escape.match(text)).hasMatch())
        text.replace(match.capturedStart(), match.capturedLength(), QChar(match.captured(1).toInt(nullptr, 16)));
    return text;
}

} // namespace

AtSpiActiveAppTracker::AtSpiActiveAppTracker(QObject *parent)
    : ActiveAppTracker(parent)
{
    // 0: initialised now, 1: already initialised; anything else: no bus.
    m_ready = atspi_init() <= 1;
    // The second value, 1000 ms, is a period of grace for applications that have just started and
    // may be slow to answer.
    if (m_ready)
        atspi_set_timeout(callTimeoutMs, callTimeoutMs * 4);
}

std::optional<AppIdentity> AtSpiActiveAppTracker::activeApp()
{
    if (!m_ready)
        return std::nullopt;
    const Accessible desktop(atspi_get_desktop(0));
    if (!desktop)
        return std::nullopt;
    // Nothing keeps the cache current while no listener runs: read afresh.
    atspi_accessible_clear_cache(desktop.get());
    const int apps = childCount(desktop.get());
    for (int i = 0; i < apps; ++i) {
        const Accessible app = child(desktop.get(), i);
        if (!app)
            continue;
        const int windows = childCount(app.get());
        for (int w = 0; w < windows; ++w) {
            const Accessible window = child(app.get(), w);
            // The window only shows which application is active; process id and name are read from
            // the application element.
            if (window && isActive(window.get()))
                return identify(qint64(atspi_accessible_get_process_id(app.get(), nullptr)), nameOf(app.get()));
        }
    }
    return std::nullopt;
}

bool AtSpiActiveAppTracker::activate(const AppIdentity &)
{
    // The desktop lets no other client raise a window.
    return false;
}

QString AtSpiActiveAppTracker::appIdFromCgroup(const QByteArray &cgroup)
{
    // app-ID-RANDOM.scope or app-LAUNCHER-ID-RANDOM.scope (also …@RANDOM.service);
    // the id's own dashes are escaped, so the parts split cleanly.
    static const QRegularExpression unit(u"/app-(?:([^/@-]+)-)?([^/@-]+)(?:-[^/@-]+\\.scope|@[^/]*\\.service|\\.service)$"_s,
                                         QRegularExpression::MultilineOption);
    // For "/app-gnome-org.example.Editor-1234.scope" the second group is "org.example.Editor"; for
    // "/app-editor-77.scope", without a launcher, it is "editor". The multiline option lets the
    // end match on each line, as a cgroup text can have several.
    const QRegularExpressionMatch match = unit.match(QString::fromUtf8(cgroup).trimmed());
    return match.hasMatch() ? unescaped(match.captured(2)) : QString();
}

// Each later source is asked only while the desktop-file id is still empty. With a process id of 0
// or less no lookup takes place and only the names are filled in.
AppIdentity AtSpiActiveAppTracker::identify(qint64 pid, const QString &name)
{
    AppIdentity app;
    app.pid = pid;
    app.wmClass = name;
    app.wmInstance = name;
    // This process knows its own desktop file name, so nothing has to be looked up.
    if (pid == QCoreApplication::applicationPid()) {
        app.desktopFileId = QGuiApplication::desktopFileName();
    } else if (pid > 0) {
        QFile cgroup(u"/proc/%1/cgroup"_s.arg(pid));
        // A process that has ended, or whose file cannot be read, gives an empty id and leaves the
        // work to the sources below.
        const QString id = cgroup.open(QIODevice::ReadOnly) ? appIdFromCgroup(cgroup.readAll()) : QString();
        if (!id.isEmpty())
            app.desktopFileId = m_entries.byId(id).id;
        if (app.desktopFileId.isEmpty() && !name.isEmpty())
            app.desktopFileId = m_entries.find(name, name).id;
        if (app.desktopFileId.isEmpty()) {
            // The link leads to the running program: for "/usr/bin/editor" the search is for
            // "editor".
            const QString exe = QFileInfo(u"/proc/%1/exe"_s.arg(pid)).symLinkTarget();
            const QString program = QFileInfo(exe).fileName();
            app.desktopFileId = m_entries.find(program, program).id;
        }
    }
    const QString entryName = app.desktopFileId.isEmpty() ? QString() : m_entries.byId(app.desktopFileId).name;
    // The entry's name goes first; the accessible name fills in when there is no entry or it has
    // no name.
    app.displayName = entryName.isEmpty() ? name : entryName;
    return app;
}
