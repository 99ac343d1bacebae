// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Portal/RemoteDesktopKeySynth.h"

#include "Core/Logging/Log.h"
#include "Platform/Portal/PortalRequest.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QPointer>
#include <QTimer>

#include <xkbcommon/xkbcommon-keysyms.h>

using namespace Qt::StringLiterals;

namespace {

// Types the paste chord through a RemoteDesktop session of the desktop portal. open() starts a
// chain in which each answer triggers the next request: createSession(), selectDevices(), start();
// failedAt() breaks it off at the first refusal. setState() is where the state changes, and its
// signal wakes prepare(), which waits for the outcome. paste() sends keys only in the started
// state, so callers await prepare() first. When the desktop closes the session, onClosed() goes
// back to the closed state and the next prepare() opens another.
const QString remoteDesktop = u"org.freedesktop.portal.RemoteDesktop"_s;
const QString sessionInterface = u"org.freedesktop.portal.Session"_s;
constexpr uint keyboardDevice = 1;
constexpr uint cancelled = 1;
constexpr std::chrono::milliseconds focusReturn{600};
constexpr int keyCallTimeoutMs = 1000;

// Modifiers come first and the typed key last, since paste() presses in this order and releases in
// reverse.
QList<quint32> chordKeys(PasteChord chord)
{
    switch (chord) {
    case PasteChord::ctrlV:
        return {XKB_KEY_Control_L, XKB_KEY_v};
    case PasteChord::ctrlShiftV:
        return {XKB_KEY_Control_L, XKB_KEY_Shift_L, XKB_KEY_v};
    case PasteChord::shiftInsert:
        return {XKB_KEY_Shift_L, XKB_KEY_Insert};
    }
    return {};
}

} // namespace

RemoteDesktopKeySynth::RemoteDesktopKeySynth(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
}

RemoteDesktopKeySynth::~RemoteDesktopKeySynth()
{
    if (m_session.isEmpty())
        return;
    m_bus.call(QDBusMessage::createMethodCall(PortalRequest::service, m_session, sessionInterface, u"Close"_s),
               QDBus::NoBlock);
}

bool RemoteDesktopKeySynth::isAvailable()
{
    // A negative value means not asked yet; the portal is asked once, with a blocking call, and
    // the answer is kept.
    if (m_available < 0)
        m_available = PortalRequest::interfaceVersion(m_bus, remoteDesktop) > 0 ? 1 : 0;
    return m_available == 1;
}

QCoro::Task<bool> RemoteDesktopKeySynth::prepare()
{
    // Taken before open() changes the state: a call that finds the session running skips the
    // settling time below. Refused and failed are not retried here; only a direct open() does
    // that.
    const bool asks = m_state != State::started;
    if (m_state == State::closed && isAvailable())
        open();
    QPointer self(this);
    while (self && m_state == State::opening)
        co_await qCoro(this, &RemoteDesktopKeySynth::stateChanged);
    if (!self || m_state != State::started)
        co_return false;
    if (asks) {
        // The desktop's dialog gives the focus back to the window it came
        // from: the chord must reach that window, not the closing dialog.
        QTimer settle;
        settle.setSingleShot(true);
        settle.start(focusReturn);
        co_await qCoro(&settle, &QTimer::timeout);
    }
    // The session may have been closed during the wait, so the state is tested again.
    co_return self && m_state == State::started;
}

void RemoteDesktopKeySynth::open()
{
    if (m_state == State::opening || m_state == State::started)
        return;
    if (!isAvailable()) {
        setState(State::failed, u"the desktop portal offers no RemoteDesktop interface"_s);
        return;
    }
    setState(State::opening);
    createSession();
}

void RemoteDesktopKeySynth::createSession()
{
    const QVariantMap options{{u"session_handle_token"_s, PortalRequest::token(u"quenvo_keys"_s)}};
    PortalRequest::call(m_bus, remoteDesktop, u"CreateSession"_s, {}, options, this,
                        [this](uint response, const QVariantMap &results) {
        if (failedAt(response, results, u"CreateSession"_s))
            return;
        m_session = results.value(u"session_handle"_s).toString();
        m_bus.connect(PortalRequest::service, m_session, sessionInterface, u"Closed"_s, this, SLOT(onClosed()));
        selectDevices();
    });
}

