// SPDX-License-Identifier: GPL-3.0-or-later
// The X11 layers against real applications on the headless desktop.
#include "Platform/Clipboard/QtClipboard.h"
#include "Platform/X11/X11ActiveAppTracker.h"
#include "Platform/X11/X11DirectRendering.h"
#include "Platform/X11/X11RunningApplications.h"
#include "Platform/X11/XTestKeySynth.h"
#include "Platform/Desktop/DesktopLayer.h"
#include "Platform/Xdg/DesktopSession.h"
#include "Support/TargetApp.h"
#include "Support/XServerWithoutXTest.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>
#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

using namespace Qt::StringLiterals;

namespace {

// Waits (running the event loop) until `condition` holds.
template<typename F>
bool eventually(F condition, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    // The condition is tested before the deadline, so it is asked at least once, even with a
    // timeout of 0.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // Waits through the event loop instead of sleeping, since many conditions depend on events
        // that reach this process.
        QTest::qWait(10);
    }
    return true;
}

// Holds a key down through XTEST, as a user's finger would.
class HeldKey
{
public:
    // Opens a connection of its own to the display named in DISPLAY, apart from those of the
    // classes under test.
    explicit HeldKey(quint8 keycode)
        : m_conn(xcb_connect(nullptr, nullptr))
        , m_key(keycode)
    {
        fake(XCB_KEY_PRESS);
    }
    // Releasing in the destructor means that a failed ASSERT, which returns early, cannot leave
    // the key down for later tests.
    ~HeldKey()
    {
        fake(XCB_KEY_RELEASE);
        xcb_disconnect(m_conn);
    }

private:
    void fake(quint8 type)
    {
        xcb_test_fake_input(m_conn, type, m_key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        // xcb only queues the fake input. Asking for a reply sends the queue and waits until the
        // server has worked through it, so the key really is down or up on return. The reply is
        // allocated with malloc, hence free.
        free(xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr));
    }
    xcb_connection_t *m_conn;
    quint8 m_key;
};

// Key codes depend on the keymap; under another one this number could hold down a different key.
constexpr quint8 shiftLKeycode = 50; // Xvfb's default keymap

} // namespace

TEST(X11ActiveAppTracker, NamesTheActiveApplicationFromItsDesktopEntry)
{
    // The entry is written before the tracker is created. StartupWMClass ties the window's class
    // to the entry, whose file name without ".desktop" becomes the identifier.
    const QString apps = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    QDir().mkpath(apps);
    QFile entry(apps + u"/org.example.PasteTarget.desktop"_s);
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Paste Target\nStartupWMClass=quenvo_paste_target\n");
    entry.close();

    TargetApp target;
    ASSERT_TRUE(target.start(TargetApp::pasteTargetPath()));
    X11ActiveAppTracker tracker;
    std::optional<AppIdentity> app;
    // Compares the process id, because another window may still be the active one while the target
    // comes up.
    ASSERT_TRUE(eventually([&] { app = tracker.activeApp(); return app && app->pid == target.pid(); }));
    // The class stays as the window set it, even though the entry supplies the identifier and the
    // display name.
    EXPECT_EQ(app->wmClass, u"quenvo_paste_target"_s);
    EXPECT_EQ(app->identifier(), u"org.example.PasteTarget"_s);
    EXPECT_EQ(app->displayName, u"Paste Target"_s);
    // Left in place, the entry would change how later tests see the same program.
    entry.remove();
}

