// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/HeldShortcuts.h"
#include "Platform/Desktop/HotkeyBackend.h"
#include "Platform/Desktop/WindowKeyRecorder.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QSet>
#include <QVariantMap>

#include <memory>
#include <optional>

/// HotkeyBackend over the desktop portal's global shortcuts
/// (org.freedesktop.portal.GlobalShortcuts), the road on desktops that hold
/// the shortcuts themselves (KDE Plasma on Wayland). The desktop binds the
/// combinations; the user may change them in the desktop's settings.
///
/// Each combination is a shortcut whose id is its action name
/// (CompositorBindings::actionFor), passed in CreateSession's options (what
/// Plasma 5.27 binds) and, where the portal's answer lists none, with
/// BindShortcuts as well. The session token is fixed, so that the desktop
/// keeps the user's re-assignments across runs; new combinations re-create
/// the session. The cancel key gets a session of its own only while a
/// dictation runs, so that the key keeps its use the rest of the time.
///
/// Activated is a press, Activated again while held a repeat, Deactivated
/// the release. Signals arrive on the main thread, which is then the
/// backend's event thread. While a shortcut is recorded, the keys typed into
/// Quenvo's own window are the recorded ones.
class PortalShortcutsBackend final : public QObject, public HotkeyBackend
{
    Q_OBJECT
public:
    explicit PortalShortcutsBackend(const QDBusConnection &bus = QDBusConnection::sessionBus(),
                                    QObject *parent = nullptr);
    ~PortalShortcutsBackend() override;

    bool install(EventHandler handler, QString *error) override;
    void uninstall() override;
    bool isInstalled() const override { return m_installed; }
    QList<KeyCombo> setGrabs(const QList<KeyCombo> &combos) override;
    bool setCaptureAll(bool on) override;
    void setCancelArmed(bool armed, const KeyCombo &cancel) override;
    bool bindsCancelOnlyWhileArmed() const override { return true; }

    /// What the desktop made of the shortcuts (also told to DesktopLayer).
    HeldShortcuts held() const { return m_held; }

Q_SIGNALS:
    void heldChanged();

private Q_SLOTS:
    void onActivated(const QDBusObjectPath &session, const QString &id, qulonglong timestamp,
                     const QVariantMap &options);
    void onDeactivated(const QDBusObjectPath &session, const QString &id, qulonglong timestamp,
                       const QVariantMap &options);

private:
    struct Session {
        QString token;
        QString handle;
        QList<KeyCombo> combos;
        /// A CreateSession has not been answered yet.
        bool pending = false;
        /// What to bind once it has (empty: nothing, close it).
        std::optional<QList<KeyCombo>> next;
    };

    void want(Session &session, const QList<KeyCombo> &combos);
    void close(Session &session);
    void opened(Session &session, uint response, const QVariantMap &results);
    void refused(uint response, const QVariantMap &results);
    void showBound(const QVariantMap &results);
    void setHeld(HeldShortcuts::Status status, const QString &problem, const QVariantMap &triggers = {});
    bool ours(const QDBusObjectPath &session) const;
    void deliver(const HotkeyBackendEvent &event);

    QDBusConnection m_bus;
    EventHandler m_handler;
    bool m_installed = false;
    Session m_main;
    Session m_cancel;
    QSet<QString> m_down;
    HeldShortcuts m_held;
    std::unique_ptr<WindowKeyRecorder> m_recorder;
};
