// SPDX-License-Identifier: GPL-3.0-or-later
// Dictated text reaching real applications through the real clipboard,
// XTest and AT-SPI, with the clipboard given back 1.5 s later.
#include "Platform/AtSpi/AtSpiFocusInspector.h"
#include "Platform/Clipboard/QtClipboard.h"
#include "Platform/X11/X11ActiveAppTracker.h"
#include "Platform/X11/XTestKeySynth.h"
#include "Services/System/ClipboardPasteInsertionService.h"
#include "Support/TargetApp.h"
#include "Support/XServerWithoutXTest.h"

#include <QCoroTask>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs the insertion service against real programs: the text goes through the clipboard and a
// synthesised chord and is read back from the target. A test starts a TargetApp, usually waits
// until it is the active window, inserts, and asks the program by text commands what it holds. The
// target plays two parts, the user who copied something earlier and the field that gets the paste.
// Real time passes, so a check on the restore has to wait out the delay.
constexpr int afterRestoreMs = 1900; // the 1.5 s delay and some slack

// Commands are split at spaces, so a text has to travel as one word: "earlier copy" becomes
// "earlier%20copy".
QByteArray word(const QString &text)
{
    return text.toUtf8().toPercentEncoding();
}

// What `app` reads from the clipboard: its text and HTML.
std::pair<QString, QString> clipboardSeenBy(TargetApp &app)
{
    app.send("dump");
    // value() gives an empty array when the reply has no second word, so a clipboard without HTML
    // needs no case of its own.
    const QList<QByteArray> words = app.waitFor("clipboard ").split(' ');
    return {TargetApp::decode(words.value(0)), TargetApp::decode(words.value(1))};
}

// Polls every 20 ms for up to 5 s, since a started program becomes active only some time later. An
// insertion before that would aim at whichever window was active until then.
bool activeIs(X11ActiveAppTracker &tracker, qint64 pid)
{
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        if (auto app = tracker.activeApp(); app && app->pid == pid)
            return true;
        QTest::qWait(20);
    }
    return false;
}

class InsertionDesktopTest : public ::testing::Test
{
protected:
    InsertionOutcome insert(ClipboardPasteInsertionService &service, const QString &text, InsertMode mode)
    {
        return QCoro::waitFor(service.insert(text, mode));
    }

    // The delay has to stay below afterRestoreMs, or the checks would look before the restore.
    ClipboardPasteInsertionService m_service{1.5};
    X11ActiveAppTracker m_tracker;
};

} // namespace

TEST_F(InsertionDesktopTest, TextLandsInAQtFieldAndTheClipboardComesBack)
{
    TargetApp qt;
    ASSERT_TRUE(qt.start(TargetApp::pasteTargetPath()));
    qt.send("copy " + word(u"earlier copy"_s) + ' ' + word(u"<p><b>earlier</b> copy</p>"_s));
    // The answer shows that the copy is in place. Without the wait the service could save what was
    // there before it.
    ASSERT_FALSE(qt.waitFor("copied").isNull());
    ASSERT_TRUE(activeIs(m_tracker, qt.pid()));

    EXPECT_EQ(insert(m_service, u"Dictated with Quenvo."_s, InsertMode::directInsert),
              InsertionOutcome::pastedViaClipboard());
    EXPECT_TRUE(qt.waitForText(u"Dictated with Quenvo."_s)) << qt.plainText().toStdString();

    QTest::qWait(afterRestoreMs);
    const auto [text, html] = clipboardSeenBy(qt);
    EXPECT_EQ(text, u"earlier copy"_s);
    // Looks for the inner fragment only, so markup around it does not matter.
    EXPECT_TRUE(html.contains(u"<b>earlier</b> copy"_s)) << html.toStdString();
}

TEST_F(InsertionDesktopTest, TextLandsInATkEntry)
{
    TargetApp tk;
    ASSERT_TRUE(tk.start(TargetApp::tkEntryCommand().first(), TargetApp::tkEntryCommand().mid(1)));
    EXPECT_EQ(m_service.frontmostApp().bundleID, u"Tk"_s);
    EXPECT_EQ(insert(m_service, u"into another toolkit"_s, InsertMode::directInsert),
              InsertionOutcome::pastedViaClipboard());
    EXPECT_TRUE(tk.waitForText(u"into another toolkit"_s)) << tk.plainText().toStdString();
    // Gives the clipboard back at once, with no wait for the delay.
    m_service.flushPendingRestores();
}

TEST_F(InsertionDesktopTest, ACopyTheUserMakesDuringTheDelaySurvives)
{
    TargetApp qt;
    ASSERT_TRUE(qt.start(TargetApp::pasteTargetPath()));
    ASSERT_TRUE(activeIs(m_tracker, qt.pid()));
    ASSERT_EQ(insert(m_service, u"pasted"_s, InsertMode::directInsert), InsertionOutcome::pastedViaClipboard());
    ASSERT_TRUE(qt.waitForText(u"pasted"_s));

    // Has to happen within 1.5 s of the paste; after the restore, the test would prove nothing.
    qt.send("copy " + word(u"copied meanwhile"_s));
    ASSERT_FALSE(qt.waitFor("copied").isNull());
    QTest::qWait(afterRestoreMs);
    EXPECT_EQ(clipboardSeenBy(qt).first, u"copied meanwhile"_s);
}

TEST_F(InsertionDesktopTest, APasswordFieldIsRefusedAndTheClipboardLeftAlone)
{
    TargetApp qt;
    ASSERT_TRUE(qt.start(TargetApp::pasteTargetPath()));
    qt.send("copy " + word(u"untouched"_s));
    ASSERT_FALSE(qt.waitFor("copied").isNull());
    qt.send("focus secret");
    ASSERT_FALSE(qt.waitFor("focused").isNull());
    ASSERT_TRUE(activeIs(m_tracker, qt.pid()));
    QTest::qWait(200); // the focus change reaches the accessibility bus

    for (InsertMode mode : {InsertMode::directInsert, InsertMode::both})
        EXPECT_EQ(insert(m_service, u"hunter2"_s, mode), InsertionOutcome::blockedSecureField());
    // A null answer is the good result here: 500 ms pass without any report of text in the field.
    EXPECT_TRUE(qt.waitFor("text secret", 500).isNull()); // nothing typed into it
    EXPECT_EQ(clipboardSeenBy(qt).first, u"untouched"_s);
}

TEST_F(InsertionDesktopTest, WithoutXTestTheTextStaysOnTheClipboard)
{
    XServerWithoutXTest server;
    const QByteArray display = server.display();
    ASSERT_FALSE(display.isEmpty());

    TargetApp qt;
    ASSERT_TRUE(qt.start(TargetApp::pasteTargetPath()));
    // Only the key synthesiser gets the display without XTest. Tracker, inspector and clipboards
    // work on the normal desktop, so the chord is the one step that fails.
    ClipboardPasteInsertionService service(std::make_unique<X11ActiveAppTracker>(), std::make_unique<AtSpiFocusInspector>(),
                               std::make_unique<QtClipboard>(), std::make_unique<QtClipboard>(QClipboard::Selection),
                               std::make_unique<XTestKeySynth>(display), 1.5);
    EXPECT_EQ(insert(service, u"nothing can paste me"_s, InsertMode::directInsert),
              InsertionOutcome::copiedToClipboard());
    // Waits past the delay to show that no restore follows when nothing was pasted.
    QTest::qWait(afterRestoreMs);
    EXPECT_EQ(clipboardSeenBy(qt).first, u"nothing can paste me"_s);
    EXPECT_EQ(qt.plainText(), QString());
}
