// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/AtSpi/FakeFocusInspector.h"
#include "Platform/Wayland/CompositorBindings.h"
#include "Platform/Wayland/CompositorHotkeyBackend.h"
#include "Platform/Wayland/WaylandConnection.h"
#include "Platform/Wayland/WaylandDataControl.h"
#include "Platform/Wayland/WaylandKeySynth.h"
#include "Platform/Wayland/WaylandToplevelTracker.h"
#include "Platform/Xdg/DesktopBackendChoice.h"
#include "Services/System/ClipboardPasteInsertionService.h"
#include "Support/CoroTest.h"
#include "SeatHands.h"
#include "Support/SwaySession.h"

#include <QDBusConnection>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Text with characters outside any one keymap: it must arrive exactly.
const QString dictated = u"Grüße, naïve café — ✓ Ω 日本語 \"quoted\" ok"_s;
// The same value goes into sway's configuration in SetUp and into the checks on the reported
// events, so the binding and the expectation cannot drift apart.
const KeyCombo altSpace{49, KeyCombo::option};
// The backend reports keys in this numbering, while the test keyboard is given KEY_ESC from the
// kernel's. The two differ for the same key.
const KeyCombo escape{53, 0};

class WaylandBackendsTest : public ::testing::Test
{
protected:
    // The session has to be up before connect(), which is handed nothing that names a display. A
    // fatal failure here makes GoogleTest skip the test body, but TearDown still runs.
    void SetUp() override
    {
        ASSERT_TRUE(m_sway.start(CompositorBindings::configLines(CompositorBindings::Compositor::sway, altSpace)))
            << m_sway.error().toStdString();
        m_connection = WaylandConnection::connect();
        ASSERT_TRUE(m_connection);
    }
    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so the programs are stopped
        // while the compositor object still exists. Each wait is bounded at 2 seconds.
        for (QProcess *target : m_targets) {
            target->kill();
            target->waitForFinished(2000);
            delete target;
        }
    }

    // Reads through a separate client, as another application would, so it shows what the
    // compositor really hands out. Without --no-newline wl-paste would end the text with a line
    // break and an exact comparison would fail.
    QString pasteText() const { return QString::fromUtf8(m_sway.run(u"wl-paste"_s, {u"--no-newline"_s})); }
    void copyAsUser(const QString &text) const
    {
        // wl-copy is another process, so the backends see a foreign owner. Naming the type keeps
        // wl-copy from working one out from the contents.
        m_sway.run(u"wl-copy"_s, {u"--type"_s, u"text/plain;charset=utf-8"_s, text});
    }

    // Returns at once, without waiting for the program to start; callers wait for its output or
    // its focus. The process stays owned by m_targets and is deleted in TearDown, so callers must
    // not delete it.
    QProcess *startTarget(const QString &program, const QStringList &arguments)
    {
        auto *process = new QProcess;
        QProcessEnvironment env = m_sway.environment();
        // GTK could otherwise choose X11 where a display for it is offered, and the entry would
        // not be a native Wayland window.
        env.insert(u"GDK_BACKEND"_s, u"wayland"_s);
        process->setProcessEnvironment(env);
        process->start(program, arguments);
        m_targets.append(process);
        return process;
    }

    // Waits until the compositor names `appId` as the focused application.
    bool waitForFocus(WaylandToplevelTracker &tracker, const QString &appId)
    {
        // qWaitFor runs the event loop between checks, which lets the tracker's events arrive. On
        // Wayland wmClass carries the app id, and it has to match in full.
        return QTest::qWaitFor([&] {
            const auto app = tracker.activeApp();
            return app && app->wmClass == appId;
        }, 10000);
    }

    // Members are destroyed in reverse order, so the connection is let go before the session it
    // talks to.
    SwaySession m_sway;
    std::shared_ptr<WaylandConnection> m_connection;
    QList<QProcess *> m_targets;
};

} // namespace

