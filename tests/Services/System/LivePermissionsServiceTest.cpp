// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Runtime/VirtualClock.h"
#include "Services/System/LivePermissionsService.h"

#include <QCoroTask>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using enum PermissionKind;
using enum PermissionStatus;

// Tests the permissions service against probes that read plain fixture fields, so assigning a
// field changes what the next status call finds. Time comes from a virtual clock, and the settle
// delay passes only when a test advances it. For monitoring, the service gets a watch object and
// hands over a callback; calling that callback plays the part of a system notice, and destroying
// the watch clears it. Whether accessibility was ever asked for is kept in the application
// settings, so it is shared between tests and reset before each one.
class LivePermissionsServiceTest : public ::testing::Test
{
protected:
    // The stored flag outlives a single test. Left in place, it would turn the notDetermined
    // expected for accessibility into denied.
    LivePermissionsServiceTest() { QSettings().remove(u"hasRequestedAccessibility_v1"_qs); }

    LivePermissionsService::Probes probes()
    {
        return {[this] { return microphone; }, [this] { return accessibilityWorks; },
                [this] { return keyGrabsWork; },
                [this] {
                    // Reports success even when switchOnWorks is false, so a test can tell a call
                    // that went through from accessibility that really works.
                    ++switchOnCalls;
                    accessibilityWorks = switchOnWorks;
                    return true;
                },
                [this](std::function<void()> maybeChanged) {
                    ++watchesStarted;
                    notice = std::move(maybeChanged);
                    auto watch = std::make_unique<QObject>();
                    // An empty notice thus proves that the service has let go of its watch.
                    QObject::connect(watch.get(), &QObject::destroyed, [this] { notice = nullptr; });
                    return watch;
                }};
    }

    /// Something the service watches happened; the states are read once it settles.
    void noticeAndSettle()
    {
        ASSERT_TRUE(notice);
        notice();
        clock.advance(LivePermissionsService::settleDelay);
    }

    PermissionStatus microphone = granted;
    bool accessibilityWorks = false;
    bool keyGrabsWork = true;
    bool switchOnWorks = false;
    int switchOnCalls = 0;
    int watchesStarted = 0;
    std::function<void()> notice;
    VirtualClock clock;
    // Declared last, so the fields its probes use are initialized before it and destroyed after
    // it. The watch's destroyed handler can still write to notice during teardown.
    LivePermissionsService service{probes(), clock};
};

TEST_F(LivePermissionsServiceTest, StatusFollowsWhatReallyWorks)
{
    EXPECT_EQ(service.status(PermissionKind::microphone), granted);
    // A missing accessibility reads as notDetermined until someone has asked for it, whereas
    // blocked key grabs read as denied straight away.
    EXPECT_EQ(service.status(accessibility), notDetermined);
    EXPECT_EQ(service.status(inputMonitoring), granted);

    microphone = restricted;
    accessibilityWorks = true;
    keyGrabsWork = false;
    EXPECT_EQ(service.status(PermissionKind::microphone), restricted);
    EXPECT_EQ(service.status(accessibility), granted);
    EXPECT_EQ(service.status(inputMonitoring), denied);
}

TEST_F(LivePermissionsServiceTest, TheMicrophoneRemedyNamesWhatIsMissing)
{
    EXPECT_TRUE(service.remedy(PermissionKind::microphone, denied).contains(u"sound server"_qs)); // none answered
    EXPECT_TRUE(service.remedy(PermissionKind::microphone, restricted).contains(u"Connect a microphone"_qs));
    EXPECT_EQ(service.remedy(PermissionKind::microphone, granted), QString());
    EXPECT_FALSE(service.remedy(PermissionKind::microphone, denied).contains(u"Privacy"_qs));
}

TEST_F(LivePermissionsServiceTest, AskingForAccessibilityTurnsNotDeterminedIntoDenied)
{
    // The switch-on call returns true, but the probe still finds accessibility not working, and
    // the probe decides the result.
    EXPECT_EQ(QCoro::waitFor(service.request(accessibility)), denied);
    EXPECT_EQ(switchOnCalls, 1);
    EXPECT_EQ(service.status(accessibility), denied);
    // Still granted as soon as it really works.
    accessibilityWorks = true;
    EXPECT_EQ(service.status(accessibility), granted);
}

