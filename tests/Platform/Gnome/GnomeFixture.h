// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Support/GnomeSession.h"

#include <QDBusConnection>
#include <QProcess>
#include <QStringList>

#include <memory>

#include <xkbcommon/xkbcommon-keysyms.h>

#include <gtest/gtest.h>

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

/// The native Wayland GTK entry (gtk_entry.py) as a target: its text, the
/// keys it received (with --keys) and its clipboard.
class GtkEntry
{
public:
    GtkEntry(const GnomeSession &session, const QStringList &arguments = {});
    ~GtkEntry();

    /// It has said it has the focus.
    bool isFocused() const { return m_focused; }
    /// Takes in what it printed so far.
    void read();
    QString text() const { return m_text; }
    QStringList keys() const { return m_keys; }
    /// Puts `text` on the clipboard as the entry's own copy.
    bool copy(const QString &text);
    qint64 pid() const { return m_process.processId(); }
    QString errors() { return QString::fromLocal8Bit(m_process.readAllStandardError()); }

private:
    QProcess m_process;
    QString m_text;
    QStringList m_keys;
    int m_copies = 0;
    bool m_focused = false;
};

/// A headless GNOME Shell session for each test.
class GnomeFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    /// The session's bus.
    QDBusConnection bus() const;
    /// The custom-shortcut list in GNOME's settings.
    QStringList listed() const;
    /// Waits until the entry has the keyboard focus. A headless seat has no
    /// keyboard focus until a key arrives: the test's hands tap Shift.
    bool focus(GtkEntry &entry);

    GnomeSession m_gnome;
    std::unique_ptr<MutterKeyboard> m_keys;
};
