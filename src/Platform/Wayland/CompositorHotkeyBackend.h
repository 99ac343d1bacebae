// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/HotkeyBackend.h"
#include "Platform/Desktop/RepeatedPressFilter.h"
#include "Platform/Desktop/WindowKeyRecorder.h"
#include "Platform/Wayland/CompositorBindings.h"

#include <QDBusConnection>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <memory>
#include <mutex>

/// HotkeyBackend over the compositor's own key bindings (see
/// CompositorBindings): the bindings call the D-Bus method
/// com.dovrel.quenvo.Hotkeys.Hotkey(action, phase) on Quenvo's session-bus
/// name, and each call becomes the key event the shortcut service expects
/// ("press": the combination's key goes down with its modifiers;
/// "release": it goes up). The calls arrive on the main thread, which is
/// then the backend's event thread.
///
/// What the compositor binds cannot be asked: setGrabs() reports nothing as
/// taken. GNOME's custom shortcuts are Quenvo's to write once the user added
/// them: setGrabs() brings them up to date, wherever the shortcuts changed. While a shortcut is recorded, the keys typed into Quenvo's own
/// window (which has the focus then) are the recorded ones. The cancel key
/// is bound through the compositor's command tool only while a dictation
/// runs.
///
/// GNOME's custom shortcuts call on a press only, and again for each key
/// repeat while the keys are held: those calls come as repeats, and no
/// release ever comes.
class CompositorHotkeyBackend final : public QObject, public HotkeyBackend
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.dovrel.quenvo.Hotkeys")
public:
    /// `compositor` tells how to bind the cancel key at run time and whether
    /// releases come; the calls come over `bus`.
    explicit CompositorHotkeyBackend(CompositorBindings::Compositor compositor,
                                     const QDBusConnection &bus = QDBusConnection::sessionBus(),
                                     QObject *parent = nullptr);
    ~CompositorHotkeyBackend() override;

    bool install(EventHandler handler, QString *error) override;
    void uninstall() override;
    bool isInstalled() const override { return m_installed; }
    QList<KeyCombo> setGrabs(const QList<KeyCombo> &combos) override;
    bool setCaptureAll(bool on) override;
    void setCancelArmed(bool armed, const KeyCombo &cancel) override;
    bool reportsReleases() const override { return !m_repeats.has_value(); }
    bool bindsCancelOnlyWhileArmed() const override { return true; }

public Q_SLOTS:
    /// The D-Bus method: `phase` is "press" or "release"; `action` names the
    /// combination (CompositorBindings::actionFor).
    Q_SCRIPTABLE void Hotkey(const QString &action, const QString &phase);

private:
    void deliver(const HotkeyBackendEvent &event);
    static void followInGnome(const QList<KeyCombo> &combos);
    void runTool(const QStringList &command);

    CompositorBindings::Compositor m_compositor;
    QDBusConnection m_bus;
    EventHandler m_handler;
    bool m_installed = false;
    std::unique_ptr<WindowKeyRecorder> m_recorder;
    std::optional<KeyCombo> m_armedCancel;
    /// Where only presses arrive.
    std::optional<RepeatedPressFilter> m_repeats;
};
