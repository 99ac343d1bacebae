// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Portal/PortalShortcutsBackend.h"

#include "Core/Logging/Log.h"
#include "Platform/Desktop/DesktopLayer.h"
#include "Platform/Portal/PortalRequest.h"
#include "Platform/Wayland/CompositorBindings.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusMetaType>

using namespace Qt::StringLiterals;

namespace {

// Keeps the desktop's global shortcuts in step with the wanted key combinations and turns the
// portal's signals into hotkey events. setGrabs() and setCancelArmed() hand their wishes to
// want(), which closes the old session and asks for a new one. Unless a newer wish waits, the
// answer goes to opened() and, for the main session, on to showBound() or refused(), which record
// the outcome through setHeld(). onActivated() and onDeactivated() drop signals of other sessions
// and pass the rest to deliver(). install() must succeed first, as wishes made before it are
// ignored.
const QString shortcutsInterface = u"org.freedesktop.portal.GlobalShortcuts"_s;
// Fixed: the desktop names the shortcuts' owner after it (a program outside
// a sandbox has no app id), so the user's re-assignments outlive the run.
const QString mainToken = u"quenvo"_s;
const QString cancelToken = u"quenvo_cancel"_s;

/// One entry of the portal's a(sa{sv}) shortcut lists.
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};

