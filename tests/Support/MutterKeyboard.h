// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QList>
#include <QString>

#include <xkbcommon/xkbcommon-keysyms.h>

/// The user's hands in the GNOME session: keys typed through the
/// compositor's own remote-desktop interface (org.gnome.Mutter.RemoteDesktop,
/// which asks no one), by keysym.
class MutterKeyboard
{
public:
    explicit MutterKeyboard(const QDBusConnection &bus);
    ~MutterKeyboard();

    bool isStarted() const { return !m_session.isEmpty(); }
    /// Presses `modifiers` then `key`, holds them `heldMs`, lets go.
    void hold(const QList<quint32> &modifiers, quint32 key, int heldMs);
    void tap(const QList<quint32> &modifiers, quint32 key) { hold(modifiers, key, 30); }

private:
    void key(quint32 keysym, bool down);

    QDBusConnection m_bus;
    QString m_session;
};
