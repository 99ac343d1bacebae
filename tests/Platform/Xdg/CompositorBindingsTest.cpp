// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Wayland/CompositorBindings.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using CompositorBindings::Compositor;

// Checks how a key combination becomes text that a compositor can bind. The action name, such as
// Alt+space, is the link: it is made from a combination, parsed back into one, and sent over D-Bus
// with press or release. The configuration lines wrap those same two commands in each compositor's
// own syntax.
TEST(CompositorBindings, ActionsNameCombinationsBothWays)
{
    const struct {
        KeyCombo combo;
        const char *action;
    } cases[] = {
        {{49, KeyCombo::option}, "Alt+space"},
        {{2, KeyCombo::control | KeyCombo::shift}, "Ctrl+Shift+d"},
        {{53, 0}, "Escape"},
        {{101, KeyCombo::command}, "Super+F9"},
        {{61, KeyCombo::option}, "Alt_R"}, // a modifier key alone carries its own bit
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.action);
        EXPECT_EQ(CompositorBindings::actionFor(c.combo), QString::fromLatin1(c.action));
        EXPECT_EQ(CompositorBindings::comboFor(QString::fromLatin1(c.action)), c.combo);
    }
    // Four ways to fail: no text, a modifier without a key, an unknown modifier and an unknown
    // key.
    for (const char *bad : {"", "Alt+", "Hyper+space", "Alt+nosuchkey"})
        EXPECT_FALSE(CompositorBindings::comboFor(QString::fromLatin1(bad))) << bad;
}

TEST(CompositorBindings, EachCompositorGetsItsOwnPressAndReleaseLines)
{
    const KeyCombo altSpace{49, KeyCombo::option};
    const QString press = CompositorBindings::callCommand(u"Alt+space"_s, true);
    EXPECT_EQ(press, u"dbus-send --session --type=method_call --dest=com.dovrel.quenvo /com/dovrel/quenvo "
                     "com.dovrel.quenvo.Hotkeys.Hotkey string:Alt+space string:press"_s);
    const QString release = CompositorBindings::callCommand(u"Alt+space"_s, false);
    // Press and release need a binding each. Without --no-repeat a held key would send press again
    // and again. Sway gets Alt as Mod1.
    EXPECT_EQ(CompositorBindings::configLines(Compositor::sway, altSpace),
              QStringList({u"bindsym --no-repeat Mod1+space exec "_s + press,
                           u"bindsym --release Mod1+space exec "_s + release}));
    EXPECT_EQ(CompositorBindings::configLines(Compositor::hyprland, altSpace),
              QStringList({u"bind = ALT, space, exec, "_s + press, u"bindr = ALT, space, exec, "_s + release}));
    // riverctl hands spawn a single argument, so the command is put in single quotes.
    EXPECT_EQ(CompositorBindings::configLines(Compositor::river, altSpace),
              QStringList({u"riverctl map normal Alt space spawn '"_s + press + u'\'',
                           u"riverctl map -release normal Alt space spawn '"_s + release + u'\''}));
    // With no known syntax the bare commands are returned, press first.
    EXPECT_EQ(CompositorBindings::configLines(Compositor::other, altSpace), QStringList({press, release}));

    EXPECT_EQ(CompositorBindings::compositorFor({u"sway"_s}), Compositor::sway);
    EXPECT_EQ(CompositorBindings::compositorFor({u"Hyprland"_s}), Compositor::hyprland);
    // The whole list counts, not just its first name: wlroots decides nothing here, river does.
    EXPECT_EQ(CompositorBindings::compositorFor({u"wlroots"_s, u"river"_s}), Compositor::river);
    EXPECT_EQ(CompositorBindings::compositorFor({u"labwc"_s}), Compositor::other);
    EXPECT_EQ(CompositorBindings::compositorFor({u"ubuntu"_s, u"GNOME"_s}), Compositor::gnome);
    EXPECT_EQ(CompositorBindings::gnomeAccelerator(altSpace), u"<Alt>space"_s);
    EXPECT_EQ(CompositorBindings::gnomeAccelerator({2, KeyCombo::control | KeyCombo::shift}), u"<Control><Shift>d"_s);
    // The Alt bit belongs to the key itself, so the result is not <Alt>Alt_R.
    EXPECT_EQ(CompositorBindings::gnomeAccelerator({61, KeyCombo::option}), u"Alt_R"_s);
    // The result is an argument list with the program first; the sway command stays one argument.
    EXPECT_EQ(CompositorBindings::runtimeUnbind(Compositor::sway, {53, 0}),
              QStringList({u"swaymsg"_s, u"--"_s, u"unbindsym Escape"_s}));
    EXPECT_FALSE(CompositorBindings::runtimeBind(Compositor::other, {53, 0}));
}
