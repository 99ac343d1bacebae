// SPDX-License-Identifier: GPL-3.0-or-later
// A whole dictation in a GNOME Shell session: a headless GNOME Shell with
// XWayland, its settings daemon and the desktop portal; Quenvo adds its
// shortcut to GNOME's own through its Hotkeys page, a press of it starts and
// the next press ends the dictation, and the text is pasted into a native
// Wayland GTK entry through the portal's remote-desktop keyboard, once the
// user has allowed it in the portal's dialog. A first run's onboarding speaks
// of GNOME's own permissions. Quenvo draws pictures of those pages in the
// session for a person to check (GNOME lets no screenshot tool read it).
#include "EndToEndFixture.h"

#include "Support/AppPictures.h"
#include "Support/AtSpiDriver.h"
#include "Support/GnomeSession.h"
#include "Support/GtkEntry.h"
#include "Support/MutterKeyboard.h"

#include <QDBusConnection>

using namespace EndToEnd;

namespace {

constexpr quint16 keyD = 2;
// What starting the GNOME session changes in this process.
constexpr const char *sessionVariables[] = {"DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                                            "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "XDG_SESSION_TYPE",
                                            "XDG_CURRENT_DESKTOP"};
const QString quenvoEntry = u"/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/quenvo-1/"_s;

class GnomeDictationTest : public DictationEndToEndTest
{
protected:
    void SetUp() override
    {
        DictationEndToEndTest::SetUp();
        for (const char *name : sessionVariables)
            if (qEnvironmentVariableIsSet(name))
                m_desktop.insert(QString::fromLatin1(name), qEnvironmentVariable(name));
    }

    void TearDown() override
    {
        m_consent.kill();
        m_consent.waitForFinished(2000);
        m_app.reset();
        m_quenvo.stop();
        m_gnome.stop();
        // The X11 desktop of the other tests comes back for the fixture.
        for (const char *name : sessionVariables) {
            if (m_desktop.contains(QString::fromLatin1(name)))
                qputenv(name, m_desktop.value(QString::fromLatin1(name)).toLocal8Bit());
            else
                qunsetenv(name);
        }
        DictationEndToEndTest::TearDown();
    }

    /// Starts the session, then Quenvo in it, a first run or not. The session
    /// has a configuration folder of its own: Quenvo's settings go there.
    void startQuenvoInSession(bool onboarded, const QList<HotkeyPreset> &presets = {})
    {
        ASSERT_TRUE(m_gnome.start(GnomeSession::X11::xwayland)) << m_gnome.error().toStdString();
        m_settings.reset();
        settings().setHasCompletedOnboarding(onboarded);
        settings().setSoundsEnabled(false);
        settings().setWarmUpOnLaunch(onboarded); // a first run has no model yet
        if (!presets.isEmpty())
            settings().setPresets(presets);
        m_settings.reset();
        ASSERT_TRUE(m_quenvo.start(m_gnome.environment().value(u"XDG_RUNTIME_DIR"_s),
                                   AppPictures::environment(u"Gnome"_s)));
    }

    QByteArray gsettings(const QStringList &arguments) const { return m_gnome.run(u"gsettings"_s, arguments).trimmed(); }

    /// Answers the portal's remote-desktop dialog as the user does: "Allow
    /// remote interaction" ticked, then Share.
    void allowRemoteKeys()
    {
        m_consent.setProcessEnvironment(m_gnome.environment());
        m_consent.setProcessChannelMode(QProcess::MergedChannels);
        m_consent.start(u"/usr/bin/python3"_s, {QStringLiteral(QUENVO_PORTAL_CONSENT), u"share"_s});
    }

    GnomeSession m_gnome;
    QProcessEnvironment m_desktop;
    std::unique_ptr<AtSpiDriver> m_app;
    QProcess m_consent;
};

} // namespace