// The order of the two fields inside the structure makes the D-Bus signature (sa{sv}); the reading
// operator below has to match it.
QDBusArgument &operator<<(QDBusArgument &argument, const PortalShortcut &shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, PortalShortcut &shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(PortalShortcut)

namespace {

QString description(const KeyCombo &combo, bool cancel)
{
    // The desktop's settings list these under Quenvo.
    return cancel ? u"Cancel the dictation"_s : u"Dictate ("_s + combo.displayString() + u')';
}

// Leaves out a combination that has no action id or no portal trigger, so the result may be
// shorter than the input: three combinations, one of them without a trigger, give two shortcuts.
// An empty result makes want() open no session.
QList<PortalShortcut> shortcutsFor(const QList<KeyCombo> &combos, bool cancel)
{
    QList<PortalShortcut> shortcuts;
    for (const KeyCombo &combo : combos) {
        const auto id = CompositorBindings::actionFor(combo);
        const auto trigger = CompositorBindings::portalTrigger(combo);
        if (!id || !trigger)
            continue;
        shortcuts.append({*id, {{u"description"_s, description(combo, cancel)}, {u"preferred_trigger"_s, *trigger}}});
    }
    return shortcuts;
}

QString handleOf(const QVariant &value)
{
    if (value.canConvert<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    return value.toString();
}

} // namespace

PortalShortcutsBackend::PortalShortcutsBackend(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
    , m_recorder(std::make_unique<WindowKeyRecorder>([this](const HotkeyBackendEvent &event) { deliver(event); }))
{
    // The shortcut list in the request options can be marshalled only once both types are
    // registered, so this comes before the first request.
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    m_main.token = mainToken;
    m_cancel.token = cancelToken;
}

PortalShortcutsBackend::~PortalShortcutsBackend()
{
    uninstall();
}

bool PortalShortcutsBackend::install(EventHandler handler, QString *error)
{
    if (m_installed)
        return true;
    if (PortalRequest::interfaceVersion(m_bus, shortcutsInterface) == 0) {
        setHeld(HeldShortcuts::Status::missing, {});
        if (error)
            *error = u"The desktop portal offers no global shortcuts (org.freedesktop.portal.GlobalShortcuts)"_s;
        return false;
    }
    // Subscribed once for the portal object, not per session; the slots tell by the session handle
    // which signals are ours. The slot signatures must match the four arguments of the signals.
    for (const char *signal : {"Activated", "Deactivated"}) {
        const QString name = QString::fromLatin1(signal);
        const char *slot = name == u"Activated"_s
            ? SLOT(onActivated(QDBusObjectPath, QString, qulonglong, QVariantMap))
            : SLOT(onDeactivated(QDBusObjectPath, QString, qulonglong, QVariantMap));
        m_bus.connect(PortalRequest::service, PortalRequest::path, shortcutsInterface, name, this, slot);
    }
    m_handler = std::move(handler);
    m_installed = true;
    Log::hotkey().notice(u"Global shortcuts through the desktop portal."_s);
    return true;
}

void PortalShortcutsBackend::uninstall()
{
    if (!m_installed)
        return;
    setCaptureAll(false);
    // An empty wish closes an open session. If CreateSession is still unanswered, the wish is kept
    // as next and closes the session when the answer brings its handle.
    want(m_cancel, {});
    want(m_main, {});
    m_bus.disconnect(PortalRequest::service, PortalRequest::path, shortcutsInterface, u"Activated"_s, this,
                     SLOT(onActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
    m_bus.disconnect(PortalRequest::service, PortalRequest::path, shortcutsInterface, u"Deactivated"_s, this,
                     SLOT(onDeactivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
    m_down.clear();
    m_installed = false;
    m_handler = nullptr;
}

QList<KeyCombo> PortalShortcutsBackend::setGrabs(const QList<KeyCombo> &combos)
{
    // The desktop answers later (and may bind other keys): nothing is known
    // to be taken now.
    if (m_installed)
        want(m_main, combos);
    return {};
}

bool PortalShortcutsBackend::setCaptureAll(bool on)
{
    return m_recorder->setOn(on);
}

void PortalShortcutsBackend::setCancelArmed(bool armed, const KeyCombo &cancel)
{
    if (m_installed)
        want(m_cancel, armed ? QList<KeyCombo>{cancel} : QList<KeyCombo>{});
}

// Brings one session to the wanted combinations; a different list means closing and creating
// again. Example: while a request for A is unanswered, wishes for B and then C arrive. next holds
// only C, and the answer for A leads to another want() with C, which closes A's session and opens
// one for C.
void PortalShortcutsBackend::want(Session &session, const QList<KeyCombo> &combos)
{
    // One request at a time per session token: the portal refuses a second
    // session of the same name. The latest wish is served once it answered.
    if (session.pending) {
        session.next = combos;
        return;
    }
    // The same list is skipped only when its session is open or the list is empty. After a refusal
    // the handle is empty, so asking again for the same keys makes a new attempt.
    if (combos == session.combos && (!session.handle.isEmpty() || combos.isEmpty()))
        return;
    // Has to run before combos is replaced: close() uses the old list to forget which keys were
    // down.
    close(session);
    session.combos = combos;
    const bool cancel = &session == &m_cancel;
    const QList<PortalShortcut> shortcuts = shortcutsFor(combos, cancel);
    if (shortcuts.isEmpty())
        return;
    if (!cancel)
        setHeld(HeldShortcuts::Status::waiting, {});
    session.pending = true;
    const QVariantMap options{{u"session_handle_token"_s, session.token},
                              {u"shortcuts"_s, QVariant::fromValue(shortcuts)}};
    // The captured reference stays valid because both sessions are members of this object, which
    // is also the request's context: once it is gone, the callback no longer runs.
    PortalRequest::call(m_bus, shortcutsInterface, u"CreateSession"_s, {}, options, this,
                        [this, &session](uint response, const QVariantMap &results) {
                            session.pending = false;
                            if (response == 0)
                                session.handle = handleOf(results.value(u"session_handle"_s));
                            // A wish that changed back to the list just requested needs no new
                            // session, so the answer is used as it is.
                            if (const auto next = std::exchange(session.next, std::nullopt); next && *next != session.combos)
                                want(session, *next);
                            else
                                opened(session, response, results);
                        });
}

void PortalShortcutsBackend::opened(Session &session, uint response, const QVariantMap &results)
{
    const bool cancel = &session == &m_cancel;
    if (response != 0) {
        if (!cancel)
            refused(response, results);
        else
            Log::hotkey().error(u"The desktop portal refused the cancel key."_s);
        return;
    }
    if (cancel || !m_installed)
        return;
    if (results.contains(u"shortcuts"_s)) {
        showBound(results);
        return;
    }
    // Portals that follow the later interface bind in a call of its own.
    PortalRequest::call(m_bus, shortcutsInterface, u"BindShortcuts"_s,
                        {QVariant::fromValue(QDBusObjectPath(session.handle)),
                         QVariant::fromValue(shortcutsFor(session.combos, false)), QString()},
                        {}, this, [this, handle = session.handle](uint answer, const QVariantMap &bound) {
                            // want() may have closed the session while the binding was under way;
                            // an answer for a handle that is no longer the current one must not
                            // change the status.
                            if (handle != m_main.handle)
                                return;
                            if (answer == 0)
                                showBound(bound);
                            else
                                refused(answer, bound);
                        });
}

void PortalShortcutsBackend::refused(uint response, const QVariantMap &results)
{
    const QString why = results.value(u"error"_s).toString();
    Log::hotkey().error(u"The desktop portal refused the global shortcuts (answer "_s + QString::number(response)
                        + (why.isEmpty() ? QString() : u": "_s + why) + u')');
    setHeld(HeldShortcuts::Status::refused, why);
}

void PortalShortcutsBackend::showBound(const QVariantMap &results)
{
    QList<PortalShortcut> bound;
    results.value(u"shortcuts"_s).value<QDBusArgument>() >> bound;
    QVariantMap triggers;
    QStringList described;
    for (const PortalShortcut &shortcut : std::as_const(bound)) {
        const QString trigger = shortcut.properties.value(u"trigger_description"_s).toString();
        // An id with an empty trigger is kept in the map, so the listeners see the shortcut
        // together with the fact that no key is described for it.
        triggers.insert(shortcut.id, trigger);
        described << shortcut.id + u" → "_s + (trigger.isEmpty() ? u"(none)"_s : trigger);
    }
    Log::hotkey().notice(u"The desktop holds the shortcuts: "_s + described.join(u", "_s));
    setHeld(HeldShortcuts::Status::bound, {}, triggers);
}

void PortalShortcutsBackend::close(Session &session)
{
    if (session.handle.isEmpty())
        return;
    m_bus.asyncCall(QDBusMessage::createMethodCall(PortalRequest::service, session.handle, u"org.freedesktop.portal.Session"_s,
                                                   u"Close"_s));
    session.handle.clear();
    // An id left in m_down would make the first press in the next session look like a repeat.
    for (const KeyCombo &combo : std::as_const(session.combos))
        if (const auto id = CompositorBindings::actionFor(combo))
            m_down.remove(*id);
}

bool PortalShortcutsBackend::ours(const QDBusObjectPath &session) const
{
    // A closed session has an empty handle; without the first test an empty path would match it.
    return !session.path().isEmpty() && (session.path() == m_main.handle || session.path() == m_cancel.handle);
}

void PortalShortcutsBackend::onActivated(const QDBusObjectPath &session, const QString &id, qulonglong,
                                         const QVariantMap &)
{
    const std::optional<KeyCombo> combo = CompositorBindings::comboFor(id);
    if (!ours(session) || !combo)
        return;
    HotkeyBackendEvent event = CompositorBindings::eventFor(*combo, true);
    // The desktop repeats Activated while the keys are held.
    event.isRepeat = m_down.contains(id);
    // Comes after the lookup, which needs the state before this signal: the first Activated finds
    // no id and is a press, the second finds it and is a repeat.
    m_down.insert(id);
    if (!event.isRepeat)
        DesktopLayer::instance().notePress();
    deliver(event);
}

void PortalShortcutsBackend::onDeactivated(const QDBusObjectPath &session, const QString &id, qulonglong,
                                           const QVariantMap &)
{
    const std::optional<KeyCombo> combo = CompositorBindings::comboFor(id);
    // remove() is false when the id was not down, for example after close() dropped it, so a
    // release without a known press is not delivered.
    if (!ours(session) || !combo || !m_down.remove(id))
        return;
    deliver(CompositorBindings::eventFor(*combo, false));
}

void PortalShortcutsBackend::setHeld(HeldShortcuts::Status status, const QString &problem, const QVariantMap &triggers)
{
    const HeldShortcuts held{status, problem, triggers};
    if (held == m_held)
        return;
    // Stored before the notifications, so that a slot connected to heldChanged() reads the new
    // value from held().
    m_held = held;
    DesktopLayer::instance().noteHeldShortcuts(held);
    Q_EMIT heldChanged();
}

void PortalShortcutsBackend::deliver(const HotkeyBackendEvent &event)
{
    if (m_handler)
        m_handler(event);
}
