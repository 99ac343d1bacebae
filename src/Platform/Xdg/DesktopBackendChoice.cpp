// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Xdg/DesktopBackendChoice.h"

#include <QCoreApplication>

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Decides which backend serves shortcuts, pasting, clipboard, focused application and overlay in a
// session, and explains each choice in words. choose() does all the deciding from the session, the
// compositor's offer and the program's abilities, and stores a backend with its reason for each
// service. The other methods only read that result: report() prints it for diagnosis, while
// lacks() and notice() turn its gaps into sentences for the user. Order counts in choose(), as the
// first branch that fits wins.
const QString seatGlobal = u"wl_seat"_s;
const QString virtualKeyboardGlobal = u"zwp_virtual_keyboard_manager_v1"_s;
const QString dataControlGlobal = u"zwlr_data_control_manager_v1"_s;
const QString foreignToplevelGlobal = u"zwlr_foreign_toplevel_manager_v1"_s;
const QString layerShellGlobal = u"zwlr_layer_shell_v1"_s;
// Keys arrived in version 4.
const QString fakeInputGlobal = u"org_kde_kwin_fake_input"_s;
// An older fake input counts as not offered, and pasting falls through to the next choice.
constexpr quint32 fakeInputVersion = 4;

QString offered(const CompositorOffer &offer, const QString &global)
{
    // Gives the global and its version, as in "zwlr_layer_shell_v1 v4", for use as a reason or a
    // report entry.
    return global + u" v"_s + QString::number(offer.globals.value(global));
}

// GNOME gets its own roads (its shortcut service); until then it keeps the
// X11 ones where XWayland runs.
bool desktopWithOwnRoad(const DesktopSession &session)
{
    // Used for the shortcut and overlay fallbacks, where these two desktops part from the other
    // compositors.
    return session.isDesktop(u"GNOME"_s) || session.isDesktop(u"KDE"_s);
}

// The name of the backend `value` among `names`; "none" for the rest.
template<typename Backend>
QString backendName(Backend value, std::initializer_list<std::pair<Backend, QStringView>> names)
{
    // A value missing from the list also reads "none", so a new backend needs its entry in the
    // matching name() overload.
    for (const auto &[backend, name] : names)
        if (backend == value)
            return name.toString();
    return u"none"_s;
}

bool kde(const DesktopSession &session)
{
    return session.isDesktop(u"KDE"_s);
}

} // namespace

