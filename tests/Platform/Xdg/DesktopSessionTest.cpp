// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Xdg/DesktopBackendChoice.h"
#include "Platform/Xdg/DesktopSession.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Feeds made-up environments and compositor offers into session detection and backend choice, so
// no compositor has to run. DesktopSession::detect turns an environment into a session kind and a
// list of desktop names. DesktopBackendChoice::choose takes that session, an offer and optionally
// the abilities of the build, and picks a backend for each job, the Qt platform, a report and,
// where something is lacking, a notice. This helper starts from an empty environment, so variables
// of the machine running the tests cannot change a result.
QProcessEnvironment environment(std::initializer_list<std::pair<const char *, const char *>> variables)
{
    QProcessEnvironment env;
    for (const auto &[name, value] : variables)
        env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    return env;
}

// Builds the offer of a compositor that was reached. Each global gets version 3, so a case that
// depends on a version must set its own, as trustedBy does.
CompositorOffer offering(std::initializer_list<const char *> globals)
{
    CompositorOffer offer;
    offer.connected = true;
    for (const char *global : globals)
        offer.globals.insert(QString::fromLatin1(global), 3);
    return offer;
}

// What a headless sway offers, and KWin: data control and layer shell, but
// neither a virtual keyboard nor the wlroots window list.
const CompositorOffer wlroots = offering({"wl_seat", "wl_compositor", "zwp_virtual_keyboard_manager_v1",
                                          "zwlr_data_control_manager_v1", "zwlr_foreign_toplevel_manager_v1",
                                          "zwlr_layer_shell_v1"});
const CompositorOffer kwin = offering({"wl_seat", "wl_compositor", "zwlr_data_control_manager_v1", "zwlr_layer_shell_v1"});
// KWin to a program it trusts (installed with its desktop entry): fake input
// too, with keys from version 4 on.
CompositorOffer trustedBy(CompositorOffer offer, quint32 fakeInputVersion)
{
    // The offer was passed by value, so kwin itself stays unchanged and the table can derive both
    // version 3 and version 4 from it.
    offer.globals.insert(u"org_kde_kwin_fake_input"_s, fakeInputVersion);
    return offer;
}
// Has no data control, layer shell, virtual keyboard or window list, so the GNOME cases must get
// their backends from elsewhere.
const CompositorOffer mutter = offering({"wl_seat", "wl_compositor"});

} // namespace