TEST(X11ActiveAppTracker, ReportsChangesAndActivatesAnEarlierWindow)
{
    X11ActiveAppTracker tracker;
    QSignalSpy changes(&tracker, &ActiveAppTracker::activeAppChanged);
    // One question per check: between two questions the window manager may
    // have cleared the active window on its way to the next one.
    auto isActive = [&](qint64 pid) {
        return eventually([&] {
            const auto app = tracker.activeApp();
            return app && app->pid == pid;
        });
    };
    TargetApp first;
    ASSERT_TRUE(first.start(TargetApp::pasteTargetPath()));
    ASSERT_TRUE(isActive(first.pid()));
    const AppIdentity firstApp = *tracker.activeApp();

    TargetApp second;
    ASSERT_TRUE(second.start(TargetApp::pasteTargetPath()));
    ASSERT_TRUE(isActive(second.pid()));
    // The signal may come later than the answer from activeApp(), so it gets its own wait.
    EXPECT_TRUE(eventually([&] { return !changes.isEmpty(); }));

    // A true result only says that the request was made; the window manager carries it out later,
    // which the next line waits for.
    ASSERT_TRUE(tracker.activate(firstApp));
    EXPECT_TRUE(isActive(first.pid()));

    // By identifier alone, as a dictation's target is remembered.
    TargetApp tk;
    // The command list holds the program first and its arguments after it.
    ASSERT_TRUE(tk.start(TargetApp::tkEntryCommand().first(), TargetApp::tkEntryCommand().mid(1)));
    EXPECT_TRUE(isActive(tk.pid())) << "Tk sets no _NET_WM_PID; the X server knows its process";
    auto tkIsActive = [&] {
        const auto app = tracker.activeApp();
        // The identifier is the window's class here, as no entry is provided for the Tk program.
        return app && app->identifier() == u"Tk"_s;
    };
    ASSERT_TRUE(eventually(tkIsActive));
    // Moves the focus away from Tk first. Otherwise Tk would still be active and the check on
    // activateByIdentifier would pass without any effect.
    ASSERT_TRUE(tracker.activate(firstApp));
    ASSERT_TRUE(isActive(first.pid()));
    EXPECT_TRUE(tracker.activateByIdentifier(u"Tk"_s));
    EXPECT_TRUE(eventually(tkIsActive));
    EXPECT_FALSE(tracker.activateByIdentifier(u"no.such.App"_s));
}

TEST(X11ActiveAppTracker, ReadsOnlyAWellFormedProcessIdProperty)
{
    // Windows of this process, each with its own _NET_WM_PID (or none):
    // anything but one 32-bit cardinal falls back to the server's answer.
    xcb_connection_t *conn = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(conn));
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(conn)).data;
    // The 11 is the length of "_NET_WM_PID", and the 0 has the server create the atom if nobody
    // has used it yet. The unique_ptr frees the reply with free, as xcb requires.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
        xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 0, 11, "_NET_WM_PID"), nullptr), &free);
    ASSERT_TRUE(atom);
    // A made-up number that tells the two sources apart: 4242 can come only from the property,
    // this process's own id from the server.
    const quint32 pid = 4242;
    const qint64 self = QCoreApplication::applicationPid();
    // Each malformed row breaks one thing. The string "4242" fills the same 32 bits as a cardinal,
    // so only its type and format give it away; the 16-bit row has the right type and count but
    // the wrong format.
    const struct {
        const char *name;
        xcb_atom_t type;
        quint8 format;
        quint32 count;
        const void *data;
        qint64 expected;
    } cases[] = {
        {"absent", XCB_ATOM_NONE, 0, 0, nullptr, self},
        {"empty", XCB_ATOM_CARDINAL, 32, 0, nullptr, self},
        {"a string", XCB_ATOM_STRING, 8, 4, "4242", self},
        {"16-bit", XCB_ATOM_CARDINAL, 16, 1, &pid, self},
        {"well formed", XCB_ATOM_CARDINAL, 32, 1, &pid, 4242},
    };
    X11ActiveAppTracker tracker;
    for (const auto &c : cases) {
        // The window is never mapped, so it cannot become active; identify() is given its id
        // directly.
        const xcb_window_t window = xcb_generate_id(conn);
        xcb_create_window(conn, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        if (c.type != XCB_ATOM_NONE)
            xcb_change_property(conn, XCB_PROP_MODE_REPLACE, window, atom->atom, c.type, c.format, c.count, c.data);
        // The tracker does not use this connection, and the server keeps no order between two
        // connections. Without the round trip it could be asked about a window it has not created
        // yet.
        free(xcb_get_input_focus_reply(conn, xcb_get_input_focus(conn), nullptr)); // the server has it all
        EXPECT_EQ(tracker.identify(window).pid, c.expected) << c.name;
        xcb_destroy_window(conn, window);
    }
    xcb_disconnect(conn);
}

