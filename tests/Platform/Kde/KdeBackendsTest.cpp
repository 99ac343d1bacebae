// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/AtSpi/FakeFocusInspector.h"
#include "Platform/Desktop/DesktopLayer.h"
#include "Platform/Kde/KwinFakeInputKeySynth.h"
#include "Platform/Kde/KwinScriptTracker.h"
#include "Platform/Portal/PortalRequest.h"
#include "Platform/Portal/PortalShortcutsBackend.h"
#include "Platform/Wayland/WaylandConnection.h"
#include "Platform/Wayland/WaylandDataControl.h"
#include "Platform/Wayland/WaylandToplevelTracker.h"
#include "Platform/Xdg/DesktopBackendChoice.h"
#include "Services/System/ClipboardPasteInsertionService.h"
#include "Support/CoroTest.h"
#include "Support/GtkEntry.h"
#include "Support/KwinHands.h"
#include "Support/KwinSession.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Text with characters outside any one keymap: it must arrive exactly.
const QString dictated = u"Grüße, naïve café — ✓ Ω 日本語 \"quoted\" ok"_s;
const KeyCombo altSpace{49, KeyCombo::option};
const KeyCombo ctrlAltD{2, KeyCombo::control | KeyCombo::option};
const KeyCombo escape{53, 0};

// All tests share one KWin session, started once for the suite, while each test opens its own
// Wayland connection to it. Focus, clipboard and open windows belong to the shared session, so a
// test has to set up what it relies on, and mostly waits for a state because KWin, the portal and
// the GTK entries run as separate processes.
class KdeBackendsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        session = new KwinSession;
        if (!session->start({QCoreApplication::applicationFilePath()}))
            failure = session->error();
    }
    static void TearDownTestSuite()
    {
        delete session;
        session = nullptr;
    }
    void SetUp() override
    {
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test uses a
        // session that didn't start.
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        m_connection = WaylandConnection::connect();
        ASSERT_TRUE(m_connection);
    }

    QDBusConnection bus() const
    {
        // Qt keeps connections by name and returns the existing one for a known name, so repeated
        // calls share a single connection.
        return QDBusConnection::connectToBus(session->busAddress(), u"kwin-session"_s);
    }
    // Read by another process, so this is what other applications would get. Without --no-newline
    // an exact comparison would fail on the added line end.
    QString pasteText() const { return QString::fromUtf8(session->run(u"wl-paste"_s, {u"--no-newline"_s})); }
    // The copy comes from another process, so the clipboard belongs to somebody else when the code
    // under test takes it over.
    void copyAsUser(const QString &text) const
    {
        session->run(u"wl-copy"_s, {u"--type"_s, u"text/plain;charset=utf-8"_s, text});
    }
    // Compares process IDs, because two test entries have the same application identifier.
    // activeApp() may be empty while no window has focus, which counts as not yet.
    static bool waitForFocus(KwinScriptTracker &tracker, qint64 pid)
    {
        return QTest::qWaitFor([&] {
            const auto app = tracker.activeApp();
            return app && app->pid == pid;
        }, 10000);
    }

    static inline KwinSession *session = nullptr;
    static inline QString failure;
    std::shared_ptr<WaylandConnection> m_connection;
};

} // namespace

TEST_F(KdeBackendsTest, TheProbeFindsKwinsProtocolsForATrustedProgramAndPicksTheKdeBackends)
{
    const CompositorOffer offer = m_connection->offer();
    // The choices below rest on these globals: the fake input one for pasting and the data control
    // one for the clipboard.
    for (const char *global : {"wl_seat", "org_kde_kwin_fake_input", "zwlr_data_control_manager_v1"})
        EXPECT_TRUE(offer.offers(QString::fromLatin1(global))) << global;
    const DesktopBackendChoice choice = DesktopBackendChoice::choose(DesktopSession::detect(), offer);
    EXPECT_EQ(choice.hotkeys(), DesktopBackendChoice::Hotkeys::portal);
    EXPECT_EQ(choice.paste(), DesktopBackendChoice::Paste::fakeInput);
    EXPECT_EQ(choice.clipboard(), DesktopBackendChoice::Clipboard::dataControl);
    EXPECT_EQ(choice.focusedApp(), DesktopBackendChoice::FocusedApp::kwinScript);
    // interfaceVersion() gives 0 when the interface can't be reached, so 1 or more means that a
    // portal really answers on this bus.
    EXPECT_GE(PortalRequest::interfaceVersion(bus(), u"org.freedesktop.portal.GlobalShortcuts"_s), 1u);
}

