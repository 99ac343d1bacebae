// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Desktop/DesktopLayer.h"

#include "Core/Logging/Log.h"
#include "Platform/AtSpi/AtSpiActiveAppTracker.h"
#include "Platform/Clipboard/QtClipboard.h"
#include "Platform/Desktop/ActiveAppTracker.h"
#include "Platform/Desktop/Clipboard.h"
#include "Platform/Desktop/HotkeyBackend.h"
#include "Platform/Desktop/KeySynth.h"
#include "Platform/Desktop/OverlayDesktop.h"
#include "Platform/Desktop/RunningApplications.h"
#include "Platform/Gnome/GnomeCustomShortcuts.h"
#include "Platform/Portal/RemoteDesktopKeySynth.h"
#include "Platform/Kde/KwinFakeInputKeySynth.h"
#include "Platform/Kde/KwinScriptTracker.h"
#include "Platform/Portal/PortalShortcutsBackend.h"
#include "Platform/Wayland/CompositorHotkeyBackend.h"
#include "Platform/Wayland/LayerShellOverlayDesktop.h"
#include "Platform/Wayland/WaylandConnection.h"
#include "Platform/Wayland/WaylandDataControl.h"
#include "Platform/Wayland/WaylandKeySynth.h"
#include "Platform/Wayland/WaylandToplevelTracker.h"
#include "Platform/X11/X11ActiveAppTracker.h"
#include "Platform/X11/X11HotkeyBackend.h"
#include "Platform/X11/X11OverlayDesktop.h"
#include "Platform/X11/X11RunningApplications.h"
#include "Platform/X11/XTestKeySynth.h"

using namespace Qt::StringLiterals;

namespace {

/// Keys nothing: the capability is missing in this session.
class NoKeySynth final : public KeySynth
{
public:
    bool isAvailable() override { return false; }
    bool isNonModifierKeyDown() override { return false; }
    bool paste(PasteChord) override { return false; }
};

/// The run's one remote-desktop keyboard, shared.
class SharedKeySynth final : public KeySynth
{
public:
    // The keyboard is borrowed: DesktopLayer holds it in m_remoteDesktopKeys, and the layer is
    // never deleted, so a wrapper can come and go without ending the shared keyboard.
    explicit SharedKeySynth(KeySynth &keys) : m_keys(keys) {}
    bool isAvailable() override { return m_keys.isAvailable(); }
    bool isNonModifierKeyDown() override { return m_keys.isNonModifierKeyDown(); }
    QCoro::Task<bool> prepare() override { co_return co_await m_keys.prepare(); }
    bool paste(PasteChord chord) override { return m_keys.paste(chord); }

private:
    KeySynth &m_keys;
};

/// Holds nothing and takes nothing.
class NoClipboard final : public Clipboard
{
public:
    // The count never moves, so a caller that compares counts sees no change here; the refusal
    // shows in the false from writeText().
    quint64 changeCount() const override { return 0; }
    ClipboardSnapshot snapshot(const ClipboardSnapshotLimits &) override { return {}; }
    bool writeText(const QString &, bool) override { return false; }
    void restore(const ClipboardSnapshot &) override {}
};

/// Knows no window.
class NoActiveAppTracker final : public ActiveAppTracker
{
public:
    std::optional<AppIdentity> activeApp() override { return std::nullopt; }
    bool activate(const AppIdentity &) override { return false; }
};

class NoRunningApplications final : public RunningApplications
{
public:
    QList<RunningApp> list() override { return {}; }
};

/// No way to watch the keyboard in this session.
class NoHotkeyBackend final : public HotkeyBackend
{
public:
    // Fails on each call with a message for the user; `error` may be null when the caller wants no
    // text.
    bool install(EventHandler, QString *error) override
    {
        if (error)
            *error = u"This session offers Quenvo no way to watch shortcuts"_s;
        return false;
    }
    bool lackedDisplay() const override { return true; }
    void uninstall() override {}
    bool isInstalled() const override { return false; }
    // Hands the whole list back unchanged, as no combination is grabbed here.
    QList<KeyCombo> setGrabs(const QList<KeyCombo> &combos) override { return combos; }
    bool setCaptureAll(bool) override { return false; }
};

// Both the constructor and probe() pass this to choose(), so the two choices start from the same
// abilities.
DesktopBackendChoice::Abilities abilities()
{
    DesktopBackendChoice::Abilities built;
    // An unset variable reads as an empty string, which leaves the layer shell on. The test looks
    // for a substring, so "x,no-layer-shell" turns it off as well.
    built.layerShellOverlay = !qEnvironmentVariable("QUENVO_DESKTOP_ABILITIES").contains(u"no-layer-shell"_s);
    built.gnomeCustomShortcuts = GnomeCustomShortcuts::available();
    return built;
}

// In a Wayland session the X11 clipboard is XWayland's, which the
// compositor hands on to the Wayland applications.
QtClipboard::Bridge x11Bridge(const DesktopBackendChoice &choice)
{
    return choice.session().kind() == DesktopSession::Kind::waylandWithXWayland ? QtClipboard::Bridge::compositor
                                                                                 : QtClipboard::Bridge::none;
}

} // namespace

