// SPDX-License-Identifier: GPL-3.0-or-later
// A whole dictation in a KDE Plasma Wayland session: a headless KWin with the
// desktop portal, Quenvo as a native Wayland client trusted by KWin through
// a desktop entry, the shortcut held through the portal, the text pasted into
// a native GTK entry through KWin's fake input.
#include "EndToEndFixture.h"

#include "Platform/Kde/KwinScriptTracker.h"
#include "Platform/Wayland/WaylandConnection.h"
#include "Support/AppPictures.h"
#include "Support/AtSpiDriver.h"
#include "Support/GtkEntry.h"
#include "Support/KwinHands.h"
#include "Support/KwinSession.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>

using namespace EndToEnd;

namespace {

class KdeDictationTest : public DictationEndToEndTest
{
protected:
    void TearDown() override
    {
        m_quenvo.stop();
        m_accessibility.kill();
        m_accessibility.waitForFinished(2000);
        m_kwin.stop(); // gives the X11 desktop back to the fixture
        DictationEndToEndTest::TearDown();
    }

    QString pasteText() const { return QString::fromUtf8(m_kwin.run(u"wl-paste"_s, {u"--no-newline"_s})); }

    /// The accessibility bus on the session's own bus, for driving Quenvo's
    /// window as a screen reader does (a Plasma session starts it too).
    bool startAccessibilityBus()
    {
        m_accessibility.setProcessEnvironment(m_kwin.environment());
        m_accessibility.start(u"/usr/libexec/at-spi-bus-launcher"_s, {u"--launch-immediately"_s});
        QDBusConnection bus = QDBusConnection::connectToBus(m_kwin.busAddress(), u"kde-a11y"_s);
        return QTest::qWaitFor([&] { return bus.interface()->isServiceRegistered(u"org.a11y.Bus"_s).value(); }, 5000);
    }

    KwinSession m_kwin;
    QProcess m_accessibility;
};

} // namespace

TEST_F(KdeDictationTest, APortalShortcutHeldAndReleasedPutsTheSentenceIntoANativeEntry)
{
    ASSERT_TRUE(m_kwin.start({QuenvoProcess::program(), QCoreApplication::applicationFilePath()}))
        << m_kwin.error().toStdString();
    ASSERT_TRUE(startAccessibilityBus());
    QProcessEnvironment wayland = AppPictures::environment(u"Kde"_s);
    wayland.insert(u"QT_QPA_PLATFORM"_s, u"wayland"_s);
    ASSERT_TRUE(m_quenvo.start(m_dir.path(), wayland));
    ASSERT_TRUE(m_quenvo.waitForLog("The desktop holds the shortcuts: Alt+space → Alt+Space", 60000))
        << m_quenvo.log().toStdString();
    ASSERT_TRUE(m_quenvo.waitForLog("Model ready: english", 120000)) << m_quenvo.log().toStdString();
    EXPECT_TRUE(m_quenvo.log().contains("Paste: KWin fake input")) << m_quenvo.log().toStdString();

    KwinScriptTracker focus(QDBusConnection::connectToBus(m_kwin.busAddress(), u"kde-e2e"_s));
    GtkEntry entry(m_kwin.environment());
    ASSERT_TRUE(entry.waitReady()) << entry.errors();
    ASSERT_TRUE(QTest::qWaitFor([&] { return focus.activeApp() && focus.activeApp()->pid == entry.pid(); }, 10000));
    m_kwin.run(u"wl-copy"_s, {u"--type"_s, u"text/plain;charset=utf-8"_s, u"before ✓"_s});

    auto connection = WaylandConnection::connect();
    ASSERT_TRUE(connection);
    KwinHands hands(connection);
    ASSERT_TRUE(hands.ready());
    hands.keys({KwinHands::leftAlt, KwinHands::space}, true);
    QTest::qWait(400);
    speak();
    QTest::qWait(300);
    hands.keys({KwinHands::space, KwinHands::leftAlt}, false);

    QString text;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(text = entry.text()).isEmpty(); }, 15000)) << m_quenvo.log().toStdString();
    expectRecognised(text);
    // The floating display showed on the overlay layer and left the focus where it was.
    EXPECT_TRUE(m_quenvo.log().contains("Dictation display shown")) << m_quenvo.log().toStdString();
    EXPECT_EQ(focus.activeApp().value_or(AppIdentity()).pid, entry.pid());
    EXPECT_FALSE(entry.keys().contains(u"space"_s)) << entry.keys().join(u' ').toStdString(); // the desktop kept it
    EXPECT_TRUE(QTest::qWaitFor([&] { return pasteText() == u"before ✓"_s; }, 5000)) << pasteText().toStdString();
    // The focused application was known: the history names it.
    expectHistoryHolds(text);
    SqliteHistoryStore history(qEnvironmentVariable("XDG_DATA_HOME") + u"/Quenvo/History.store"_s);
    const QList<HistoryEntry> entries = CoroTest::run(history.all());
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const HistoryEntry &e) { return e.text == text; });
    ASSERT_NE(found, entries.end());
    EXPECT_EQ(found->targetBundleID.value_or(QString()), u"quenvo-test-entry"_s);

    // The Hotkeys page as the app draws it in this session, for a person to check.
    AtSpiDriver app(m_quenvo.pid());
    ASSERT_TRUE(app.press(u"list item"_s, u"Hotkeys"_s, 20000)) << app.describe().join(u'\n').toStdString();
    EXPECT_TRUE(app.waitFor(u"push button"_s, u"Open Plasma's shortcut settings"_s)) << app.describe().join(u'\n').toStdString();
    EXPECT_EQ(AppPictures::save(QDBusConnection::connectToBus(m_kwin.busAddress(), u"kde-pictures"_s), u"hotkeys"_s).size(), 2);
}

TEST_F(KdeDictationTest, WithoutThePortalTheSessionNoticeSaysWhatToDo)
{
    ASSERT_TRUE(m_kwin.start({QuenvoProcess::program()}, false)) << m_kwin.error().toStdString();
    QProcessEnvironment wayland;
    wayland.insert(u"QT_QPA_PLATFORM"_s, u"wayland"_s);
    ASSERT_TRUE(m_quenvo.start(m_dir.path(), wayland));
    // The notice the window's banner shows, also written to the log.
    EXPECT_TRUE(m_quenvo.waitForLog("Global shortcuts do not work: the desktop portal offers none. Install "
                                    "xdg-desktop-portal and xdg-desktop-portal-kde",
                                    60000))
        << m_quenvo.log().toStdString();
}