TEST_F(KdeBackendsTest, APortalShortcutIsHeldRepeatedAndReleasedWithoutReachingTheFocusedEntry)
{
    KwinScriptTracker tracker(bus());
    ASSERT_TRUE(tracker.isAvailable());
    // The session's environment makes the entry open in the nested compositor and not on the
    // desktop that runs the tests.
    GtkEntry entry(session->environment());
    ASSERT_TRUE(entry.waitReady()) << entry.errors();
    // Without focus on the entry, the later checks that no key reached it would pass for the wrong
    // reason.
    ASSERT_TRUE(waitForFocus(tracker, entry.pid()));
    EXPECT_EQ(tracker.activeApp()->identifier(), u"quenvo-test-entry"_s); // what per-app profiles key on

    PortalShortcutsBackend backend(bus());
    QList<HotkeyBackendEvent> events;
    QString error;
    ASSERT_TRUE(backend.install([&](const HotkeyBackendEvent &event) {
        events.append(event);
        return HotkeyDisposition::swallow;
    }, &error)) << error.toStdString();
    backend.setGrabs({altSpace});
    // setGrabs() returns before the portal has bound the shortcut; keys sent earlier would go to
    // the entry.
    ASSERT_TRUE(QTest::qWaitFor([&] { return backend.held().status == HeldShortcuts::Status::bound; }, 10000));
    EXPECT_EQ(backend.held().triggers.value(u"Alt+space"_s).toString(), u"Alt+Space"_s); // as Plasma shows it
    KwinHands hands(m_connection);
    ASSERT_TRUE(hands.ready());

    // Held for a while: a press, the desktop's repeats, one release.
    hands.keys({KwinHands::leftAlt, KwinHands::space}, true);
    QTest::qWait(600);
    // Space goes up before Alt, the reverse of the press, so the entry never sees a plain Space
    // being held.
    hands.keys({KwinHands::space, KwinHands::leftAlt}, false);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !events.isEmpty() && events.last().type == HotkeyBackendEvent::Type::keyUp;
    }, 5000));
    ASSERT_GE(events.size(), 2);
    EXPECT_EQ(events.first().type, HotkeyBackendEvent::Type::keyDown);
    EXPECT_FALSE(events.first().isRepeat);
    EXPECT_EQ(events.first().keyCode, altSpace.keyCode);
    EXPECT_EQ(events.first().modifiers, altSpace.modifiers);
    // Looks only at what lies between the first and last event. With just a press and a release
    // the loop doesn't run, so repeats are allowed but not required.
    for (qsizetype i = 1; i + 1 < events.size(); ++i)
        EXPECT_TRUE(events[i].type == HotkeyBackendEvent::Type::keyDown && events[i].isRepeat) << i;
    // Absence can't be waited for, so a leaked key gets a moment to show up before the checks.
    QTest::qWait(200);
    EXPECT_FALSE(entry.keys().contains(u"space"_s)) << entry.keys().join(u' ').toStdString();
    EXPECT_TRUE(entry.text().isEmpty());

    // The cancel key is the desktop's only while armed.
    events.clear();
    backend.setCancelArmed(true, escape);
    // There is no state here to poll for the cancel key, so a fixed pause gives the desktop time
    // to take it.
    QTest::qWait(1000);
    hands.tap({KwinHands::esc});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !events.isEmpty(); }, 5000));
    EXPECT_EQ(events.first().keyCode, escape.keyCode);
    EXPECT_FALSE(entry.keys().contains(u"Escape"_s));
    // Cleared so that the final isEmpty() speaks only of the time after disarming, when Escape
    // must reach the entry and nobody else.
    events.clear();
    backend.setCancelArmed(false, escape);
    QTest::qWait(1000);
    hands.tap({KwinHands::esc});
    EXPECT_TRUE(QTest::qWaitFor([&] { return entry.keys().contains(u"Escape"_s); }, 5000));
    EXPECT_TRUE(events.isEmpty());

    // A newly recorded combination re-creates the session with it.
    backend.setGrabs({ctrlAltD});
    // Waits for the new trigger and not for the bound status, which could still be left from
    // Alt+Space.
    ASSERT_TRUE(QTest::qWaitFor([&] { return backend.held().triggers.contains(u"Ctrl+Alt+d"_s); }, 10000));
    events.clear();
    hands.tap({KwinHands::leftCtrl, KwinHands::leftAlt, KwinHands::d});
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() >= 2; }, 5000));
    EXPECT_EQ(events.first().keyCode, ctrlAltD.keyCode);
    EXPECT_EQ(events.first().modifiers, ctrlAltD.modifiers);
}