void RemoteDesktopKeySynth::selectDevices()
{
    PortalRequest::call(m_bus, remoteDesktop, u"SelectDevices"_s, {QVariant::fromValue(QDBusObjectPath(m_session))},
                        {{u"types"_s, keyboardDevice}}, this, [this](uint response, const QVariantMap &results) {
        if (!failedAt(response, results, u"SelectDevices"_s))
            start();
    });
}

void RemoteDesktopKeySynth::start()
{
    // The desktop asks the user now; no parent window to name.
    PortalRequest::call(m_bus, remoteDesktop, u"Start"_s, {QVariant::fromValue(QDBusObjectPath(m_session)), QString()},
                        {}, this, [this](uint response, const QVariantMap &results) {
        if (failedAt(response, results, u"Start"_s))
            return;
        // A positive answer can still come without the keyboard. The value is a bit mask: 3 & 1 is
        // 1 and passes, 2 & 1 is 0 and fails, as does a missing entry.
        if (!(results.value(u"devices"_s).toUInt() & keyboardDevice)) {
            setState(State::failed, u"the desktop granted no keyboard"_s);
            return;
        }
        // The first key after the start is lost.
        key(XKB_KEY_Shift_L, true);
        key(XKB_KEY_Shift_L, false);
        Log::insertion().notice(u"Remote-desktop keyboard session started"_s);
        // Comes last because it wakes prepare(): the throwaway key has to be sent before a chord
        // can follow.
        setState(State::started);
    });
}

// Returns true when the chain has to stop; the new state is set by then. The message names the
// step and falls back to a fixed text when no reason was given, as in "SelectDevices: the portal
// refused".
bool RemoteDesktopKeySynth::failedAt(uint response, const QVariantMap &results, const QString &step)
{
    if (response == 0)
        return false;
    if (response == cancelled)
        setState(State::refused, u"the user declined the remote-desktop request"_s);
    else
        setState(State::failed, step + u": "_s + results.value(u"error"_s, u"the portal refused"_s).toString());
    return true;
}

void RemoteDesktopKeySynth::setState(State state, const QString &error)
{
    if (state == State::refused || state == State::failed) {
        m_error = error;
        Log::insertion().error(u"Remote-desktop keyboard: "_s + error);
        if (!m_session.isEmpty()) {
            // Unsubscribed before Close is sent, so that our own closing does not come back
            // through onClosed() and turn refused or failed into closed.
            m_bus.disconnect(PortalRequest::service, m_session, sessionInterface, u"Closed"_s, this, SLOT(onClosed()));
            m_bus.call(QDBusMessage::createMethodCall(PortalRequest::service, m_session, sessionInterface, u"Close"_s),
                       QDBus::NoBlock);
            m_session.clear();
        }
    }
    // Tested only after the cleanup: a second failure in the same state still records its error
    // and closes the session, but emits nothing.
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void RemoteDesktopKeySynth::onClosed()
{
    if (m_session.isEmpty())
        return; // closed by us
    Log::insertion().notice(u"The desktop closed the remote-desktop keyboard session"_s);
    m_bus.disconnect(PortalRequest::service, m_session, sessionInterface, u"Closed"_s, this, SLOT(onClosed()));
    m_session.clear();
    setState(State::closed);
}

void RemoteDesktopKeySynth::key(quint32 keysym, bool down)
{
    QDBusMessage message = QDBusMessage::createMethodCall(PortalRequest::service, PortalRequest::path, remoteDesktop,
                                                          u"NotifyKeyboardKeysym"_s);
    message << QVariant::fromValue(QDBusObjectPath(m_session)) << QVariantMap() << int(keysym) << uint(down ? 1 : 0);
    // One at a time: the portal may handle calls on several threads, and a
    // key overtaken by its own release (or Control's) types a letter.
    m_bus.call(message, QDBus::Block, keyCallTimeoutMs);
}

bool RemoteDesktopKeySynth::paste(PasteChord chord)
{
    if (m_state != State::started)
        return false;
    const QList<quint32> keys = chordKeys(chord);
    // For ctrlShiftV this gives Control, Shift, v down, then v, Shift, Control up, so the
    // modifiers are held for as long as v is.
    for (quint32 keysym : keys)
        key(keysym, true);
    for (auto it = keys.crbegin(); it != keys.crend(); ++it)
        key(*it, false);
    return true;
}