DesktopBackendChoice DesktopBackendChoice::choose(const DesktopSession &session, const CompositorOffer &offer,
                                                  const Abilities &abilities)
{
    DesktopBackendChoice choice;
    // The session has to be stored before wayland() is asked, since that reads it from the choice.
    choice.m_session = session;
    choice.m_offer = offer;
    // Outside Wayland the backends keep their default values and only the reasons are filled in,
    // the same one for all five.
    if (!choice.wayland()) {
        const QString why = session.kind() == DesktopSession::Kind::x11 ? u"X11 session"_s : u"no display found"_s;
        choice.m_hotkeysWhy = choice.m_pasteWhy = choice.m_clipboardWhy = choice.m_focusedAppWhy =
            choice.m_overlayWhy = why;
        return choice;
    }
    const bool hasX = session.kind() == DesktopSession::Kind::waylandWithXWayland;
    const bool seat = offer.offers(seatGlobal);
    // Pasting, data control and window tracking count as usable only along with a seat. The
    // overlay needs none and asks the offer directly.
    auto uses = [&](const QString &global) { return seat && offer.offers(global); };
    // The most basic obstacle wins: without a connection the seat is not mentioned. Empty means
    // that both are there.
    const QString missing = !offer.connected ? u"no connection to the Wayland compositor"_s
                            : !seat         ? u"the compositor offers no seat"_s
                                            : QString();
    // Blames a single protocol only when connection and seat are fine; otherwise it gives the
    // broader reason above.
    auto lacking = [&](const QString &global) {
        return missing.isEmpty() ? u"the compositor does not offer "_s + global : missing;
    };
    const QString xwaylandOnly = u"; reaches X11 (XWayland) windows only"_s;

    // GNOME without custom shortcuts passes this branch and the next, and ends in the
    // desktopWithOwnRoad() one. KDE is taken before that, so only GNOME gets there.
    if (session.isDesktop(u"GNOME"_s) && abilities.gnomeCustomShortcuts) {
        choice.m_hotkeys = Hotkeys::gnomeShortcut;
        choice.m_hotkeysWhy = u"a GNOME custom shortcut calls Quenvo's D-Bus method Hotkey(action, press); no release"_s;
    } else if (kde(session)) {
        choice.m_hotkeys = Hotkeys::portal;
        choice.m_hotkeysWhy = u"KDE Plasma holds global shortcuts: org.freedesktop.portal.GlobalShortcuts"_s;
    } else if (desktopWithOwnRoad(session)) {
        // Without an X server there is nothing left to grab keys on, hence none.
        choice.m_hotkeys = hasX ? Hotkeys::x11Grab : Hotkeys::none;
        choice.m_hotkeysWhy = session.desktopName() + u": its own shortcut service is not used yet"_s
            + (hasX ? xwaylandOnly : u"; no X server"_s);
    } else {
        // Taken for every other desktop without a look at the compositor's offer, because the
        // bindings call in over D-Bus.
        choice.m_hotkeys = Hotkeys::compositorBinding;
        choice.m_hotkeysWhy = u"the compositor's key bindings call Quenvo's D-Bus method Hotkey(action, phase)"_s;
    }

    // GNOME is settled first, whatever its compositor offers; for the rest, a virtual keyboard
    // goes before KWin's fake input.
    if (session.isDesktop(u"GNOME"_s)) {
        // GNOME lets no client fake keys but through the portal, which asks.
        choice.m_paste = Paste::remoteDesktop;
        choice.m_pasteWhy = u"GNOME: the desktop portal's RemoteDesktop keyboard, asked for at the first paste"_s;
    } else if (uses(virtualKeyboardGlobal)) {
        choice.m_paste = Paste::virtualKeyboard;
        choice.m_pasteWhy = offered(offer, virtualKeyboardGlobal);
    } else if (seat && offer.offers(fakeInputGlobal, fakeInputVersion)) {
        choice.m_paste = Paste::fakeInput;
        choice.m_pasteWhy = offered(offer, fakeInputGlobal);
    } else {
        // XTEST through XWayland is the last resort.
        choice.m_paste = hasX ? Paste::xtest : Paste::none;
        // The reason names the protocol that would have helped on this desktop: fake input on KDE,
        // the virtual keyboard elsewhere.
        choice.m_pasteWhy = lacking(kde(session) ? fakeInputGlobal : virtualKeyboardGlobal)
            + (kde(session) ? u" to this program (not installed with its desktop entry?)"_s : QString())
            + (hasX ? xwaylandOnly : QString());
    }

    // No desktop is singled out here; the offer alone decides.
    if (uses(dataControlGlobal)) {
        choice.m_clipboard = Clipboard::dataControl;
        choice.m_clipboardWhy = offered(offer, dataControlGlobal);
    } else {
        // Qt on XWayland: the compositor carries the X11 clipboard to Wayland
        // applications (measured on GNOME).
        choice.m_clipboard = hasX ? Clipboard::x11 : Clipboard::none;
        choice.m_clipboardWhy = lacking(dataControlGlobal) + (hasX ? u"; the X11 clipboard through XWayland"_s : QString());
    }

    if (session.isDesktop(u"GNOME"_s)) {
        // GNOME tells no client which window is active (its Introspect
        // interface refuses); the accessibility bus does, for applications
        // with an accessibility bridge, X11 and Wayland alike.
        choice.m_focusedApp = FocusedApp::accessibility;
        choice.m_focusedAppWhy = u"GNOME: the accessibility bus's active frame; windows cannot be brought back"_s;
    } else if (uses(foreignToplevelGlobal)) {
        choice.m_focusedApp = FocusedApp::foreignToplevel;
        choice.m_focusedAppWhy = offered(offer, foreignToplevelGlobal);
    } else if (kde(session) && offer.connected) {
        // The script reports over D-Bus, so it needs no seat. It stands behind foreign toplevel,
        // which is preferred wherever it is offered.
        choice.m_focusedApp = FocusedApp::kwinScript;
        choice.m_focusedAppWhy = u"a KWin script reports the active window over D-Bus"_s;
    } else {
        // Through XWayland only X11 windows can be recognised, which the reason then adds.
        choice.m_focusedApp = hasX ? FocusedApp::x11 : FocusedApp::none;
        choice.m_focusedAppWhy = lacking(foreignToplevelGlobal) + (hasX ? xwaylandOnly : QString());
    }

    // Takes both sides: a program that can draw on a layer surface and a compositor that offers
    // one.
    if (abilities.layerShellOverlay && offer.connected && offer.offers(layerShellGlobal)) {
        choice.m_overlay = Overlay::layerShell;
        choice.m_overlayWhy = offered(offer, layerShellGlobal);
    } else if (hasX && (abilities.x11OverlayOnWayland || desktopWithOwnRoad(session))) {
        // GNOME keeps an X11 tool window above without focusing it (and
        // KDE keeps today's display); wlroots tiles and focuses it.
        choice.m_overlay = Overlay::x11Window;
        choice.m_overlayWhy = u"an X11 window kept above through XWayland"_s;
    } else {
        choice.m_overlay = Overlay::none;
        // If the protocol is offered over a working connection and this branch is still reached,
        // the missing part is the program's own ability, so the reason changes accordingly.
        choice.m_overlayWhy = !offer.offers(layerShellGlobal) || !offer.connected
            ? lacking(layerShellGlobal)
            : u"this build does not draw the display on a layer-shell surface"_s;
        // An X server was there but was passed over above, so the reason says why.
        if (hasX)
            choice.m_overlayWhy += u"; an X11 window would take the focus here"_s;
    }
    return choice;
}

