// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Runtime/VirtualClock.h"
#include "Features/HUD/WaveformModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace std::chrono_literals;

namespace {

// Checks the meter in two layers. The first calls the static formulas for loudness, energy, target
// height and bar size with plain numbers. The second runs a meter on a virtual clock, sets levels
// and moves the clock by whole ticks, so that the height after an easing or decay step can be
// worked out from those same formulas. After the meter has appeared, a new level takes effect at
// the next tick. The clock's count of pending timers shows whether a meter at rest has really
// stopped.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Needs a non-empty list, since the result of max_element is read without a check.
double tallest(const QList<qreal> &bars) { return *std::max_element(bars.begin(), bars.end()); }

TEST(WaveformNumbers, LoudnessLiftsQuietSpeechAndCapsAtOne)
{
    // The values fit 2.6 times the level to the power 0.55: for 0.05 that is 2.6 × 0.1925 =
    // 0.5005. The curve reaches 1 near 0.176 and is capped from there on.
    EXPECT_NEAR(WaveformModel::loudness(0.01), 0.2065, 5e-5);
    EXPECT_NEAR(WaveformModel::loudness(0.05), 0.5005, 5e-5);
    EXPECT_NEAR(WaveformModel::loudness(0.1), 0.7328, 5e-5);
    EXPECT_NEAR(WaveformModel::loudness(0.176), 1.0, 2e-3);
    EXPECT_EQ(WaveformModel::loudness(0.5), 1.0);
    // A fractional power of a negative number is NaN, so the level has to be cut to 0 first.
    EXPECT_EQ(WaveformModel::loudness(-0.2), 0.0);
    EXPECT_EQ(WaveformModel::loudness(nan), 0.0);
}

TEST(WaveformNumbers, EnergyWeighsThePeakAndIgnoresBrokenLevels)
{
    // The result is the larger of 0.9 times the peak and the rms: 0.45 against 0.1 here, 0.09
    // against 0.3 in the next line. A non-finite input drops out and leaves the other to decide.
    EXPECT_FLOAT_EQ(WaveformModel::energy(0.5, 0.1), 0.45f);
    EXPECT_FLOAT_EQ(WaveformModel::energy(0.1, 0.3), 0.3f);
    EXPECT_EQ(WaveformModel::energy(nan, nan), 0.0);
    EXPECT_FLOAT_EQ(WaveformModel::energy(inf, 0.2), 0.2f);
}

TEST(WaveformNumbers, TargetsShapeTheRowWithinItsBounds)
{
    // Full loudness at the shimmer's crest: outer bars near half, the 21st the tallest.
    QList<double> crest;
    for (int i = 0; i < WaveformModel::bars; ++i) {
        double best = 0;
        // The bars reach their crests at different phases, so a full turn, a little over 2π, is
        // scanned for each.
        for (double p = 0; p < 6.3; p += 0.01)
            best = std::max(best, WaveformModel::target(i, WaveformModel::bars, 1.0, p, true));
        crest << best;
    }
    EXPECT_NEAR(crest.first(), 0.43, 0.01);
    EXPECT_NEAR(crest.last(), 0.47, 0.01);
    // The index counts from 0, so 20 is the 21st bar.
    EXPECT_EQ(std::max_element(crest.begin(), crest.end()) - crest.begin(), 20);
    EXPECT_NEAR(*std::max_element(crest.begin(), crest.end()), 0.92, 0.01);
    // Silence sits on the floor.
    for (int i = 0; i < WaveformModel::bars; ++i)
        EXPECT_EQ(WaveformModel::target(i, WaveformModel::bars, 0.0, 1.0, true), WaveformModel::floor);
    // A single bar does not divide by zero.
    EXPECT_TRUE(std::isfinite(WaveformModel::target(0, 1, 1.0, 0, false)));
}

TEST(WaveformNumbers, BarsKeepTheirMinimumSize)
{
    // 42 bars have 41 gaps of 3 between them, which leaves 257 of the 380 and about 6.1 for a bar.
    // At a width of 100 the gaps alone take 123, and the minimum of 2.5 steps in.
    EXPECT_NEAR(WaveformModel::barWidth(380), (380 - 3 * 41) / 42.0, 1e-9);
    EXPECT_EQ(WaveformModel::barWidth(100), 2.5) << "too narrow: the row overflows instead";
    // 24 × 0.08 would be 1.92, so the minimum height of 4 applies.
    EXPECT_EQ(WaveformModel::barHeight(24, 0.08), 4.0);
    EXPECT_EQ(WaveformModel::barHeight(24, 1.0), 24.0);
}

class WaveformModelTest : public ::testing::Test
{
protected:
    /// Puts the meter on screen with the given inputs.
    void appear(bool listening, double peak = 0, double rms = 0)
    {
        // The inputs go in before appear, because appear works out the first row of bars from
        // them.
        meter.setListening(listening);
        meter.setPeak(peak);
        meter.setRms(rms);
        meter.appear();
    }
    void ticks(int n) { clock.advance(WaveformModel::tickInterval * n); }