// The empty offer means that no compositor globals are known yet, as no connection is opened here.
// configure() replaces this choice later.
DesktopLayer::DesktopLayer()
    : m_choice(DesktopBackendChoice::choose(DesktopSession::detect(), {}, abilities()))
{
}

DesktopLayer::~DesktopLayer() = default;

DesktopLayer &DesktopLayer::instance()
{
    static DesktopLayer *layer = new DesktopLayer; // lives as long as the process: backends refer to it
    return *layer;
}

// Works on locals and leaves instance() alone, so the result has no effect until it is handed to
// configure().
DesktopLayer::Probe DesktopLayer::probe()
{
    const DesktopSession session = DesktopSession::detect();
    Probe probe;
    CompositorOffer offer;
    const bool wayland = session.kind() == DesktopSession::Kind::waylandWithXWayland
        || session.kind() == DesktopSession::Kind::waylandOnly;
    // A failed connection is logged and does not stop the start: `offer` stays empty and choose()
    // picks from what the session alone allows.
    if (wayland) {
        QString error;
        probe.wayland = WaylandConnection::connect({}, &error);
        if (probe.wayland)
            offer = probe.wayland->offer();
        else
            Log::app().error(u"Wayland probe: "_s + error);
    }
    probe.choice = DesktopBackendChoice::choose(session, offer, abilities());
    // Lets go of the connection when no chosen backend speaks Wayland, so wayland() can be null in
    // a Wayland session too.
    if (probe.wayland && !probe.choice.usesWayland())
        probe.wayland.reset();
    return probe;
}

// Must run before the make functions are called: a backend built earlier keeps the kind and the
// connection it was made with.
void DesktopLayer::configure(Probe probe)
{
    m_choice = std::move(probe.choice);
    m_wayland = std::move(probe.wayland);
    // The cached data control was built on the previous connection. Dropping it makes the next
    // dataControl() call build one on the new connection.
    m_dataControl.reset();
    for (const QString &line : m_choice.report())
        Log::app().notice(u"Desktop layer: "_s + line);
}

// Built on first use and then shared, so the clipboard and the primary selection go through one
// data control. The pointer is tested and set without a lock, so calls must not overlap on several
// threads.
std::shared_ptr<WaylandDataControl> DesktopLayer::dataControl()
{
    if (!m_dataControl)
        m_dataControl = std::make_shared<WaylandDataControl>(m_wayland);
    return m_dataControl;
}

std::unique_ptr<HotkeyBackend> DesktopLayer::makeHotkeyBackend()
{
    switch (m_choice.hotkeys()) {
    case DesktopBackendChoice::Hotkeys::x11Grab:
        return std::make_unique<X11HotkeyBackend>();
    case DesktopBackendChoice::Hotkeys::compositorBinding:
        // Here the compositor is worked out from the session's desktop names, while the
        // gnomeShortcut case below names it outright for the same backend class.
        return std::make_unique<CompositorHotkeyBackend>(
            CompositorBindings::compositorFor(m_choice.session().desktopNames()));
    case DesktopBackendChoice::Hotkeys::gnomeShortcut:
        return std::make_unique<CompositorHotkeyBackend>(CompositorBindings::Compositor::gnome);
    case DesktopBackendChoice::Hotkeys::portal:
        return std::make_unique<PortalShortcutsBackend>();
    case DesktopBackendChoice::Hotkeys::none:
        break;
    }
    return std::make_unique<NoHotkeyBackend>();
}

std::unique_ptr<KeySynth> DesktopLayer::makeKeySynth()
{
    switch (m_choice.paste()) {
    case DesktopBackendChoice::Paste::xtest:
        return std::make_unique<XTestKeySynth>();
    case DesktopBackendChoice::Paste::virtualKeyboard:
        return std::make_unique<WaylandKeySynth>(m_wayland);
    case DesktopBackendChoice::Paste::remoteDesktop:
        // remoteDesktopKeys() returns null only when the paste choice is something else, which
        // this case has ruled out, so the result can be dereferenced. Each call makes a new
        // wrapper around the same keyboard.
        return std::make_unique<SharedKeySynth>(*remoteDesktopKeys());
    case DesktopBackendChoice::Paste::fakeInput:
        return std::make_unique<KwinFakeInputKeySynth>(m_wayland);
    case DesktopBackendChoice::Paste::none:
        break;
    }
    return std::make_unique<NoKeySynth>();
}