TEST(DesktopSession, TellsTheSessionFromItsEnvironment)
{
    using Kind = DesktopSession::Kind;
    // The rows fix an order of precedence. XDG_SESSION_TYPE beats the display variables: x11 stays
    // X11 even with WAYLAND_DISPLAY set. Without a type, WAYLAND_DISPLAY beats DISPLAY, which then
    // only tells that XWayland is there. The names come from XDG_CURRENT_DESKTOP split at colons,
    // so ubuntu:GNOME gives two; XDG_SESSION_DESKTOP serves when that is not set.
    const struct {
        const char *name;
        QProcessEnvironment env;
        Kind kind;
        QStringList names;
    } cases[] = {
        {"X11", environment({{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}, {"XDG_CURRENT_DESKTOP", "XFCE"}}),
         Kind::x11, {u"XFCE"_s}},
        {"bare X server", environment({{"DISPLAY", ":99"}}), Kind::x11, {}},
        {"X11 hosting a nested compositor",
         environment({{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-1"}}), Kind::x11, {}},
        {"Wayland with XWayland",
         environment({{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":1"},
                      {"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}}),
         Kind::waylandWithXWayland, {u"ubuntu"_s, u"GNOME"_s}},
        {"Wayland told by its display alone", environment({{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":1"}}),
         Kind::waylandWithXWayland, {}},
        {"Wayland without XWayland",
         environment({{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_SESSION_DESKTOP", "sway"}}),
         Kind::waylandOnly, {u"sway"_s}},
        {"unknown: a console", environment({{"XDG_SESSION_TYPE", "tty"}}), Kind::unknown, {}},
        {"unknown: nothing set", environment({}), Kind::unknown, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const DesktopSession session = DesktopSession::detect(c.env);
        EXPECT_EQ(session.kind(), c.kind);
        EXPECT_EQ(session.desktopNames(), c.names);
    }
}

TEST(DesktopBackendChoice, PicksEachBackendFromTheSessionAndWhatTheCompositorOffers)
{
    using C = DesktopBackendChoice;
    const auto x11 = environment({{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}, {"XDG_CURRENT_DESKTOP", "XFCE"}});
    // Names ending in X have DISPLAY set, so XWayland is there; names ending in Only do not.
    const auto swayX = environment({{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-1"},
                                    {"DISPLAY", ":1"}, {"XDG_CURRENT_DESKTOP", "sway"}});
    const auto swayOnly = environment({{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-1"},
                                       {"XDG_CURRENT_DESKTOP", "sway"}});
    const auto gnomeX = environment({{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"},
                                     {"DISPLAY", ":1"}, {"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}});
    const auto gnomeOnly = environment({{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"},
                                        {"XDG_CURRENT_DESKTOP", "GNOME"}});
    const auto kdeX = environment({{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"},
                                   {"DISPLAY", ":1"}, {"XDG_CURRENT_DESKTOP", "KDE"}});
    const auto kdeOnly = environment({{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"},
                                      {"XDG_CURRENT_DESKTOP", "KDE"}});
    const auto hyprOnly = environment({{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-1"},
                                       {"XDG_CURRENT_DESKTOP", "Hyprland"}});
    // Left at its defaults, unlike the results of offering. Its row still expects
    // compositorBinding for the hotkeys, because that follows from the desktop's name, while
    // paste, clipboard, focused application and overlay come out as none.
    const CompositorOffer unreachable;
    // Rows for the same desktop differ in one or two inputs, to show what each decides. KDE
    // without fake input pastes through xtest if XWayland is there; without XWayland, fake input
    // at version 4 gives fakeInput and version 3 gives none. GNOME loses its hotkeys and clipboard
    // when XWayland is missing.
    const struct {
        const char *name;
        QProcessEnvironment env;
        CompositorOffer offer;
        C::Hotkeys hotkeys;
        C::Paste paste;
        C::Clipboard clipboard;
        C::FocusedApp focused;
        C::Overlay overlay;
        // On Wayland the rows expect xcb when DISPLAY is set and wayland when it is not.
        const char *platform;
        const char *lacks; // words of the notice, '|' between; "" for none
    } cases[] = {
        {"X11 keeps today's backends", x11, {}, C::Hotkeys::x11Grab, C::Paste::xtest, C::Clipboard::x11,
         C::FocusedApp::x11, C::Overlay::x11Window, "", ""},
        {"sway with XWayland", swayX, wlroots, C::Hotkeys::compositorBinding, C::Paste::virtualKeyboard,
         C::Clipboard::dataControl, C::FocusedApp::foreignToplevel, C::Overlay::none, "xcb", "floating display"},
        {"sway without XWayland", swayOnly, wlroots, C::Hotkeys::compositorBinding, C::Paste::virtualKeyboard,
         C::Clipboard::dataControl, C::FocusedApp::foreignToplevel, C::Overlay::none, "wayland", "floating display"},
        {"Hyprland without XWayland, the compositor unreachable", hyprOnly, unreachable,
         C::Hotkeys::compositorBinding, C::Paste::none, C::Clipboard::none, C::FocusedApp::none, C::Overlay::none,
         "wayland", "cannot be pasted|cannot use the clipboard|per-app profiles do not apply"},
        {"a wlroots compositor without data control or virtual keyboard", swayOnly,
         offering({"wl_seat", "zwlr_foreign_toplevel_manager_v1"}), C::Hotkeys::compositorBinding, C::Paste::none,
         C::Clipboard::none, C::FocusedApp::foreignToplevel, C::Overlay::none, "wayland",
         "no virtual keyboard|cannot use the clipboard"},
        {"GNOME with XWayland", gnomeX, mutter, C::Hotkeys::x11Grab, C::Paste::remoteDesktop, C::Clipboard::x11,
         C::FocusedApp::accessibility, C::Overlay::x11Window, "xcb",
         "(ubuntu, Wayland)|X11 (XWayland) application has the focus|bring a window back"},
        {"GNOME without XWayland", gnomeOnly, mutter, C::Hotkeys::none, C::Paste::remoteDesktop, C::Clipboard::none,
         C::FocusedApp::accessibility, C::Overlay::none, "wayland",
         "Global shortcuts do not work|cannot use the clipboard|bring a window back|floating display"},
        {"KDE with XWayland, Quenvo not installed: no fake input", kdeX, kwin, C::Hotkeys::portal, C::Paste::xtest,
         C::Clipboard::dataControl, C::FocusedApp::kwinScript, C::Overlay::x11Window, "xcb",
         "KWin lets only installed applications paste"},
        {"KDE without XWayland, Quenvo installed", kdeOnly, trustedBy(kwin, 4), C::Hotkeys::portal,
         C::Paste::fakeInput, C::Clipboard::dataControl, C::FocusedApp::kwinScript, C::Overlay::none, "wayland",
         "floating display"},
        {"KDE whose fake input has no keys yet (before version 4)", kdeOnly, trustedBy(kwin, 3), C::Hotkeys::portal,
         C::Paste::none, C::Clipboard::dataControl, C::FocusedApp::kwinScript, C::Overlay::none, "wayland",
         "KWin lets only installed applications paste"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // No abilities are passed, so the defaults apply. That is why the sway rows expect no
        // overlay although wlroots offers the layer shell, and why GNOME falls back to x11Grab.
        const C choice = C::choose(DesktopSession::detect(c.env), c.offer);
        EXPECT_EQ(choice.hotkeys(), c.hotkeys);
        EXPECT_EQ(choice.paste(), c.paste);
        EXPECT_EQ(choice.clipboard(), c.clipboard);
        EXPECT_EQ(choice.focusedApp(), c.focused);
        EXPECT_EQ(choice.overlay(), c.overlay);
        EXPECT_EQ(choice.qtPlatform(), QByteArray(c.platform));
        EXPECT_EQ(choice.report().size(), choice.wayland() ? 7 : 6);
        const QString words = QString::fromLatin1(c.lacks);
        // Works in both directions: a row with words needs a notice, and a row without words must
        // not have one. ASSERT, because the loop below dereferences the notice; a failure here
        // also ends the test before the remaining rows.
        ASSERT_EQ(choice.notice().has_value(), !words.isEmpty());
        // Each phrase between the bars must occur somewhere in the notice; their order does not
        // matter.
        for (const QString &word : words.split(u'|', Qt::SkipEmptyParts))
            EXPECT_TRUE(choice.notice()->contains(word)) << word.toStdString() << " in " << choice.notice()->toStdString();
    }
}

// The same session and offer give x11Grab in the table above. With the ability set, gnomeShortcut
// takes its place, and the notice changes with it: the limit to focused X11 applications goes and
// the missing key release comes in.
TEST(DesktopBackendChoice, GnomesCustomShortcutsCarryTheShortcutsWhereTheyExist)
{
    const auto gnomeX = environment({{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"},
                                     {"DISPLAY", ":1"}, {"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}});
    DesktopBackendChoice::Abilities built;
    built.gnomeCustomShortcuts = true;
    const DesktopBackendChoice choice = DesktopBackendChoice::choose(DesktopSession::detect(gnomeX), mutter, built);
    EXPECT_EQ(choice.hotkeys(), DesktopBackendChoice::Hotkeys::gnomeShortcut);
    ASSERT_TRUE(choice.notice().has_value());
    EXPECT_TRUE(choice.notice()->contains(u"no key release"_s)) << choice.notice()->toStdString();
    EXPECT_FALSE(choice.notice()->contains(u"X11 (XWayland) application has the focus"_s));
    // Not on other desktops.
    const auto kdeX = environment({{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"},
                                   {"DISPLAY", ":1"}, {"XDG_CURRENT_DESKTOP", "KDE"}});
    // The ability alone is not enough; KDE keeps the portal with the same abilities.
    EXPECT_EQ(DesktopBackendChoice::choose(DesktopSession::detect(kdeX), kwin, built).hotkeys(),
              DesktopBackendChoice::Hotkeys::portal);
}

// Two conditions must hold together: the ability of the build and the layer shell global in the
// offer. The table above covers the offer without the ability, where sway gets no overlay and a
// notice about the floating display. Here both hold first, and the notice disappears.
TEST(DesktopBackendChoice, ALayerShellOverlayIsUsedOnlyWhenBuiltAndOffered)
{
    const auto swayOnly = environment({{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-1"},
                                       {"XDG_CURRENT_DESKTOP", "sway"}});
    DesktopBackendChoice::Abilities built;
    built.layerShellOverlay = true;
    const DesktopBackendChoice choice = DesktopBackendChoice::choose(DesktopSession::detect(swayOnly), wlroots, built);
    EXPECT_EQ(choice.overlay(), DesktopBackendChoice::Overlay::layerShell);
    EXPECT_FALSE(choice.notice().has_value()); // nothing lacks
    // Still a sway session, but with an offer that lacks the layer shell: the offer decides, not
    // the desktop's name.
    EXPECT_EQ(DesktopBackendChoice::choose(DesktopSession::detect(swayOnly), mutter, built).overlay(),
              DesktopBackendChoice::Overlay::none);
}