    // Declared before the meter, which is built on it and must be destroyed first.
    VirtualClock clock;
    WaveformModel meter{clock};
};

TEST_F(WaveformModelTest, AppearingWhileListeningShowsTheLevelAtOnce)
{
    appear(true, 0.1, 0.05);
    // The first row is the full target at phase 0. Easing from the floor would have given half the
    // rise.
    const double l = WaveformModel::loudness(WaveformModel::energy(0.1, 0.05));
    for (int i = 0; i < WaveformModel::bars; ++i)
        EXPECT_NEAR(meter.amplitudes().at(i), WaveformModel::target(i, WaveformModel::bars, l, 0, true), 1e-6);
    EXPECT_TRUE(meter.isTicking());
}

TEST_F(WaveformModelTest, AnIdleMeterLiesFlatAndStopsAtItsFirstTick)
{
    // The levels are loud on purpose: a meter that is not listening must ignore them.
    appear(false, 0.3, 0.3);
    EXPECT_EQ(meter.amplitudes(), QList<qreal>(WaveformModel::bars, WaveformModel::floor));
    ticks(1);
    EXPECT_FALSE(meter.isTicking());
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST_F(WaveformModelTest, BarsRiseFastAndFallSlowly)
{
    appear(true);
    // 0.2 is above the level where loudness reaches its cap, so the target is that of full
    // loudness.
    meter.setRms(0.2);
    ticks(1);
    const double risen = meter.amplitudes().at(20);
    // The tick moves the phase on before it works out the target, hence one phaseStep and not 0.
    const double t1 = WaveformModel::target(20, WaveformModel::bars, 1.0, WaveformModel::phaseStep, true);
    EXPECT_NEAR(risen, 0.08 + (t1 - 0.08) * 0.5, 1e-9);
    meter.setRms(0);
    ticks(1);
    // Rising covers half of the remaining distance in a tick, falling 0.16 of it. The target in
    // silence is the floor at whatever phase.
    EXPECT_NEAR(meter.amplitudes().at(20), risen + (0.08 - risen) * 0.16, 1e-9);
}

TEST_F(WaveformModelTest, OnlyTheLastLevelOfATickCounts)
{
    appear(true);
    // Overwritten before the tick. Had it counted, the target would have been that of full
    // loudness.
    meter.setRms(0.5);
    meter.setRms(0.01);
    ticks(1);
    const double t = WaveformModel::target(20, WaveformModel::bars, WaveformModel::loudness(WaveformModel::energy(0, 0.01)),
                                           WaveformModel::phaseStep, true);
    EXPECT_NEAR(meter.amplitudes().at(20), 0.08 + (t - 0.08) * 0.5, 1e-9);
}

TEST_F(WaveformModelTest, ASilentMicrophoneKeepsTheFloorAndTheTimer)
{
    appear(true);
    // Silence alone does not stop the timer, since a level may still come in while the meter is
    // listening.
    ticks(30);
    EXPECT_EQ(meter.amplitudes(), QList<qreal>(WaveformModel::bars, WaveformModel::floor));
    EXPECT_TRUE(meter.isTicking());
}

// Decay steps of 0.82 until a bar of height `top` is at or under the stop threshold.
int stepsToStop(double top)
{
    // From 0.92 the height is about 0.085 after 12 steps and 0.070 after 13, and the threshold
    // lies between the two.
    int steps = 0;
    for (double a = top; a > WaveformModel::stopThreshold; a *= WaveformModel::decayFactor)
        ++steps;
    return steps;
}

TEST_F(WaveformModelTest, TheMeterStopsOnTheDecayStepThatFlattensTheTallestBar)
{
    EXPECT_EQ(stepsToStop(0.92), 13) << "the tallest bar the meter can show";
    appear(true);
    meter.setRms(1);
    ticks(60);
    // Counted from the actual bars, because the phase after 60 ticks decides how high the tallest
    // one stands.
    const int steps = stepsToStop(tallest(meter.amplitudes()));
    ASSERT_GE(steps, 12);
    meter.setListening(false); // the first step, at once
    // The call above made step 1, so these ticks lead to the last step but one. For 13 steps that
    // is 1 + 11 = 12, and the single tick after it makes the 13th.
    ticks(steps - 2);
    EXPECT_TRUE(meter.isTicking()) << tallest(meter.amplitudes());
    ticks(1);
    EXPECT_FALSE(meter.isTicking()) << "stopped on step " << steps;
    EXPECT_LE(tallest(meter.amplitudes()), WaveformModel::stopThreshold);
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST_F(WaveformModelTest, ListeningAgainRestartsOneTimerOnly)
{
    appear(false);
    ticks(1);
    ASSERT_FALSE(meter.isTicking());
    meter.setListening(true);
    // The timer is already running again, and this call must not add a second one.
    meter.appear(); // a second appear event
    EXPECT_EQ(clock.pendingTimers(), 1);
    QSignalSpy changes(&meter, &WaveformModel::amplitudesChanged);
    meter.setRms(0.1);
    ticks(1);
    // Two timers would have written the bars twice in this tick.
    EXPECT_EQ(changes.count(), 1) << "one write per tick";
}

TEST_F(WaveformModelTest, ReducedMotionHoldsThePhaseButStillEases)
{
    meter.setReduceMotion(true);
    appear(true);
    meter.setRms(0.05);
    ticks(5);
    EXPECT_EQ(meter.phase(), 0);
    // With the phase held at 0 the target does not move, so five ticks halve the distance five
    // times and leave 1/32 of it.
    const double t = WaveformModel::target(3, WaveformModel::bars, WaveformModel::loudness(WaveformModel::energy(0, 0.05)), 0, false);
    EXPECT_NEAR(meter.amplitudes().at(3), t - (t - 0.08) * std::pow(0.5, 5), 1e-9);
}

TEST_F(WaveformModelTest, LeavingTheScreenMidDecayStopsAtOnce)
{
    appear(true);
    meter.setRms(1);
    ticks(20);
    meter.setListening(false);
    meter.disappear();
    // Taken after the first decay step. The bars must stay there, partly fallen, because disappear
    // has cancelled the timer.
    const QList<qreal> frozen = meter.amplitudes();
    ticks(5);
    EXPECT_EQ(meter.amplitudes(), frozen);
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST_F(WaveformModelTest, BrokenLevelsNeverReachTheBars)
{
    // Broken values given before appear test the first row of bars; the setters below test the
    // ticks.
    appear(true, nan, inf);
    meter.setPeak(nan);
    meter.setRms(-inf);
    ticks(3);
    for (qreal a : meter.amplitudes())
        EXPECT_TRUE(std::isfinite(a) && a >= WaveformModel::floor && a <= 1);
}

TEST_F(WaveformModelTest, OnlyLoudBarsGlowAndOnlyWhileListening)
{
    appear(true);
    EXPECT_EQ(meter.glowOpacity(0.4), 0.0);
    // The glow is half the bar's height, 0.6 giving 0.3, and is capped at 0.55, so 1.5 does not
    // give 0.75. A bar at 0.4 has none.
    EXPECT_NEAR(meter.glowOpacity(0.6), 0.3, 1e-12);
    EXPECT_NEAR(meter.glowOpacity(0.92), 0.46, 1e-12);
    EXPECT_EQ(meter.glowOpacity(1.5), 0.55);
    meter.setListening(false);
    EXPECT_EQ(meter.glowOpacity(0.9), 0.0);
}

} // namespace