std::unique_ptr<Clipboard> DesktopLayer::makeClipboard()
{
    switch (m_choice.clipboard()) {
    case DesktopBackendChoice::Clipboard::x11:
        return std::make_unique<QtClipboard>(QClipboard::Clipboard, x11Bridge(m_choice));
    case DesktopBackendChoice::Clipboard::dataControl:
        return dataControl()->clipboard(WaylandDataControl::Selection::clipboard);
    case DesktopBackendChoice::Clipboard::none:
        break;
    }
    return std::make_unique<NoClipboard>();
}

std::unique_ptr<Clipboard> DesktopLayer::makePrimarySelection()
{
    switch (m_choice.clipboard()) {
    case DesktopBackendChoice::Clipboard::x11:
        return std::make_unique<QtClipboard>(QClipboard::Selection, x11Bridge(m_choice));
    case DesktopBackendChoice::Clipboard::dataControl:
        // Without a primary selection the caller gets a clipboard that refuses writes. The regular
        // clipboard is not used in its place, since a Shift+Insert paste would not read it.
        if (dataControl()->hasPrimary())
            return dataControl()->clipboard(WaylandDataControl::Selection::primary);
        break;
    case DesktopBackendChoice::Clipboard::none:
        break;
    }
    return std::make_unique<NoClipboard>();
}

std::unique_ptr<ActiveAppTracker> DesktopLayer::makeActiveAppTracker()
{
    switch (m_choice.focusedApp()) {
    case DesktopBackendChoice::FocusedApp::x11:
        return std::make_unique<X11ActiveAppTracker>();
    case DesktopBackendChoice::FocusedApp::foreignToplevel:
        return std::make_unique<WaylandToplevelTracker>(m_wayland);
    case DesktopBackendChoice::FocusedApp::accessibility:
        return std::make_unique<AtSpiActiveAppTracker>();
    case DesktopBackendChoice::FocusedApp::kwinScript:
        return std::make_unique<KwinScriptTracker>();
    case DesktopBackendChoice::FocusedApp::none:
        break;
    }
    return std::make_unique<NoActiveAppTracker>();
}

// The concrete type of the tracker decides, not m_choice, so the list matches the tracker passed
// in. A tracker of another type, such as the accessibility one, gets an empty list.
std::unique_ptr<RunningApplications> DesktopLayer::makeRunningApplications(ActiveAppTracker &tracker)
{
    if (auto *x11 = qobject_cast<X11ActiveAppTracker *>(&tracker))
        return std::make_unique<X11RunningApplications>(*x11);
    // The lambda keeps a plain pointer to the tracker, so the tracker must outlive the returned
    // object; the same holds for the KWin case below.
    if (auto *wayland = qobject_cast<WaylandToplevelTracker *>(&tracker))
        return std::make_unique<WaylandRunningApplications>([wayland] { return wayland->windows(); });
    if (auto *kwin = qobject_cast<KwinScriptTracker *>(&tracker))
        return std::make_unique<WaylandRunningApplications>([kwin] { return kwin->windows(); });
    return std::make_unique<NoRunningApplications>();
}

std::unique_ptr<OverlayDesktop> DesktopLayer::makeOverlayDesktop()
{
    switch (m_choice.overlay()) {
    case DesktopBackendChoice::Overlay::x11Window:
        return std::make_unique<X11OverlayDesktop>();
    case DesktopBackendChoice::Overlay::layerShell:
        if (m_wayland)
            return std::make_unique<LayerShellOverlayDesktop>(m_wayland);
        break;
    case DesktopBackendChoice::Overlay::none:
        break;
    }
    return nullptr;
}

// Creates the keyboard on the first request and returns the same one afterwards. The layer keeps
// ownership, so callers must not delete it.
RemoteDesktopKeySynth *DesktopLayer::remoteDesktopKeys()
{
    if (m_choice.paste() != DesktopBackendChoice::Paste::remoteDesktop)
        return nullptr;
    if (!m_remoteDesktopKeys)
        m_remoteDesktopKeys = std::make_unique<RemoteDesktopKeySynth>();
    return m_remoteDesktopKeys.get();
}

void DesktopLayer::notePress()
{
    // exchange() returns the old value: the first call gets false and emits, later calls get true
    // and stay silent. The flag is not cleared again, so the signal comes once per process.
    if (!m_callSeen.exchange(true))
        Q_EMIT hotkeyCallSeenChanged();
}

void DesktopLayer::noteHeldShortcuts(const HeldShortcuts &held)
{
    if (held == m_heldShortcuts)
        return;
    // Stored before the signal, so a slot that reads heldShortcuts() gets the new value. An equal
    // value has already returned above without a signal.
    m_heldShortcuts = held;
    Q_EMIT heldShortcutsChanged();
}