TEST(X11ActiveAppTracker, NoActiveWindowAndMissingWindowsAreNotErrors)
{
    X11ActiveAppTracker tracker;
    AppIdentity gone;
    gone.windowId = 0x7ffffff; // no such window: BadWindow must not end the process
    gone.wmClass = u"no-such-app"_s;
    EXPECT_FALSE(tracker.activate(gone));
    // Identifying a window that does not exist gives an empty identity.
    EXPECT_EQ(tracker.identify(gone.windowId).identifier(), QString());

    // No server answers on this display. Construction must still succeed, and the questions report
    // that there is nothing.
    X11ActiveAppTracker unreachable(":4242"_ba);
    EXPECT_FALSE(unreachable.activeApp().has_value());
    EXPECT_FALSE(unreachable.activate(gone));
}

TEST(XTestKeySynth, PastesIntoQtAndTkFieldsEvenWhileShiftIsHeld)
{
    QtClipboard clipboard;
    XTestKeySynth keys;
    ASSERT_TRUE(keys.isAvailable());

    TargetApp qt;
    ASSERT_TRUE(qt.start(TargetApp::pasteTargetPath()));
    // The accented letter shows that the text travels through the clipboard and is not typed key
    // by key.
    ASSERT_TRUE(clipboard.writeText(u"héllo from XTest"_s, false));
    {
        // The inner scope keeps Shift down for the whole paste and releases it before the text is
        // checked.
        HeldKey shift(shiftLKeycode); // without releasing it the chord would be Ctrl+Shift+V
        ASSERT_TRUE(keys.paste(PasteChord::ctrlV));
    }
    EXPECT_TRUE(qt.waitForText(u"héllo from XTest"_s)) << qt.plainText().toStdString();

    TargetApp tk;
    ASSERT_TRUE(tk.start(TargetApp::tkEntryCommand().first(), TargetApp::tkEntryCommand().mid(1)));
    // A different text from before, so the Tk field cannot pass with what the Qt field received.
    ASSERT_TRUE(clipboard.writeText(u"into Tk"_s, false));
    ASSERT_TRUE(keys.paste(PasteChord::ctrlV));
    EXPECT_TRUE(tk.waitForText(u"into Tk"_s)) << tk.plainText().toStdString();
}

TEST(XTestKeySynth, IsUnavailableOnAServerWithoutXTest)
{
    XServerWithoutXTest server;
    const QByteArray display = server.display();
    ASSERT_FALSE(display.isEmpty());

    // The display has to be named, because the default one does offer XTEST.
    XTestKeySynth keys(display);
    EXPECT_FALSE(keys.isAvailable());
    // paste() has to report the failure itself, even to a caller that did not ask isAvailable()
    // first.
    EXPECT_FALSE(keys.paste(PasteChord::ctrlV));
}

TEST(QtClipboard, SnapshotsAnotherAppsTextAndHtmlAndRestoresThem)
{
    QtClipboard clipboard;
    TargetApp other;
    ASSERT_TRUE(other.start(TargetApp::pasteTargetPath()));
    // Read before the other program copies, so that its write is sure to lie above this value.
    const quint64 before = clipboard.changeCount();
    // The command is split at spaces, so both parts are percent-encoded: "plain words" travels as
    // "plain%20words".
    other.send("copy " + u"plain words"_s.toUtf8().toPercentEncoding() + ' '
               + u"<b>bold</b> words"_s.toUtf8().toPercentEncoding());
    // This confirms the copy on the other side only. News of it reaches this process separately,
    // hence the second wait.
    ASSERT_FALSE(other.waitFor("copied").isNull());
    ASSERT_TRUE(eventually([&] { return clipboard.changeCount() > before; })); // a foreign write counts

    const ClipboardSnapshot saved = clipboard.snapshot();
    QStringList formats;
    for (const auto &payload : saved.payloads)
        formats << payload.format;
    EXPECT_TRUE(formats.contains(u"text/plain"_s)) << formats.join(u',').toStdString();
    EXPECT_TRUE(formats.contains(u"text/html"_s)) << formats.join(u',').toStdString();

    const quint64 beforeWrite = clipboard.changeCount();
    ASSERT_TRUE(clipboard.writeText(u"dictated"_s, true));
    EXPECT_GT(clipboard.changeCount(), beforeWrite);
    other.send("dump");
    // The reply gives the text and then the HTML. The dash stands where there is no HTML, so the
    // old rich text has not survived the write.
    EXPECT_EQ(other.waitFor("clipboard "), "dictated -");

    clipboard.restore(saved);
    QTest::qWait(200); // lets the other app hear that the owner changed again
    other.send("dump");
    // value() gives an empty entry when the reply has fewer words, so a short answer fails the
    // checks instead of ending the process.
    const QList<QByteArray> words = other.waitFor("clipboard ").split(' ');
    EXPECT_EQ(TargetApp::decode(words.value(0)), u"plain words"_s);
    // Other markup may surround the fragment, so only its presence is checked.
    EXPECT_TRUE(TargetApp::decode(words.value(1)).contains(u"<b>bold</b> words"_s));
}