TEST_F(GnomeDictationTest, QuenvosOwnGnomeShortcutTogglesADictationPastedThroughThePortal)
{
    HotkeyPreset primary = HotkeyPreset::primaryDefault(); // hold-to-talk: a toggle on GNOME
    primary.combo = {keyD, KeyCombo::control | KeyCombo::option}; // GNOME keeps Alt+Space
    ASSERT_NO_FATAL_FAILURE(startQuenvoInSession(true, {primary}));
    ASSERT_TRUE(m_quenvo.waitForLog("Model ready: english", 120000)) << m_quenvo.log().toStdString();
    EXPECT_TRUE(m_quenvo.log().contains("Shortcut: GNOME custom shortcut")) << m_quenvo.log().toStdString();
    EXPECT_TRUE(m_quenvo.log().contains("Paste: remote-desktop portal")) << m_quenvo.log().toStdString();

    // The user adds Quenvo's shortcut to GNOME's on the Hotkeys page.
    m_app = std::make_unique<AtSpiDriver>(m_quenvo.pid());
    ASSERT_TRUE(m_app->press(u"list item"_s, u"Hotkeys"_s, 20000)) << m_app->describe().join(u'\n').toStdString();
    ASSERT_TRUE(m_app->press(u"push button"_s, u"Add Quenvo's shortcuts to GNOME's keyboard shortcuts"_s))
        << m_app->describe().join(u'\n').toStdString();
    ASSERT_TRUE(m_app->waitFor(u"push button"_s, u"Remove Quenvo's shortcuts from GNOME"_s));
    EXPECT_TRUE(gsettings({u"get"_s, u"org.gnome.settings-daemon.plugins.media-keys"_s, u"custom-keybindings"_s})
                    .contains(quenvoEntry.toUtf8()));
    EXPECT_EQ(gsettings({u"get"_s, u"org.gnome.settings-daemon.plugins.media-keys.custom-keybinding:"_s + quenvoEntry,
                         u"binding"_s}),
              "'<Control><Alt>d'");
    // The page as the app draws it in this session, for a person to check.
    const QDBusConnection bus = QDBusConnection::connectToBus(m_gnome.environment().value(u"DBUS_SESSION_BUS_ADDRESS"_s),
                                                              u"gnome-e2e"_s);
    EXPECT_EQ(AppPictures::save(bus, u"hotkeys-shortcut-added"_s).size(), 2);

    GtkEntry entry(m_gnome.environment());
    MutterKeyboard keys(bus);
    ASSERT_TRUE(keys.isStarted());
    // A headless seat gives the new window the focus once a key arrives.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        keys.tap({}, XKB_KEY_Shift_L);
        return entry.waitReady(500);
    }, 20000)) << entry.errors();

    // A press starts; the settings daemon binds the entry a moment after it is listed.
    const auto press = [&] { keys.tap({XKB_KEY_Control_L, XKB_KEY_Alt_L}, XKB_KEY_d); };
    ASSERT_TRUE(QTest::qWaitFor([&] {
        press();
        return m_quenvo.waitForLog("Dictation display shown", 3000);
    }, 15000)) << m_quenvo.log().toStdString();
    QTest::qWait(300);
    speak();
    QTest::qWait(300);
    allowRemoteKeys(); // the first paste asks
    press();           // the next press ends it

    QString text;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(text = entry.text()).isEmpty(); }, 20000))
        << m_quenvo.log().toStdString() << m_consent.readAll().toStdString();
    // The user's consent went through the portal's own dialog.
    m_consent.waitForFinished(5000);
    EXPECT_TRUE(m_consent.state() == QProcess::NotRunning && m_consent.exitStatus() == QProcess::NormalExit
                && m_consent.exitCode() == 0)
        << m_consent.readAll().toStdString();
    expectRecognised(text);
    // The chord waited for GNOME to take the clipboard over, not for a guess.
    EXPECT_TRUE(m_quenvo.log().contains("The desktop took the clipboard")) << m_quenvo.log().toStdString();
    for (const QByteArray &line : m_quenvo.log().split('\n'))
        if (line.contains("took the clipboard"))
            RecordProperty("clipboard_hand_over", line.toStdString());
    EXPECT_FALSE(entry.keys().contains(u"d"_s)) << entry.keys().join(u' ').toStdString(); // GNOME kept it
    expectHistoryHolds(text);
}

TEST_F(GnomeDictationTest, OnboardingAsksForGnomesOwnPermissions)
{
    ASSERT_NO_FATAL_FAILURE(startQuenvoInSession(false));
    const QDBusConnection bus = QDBusConnection::connectToBus(m_gnome.environment().value(u"DBUS_SESSION_BUS_ADDRESS"_s),
                                                              u"gnome-onboarding"_s);

    const QString onboarding = u"Welcome to Quenvo"_s;
    const QString button = u"push button"_s;
    m_app = std::make_unique<AtSpiDriver>(m_quenvo.pid());
    ASSERT_TRUE(m_app->waitFor(u"frame"_s, onboarding, 30000)) << m_quenvo.log().toStdString();
    m_app->setWindow(onboarding);
    const auto goOn = [&] {
        const QString name = m_app->waitForNameContaining(button, u"ontinue"_s, 5000);
        return !name.isEmpty() && m_app->press(button, name);
    };
    ASSERT_TRUE(m_app->waitFor(u"label"_s, u"Step 1 of 7, Welcome"_s, 10000)) << m_app->describe().join(u'\n').toStdString();
    ASSERT_TRUE(goOn());
    ASSERT_TRUE(goOn()); // the microphone

    // Pasting: GNOME's remote-desktop consent, asked ahead at the user's word.
    ASSERT_TRUE(m_app->waitFor(u"label"_s, u"Step 3 of 7, Accessibility"_s)) << m_app->describe().join(u'\n').toStdString();
    AppPictures::scroll(*m_app, true);
    EXPECT_TRUE(m_app->waitFor(button, u"Ask GNOME now to let Quenvo paste"_s)) << m_app->describe().join(u'\n').toStdString();
    EXPECT_EQ(AppPictures::save(bus, u"onboarding-accessibility"_s).size(), 2);
    ASSERT_TRUE(goOn());
    ASSERT_TRUE(goOn()); // the language

    // The shortcut: added to GNOME's own at the user's word.
    ASSERT_TRUE(m_app->waitFor(u"label"_s, u"Step 5 of 7, Hotkey"_s)) << m_app->describe().join(u'\n').toStdString();
    EXPECT_TRUE(m_app->waitFor(u"label"_s, u"Press this key combination anywhere to start dictating, and press it again to "
                                            "insert. You can fully customise it — and add more — later in Settings."_s))
        << m_app->describe().join(u'\n').toStdString();
    EXPECT_EQ(AppPictures::save(bus, u"onboarding-shortcut-top"_s).size(), 2);
    AppPictures::scroll(*m_app, true);
    EXPECT_TRUE(m_app->waitFor(button, u"Add Quenvo's shortcuts to GNOME's keyboard shortcuts"_s))
        << m_app->describe().join(u'\n').toStdString();
    EXPECT_EQ(AppPictures::save(bus, u"onboarding-shortcut"_s).size(), 2);
}
