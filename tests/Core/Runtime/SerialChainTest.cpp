// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Runtime/SerialChain.h"
#include "Support/CoroTest.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace std::chrono_literals;

// Queues jobs on a chain that runs them one at a time, in order, on a thread of its own, and
// collects the results through awaitable tasks. run() carries a job's value or exception back to
// the awaiting caller, while post() has no caller to tell. Destroying the chain waits for the
// running job and fails those still queued with SerialChainStopped. The tests share plain lists
// with the jobs, which works only because jobs never overlap and the lists are read after the jobs
// have finished.
TEST(SerialChainTest, RunsJobsOneAfterAnotherOffTheMainThread)
{
    SerialChain chain(QStringLiteral("test-chain"));
    std::atomic<int> running = 0;
    std::atomic<int> overlap = 0;
    QList<int> order; // touched only by jobs, one at a time
    // A std::vector because the tasks can only be moved, which QList does not support for its
    // elements.
    std::vector<QCoro::Task<int>> tasks;
    for (int i = 0; i < 8; ++i) {
        tasks.push_back(chain.run([&, i] {
            // fetch_add returns the count before the increment, so anything but 0 means another
            // job is inside at the same moment. The sleep that follows widens the window in which
            // an overlap would show.
            if (running.fetch_add(1) != 0)
                ++overlap;
            std::this_thread::sleep_for(2ms);
            order.append(i);
            running.fetch_sub(1);
            return i * 10;
        }));
    }
    auto onChain = chain.run([&] { return chain.isChainThread() && QThread::currentThread() != qApp->thread(); });
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(CoroTest::run(std::move(tasks[i])), i * 10);
    EXPECT_TRUE(CoroTest::run(std::move(onChain)));
    EXPECT_EQ(overlap, 0);
    EXPECT_EQ(order, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(chain.isChainThread());
}

namespace {
struct JobError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
} // namespace

TEST(SerialChainTest, JobExceptionReachesTheAwaitingCaller)
{
    SerialChain chain(QStringLiteral("test-chain"));
    // The explicit int return type matters: a lambda that only throws is deduced as void, and that
    // case is tested separately by the next line.
    EXPECT_THROW(CoroTest::run(chain.run([]() -> int { throw JobError("load failed"); })), JobError);
    EXPECT_THROW(CoroTest::run(chain.run([] { throw JobError("void job"); })), JobError);
    // The chain keeps working after a failed job.
    EXPECT_EQ(CoroTest::run(chain.run([] { return QStringLiteral("ok"); })), QStringLiteral("ok"));
}

TEST(SerialChainTest, QueuedJobsOfADestroyedChainFailWithStopped)
{
    auto chain = std::make_unique<SerialChain>(QStringLiteral("test-chain"));
    std::atomic<bool> started = false;
    std::atomic<bool> release = false;
    std::atomic<bool> laterRan = false;
    auto blocker = chain->run([&] {
        started = true;
        while (!release)
            std::this_thread::sleep_for(1ms);
        return 1;
    });
    auto later = chain->run([&] { laterRan = true; });
    // Without this wait the chain could be destroyed before the blocker starts, and the blocker
    // would be dropped as a queued job too.
    while (!started)
        std::this_thread::sleep_for(1ms);
    // The release must come from another thread, because this one is blocked in the chain's
    // destructor until the running job ends.
    std::thread releaser([&] {
        std::this_thread::sleep_for(20ms);
        release = true;
    });
    chain.reset(); // waits for the running job, drops the queued one
    releaser.join();
    EXPECT_EQ(CoroTest::run(std::move(blocker)), 1);
    EXPECT_THROW(CoroTest::run(std::move(later)), SerialChainStopped);
    EXPECT_FALSE(laterRan);
}

TEST(SerialChainTest, PostTakesJobsFromAThreadWithoutEventLoopInOrder)
{
    SerialChain chain(QStringLiteral("post-chain"));
    QList<int> order; // touched only by jobs, one at a time
    std::atomic<bool> allOnChain = true;
    std::thread poster([&] {
        for (int i = 0; i < 5; ++i)
            chain.post([&, i] {
                allOnChain = allOnChain && chain.isChainThread();
                order.append(i);
                if (i == 2)
                    throw std::runtime_error("escaped"); // logged, the chain goes on
            });
    });
    poster.join();
    // Acts as a barrier: jobs run in order, so once this empty one is done, the five posted before
    // it are done and the list can be read here.
    CoroTest::run(chain.run([] {})); // after every posted job
    EXPECT_EQ(order, (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(allOnChain);
}