TEST(QtClipboard, SnapshotStaysWithinItsLimitsAndMarksTransientText)
{
    QtClipboard clipboard;
    ASSERT_TRUE(clipboard.writeText(u"secret-ish"_s, true));
    const ClipboardSnapshot full = clipboard.snapshot();
    bool marked = false;
    // The transient hint is a format of its own beside the text, recognised by both its name and
    // its data.
    for (const auto &payload : full.payloads)
        marked |= payload.format == QtClipboard::transientHintFormat() && payload.data == "secret";
    EXPECT_TRUE(marked);

    // The write offers at least the text and the hint, so a limit of one format has to cut
    // something and say so.
    const ClipboardSnapshot oneFormat = clipboard.snapshot({.maxFormats = 1});
    EXPECT_EQ(oneFormat.payloads.size(), 1);
    EXPECT_TRUE(oneFormat.truncated);
    // "secret" is 6 bytes long and just fits, while "secret-ish" needs 10.
    const ClipboardSnapshot tiny = clipboard.snapshot({.maxBytes = 6});
    EXPECT_TRUE(tiny.truncated);
    for (const auto &payload : tiny.payloads)
        EXPECT_LE(payload.data.size(), 6); // the hint fits, the text does not

    // Restoring an empty snapshot clears the clipboard instead of leaving the last text there.
    clipboard.restore({});
    EXPECT_TRUE(clipboard.snapshot().payloads.isEmpty());
}

TEST(QtClipboard, ThroughACompositorsBridgeAWriteIsOfferedOnceAnotherClientAsksForItsFormats)
{
    using namespace std::chrono_literals;
    QtClipboard bridged(QClipboard::Clipboard, QtClipboard::Bridge::compositor);
    ASSERT_TRUE(bridged.writeText(u"nobody asks"_s, false));
    QElapsedTimer clock;
    clock.start();
    // With no reader the wait has to end by itself and answer false, not hang or claim success.
    EXPECT_FALSE(QCoro::waitFor(bridged.waitUntilOffered(150ms)));
    // The 10 ms below the requested 150 leave room for a timer that fires slightly early.
    EXPECT_GE(clock.elapsed(), 140);

    // A reader asks for the formats first, as the compositor's bridge does.
    TargetApp other;
    ASSERT_TRUE(other.start(TargetApp::pasteTargetPath()));
    ASSERT_TRUE(bridged.writeText(u"handed on"_s, false));
    // Begun before the other program is told to read, so its request cannot slip by before anyone
    // is waiting for it.
    auto offered = bridged.waitUntilOffered(5s);
    other.send("dump");
    // A QCoro task can only be moved, and this wait runs the event loop in which the reader's
    // request is served.
    EXPECT_TRUE(QCoro::waitFor(std::move(offered)));
    EXPECT_EQ(other.waitFor("clipboard "), "handed%20on -");

    // On an X11 desktop the write itself reaches everyone.
    QtClipboard direct;
    ASSERT_TRUE(direct.writeText(u"direct"_s, false));
    // A timeout of 0 leaves no time to wait, so the answer has to be known already.
    EXPECT_TRUE(QCoro::waitFor(direct.waitUntilOffered(0ms)));
}

