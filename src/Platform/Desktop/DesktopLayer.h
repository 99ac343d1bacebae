// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/HeldShortcuts.h"
#include "Platform/Xdg/DesktopBackendChoice.h"

#include <QObject>

#include <atomic>
#include <memory>

class ActiveAppTracker;
class Clipboard;
class HotkeyBackend;
class KeySynth;
class OverlayDesktop;
class RemoteDesktopKeySynth;
class RunningApplications;
class WaylandConnection;
class WaylandDataControl;

/// The desktop layer of this run: which backend serves each capability
/// (shortcut, paste, clipboard, focused application, floating display), the
/// Wayland connection they share, and the one place that builds them.
///
/// probe() runs once at start-up, before the QApplication exists (the
/// choice picks Qt's platform); configure() then keeps its result for the
/// process's life. Without configure() (tests) the layer is what the
/// environment's session alone says, with no Wayland connection.
class DesktopLayer : public QObject
{
    Q_OBJECT
public:
    static DesktopLayer &instance();

    /// What the probe found.
    struct Probe {
        DesktopBackendChoice choice;
        /// The connection, when a backend of the choice speaks Wayland.
        std::shared_ptr<WaylandConnection> wayland;
    };

    /// Reads the session (XDG_SESSION_TYPE, WAYLAND_DISPLAY, DISPLAY,
    /// XDG_CURRENT_DESKTOP), lists the compositor's globals in a Wayland
    /// session and picks each backend. QUENVO_DESKTOP_ABILITIES may turn off
    /// built-in abilities for tests ("no-layer-shell").
    static Probe probe();

    /// Keeps the probe's result; the log gets the choice.
    void configure(Probe probe);

    const DesktopBackendChoice &choice() const { return m_choice; }
    std::shared_ptr<WaylandConnection> wayland() const { return m_wayland; }

    /// New backends of the chosen kinds. The tracker and running
    /// applications belong together (the list reads the tracker's source).
    std::unique_ptr<HotkeyBackend> makeHotkeyBackend();
    std::unique_ptr<KeySynth> makeKeySynth();
    std::unique_ptr<Clipboard> makeClipboard();
    std::unique_ptr<Clipboard> makePrimarySelection();
    std::unique_ptr<ActiveAppTracker> makeActiveAppTracker();
    std::unique_ptr<RunningApplications> makeRunningApplications(ActiveAppTracker &tracker);
    /// Null when this session shows no floating display.
    std::unique_ptr<OverlayDesktop> makeOverlayDesktop();

    /// The run's remote-desktop keyboard, where pasting goes through the
    /// desktop portal (one session per run, which the desktop asks the user
    /// for): every KeySynth made here shares it, and onboarding may open it
    /// ahead of the first paste. Null elsewhere. Main thread.
    RemoteDesktopKeySynth *remoteDesktopKeys();

    /// Whether a compositor binding has called since start (the Hotkeys page
    /// shows it while the shortcut goes through the compositor's bindings).
    bool hotkeyCallSeen() const { return m_callSeen; }
    /// A binding called (main thread).
    void notePress();

    /// What the desktop made of the shortcuts it holds (main thread).
    HeldShortcuts heldShortcuts() const { return m_heldShortcuts; }
    void noteHeldShortcuts(const HeldShortcuts &held);

Q_SIGNALS:
    void hotkeyCallSeenChanged();
    void heldShortcutsChanged();

private:
    DesktopLayer();
    ~DesktopLayer() override;
    std::shared_ptr<WaylandDataControl> dataControl();

    DesktopBackendChoice m_choice;
    std::shared_ptr<WaylandConnection> m_wayland;
    std::shared_ptr<WaylandDataControl> m_dataControl;
    std::unique_ptr<RemoteDesktopKeySynth> m_remoteDesktopKeys;
    std::atomic<bool> m_callSeen = false;
    HeldShortcuts m_heldShortcuts;
};
