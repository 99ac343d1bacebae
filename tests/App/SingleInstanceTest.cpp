// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/SingleInstance.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>

namespace {
// The second launch is another process; here it is a second object talking
// from a worker thread, so the first one's event loop can answer.
bool launchAgain(const QString &path)
{
    // The lambda builds its own SingleInstance on the pool thread, so the second object lives and
    // dies there.
    auto future = QtConcurrent::run([path] { return SingleInstance(path).forwardToRunningInstance(); });
    // Calling result() at once would block this thread; the loop keeps delivering its events, for
    // up to 10 ms a pass, until the worker is done.
    while (!future.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return future.result();
}
} // namespace

TEST(SingleInstanceTest, ASecondLaunchAsksTheFirstToComeForward)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quenvo.sock"));
    SingleInstance first(path);
    ASSERT_FALSE(first.forwardToRunningInstance());
    // The spy counts only signals sent after it is built, so it has to exist before the second
    // launch.
    QSignalSpy activations(&first, &SingleInstance::activationRequested);

    EXPECT_TRUE(launchAgain(path));
    // The signal may already have come while launchAgain pumped events, and wait() sees only new
    // ones, so the count is checked first.
    EXPECT_TRUE(activations.count() == 1 || activations.wait(2000));
    EXPECT_EQ(activations.count(), 1);
}

TEST(SingleInstanceTest, ASocketLeftByACrashedInstanceIsTakenOver)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quenvo.sock"));
    {
        // An ordinary empty file takes the place of the leftover socket; the block closes it
        // before the instance starts.
        QFile stale(path);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    SingleInstance first(path);
    EXPECT_FALSE(first.forwardToRunningInstance());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);
    EXPECT_TRUE(launchAgain(path));
    EXPECT_TRUE(activations.count() == 1 || activations.wait(2000));
}

TEST(SingleInstanceTest, OfTwoLaunchesAtOnceOneBecomesTheInstance)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quenvo.sock"));
    for (int round = 0; round < 20; ++round) {
        std::atomic<int> primaries = 0;
        std::latch start(2), done(2);
        auto launch = [&] {
            // Both threads build their object before either passes the start latch, so the
            // forwarding calls compete.
            SingleInstance instance(path);
            start.arrive_and_wait();
            if (!instance.forwardToRunningInstance())
                ++primaries;
            // The first stays up until the other has had its answer.
            done.arrive_and_wait();
        };
        std::thread a(launch), b(launch);
        // The threads use this round's latches and counter by reference, so both must end before
        // the round does.
        a.join();
        b.join();
        ASSERT_EQ(primaries, 1) << "round " << round;
    }
}