TEST(X11RunningApplications, ListsEachVisibleApplicationOnceWithItsEntry)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString apps = data + u"/applications"_s;
    const QString iconDir = data + u"/icons/hicolor/48x48/apps"_s;
    QDir().mkpath(apps);
    QDir().mkpath(iconDir);
    QFile entry(apps + u"/org.example.PasteTarget.desktop"_s);
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Paste Target\nIcon=org.example.PasteTarget\n"
                "StartupWMClass=quenvo_paste_target\n");
    entry.close();
    // An empty file is enough, since only the path is compared. It lies in the hicolor theme's
    // folder under the name given by Icon.
    QFile icon(iconDir + u"/org.example.PasteTarget.png"_s);
    ASSERT_TRUE(icon.open(QIODevice::WriteOnly));
    icon.close();

    X11ActiveAppTracker tracker;
    // Works with the tracker declared above, which is destroyed after it.
    X11RunningApplications running(tracker);
    TargetApp first;
    // A second copy of the same program, which must not add a second row to the list.
    TargetApp second;
    TargetApp tk;
    ASSERT_TRUE(first.start(TargetApp::pasteTargetPath()));
    ASSERT_TRUE(second.start(TargetApp::pasteTargetPath()));
    ASSERT_TRUE(tk.start(TargetApp::tkEntryCommand().first(), TargetApp::tkEntryCommand().mid(1)));
    QList<RunningApp> listed;
    // Captures the list by reference, so each call counts in the latest listing.
    const auto countOf = [&](const QString &id) {
        return std::count_if(listed.cbegin(), listed.cend(), [&](const RunningApp &app) { return app.bundleID == id; });
    };
    // Windows appear one after another, so the list is fetched anew until both applications are
    // there exactly once.
    ASSERT_TRUE(eventually([&] {
        listed = running.list();
        return countOf(u"org.example.PasteTarget"_s) == 1 && countOf(u"Tk"_s) == 1;
    }));
    // Dereferencing is fine here, because the fatal check above has established that there is one
    // match.
    const RunningApp target = *std::find_if(listed.cbegin(), listed.cend(), [](const RunningApp &app) {
        return app.bundleID == u"org.example.PasteTarget";
    });
    EXPECT_EQ(target.name, u"Paste Target"_s);
    EXPECT_EQ(target.iconPath, icon.fileName());
    // Both files go again, so later tests do not find this entry or its icon.
    entry.remove();
    icon.remove();
}

TEST(DesktopSession, TheHeadlessX11DesktopChangesNothing)
{
    const DesktopSession session = DesktopSession::detect();
    EXPECT_EQ(session.kind(), DesktopSession::Kind::x11);
    // The desktop layer keeps every X11 backend, Qt's own platform choice and no notice.
    const DesktopBackendChoice choice = DesktopLayer::probe().choice;
    EXPECT_EQ(choice.hotkeys(), DesktopBackendChoice::Hotkeys::x11Grab);
    EXPECT_EQ(choice.paste(), DesktopBackendChoice::Paste::xtest);
    EXPECT_EQ(choice.clipboard(), DesktopBackendChoice::Clipboard::x11);
    EXPECT_EQ(choice.focusedApp(), DesktopBackendChoice::FocusedApp::x11);
    EXPECT_EQ(choice.overlay(), DesktopBackendChoice::Overlay::x11Window);
    // An empty name means that Qt is left to choose its platform itself.
    EXPECT_TRUE(choice.qtPlatform().isEmpty());
    EXPECT_FALSE(choice.notice().has_value());
}

TEST(X11DirectRendering, XvfbOffersNoneAndAskingLoadsNoGraphicsDriver)
{
    // The expected value is a definite no. An empty optional, which holds no answer, would fail.
    EXPECT_EQ(X11DirectRendering::offered(), std::optional(false));
    // Linux lists here each file mapped into the process, so a driver library loaded by the
    // question would show up by name. The list covers the whole process, including what earlier
    // tests in it have loaded.
    QFile maps(u"/proc/self/maps"_s);
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    EXPECT_FALSE(mapped.contains("_dri.so") || mapped.contains("libLLVM")) << "an OpenGL driver was loaded";
}
