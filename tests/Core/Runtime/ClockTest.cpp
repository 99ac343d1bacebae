// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Runtime/SystemClock.h"
#include "Core/Runtime/VirtualClock.h"
#include "Support/CoroTest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;

// Exercises timers and coroutine sleeps on a clock whose time moves only when advance() is called,
// then repeats the basics on the real system clock. Inside advance(), due callbacks run on the
// calling thread in deadline order, and each one sees the clock at its own due time. Timers live
// as long as their ClockTimer handle and, where one is given, their context object. Sleeps follow
// the same virtual time, while a stop request is delivered through the event loop, which
// CoroTest::run() turns.
TEST(VirtualClockTest, SixSecondTimerFiresOnAdvanceWithoutWaiting)
{
    VirtualClock clock;
    QElapsedTimer real;
    real.start();
    int fired = 0;
    ClockTimer timer = clock.singleShot(6s, nullptr, [&] { ++fired; });
    // Stops one millisecond short of the deadline, so a timer that fires early is caught here and
    // not hidden by the next step.
    clock.advance(5999ms);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(timer.isActive());
    clock.advance(1ms);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(clock.elapsed(), 6s);
    EXPECT_LT(real.elapsed(), 1000); // generous: nothing slept for six seconds
    clock.advance(1h);
    EXPECT_EQ(fired, 1);
}

TEST(VirtualClockTest, FiresInDeadlineOrderWithTimeShownPerTimer)
{
    VirtualClock clock;
    QList<std::pair<int, qint64>> seen;
    // The id is copied because the parameter is gone by the time the callback runs; seen and clock
    // are locals of the test and can stay references.
    auto note = [&](int id) { return [&, id] { seen.append({id, qint64(clock.elapsed().count())}); }; };
    ClockTimer late = clock.singleShot(300ms, nullptr, note(3));
    ClockTimer tieA = clock.singleShot(100ms, nullptr, note(1));
    ClockTimer tieB = clock.singleShot(100ms, nullptr, note(2));
    // Declared outside the callback that fills it: a handle local to the callback would be dropped
    // on return and cancel timer 4 before its deadline.
    ClockTimer chained;
    ClockTimer first = clock.singleShot(50ms, nullptr, [&] {
        seen.append({0, qint64(clock.elapsed().count())});
        chained = clock.singleShot(200ms, nullptr, note(4)); // due at 250 ms, inside the same advance
    });
    clock.advance(1s);
    const QList<std::pair<int, qint64>> expected{{0, 50}, {1, 100}, {2, 100}, {4, 250}, {3, 300}};
    EXPECT_EQ(seen, expected);
    // The virtual calendar starts at midnight UTC on 1 January 2026, so the one second advanced
    // shows as 00:00:01.
    EXPECT_EQ(clock.now(), QDateTime(QDate(2026, 1, 1), QTime(0, 0, 1), Qt::UTC));
}

TEST(VirtualClockTest, RepeatingTimerAndCancellation)
{
    VirtualClock clock;
    int ticks = 0;
    ClockTimer ticker = clock.repeating(100ms, nullptr, [&] { ++ticks; });
    // Covers the deadlines at 100, 200 and so on up to 1000 ms; the remaining 50 ms do not
    // complete an eleventh period.
    clock.advance(1050ms);
    EXPECT_EQ(ticks, 10);
    ticker.cancel();
    clock.advance(1s);
    EXPECT_EQ(ticks, 10);

    // Dropping or replacing a handle cancels its timer.
    int dropped = 0;
    { ClockTimer scoped = clock.singleShot(10ms, nullptr, [&] { ++dropped; }); }
    ClockTimer replaced = clock.singleShot(10ms, nullptr, [&] { ++dropped; });
    replaced = clock.singleShot(20ms, nullptr, [] {});
    clock.advance(1s);
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST(VirtualClockTest, DestroyedContextSilencesItsTimers)
{
    VirtualClock clock;
    auto context = std::make_unique<QObject>();
    int fired = 0;
    ClockTimer once = clock.singleShot(1s, context.get(), [&] { ++fired; });
    ClockTimer again = clock.repeating(1s, context.get(), [&] { ++fired; });
    context.reset();
    clock.advance(5s);
    EXPECT_EQ(fired, 0);
}

namespace {

// Holds references across its suspensions, so the clock and the stage must outlive the task. The
// body runs up to the first sleep as soon as it is called, which is why advance() alone can drive
// it.
QCoro::Task<int> sleepTwice(Clock &clock, int &stage)
{
    co_await clock.sleep(6s);
    stage = 1;
    co_await clock.sleep(4s);
    stage = 2;
    co_return 42;
}

} // namespace

TEST(VirtualClockTest, SleepingCoroutineResumesInsideAdvance)
{
    VirtualClock clock;
    int stage = 0;
    auto task = sleepTwice(clock, stage);
    EXPECT_EQ(stage, 0);
    clock.advance(6s);
    EXPECT_EQ(stage, 1);
    clock.advance(4s);
    EXPECT_EQ(stage, 2);
    EXPECT_EQ(CoroTest::run(std::move(task)), 42);
}

TEST(VirtualClockTest, StopRequestEndsSleepEarlyFromTheEventLoop)
{
    VirtualClock clock;
    std::stop_source stop;
    std::optional<bool> outcome;
    // Takes everything as parameters and captures nothing: parameters are kept in the coroutine
    // frame, whereas captures would live in the lambda object. The token is taken by value for the
    // same reason.
    auto sleeper = [](Clock &c, std::stop_token token, std::optional<bool> &out) -> QCoro::Task<> {
        out = co_await c.sleep(30min, token);
    };
    auto task = sleeper(clock, stop.get_token(), outcome);
    stop.request_stop();
    EXPECT_FALSE(outcome.has_value()) << "a stop request must not resume the sleeper re-entrantly";
    CoroTest::run(std::move(task));
    EXPECT_EQ(outcome, false);
    EXPECT_EQ(clock.pendingTimers(), 0);

    // Already stopped, or no delay at all: completes without suspending.
    EXPECT_FALSE(CoroTest::run(clock.sleep(1s, stop.get_token())));
    EXPECT_TRUE(CoroTest::run(clock.sleep(0ms)));
}

TEST(SystemClockTest, RealTimersFireAndDroppedHandlesDoNot)
{
    Clock &clock = Clock::system();
    QEventLoop loop;
    int dropped = 0;
    { ClockTimer scoped = clock.singleShot(1ms, nullptr, [&] { ++dropped; }); }
    ClockTimer done = clock.singleShot(20ms, &loop, [&] { loop.quit(); });
    const auto before = clock.elapsed();
    loop.exec();
    // Leaves 5 ms of slack under the 20 ms timer, so a slightly early wake-up does not fail the
    // test.
    EXPECT_GE(clock.elapsed() - before, 15ms);
    EXPECT_EQ(dropped, 0);
    EXPECT_TRUE(CoroTest::run(clock.sleep(5ms)));
    EXPECT_EQ(clock.now().timeSpec(), Qt::UTC);
}