bool DesktopBackendChoice::wayland() const
{
    return m_session.kind() == DesktopSession::Kind::waylandWithXWayland
        || m_session.kind() == DesktopSession::Kind::waylandOnly;
}

bool DesktopBackendChoice::usesWayland() const
{
    // True once a chosen backend speaks a Wayland protocol itself. Those that work over D-Bus,
    // such as the portals, the KWin script and the accessibility bus, do not count.
    return m_paste == Paste::virtualKeyboard || m_paste == Paste::fakeInput || m_clipboard == Clipboard::dataControl
        || m_focusedApp == FocusedApp::foreignToplevel || m_overlay == Overlay::layerShell;
}

QByteArray DesktopBackendChoice::qtPlatform() const
{
    switch (m_session.kind()) {
    case DesktopSession::Kind::waylandWithXWayland:
        // The window stays on XWayland: the X11 backends that serve X11
        // applications need it, and the desktop services speak Wayland on
        // a connection of their own.
        return QByteArrayLiteral("xcb");
    case DesktopSession::Kind::waylandOnly:
        return QByteArrayLiteral("wayland");
    case DesktopSession::Kind::x11:
    case DesktopSession::Kind::unknown:
        break;
    }
    // For X11 and unknown sessions the empty result names no platform.
    return {};
}

QString DesktopBackendChoice::name(Hotkeys value)
{
    // Hotkeys::none is left out here, as in the other overloads, and gets its name from
    // backendName()'s fallback.
    return backendName(value, {{Hotkeys::x11Grab, u"X11 key grabs"}, {Hotkeys::compositorBinding, u"compositor key bindings"},
                               {Hotkeys::portal, u"global shortcuts portal"}, {Hotkeys::gnomeShortcut, u"GNOME custom shortcut"}});
}

