// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Xdg/DesktopSession.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

/// What the compositor offers, as the start-up probe found it: whether a
/// Wayland connection could be made and the globals its registry announced.
struct CompositorOffer {
    /// A connection to the session's Wayland display was made.
    bool connected = false;
    /// Interface name → highest version offered.
    QHash<QString, quint32> globals;

    bool offers(const QString &interface, quint32 minVersion = 1) const
    {
        return globals.value(interface, 0) >= minVersion;
    }
};

/// Which backend serves each desktop capability in this session, and why.
/// Made once at start-up from the session's environment (DesktopSession) and
/// the compositor's globals (CompositorOffer): probed, not assumed from the
/// desktop's name, except for the shortcut, which no protocol offers.
///
/// X11 sessions keep the X11 backends. In a Wayland session the wlroots
/// protocols are used where the compositor offers them; without them the
/// X11 backends serve the X11 (XWayland) applications where an X server
/// runs, and nothing where none does.
class DesktopBackendChoice
{
public:
    enum class Hotkeys {
        x11Grab,           ///< passive X11 key grabs (X11 windows only in a Wayland session)
        compositorBinding, ///< the compositor's own key bindings call Quenvo over D-Bus
        portal,            ///< the desktop portal's global shortcuts (KDE Plasma)
        gnomeShortcut,     ///< a GNOME custom shortcut calls Quenvo over D-Bus, on presses only
        none,
    };
    enum class Paste {
        xtest,           ///< XTEST key events (X11 windows only in a Wayland session)
        virtualKeyboard, ///< zwp_virtual_keyboard_v1
        fakeInput,       ///< KWin's org_kde_kwin_fake_input (offered to trusted programs)
        remoteDesktop,   ///< the desktop portal's RemoteDesktop keyboard (the user agrees once per run)
        none,
    };
    enum class Clipboard {
        x11,         ///< Qt's clipboard on the X11 connection
        dataControl, ///< zwlr_data_control_manager_v1
        none,
    };
    enum class FocusedApp {
        x11,             ///< _NET_ACTIVE_WINDOW (X11 windows only in a Wayland session)
        foreignToplevel, ///< zwlr_foreign_toplevel_manager_v1
        kwinScript,      ///< a KWin script reports the active window over D-Bus
        accessibility,   ///< the accessibility bus's active frame (name and process id)
        none,
    };
    enum class Overlay {
        x11Window,  ///< an X11 window kept above the others
        layerShell, ///< a zwlr_layer_shell_v1 surface on the overlay layer
        none,
    };

    /// What this build can do beyond the protocols (pieces that may be
    /// missing from a build, or turned off for tests).
    struct Abilities {
        /// The floating display can be drawn into a layer-shell surface.
        bool layerShellOverlay = false;
        /// An X11 window stays above without taking the focus on this
        /// Wayland desktop (on wlroots XWayland windows are tiled and focused).
        bool x11OverlayOnWayland = false;
        /// GNOME's custom keyboard shortcuts can be written (GSettings).
        bool gnomeCustomShortcuts = false;
    };

    /// The choice for `session` with the compositor's `offer`.
    static DesktopBackendChoice choose(const DesktopSession &session, const CompositorOffer &offer,
                                       const Abilities &abilities);
    static DesktopBackendChoice choose(const DesktopSession &session, const CompositorOffer &offer)
    {
        return choose(session, offer, Abilities());
    }

    const DesktopSession &session() const { return m_session; }
    const CompositorOffer &offer() const { return m_offer; }
    Hotkeys hotkeys() const { return m_hotkeys; }
    Paste paste() const { return m_paste; }
    Clipboard clipboard() const { return m_clipboard; }
    FocusedApp focusedApp() const { return m_focusedApp; }
    Overlay overlay() const { return m_overlay; }

    /// The Qt platform plugin(s) to ask for when the user chose none, as a
    /// QT_QPA_PLATFORM value ("xcb", "wayland;xcb"); empty to leave it to Qt.
    QByteArray qtPlatform() const;

    /// Whether the session is a Wayland one (with or without XWayland).
    bool wayland() const;
    /// Whether any backend speaks to the Wayland compositor directly.
    bool usesWayland() const;

    /// One line per capability: which backend and why, for the log and the
    /// diagnostics report ("Paste: virtual keyboard (zwp_virtual_keyboard_manager_v1 v1)").
    QStringList report() const;

    /// What the user should know about this session: the capabilities it
    /// lacks or serves only for X11 applications, in words; none when
    /// nothing is missing.
    std::optional<QString> notice() const;

    /// The capabilities this session lacks, one short phrase each (for the
    /// notice and tests).
    QStringList lacks() const;

    static QString name(Hotkeys value);
    static QString name(Paste value);
    static QString name(Clipboard value);
    static QString name(FocusedApp value);
    static QString name(Overlay value);

private:
    DesktopSession m_session;
    CompositorOffer m_offer;
    Hotkeys m_hotkeys = Hotkeys::x11Grab;
    Paste m_paste = Paste::xtest;
    Clipboard m_clipboard = Clipboard::x11;
    FocusedApp m_focusedApp = FocusedApp::x11;
    Overlay m_overlay = Overlay::x11Window;
    QString m_hotkeysWhy;
    QString m_pasteWhy;
    QString m_clipboardWhy;
    QString m_focusedAppWhy;
    QString m_overlayWhy;
};