TEST_F(LivePermissionsServiceTest, RequestSwitchesAccessibilityOnWhenTheDesktopAllows)
{
    switchOnWorks = true;
    EXPECT_EQ(QCoro::waitFor(service.request(accessibility)), granted);
    // For the microphone and input monitoring, a request comes back with what the probes report.
    microphone = denied;
    EXPECT_EQ(QCoro::waitFor(service.request(PermissionKind::microphone)), denied);
    EXPECT_EQ(QCoro::waitFor(service.request(inputMonitoring)), granted);
}

TEST_F(LivePermissionsServiceTest, OpeningAccessibilitySettingsAlsoCountsAsAsked)
{
    const QByteArray path = qgetenv("PATH");
    // With no program to be found, the call can't open a real settings window. PATH belongs to the
    // whole process, so it is restored right after the call.
    qputenv("PATH", "/nonexistent");
    service.openSystemSettings(accessibility);
    qputenv("PATH", path);
    EXPECT_EQ(service.status(accessibility), denied);
}

TEST_F(LivePermissionsServiceTest, OpenSettingsStartsTheDesktopsSettingsPage)
{
    QTemporaryDir bin;
    const QString log = bin.filePath(u"args"_qs);
    QFile script(bin.filePath(u"pavucontrol"_qs));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Stands in for the real program and writes its arguments to the log. It works with PATH cut
    // down to this folder because the shell is named by its full path and echo is built into it.
    script.write("#!/bin/sh\necho \"$@\" > \"" + log.toUtf8() + "\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8());
    service.openSystemSettings(PermissionKind::microphone);
    qputenv("PATH", path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(log); }));
    QFile args(log);
    // The shell creates the log file before echo writes to it, so its existence alone doesn't mean
    // the arguments are there yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return args.size() > 0; }));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(args.readAll().trimmed(), "--tab=4");
}

TEST_F(LivePermissionsServiceTest, MonitoringReadsTheStatesOnlyAfterANoticeAndReportsEachChangeOnce)
{
    int calls = 0;
    service.startMonitoring([&] { ++calls; });
    EXPECT_EQ(clock.pendingTimers(), 0); // asleep while nothing happens

    keyGrabsWork = false;
    // The state has changed, but without a notice even a full minute brings no call.
    clock.advance(std::chrono::minutes(1));
    EXPECT_EQ(calls, 0);
    notice();
    notice(); // a burst of notices reads the states once
    // Stops one millisecond short of the settle delay, so the next advance shows exactly when the
    // states are read.
    clock.advance(LivePermissionsService::settleDelay - std::chrono::milliseconds(1));
    EXPECT_EQ(calls, 0);
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(calls, 1);
    noticeAndSettle(); // nothing changed since
    EXPECT_EQ(calls, 1);

    // Two states change before a single read, which makes one call: the count goes from 1 to 2,
    // not 3.
    microphone = denied;
    accessibilityWorks = true;
    noticeAndSettle();
    EXPECT_EQ(calls, 2);

    service.stopMonitoring();
    // Stopping destroys the watch, which clears the callback, and leaves no timer behind.
    EXPECT_FALSE(notice);
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST_F(LivePermissionsServiceTest, StartingAgainKeepsOneWatchAndTheNewHandler)
{
    service.stopMonitoring(); // harmless before any start
    int first = 0;
    int second = 0;
    service.startMonitoring([&] { ++first; });
    service.startMonitoring([&] { ++second; });
    // The second start reuses the running watch and only replaces the handler, so the first one is
    // never called.
    EXPECT_EQ(watchesStarted, 1);
    keyGrabsWork = false;
    noticeAndSettle();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(LivePermissionsServiceTest, MonitoringStartedOffTheMainThreadWatchesOnIt)
{
    int calls = 0;
    QThread *caller = QThread::create([&] { service.startMonitoring([&] { ++calls; }); });
    caller->start();
    caller->wait();
    delete caller;
    // startMonitoring() has returned on the other thread by now, but the watch is created from the
    // main thread's event loop, which this wait keeps running. Before that, notice would still be
    // empty.
    ASSERT_TRUE(QTest::qWaitFor([&] { return watchesStarted == 1; }));
    keyGrabsWork = false;
    noticeAndSettle();
    EXPECT_EQ(calls, 1);
}

} // namespace