QString DesktopBackendChoice::name(Paste value)
{
    return backendName(value, {{Paste::xtest, u"XTEST"}, {Paste::virtualKeyboard, u"virtual keyboard"},
                               {Paste::fakeInput, u"KWin fake input"}, {Paste::remoteDesktop, u"remote-desktop portal"}});
}

QString DesktopBackendChoice::name(Clipboard value)
{
    return backendName(value, {{Clipboard::x11, u"X11 clipboard"}, {Clipboard::dataControl, u"data control"}});
}

QString DesktopBackendChoice::name(FocusedApp value)
{
    return backendName(value, {{FocusedApp::x11, u"X11 active window"}, {FocusedApp::foreignToplevel, u"foreign toplevel"},
                               {FocusedApp::kwinScript, u"KWin script"}, {FocusedApp::accessibility, u"accessibility bus"}});
}

QString DesktopBackendChoice::name(Overlay value)
{
    return backendName(value, {{Overlay::x11Window, u"X11 window"}, {Overlay::layerShell, u"layer shell"}});
}

QStringList DesktopBackendChoice::report() const
{
    QString session;
    switch (m_session.kind()) {
    case DesktopSession::Kind::x11:
        session = u"X11"_s;
        break;
    case DesktopSession::Kind::waylandWithXWayland:
        session = u"Wayland with XWayland"_s;
        break;
    case DesktopSession::Kind::waylandOnly:
        session = u"Wayland without XWayland"_s;
        break;
    case DesktopSession::Kind::unknown:
        session = u"no display"_s;
        break;
    }
    const QString desktop = m_session.desktopNames().join(u':');
    // For example "Session: Wayland with XWayland (ubuntu:GNOME)"; the brackets are dropped when
    // no desktop is named.
    QStringList lines{u"Session: "_s + session + (desktop.isEmpty() ? QString() : u" ("_s + desktop + u')')};
    if (wayland()) {
        // Collects those of the five protocols choose() looks for that are offered, KWin's fake
        // input included. The seat is not listed, though it counts in the total of globals.
        QStringList wlroots;
        for (const QString &global :
             {virtualKeyboardGlobal, dataControlGlobal, foreignToplevelGlobal, layerShellGlobal, fakeInputGlobal})
            if (m_offer.offers(global))
                wlroots.append(offered(m_offer, global));
        // Three outcomes: not reachable, a count with no known protocols, or a count with their
        // names and versions.
        lines.append(u"Compositor: "_s
                     + (m_offer.connected ? QString::number(m_offer.globals.size()) + u" globals; "_s
                              + (wlroots.isEmpty() ? u"no wlroots protocols"_s : wlroots.join(u", "_s))
                                          : u"not reachable"_s));
    }
    // The same five services in the order choose() settles them, each with its backend and reason.
    lines << u"Shortcut: "_s + name(m_hotkeys) + u" ("_s + m_hotkeysWhy + u')'
          << u"Paste: "_s + name(m_paste) + u" ("_s + m_pasteWhy + u')'
          << u"Clipboard: "_s + name(m_clipboard) + u" ("_s + m_clipboardWhy + u')'
          << u"Focused app: "_s + name(m_focusedApp) + u" ("_s + m_focusedAppWhy + u')'
          << u"Floating display: "_s + name(m_overlay) + u" ("_s + m_overlayWhy + u')';
    return lines;
}