TEST_F(WaylandBackendsTest, TheProbeFindsTheWlrootsProtocolsAndPicksTheirBackends)
{
    const CompositorOffer offer = m_connection->offer();
    for (const char *global : {"wl_seat", "zwp_virtual_keyboard_manager_v1", "zwlr_data_control_manager_v1",
                               "zwlr_foreign_toplevel_manager_v1", "zwlr_layer_shell_v1"})
        EXPECT_TRUE(offer.offers(QString::fromLatin1(global))) << global;
    // The choice depends on the detected session as well as on the offer, so a global missing
    // above can explain a wrong backend below.
    const DesktopBackendChoice choice = DesktopBackendChoice::choose(DesktopSession::detect(), offer);
    EXPECT_EQ(choice.hotkeys(), DesktopBackendChoice::Hotkeys::compositorBinding);
    EXPECT_EQ(choice.paste(), DesktopBackendChoice::Paste::virtualKeyboard);
    EXPECT_EQ(choice.clipboard(), DesktopBackendChoice::Clipboard::dataControl);
    EXPECT_EQ(choice.focusedApp(), DesktopBackendChoice::FocusedApp::foreignToplevel);
    EXPECT_EQ(choice.qtPlatform(), QByteArray("wayland"));
}

TEST_F(WaylandBackendsTest, TheClipboardIsWrittenSavedAndRestoredExactly)
{
    WaylandDataControl control(m_connection);
    ASSERT_TRUE(control.isAvailable());
    const std::unique_ptr<Clipboard> clipboard = control.clipboard(WaylandDataControl::Selection::clipboard);

    // Read before the copy: taken afterwards it could already include the change, and the wait
    // would run out.
    const quint64 before = clipboard->changeCount();
    copyAsUser(u"the user's own ✓ text"_s);
    // The new selection is announced through the event loop. A snapshot taken before that could
    // hold the earlier contents.
    ASSERT_TRUE(QTest::qWaitFor([&] { return clipboard->changeCount() > before; }, 5000));
    const ClipboardSnapshot saved = clipboard->snapshot();
    ASSERT_FALSE(saved.payloads.isEmpty());

    const quint64 beforeWrite = clipboard->changeCount();
    ASSERT_TRUE(clipboard->writeText(dictated, true));
    EXPECT_GT(clipboard->changeCount(), beforeWrite); // our own write moves the counter at once
    // A count of 0 means the contents are ours and unread. An empty optional would fail this
    // comparison.
    EXPECT_EQ(clipboard->readsOfOwnContents(), 0u);
    EXPECT_EQ(pasteText(), dictated);
    // wl-paste was the reader. The check asks for at least one read because one paste may make
    // several requests, and value_or(0) turns a missing count into a failure.
    EXPECT_GE(clipboard->readsOfOwnContents().value_or(0), 1u);

    clipboard->restore(saved);
    EXPECT_EQ(pasteText(), u"the user's own ✓ text"_s);
    EXPECT_FALSE(clipboard->readsOfOwnContents().has_value()); // the restored contents are the user's
}

