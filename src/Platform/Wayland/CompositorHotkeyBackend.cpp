// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Wayland/CompositorHotkeyBackend.h"

#include "Core/Logging/Log.h"
#include "Platform/Desktop/DesktopLayer.h"
#include "Platform/Gnome/GnomeCustomShortcuts.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>

using namespace Qt::StringLiterals;

// Receives shortcuts as D-Bus calls made by the compositor's own bindings and passes them on as
// key events. install() publishes this object and then the bus name; each call to Hotkey() is
// parsed, checked for key repeat and handed to the handler through deliver(), which the window key
// recorder uses too. The cancel key is bound and unbound at run time with the compositor's command
// tool, and m_armedCancel remembers which one is bound. On GNOME, setGrabs() also keeps the
// installed custom shortcuts up to date.
CompositorHotkeyBackend::CompositorHotkeyBackend(CompositorBindings::Compositor compositor,
                                                 const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_compositor(compositor)
    , m_bus(bus)
    , m_recorder(std::make_unique<WindowKeyRecorder>([this](const HotkeyBackendEvent &event) { deliver(event); }))
{
    // The repeat filter exists on GNOME only; elsewhere m_repeats stays empty and no press is
    // marked as a repeat.
    if (compositor == CompositorBindings::Compositor::gnome)
        m_repeats.emplace(GnomeCustomShortcuts::keyRepeatDelay());
}

CompositorHotkeyBackend::~CompositorHotkeyBackend()
{
    uninstall();
}

bool CompositorHotkeyBackend::install(EventHandler handler, QString *error)
{
    if (m_installed)
        return true;
    QDBusConnection &bus = m_bus;
    if (!bus.isConnected()) {
        if (error)
            *error = u"No D-Bus session bus: the compositor's bindings cannot reach Quenvo"_s;
        return false;
    }
    // The object is published before the name is claimed, so that a caller who sees the name also
    // finds the object behind it.
    if (!bus.registerObject(QString::fromLatin1(CompositorBindings::objectPath), this,
                            QDBusConnection::ExportScriptableSlots)) {
        if (error)
            *error = u"Can't publish the shortcut object on the session bus"_s;
        return false;
    }
    if (!bus.registerService(QString::fromLatin1(CompositorBindings::busName))) {
        // Withdraws the object again, so that a failed install leaves nothing behind and can be
        // retried.
        bus.unregisterObject(QString::fromLatin1(CompositorBindings::objectPath));
        if (error)
            *error = u"Another program holds Quenvo's name on the session bus ("_s
                + QString::fromLatin1(CompositorBindings::busName) + u')';
        return false;
    }
    m_handler = std::move(handler);
    m_installed = true;
    Log::hotkey().notice(u"Listening for the compositor's shortcut calls on "_s
                         + QString::fromLatin1(CompositorBindings::busName));
    return true;
}

void CompositorHotkeyBackend::uninstall()
{
    if (!m_installed)
        return;
    setCaptureAll(false);
    // Unbinds a cancel key still bound in the compositor, which would otherwise keep the key after
    // this object stops listening.
    if (m_armedCancel)
        setCancelArmed(false, *m_armedCancel);
    QDBusConnection &bus = m_bus;
    bus.unregisterService(QString::fromLatin1(CompositorBindings::busName));
    bus.unregisterObject(QString::fromLatin1(CompositorBindings::objectPath));
    m_installed = false;
    m_handler = nullptr;
}

QList<KeyCombo> CompositorHotkeyBackend::setGrabs(const QList<KeyCombo> &combos)
{
    // The compositor binds what its configuration says; it cannot be asked.
    if (m_compositor == CompositorBindings::Compositor::gnome)
        followInGnome(combos);
    return {};
}

void CompositorHotkeyBackend::followInGnome(const QList<KeyCombo> &combos)
{
    // Added only at the user's word, and kept while no shortcut is on (they
    // come back with the next one); otherwise they follow every change.
    const QList<KeyCombo> installed = GnomeCustomShortcuts::installed();
    // An empty installed list means that the user has not added the shortcuts, so none are
    // written; an empty wish leaves the existing ones in place; equal lists need no write.
    if (installed.isEmpty() || combos.isEmpty() || installed == combos)
        return;
    QString error;
    if (GnomeCustomShortcuts::apply(combos, &error))
        Log::hotkey().notice(u"GNOME's custom shortcuts follow Quenvo's shortcuts"_s);
    else
        Log::hotkey().error(u"Couldn't bring GNOME's custom shortcuts up to date: "_s + error);
}

bool CompositorHotkeyBackend::setCaptureAll(bool on)
{
    return m_recorder->setOn(on);
}

void CompositorHotkeyBackend::setCancelArmed(bool armed, const KeyCombo &cancel)
{
    // Nothing to do when already disarmed, or armed with this same key. A different key goes on:
    // the old one is unbound first, then the new one is bound.
    if (armed == m_armedCancel.has_value() && (!armed || *m_armedCancel == cancel))
        return;
    if (m_armedCancel) {
        if (const auto command = CompositorBindings::runtimeUnbind(m_compositor, *m_armedCancel))
            runTool(*command);
        // `cancel` may refer to the value cleared here, as it does when uninstall() calls, so
        // after this line it may be read only when `armed` is true.
        m_armedCancel.reset();
    }
    if (armed && cancel.keyCode != 0xFFFF) {
        // No command exists for GNOME or an unknown compositor; m_armedCancel then stays empty and
        // a later disarm runs nothing.
        if (const auto command = CompositorBindings::runtimeBind(m_compositor, cancel)) {
            runTool(*command);
            m_armedCancel = cancel;
        }
    }
}

void CompositorHotkeyBackend::runTool(const QStringList &command)
{
    if (command.isEmpty())
        return;
    // Reports only a program that could not be started. The tool runs on its own, so its exit
    // status is not seen here.
    if (!QProcess::startDetached(command.first(), command.mid(1)))
        Log::hotkey().error(u"Couldn't run "_s + command.first() + u" to bind the cancel key."_s);
}

// The slot's name is the D-Bus method name that callCommand() writes, so renaming it would break
// bindings already in users' configurations.
void CompositorHotkeyBackend::Hotkey(const QString &action, const QString &phase)
{
    const bool press = phase.compare("press"_L1, Qt::CaseInsensitive) == 0;
    if (!press && phase.compare("release"_L1, Qt::CaseInsensitive) != 0) {
        Log::hotkey().error(u"Shortcut call with an unknown phase: "_s + phase);
        return;
    }
    const std::optional<KeyCombo> combo = CompositorBindings::comboFor(action);
    if (!combo) {
        Log::hotkey().error(u"Shortcut call for an unknown key: "_s + action);
        return;
    }
    // Only presses are put to the filter, under the action's text as it arrived.
    const bool repeat = press && m_repeats && m_repeats->isRepeat(action, RepeatedPressFilter::Clock::now());
    if (press && !DesktopLayer::instance().hotkeyCallSeen())
        Log::hotkey().notice(u"First shortcut call from the compositor: "_s + action);
    if (press)
        DesktopLayer::instance().notePress();
    HotkeyBackendEvent event = CompositorBindings::eventFor(*combo, press);
    if (repeat && event.type == HotkeyBackendEvent::Type::flagsChanged)
        return; // a lone modifier's press has no repeat flag
    // Repeats of ordinary keys are still delivered, marked as such, and the handler decides what
    // to do with them.
    event.isRepeat = repeat;
    deliver(event);
}

void CompositorHotkeyBackend::deliver(const HotkeyBackendEvent &event)
{
    // The handler is empty before install() and after uninstall(); events that arrive then are
    // dropped.
    if (m_handler)
        m_handler(event);
}
