// SPDX-License-Identifier: GPL-3.0-or-later
#include "GnomeFixture.h"

#include "Platform/Gnome/GnomeCustomShortcuts.h"
#include "Platform/Wayland/CompositorHotkeyBackend.h"
#include "Services/System/GlobalHotkeyService.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString listKey = u"org.gnome.settings-daemon.plugins.media-keys"_s;
const QString entrySchema = u"org.gnome.settings-daemon.plugins.media-keys.custom-keybinding:"_s;
const QString mine = u"/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/custom0/"_s;
// Ctrl+Alt+D (GNOME keeps Alt+Space for the window menu).
const KeyCombo ctrlAltD{2, KeyCombo::control | KeyCombo::option};

} // namespace

TEST_F(GnomeFixture, QuenvosCustomShortcutTogglesADictationAndLeavesTheUsersOwnShortcutsAlone)
{
    // The user's own custom shortcut, set the way GNOME's Settings sets it.
    m_gnome.run(u"gsettings"_s, {u"set"_s, listKey, u"custom-keybindings"_s, u"['"_s + mine + u"']"_s});
    for (const auto &[key, value] : {std::pair{u"name"_s, u"Mine"_s}, {u"command"_s, u"true"_s},
                                     {u"binding"_s, u"<Super>F9"_s}})
        m_gnome.run(u"gsettings"_s, {u"set"_s, entrySchema + mine, key, value});

    EXPECT_EQ(GnomeCustomShortcuts::takenBy({49, KeyCombo::option}).value_or(QString()), u"Activate the window menu"_s);
    EXPECT_EQ(GnomeCustomShortcuts::takenBy({101, KeyCombo::command}).value_or(QString()), u"Mine"_s); // Super+F9
    EXPECT_FALSE(GnomeCustomShortcuts::takenBy(ctrlAltD));
    QString error;
    ASSERT_TRUE(GnomeCustomShortcuts::apply({ctrlAltD}, &error)) << error.toStdString();
    EXPECT_EQ(GnomeCustomShortcuts::installed(), QList<KeyCombo>{ctrlAltD});
    EXPECT_EQ(listed(), QStringList({mine, u"/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/quenvo-1/"_s}));

    // The shortcut service as the app runs it, with a hold-to-talk preset:
    // GNOME gives no release, so it toggles.
    GlobalHotkeyService service(std::make_unique<CompositorHotkeyBackend>(CompositorBindings::Compositor::gnome, bus()));
    HotkeyPreset preset;
    preset.combo = ctrlAltD;
    preset.activation = HotkeyActivationMode::holdToTalk;
    int started = 0;
    int stopped = 0;
    service.setOnActivate([&](const HotkeyPreset &) { ++started; });
    service.setOnDeactivate([&](const HotkeyPreset &) { ++stopped; });
    service.updateBindings({preset}, KeyCombo{53, 0});
    service.start();

    GtkEntry entry(m_gnome, {u"--keys"_s});
    ASSERT_TRUE(focus(entry)) << entry.errors().toStdString();
    MutterKeyboard &keys = *m_keys;

    // The settings daemon binds the shortcut a moment after it is listed.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        if (started == 0)
            keys.tap({XKB_KEY_Control_L, XKB_KEY_Alt_L}, XKB_KEY_d);
        return QTest::qWaitFor([&] { return started > 0; }, 2000);
    }, 15000));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(stopped, 0);

    // Held for a while: GNOME repeats the command; one press stops it.
    QTest::qWait(1500);
    keys.hold({XKB_KEY_Control_L, XKB_KEY_Alt_L}, XKB_KEY_d, 1200);
    EXPECT_TRUE(QTest::qWaitFor([&] { return stopped == 1; }, 5000));
    QTest::qWait(1500); // late repeats
    EXPECT_EQ(started, 1);
    EXPECT_EQ(stopped, 1);
    entry.read();
    EXPECT_FALSE(entry.keys().contains(u"d"_s)) << entry.keys().join(u' ').toStdString(); // not leaked

    // The shortcut changed anywhere reaches the service, and GNOME's entry follows.
    const KeyCombo ctrlAltE{14, KeyCombo::control | KeyCombo::option};
    preset.combo = ctrlAltE;
    service.updateBindings({preset}, KeyCombo{53, 0});
    EXPECT_EQ(GnomeCustomShortcuts::installed(), QList<KeyCombo>{ctrlAltE});
    EXPECT_EQ(listed(), QStringList({mine, u"/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/quenvo-1/"_s}));

    // Remove: the user's own entry stays, whole, and only the user adds it back.
    ASSERT_TRUE(GnomeCustomShortcuts::apply({}, &error)) << error.toStdString();
    EXPECT_TRUE(GnomeCustomShortcuts::installed().isEmpty());
    EXPECT_EQ(listed(), QStringList{mine});
    preset.combo = ctrlAltD;
    service.updateBindings({preset}, KeyCombo{53, 0});
    EXPECT_TRUE(GnomeCustomShortcuts::installed().isEmpty());
    EXPECT_EQ(m_gnome.run(u"gsettings"_s, {u"get"_s, entrySchema + mine, u"binding"_s}).trimmed(), "'<Super>F9'");
    // The keys reach the application again.
    QTest::qWait(1000);
    keys.tap({XKB_KEY_Control_L, XKB_KEY_Alt_L}, XKB_KEY_d);
    EXPECT_TRUE(QTest::qWaitFor([&] { entry.read(); return entry.keys().contains(u"d"_s); }, 5000));
    EXPECT_EQ(started, 1);
}