TEST_F(KdeBackendsTest, APasteThroughFakeInputLandsExactlyInTheEntryAndTheClipboardComesBack)
{
    auto tracker = std::make_unique<KwinScriptTracker>(bus());
    // The service takes ownership below. This pointer stays usable only because the service lives
    // until the end of the test and keeps the tracker.
    KwinScriptTracker *focus = tracker.get();
    WaylandDataControl control(m_connection);
    ASSERT_TRUE(control.isAvailable());
    auto keys = std::make_unique<KwinFakeInputKeySynth>(m_connection);
    ASSERT_TRUE(keys->isAvailable());
    auto inspector = std::make_unique<FakeFocusInspector>();
    // The inspector can't say what kind of field has focus, and the paste must go ahead all the
    // same.
    inspector->answer = FocusSecurity::unknown;
    ClipboardPasteInsertionService service(std::move(tracker), std::move(inspector),
                                           control.clipboard(WaylandDataControl::Selection::clipboard),
                                           control.clipboard(WaylandDataControl::Selection::primary), std::move(keys),
                                           0.3);
    // Has to come before the insertion: this is the content that must be back on the clipboard
    // afterwards.
    copyAsUser(u"kept ✓"_s);

    GtkEntry entry(session->environment());
    ASSERT_TRUE(entry.waitReady()) << entry.errors();
    ASSERT_TRUE(waitForFocus(*focus, entry.pid()));
    EXPECT_EQ(service.frontmostApp().bundleID.value_or(QString()), u"quenvo-test-entry"_s);
    // Direct insertion is asked for, yet the outcome names the clipboard, since the text travels
    // by a synthesized paste.
    const InsertionOutcome outcome = CoroTest::run(service.insert(dictated, InsertMode::directInsert));
    EXPECT_EQ(outcome, InsertionOutcome::pastedViaClipboard());
    // The outcome says only that the paste was sent. The entry is another process and takes the
    // text in its own time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return entry.text() == dictated; }, 5000)) << entry.text().toStdString();
    // Polled as well, because the old content may return only after insert() has finished.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pasteText() == u"kept ✓"_s; }, 5000));
}

TEST_F(KdeBackendsTest, TheScriptListsTheWindowsAndBringsOneBack)
{
    KwinScriptTracker tracker(bus());
    // Holds the tracker by reference and asks it again for each list, so the tracker must outlive
    // it.
    WaylandRunningApplications running([&] { return tracker.windows(); });
    GtkEntry first(session->environment());
    ASSERT_TRUE(first.waitReady()) << first.errors();
    ASSERT_TRUE(waitForFocus(tracker, first.pid()));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const QList<RunningApp> apps = running.list();
        return std::any_of(apps.begin(), apps.end(), [](const RunningApp &app) { return app.bundleID == u"quenvo-test-entry"_s; });
    }, 5000));
    // Copied while the first entry has focus, since activeApp() follows the focus to the second
    // one. The wait above guarantees that there is a value.
    const AppIdentity target = *tracker.activeApp();

    GtkEntry second(session->environment());
    ASSERT_TRUE(second.waitReady()) << second.errors();
    ASSERT_TRUE(waitForFocus(tracker, second.pid()));
    // Counts all windows of the shared session, so an entry left open by an earlier test would
    // break this.
    EXPECT_EQ(tracker.windows().size(), 2);
    // The dictation's target comes back, told from the other window of its app by its process.
    EXPECT_TRUE(tracker.activate(target));
    // A true result from activate() is not enough; the focus itself must arrive, and at the first
    // process.
    EXPECT_TRUE(waitForFocus(tracker, first.pid()));
}

TEST(KdeWithoutPortalTest, TheShortcutBackendSaysThatThePortalIsMissing)
{
    KwinSession session;
    ASSERT_TRUE(session.start({}, false)) << session.error().toStdString();
    // The name differs from the fixture's. With the same one Qt could hand back the connection to
    // the other session's bus, where a portal runs.
    const QDBusConnection bus = QDBusConnection::connectToBus(session.busAddress(), u"kwin-no-portal"_s);
    PortalShortcutsBackend backend(bus);
    QString error;
    // The missing portal is reported by install() itself, so the caller learns of it before
    // setting a grab.
    EXPECT_FALSE(backend.install([](const HotkeyBackendEvent &) { return HotkeyDisposition::swallow; }, &error));
    EXPECT_TRUE(error.contains(u"portal"_s)) << error.toStdString();
    EXPECT_EQ(backend.held().status, HeldShortcuts::Status::missing);
    // What the Hotkeys page and the session's banner then say.
    const std::optional<QString> notice = DesktopLayer::instance().heldShortcuts().problemNotice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_TRUE(notice->contains(u"Install xdg-desktop-portal and xdg-desktop-portal-kde"_s)) << notice->toStdString();
}
