// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Runtime/BoundedStream.h"
#include "Support/CoroTest.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Collects values until next() yields an empty optional, which happens once the stream is finished
// and its queue is empty. The tests use this consumer to check the stream's rules: a full queue
// drops its oldest values, push() never runs the consumer inline, and a producer may work on
// another thread. A stream that is never finished would leave the consumer suspended.
QCoro::Task<QList<int>> drain(BoundedStream<int>::Ptr stream)
{
    QList<int> seen;
    while (auto value = co_await stream->next())
        seen.append(*value);
    co_return seen;
}

} // namespace

TEST(BoundedStreamTest, KeepsTheNewestValuesWhenTheConsumerLags)
{
    auto stream = BoundedStream<int>::create(4);
    for (int i = 0; i < 10; ++i)
        stream->push(i);
    // Ten pushes into four slots drop 0 to 5 and keep 6 to 9.
    EXPECT_EQ(stream->pending(), 4);
    stream->finish();
    stream->push(99); // ignored once finished
    EXPECT_EQ(CoroTest::run(drain(stream)), (QList<int>{6, 7, 8, 9}));
}

TEST(BoundedStreamTest, FinishedStreamEndsAConsumerLoopAtOnce)
{
    auto stream = BoundedStream<int>::createFinished();
    auto task = drain(stream);
    EXPECT_TRUE(task.isReady()) << "the loop must end without suspending";
    EXPECT_TRUE(CoroTest::run(std::move(task)).isEmpty());
    EXPECT_NE(BoundedStream<int>::createFinished(), stream);
}

TEST(BoundedStreamTest, WaitingConsumerIsResumedFromItsEventLoop)
{
    auto stream = BoundedStream<int>::create(64);
    // The coroutine starts at the call and runs until next() finds nothing, so it is already
    // waiting when the pushes come.
    auto consumer = drain(stream);
    EXPECT_FALSE(consumer.isReady());
    stream->push(1);
    stream->push(2);
    EXPECT_EQ(stream->pending(), 2) << "push must not run the consumer inline";
    stream->finish(); // owner going away: waiting values are still delivered
    EXPECT_EQ(CoroTest::run(std::move(consumer)), (QList<int>{1, 2}));
}

TEST(BoundedStreamTest, ProducerOnAnotherThreadDeliversInOrderToTheMainThread)
{
    auto stream = BoundedStream<int>::create(64);
    // The stream is a parameter because the lambda object is gone after this statement; a capture
    // would dangle once the coroutine resumed.
    auto consumer = [](BoundedStream<int>::Ptr s) -> QCoro::Task<std::pair<QList<int>, bool>> {
        QList<int> seen;
        bool onMain = true;
        while (auto value = co_await s->next()) {
            onMain = onMain && QThread::currentThread() == QCoreApplication::instance()->thread();
            seen.append(*value);
        }
        co_return std::pair{seen, onMain};
    }(stream);
    // With 5000 pushes into 64 slots, values may be dropped if the consumer lags, so the checks
    // ask for order, no repeats and the last value, not for all 5000.
    std::thread producer([stream] {
        for (int i = 0; i < 5000; ++i)
            stream->push(i);
        stream->finish();
    });
    const auto [seen, onMain] = CoroTest::run(std::move(consumer));
    // The join comes before the ASSERT, whose early return would otherwise destroy a joinable
    // thread and terminate the program.
    producer.join();
    EXPECT_TRUE(onMain);
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.last(), 4999);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "no value twice";
}