TEST_F(WaylandBackendsTest, APasteLandsExactlyInAGtkEntryAndInFootAndTheClipboardComesBack)
{
    // The service takes ownership of its own tracker, so the test keeps a second one to wait for
    // focus.
    WaylandToplevelTracker tracker(m_connection);
    WaylandDataControl control(m_connection);
    ASSERT_TRUE(tracker.isAvailable());
    auto focus = std::make_unique<FakeFocusInspector>();
    // The inspector cannot tell what kind of field has the focus, and both pastes below still have
    // to go through.
    focus->answer = FocusSecurity::unknown;
    ClipboardPasteInsertionService service(std::make_unique<WaylandToplevelTracker>(m_connection), std::move(focus),
                                           control.clipboard(WaylandDataControl::Selection::clipboard),
                                           control.clipboard(WaylandDataControl::Selection::primary),
                                           std::make_unique<WaylandKeySynth>(m_connection), 0.3);
    // This text has to be back on the clipboard after each of the two pastes.
    copyAsUser(u"kept"_s);

    // A native GTK entry.
    QProcess *entry = startTarget(u"/usr/bin/python3"_s, {QStringLiteral(QUENVO_GTK_ENTRY)});
    // Checking canReadLine first keeps a half-written line from being consumed. On failure the
    // script's error output is shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return entry->canReadLine() && entry->readLine().startsWith("READY"); }, 15000))
        << entry->readAllStandardError().toStdString();
    // READY only says that the program runs. Keystrokes go to the window with keyboard focus, so
    // that has to be confirmed as well.
    ASSERT_TRUE(waitForFocus(tracker, u"quenvo-test-entry"_s));
    EXPECT_EQ(service.frontmostApp().bundleID.value_or(QString()), u"quenvo-test-entry"_s); // what per-app profiles are keyed by
    InsertionOutcome outcome = CoroTest::run(service.insert(dictated, InsertMode::directInsert));
    EXPECT_EQ(outcome, InsertionOutcome::pastedViaClipboard());
    QString typed;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        // Each line is a JSON string with the entry's contents, and draining them all keeps the
        // newest. The brackets turn the bare string into an array, since QJsonDocument expects an
        // array or object at the top: "abc" is parsed as ["abc"].
        while (entry->canReadLine())
            typed = QJsonDocument::fromJson("[" + entry->readLine() + "]").array().first().toString();
        return typed == dictated;
    }, 5000)) << typed.toStdString();
    // The user's clipboard comes back once the entry has read the text.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pasteText() == u"kept"_s; }, 5000));

    // foot, a terminal: Ctrl+Shift+V, told by its app id.
    QTemporaryDir dir;
    const QString out = dir.filePath(u"foot.txt"_s);
    // In canonical mode the terminal would hold the text back until a line break, and the dictated
    // text has none, so cat would get nothing. With exec, cat takes the place of the shell.
    startTarget(u"foot"_s, {u"--app-id=foot"_s, u"sh"_s, u"-c"_s, u"stty -icanon -echo; exec cat > "_s + out});
    ASSERT_TRUE(waitForFocus(tracker, u"foot"_s));
    // Only part of the identifier is compared, so a desktop entry's longer id passes too.
    EXPECT_EQ(service.frontmostApp().bundleID.value_or(QString()).contains(u"foot"_s), true);
    outcome = CoroTest::run(service.insert(dictated, InsertMode::directInsert));
    EXPECT_EQ(outcome, InsertionOutcome::pastedViaClipboard());
    QString written;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        // The file is opened afresh for each check. Until the shell has created it the text counts
        // as empty and the wait goes on.
        QFile file(out);
        written = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        return written == dictated;
    }, 5000)) << written.toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pasteText() == u"kept"_s; }, 5000));
}

TEST_F(WaylandBackendsTest, TheCompositorsBindingsCallQuenvoOnPressAndReleaseAndTheCancelKeyIsBoundWhileActive)
{
    // The session's own bus, which sway's bindings call.
    const QDBusConnection bus = QDBusConnection::connectToBus(
        QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS")), u"sway-session"_s);
    CompositorHotkeyBackend backend(CompositorBindings::Compositor::sway, bus);
    QList<HotkeyBackendEvent> events;
    QString error;
    ASSERT_TRUE(backend.install([&](const HotkeyBackendEvent &event) {
        events.append(event);
        return HotkeyDisposition::swallow;
    }, &error)) << error.toStdString();
    TestKeyboard keyboard(m_connection);

    // Held for a while: one press (no repeats), then one release.
    keyboard.holdAltSpace();
    QTest::qWait(600);
    keyboard.releaseAltSpace();
    // Accepting more than two lets surplus events end the wait and fail at the exact count below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() >= 2; }, 5000));
    // Leaves time for a stray third event to show up before the count is fixed.
    QTest::qWait(200);
    // Has to be fatal, because the checks below index the first two events.
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].type, HotkeyBackendEvent::Type::keyDown);
    EXPECT_EQ(events[0].keyCode, altSpace.keyCode);
    EXPECT_EQ(events[0].modifiers, altSpace.modifiers);
    EXPECT_EQ(events[1].type, HotkeyBackendEvent::Type::keyUp);
    EXPECT_EQ(events[1].keyCode, altSpace.keyCode);

    // Escape reaches Quenvo only while a dictation runs.
    events.clear();
    backend.setCancelArmed(true, escape);
    QTest::qWait(500); // swaymsg binds it
    keyboard.key(KEY_ESC, true, 0);
    keyboard.key(KEY_ESC, false, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !events.isEmpty(); }, 5000));
    EXPECT_EQ(events.first().keyCode, escape.keyCode);
    events.clear();
    backend.setCancelArmed(false, escape);
    // Time for the binding to be removed; pressed too early, the key could still be reported.
    QTest::qWait(500);
    keyboard.key(KEY_ESC, true, 0);
    keyboard.key(KEY_ESC, false, 0);
    // The absence of an event cannot be waited for by a condition, so a fixed pause has to do.
    QTest::qWait(500);
    EXPECT_TRUE(events.isEmpty());
}
