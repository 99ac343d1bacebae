// SPDX-License-Identifier: GPL-3.0-or-later
#include "MutterKeyboard.h"

#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Types keys into a GNOME session over D-Bus. The constructor creates a remote-desktop session,
// keeps its object path and starts it; key() sends each press or release to that path, and the
// destructor stops the session there. An empty path means that no session was created, and the
// destructor then has nothing to stop.
const QString mutter = u"org.gnome.Mutter.RemoteDesktop"_s;

} // namespace

MutterKeyboard::MutterKeyboard(const QDBusConnection &bus)
    : m_bus(bus)
{
    QDBusInterface remote(mutter, u"/org/gnome/Mutter/RemoteDesktop"_s, mutter, m_bus);
    const QDBusReply<QDBusObjectPath> session = remote.call(u"CreateSession"_s);
    if (!session.isValid())
        return;
    m_session = session.value().path();
    QDBusInterface(mutter, m_session, mutter + u".Session"_s, m_bus).call(u"Start"_s);
    // The first key after the start is lost: a harmless one goes first.
    key(XKB_KEY_Shift_L, true);
    key(XKB_KEY_Shift_L, false);
}

MutterKeyboard::~MutterKeyboard()
{
    if (isStarted())
        QDBusInterface(mutter, m_session, mutter + u".Session"_s, m_bus).call(u"Stop"_s);
}

void MutterKeyboard::key(quint32 keysym, bool down)
{
    QDBusInterface(mutter, m_session, mutter + u".Session"_s, m_bus)
        .call(u"NotifyKeyboardKeysym"_s, keysym, down);
}

void MutterKeyboard::hold(const QList<quint32> &modifiers, quint32 keysym, int heldMs)
{
    for (quint32 modifier : modifiers)
        key(modifier, true);
    key(keysym, true);
    QTest::qWait(heldMs);
    key(keysym, false);
    // Releases mirror the presses: with modifiers {Control, Alt} and key X, the order is Control,
    // Alt, X down, then X, Alt, Control up, so X is never held without its modifiers.
    for (auto it = modifiers.crbegin(); it != modifiers.crend(); ++it)
        key(*it, false);
}
