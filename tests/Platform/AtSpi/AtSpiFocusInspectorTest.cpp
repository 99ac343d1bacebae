// SPDX-License-Identifier: GPL-3.0-or-later
// The password-field check against real applications over AT-SPI.
#include "Platform/AtSpi/AtSpiFocusInspector.h"
#include "Platform/X11/X11ActiveAppTracker.h"
#include "Support/TargetApp.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The focus moves a moment after the command; ask until the answer settles.
FocusSecurity settlesOn(AtSpiFocusInspector &inspector, qint64 pid, FocusSecurity expected)
{
    QDeadlineTimer deadline(5000);
    // Asked once before any wait, so an answer that is already right returns at once.
    FocusSecurity answer = inspector.focusedFieldSecurity(pid);
    while (answer != expected && !deadline.hasExpired()) {
        QTest::qWait(50);
        answer = inspector.focusedFieldSecurity(pid);
    }
    // After the deadline this is the last answer seen, so the caller's EXPECT_EQ shows what was
    // actually reported.
    return answer;
}

} // namespace

TEST(AtSpiFocusInspector, TellsAPasswordFieldFromAPlainOneInAQtApp)
{
    TargetApp target;
    ASSERT_TRUE(target.start(TargetApp::pasteTargetPath()));
    AtSpiFocusInspector inspector;

    target.send("focus secret");
    ASSERT_FALSE(target.waitFor("focused").isNull());
    EXPECT_EQ(settlesOn(inspector, target.pid(), FocusSecurity::secure), FocusSecurity::secure);
    // Asked while the password field still has the focus, so "unknown" here shows that its state
    // is not reported for process 0.
    EXPECT_EQ(inspector.focusedFieldSecurity(0), FocusSecurity::unknown) << "no process: no application to ask";

    target.send("focus plain");
    ASSERT_FALSE(target.waitFor("focused").isNull());
    // The same inspector has just answered "secure", so it has to notice the focus moving within
    // one application.
    EXPECT_EQ(settlesOn(inspector, target.pid(), FocusSecurity::notSecure), FocusSecurity::notSecure);
}

TEST(AtSpiFocusInspector, AnApplicationAccessibilityCannotSeeIsUnknown)
{
    // Tk exposes nothing over AT-SPI: that is "unknown", never "not a password".
    TargetApp tk;
    // The command's first element is the program, the rest are its arguments.
    ASSERT_TRUE(tk.start(TargetApp::tkEntryCommand().first(), TargetApp::tkEntryCommand().mid(1)));
    AtSpiFocusInspector inspector;
    EXPECT_EQ(inspector.focusedFieldSecurity(tk.pid()), FocusSecurity::unknown);
    EXPECT_EQ(inspector.focusedFieldSecurity(999999), FocusSecurity::unknown);
}

TEST(AtSpiFocusInspector, AWindowWithoutAProcessIdBorrowsNoOtherApplicationsFocus)
{
    // A password field focused in a background Qt app; in front, a Tk window
    // without _NET_WM_PID. The field behind must not decide for the window
    // in front.
    TargetApp behind;
    ASSERT_TRUE(behind.start(TargetApp::pasteTargetPath()));
    behind.send("focus secret");
    ASSERT_FALSE(behind.waitFor("focused").isNull());
    AtSpiFocusInspector inspector;
    // This must hold before the Tk window opens. Otherwise "unknown" at the end could simply mean
    // that the password field was never seen, and the test would prove nothing.
    ASSERT_EQ(settlesOn(inspector, behind.pid(), FocusSecurity::secure), FocusSecurity::secure);

    TargetApp tk;
    ASSERT_TRUE(tk.start(TargetApp::tkEntryCommand().first(), TargetApp::tkEntryCommand().mid(1)));
    X11ActiveAppTracker tracker;
    QDeadlineTimer deadline(5000);
    std::optional<AppIdentity> front = tracker.activeApp();
    // Until the Tk window has come to the front, the tracker may give no application or still name
    // another one, so it is asked again until the window class matches.
    while ((!front || front->wmClass != u"Tk"_s) && !deadline.hasExpired()) {
        QTest::qWait(20);
        front = tracker.activeApp();
    }
    ASSERT_TRUE(front && front->wmClass == u"Tk"_s);
    // The process id is passed on just as the tracker gave it, because this pairing of tracker and
    // inspector is what the test covers.
    EXPECT_EQ(inspector.focusedFieldSecurity(front->pid), FocusSecurity::unknown);
}

TEST(AtSpiFocusInspector, ThisProcessIsAskedDirectly)
{
    // This field lives in the test's own process, so showing and focusing it depend on the event
    // loop that settlesOn runs while it waits.
    QLineEdit field;
    field.setEchoMode(QLineEdit::Password);
    field.show();
    field.activateWindow();
    field.setFocus();
    AtSpiFocusInspector inspector;
    const qint64 self = QCoreApplication::applicationPid();
    EXPECT_EQ(settlesOn(inspector, self, FocusSecurity::secure), FocusSecurity::secure);
    field.setEchoMode(QLineEdit::Normal);
    // Asked once, with no wait: a changed echo mode in this process has to show in the very next
    // answer.
    EXPECT_EQ(inspector.focusedFieldSecurity(self), FocusSecurity::notSecure);
}
