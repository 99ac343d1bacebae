// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/KeySynth.h"

#include <QDBusConnection>
#include <QObject>

/// KeySynth through the desktop portal's RemoteDesktop interface with a
/// keyboard device, for desktops that let no client fake keys otherwise
/// (GNOME, and KDE without its fake-input grant). Keys go by keysym, so the
/// chord does not depend on the keyboard layout.
///
/// The desktop asks the user before a session starts: one session is opened
/// per run, at the first paste or when open() is called (onboarding asks
/// ahead of time), and kept. While the desktop asks, prepare() waits for the
/// answer; a refusal stands for the rest of the run unless open() asks
/// again. The first key after the start is lost, so a Shift tap goes first.
class RemoteDesktopKeySynth final : public QObject, public KeySynth
{
    Q_OBJECT
public:
    enum class State {
        closed,  ///< no session yet (or the desktop closed it)
        opening, ///< the portal is asked; the user may be answering
        started, ///< keys can be sent
        refused, ///< the user said no
        failed,  ///< the portal failed or is missing
    };
    Q_ENUM(State)

    explicit RemoteDesktopKeySynth(const QDBusConnection &bus = QDBusConnection::sessionBus(),
                                   QObject *parent = nullptr);
    ~RemoteDesktopKeySynth() override;

    /// The portal offers the RemoteDesktop interface.
    bool isAvailable() override;
    /// The portal cannot tell which keys the user holds.
    bool isNonModifierKeyDown() override { return false; }
    QCoro::Task<bool> prepare() override;
    bool paste(PasteChord chord) override;

    /// Opens the session now (asks again after a refusal).
    void open();
    State state() const { return m_state; }
    /// Why the last session failed, for the log and the diagnostics.
    QString error() const { return m_error; }

Q_SIGNALS:
    void stateChanged();

private Q_SLOTS:
    void onClosed();

private:
    void createSession();
    void selectDevices();
    void start();
    void setState(State state, const QString &error = {});
    void key(quint32 keysym, bool down);
    bool failedAt(uint response, const QVariantMap &results, const QString &step);

    QDBusConnection m_bus;
    State m_state = State::closed;
    QString m_session;
    QString m_error;
    int m_available = -1; // unknown until asked
};