QStringList DesktopBackendChoice::lacks() const
{
    QStringList lacking;
    // An X11 session or a missing display yields no sentences, so notice() stays empty there.
    if (!wayland())
        return lacking;
    // The portal and compositor bindings add no sentence, as nothing is lost with them.
    if (m_hotkeys == Hotkeys::x11Grab)
        lacking << QCoreApplication::translate("Quenvo", "Global shortcuts work only while an X11 (XWayland) application has the focus.",
                      "Session notice sentence");
    else if (m_hotkeys == Hotkeys::none)
        lacking << QCoreApplication::translate("Quenvo", "Global shortcuts do not work.", "Session notice sentence");
    else if (m_hotkeys == Hotkeys::gnomeShortcut)
        lacking << QCoreApplication::translate("Quenvo", "GNOME reports no key release, so shortcuts start and stop dictation with a press each "
                      "instead of while held.",
                      "Session notice sentence");
    // Decides what the paste sentences may promise: the text is said to wait on the clipboard only
    // if there is one.
    const bool clipboard = m_clipboard != Clipboard::none;
    // The remote-desktop portal is not counted, but this value is used only for KDE, and choose()
    // picks the portal only for GNOME.
    const bool pastesEverywhere = m_paste == Paste::virtualKeyboard || m_paste == Paste::fakeInput;
    // Comes before the XTEST and none cases, so KDE users get the advice that helps them and not
    // the general sentence.
    if (kde(m_session) && !pastesEverywhere)
        // KWin offers its fake input to installed programs only.
        lacking << QCoreApplication::translate("Quenvo", "KWin lets only installed applications paste into Wayland applications: install "
                      "Quenvo (its package, or scripts/run.sh) and restart it. Until then the text stays on the clipboard.",
                      "Session notice sentence");
    else if (m_paste == Paste::xtest)
        lacking << QCoreApplication::translate("Quenvo", "Pasting reaches only X11 (XWayland) applications; for the others the text stays on the "
                      "clipboard.",
                      "Session notice sentence");
    else if (m_paste == Paste::none)
        lacking << (clipboard ? QCoreApplication::translate("Quenvo", "Text cannot be pasted into applications: the compositor offers no virtual "
                                   "keyboard. The text is put on the clipboard for you to paste.",
                                   "Session notice sentence")
                              : QCoreApplication::translate("Quenvo", "Text cannot be pasted into applications: the compositor offers no virtual "
                                   "keyboard.",
                                   "Session notice sentence"));
    if (!clipboard)
        lacking << QCoreApplication::translate("Quenvo", "Quenvo cannot use the clipboard: the compositor offers no clipboard access (data "
                      "control). Dictated text stays in the history.",
                      "Session notice sentence");
    // Foreign toplevel and the KWin script add nothing. Accessibility does recognise the
    // application but cannot raise its window, so it gets a sentence of its own.
    if (m_focusedApp == FocusedApp::x11)
        lacking << QCoreApplication::translate("Quenvo", "Per-app profiles recognise only X11 (XWayland) applications.", "Session notice sentence");
    else if (m_focusedApp == FocusedApp::none)
        lacking << QCoreApplication::translate("Quenvo", "Quenvo cannot tell which application has the focus, so per-app profiles do not apply.",
                      "Session notice sentence");
    else if (m_focusedApp == FocusedApp::accessibility)
        lacking << QCoreApplication::translate("Quenvo", "Quenvo cannot bring a window back to the front to insert again.",
                      "Session notice sentence");
    if (m_overlay == Overlay::none)
        lacking << QCoreApplication::translate("Quenvo", "The floating display is not shown during dictation.", "Session notice sentence");
    return lacking;
}

std::optional<QString> DesktopBackendChoice::notice() const
{
    const QStringList lacking = lacks();
    // Nothing missing means no notice at all, rather than an empty one.
    if (lacking.isEmpty())
        return std::nullopt;
    // Gives "sway, Wayland", or plain "Wayland" when the desktop has no name.
    const QString desktop =
        m_session.desktopName().isEmpty() ? u"Wayland"_s : m_session.desktopName() + u", Wayland"_s;
    // Both values go in through one arg() call, so a percent sign followed by a digit inside the
    // desktop's name is not taken for a placeholder.
    return QCoreApplication::translate("Quenvo", "In this session (%1): %2",
              "Session notice; %1 is the desktop's name and the session type, e.g. sway, Wayland; %2 lists what "
              "does not work, in sentences")
        .arg(desktop, lacking.join(u' '));
}
