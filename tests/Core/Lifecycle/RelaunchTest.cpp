// SPDX-License-Identifier: GPL-3.0-or-later
// The relaunch: the old copy quits only when the new one started, and the
// new one waits for the old one to exit before it takes the shortcuts.
#include "Core/Lifecycle/Relaunch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Checks the arguments given to a new copy, the wait for the old process and the quit that depends
// on a successful start. The pid travels as an argument that argumentsFor writes and
// previousInstance reads back, with no value when it is missing, not a number or negative.
TEST(RelaunchTest, TheNewCopyLearnsWhichProcessToWaitFor)
{
    // The program path is dropped and the old pid 12 gives way to 4242, so repeated relaunches do
    // not pile up arguments.
    const QStringList own{u"/usr/bin/quenvo"_s, u"--verbose"_s, u"--relaunched-after=12"_s};
    const QStringList arguments = Relaunch::argumentsFor(own, 4242);
    EXPECT_EQ(arguments, (QStringList{u"--verbose"_s, u"--relaunched-after=4242"_s}));
    EXPECT_EQ(Relaunch::previousInstance(arguments), 4242);
    EXPECT_EQ(Relaunch::previousInstance({u"quenvo"_s}), std::nullopt);
    EXPECT_EQ(Relaunch::previousInstance({u"--relaunched-after=x"_s}), std::nullopt);
    EXPECT_EQ(Relaunch::previousInstance({u"--relaunched-after=-3"_s}), std::nullopt);
}

TEST(RelaunchTest, WaitsUntilThePreviousProcessHasExited)
{
    qint64 pid = 0;
    ASSERT_TRUE(QProcess::startDetached(u"sleep"_s, {u"0.3"_s}, {}, &pid));
    // The process sleeps for 300 ms, so 50 ms run out first; the longer wait must return at its
    // exit, not after the full 5000 ms.
    EXPECT_FALSE(Relaunch::waitForExit(pid, 50));
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(Relaunch::waitForExit(pid, 5000));
    EXPECT_LT(timer.elapsed(), 4000);
}

TEST(RelaunchTest, QuitsOnlyWhenTheNewCopyStarted)
{
    QSignalSpy quits(QCoreApplication::instance(), &QCoreApplication::aboutToQuit);
    QString startedProgram;
    EXPECT_FALSE(Relaunch::relaunch([&](const QString &program, const QStringList &) {
        startedProgram = program;
        return false;
    }));
    EXPECT_EQ(startedProgram, QCoreApplication::applicationFilePath());
    // Gives a queued quit the chance to run before it is counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(quits.count(), 0);
}
