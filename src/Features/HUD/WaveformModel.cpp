// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/HUD/WaveformModel.h"

#include <algorithm>
#include <cmath>

namespace {
// Turns microphone levels into bar heights that move smoothly. The setters store a level and
// recompute the live energy, and advance(), run by the clock's ticker, maps that energy through
// loudness() and target() and eases each bar towards the result. When listening ends, decay()
// shrinks the bars instead and cancels the ticker once they are flat. Nothing animates before
// appear(), which fills in the first heights; until then the list is empty and both advance() and
// decay() leave it so.
constexpr double peakWeight = 0.9;
constexpr double exponent = 0.55;
constexpr double gain = 2.6;
constexpr double glowThreshold = 0.4;
constexpr double glowFactor = 0.5;
constexpr double glowCap = 0.55;

double finiteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }
} // namespace

WaveformModel::WaveformModel(QObject *parent)
    : WaveformModel(Clock::system(), parent)
{
}

WaveformModel::WaveformModel(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{
}

WaveformModel::~WaveformModel() = default;

// The larger part wins: peak 0.5 with rms 0.2 gives 0.45, from the weighted peak.
double WaveformModel::energy(double peak, double rms)
{
    // Single precision, as the level itself is.
    return double(std::max(float(finiteOrZero(rms)), float(peakWeight * finiteOrZero(peak))));
}

double WaveformModel::loudness(double energy)
{
    // Negative input is raised to zero first, because a negative base with a fractional exponent
    // gives NaN. An energy of 0.1 becomes about 0.73, and from about 0.18 upwards the result stays
    // at 1.
    return std::min(std::pow(std::max(finiteOrZero(energy), 0.0), exponent) * gain, 1.0);
}

double WaveformModel::target(int index, int count, double loudness, double phase, bool shimmer)
{
    const double i = index;
    const double centre = (count - 1) / 2.0;
    // A single bar has its centre at 0, so the lower limit of 1 prevents a division by zero.
    const double halfWidth = std::max(centre, 1.0);
    // Outer bars get half the weight of the centre: with 42 bars, bar 0 gets 0.5 and bars 20 and
    // 21 about 0.99.
    const double position = (1 - std::abs(i - centre) / halfWidth) * 0.5 + 0.5;
    // A fixed, irregular 0…1 shape per bar that keeps the row ragged.
    const double profile = (std::sin(1.7 * i) * 0.5 + 0.5) * 0.6 + (std::sin(0.6 * i + 2.1) * 0.5 + 0.5) * 0.4;
    // The shimmer can only lower a bar, by at most 15 percent, so targets stay within 1 for a
    // loudness up to 1.
    const double wave = shimmer ? (std::sin(0.6 * i + phase) * 0.5 + 0.5) * 0.15 + 0.85 : 1.0;
    return std::max(loudness * position * (profile * 0.45 + 0.55) * wave, floor);
}

void WaveformModel::setPeak(double peak)
{
    if (m_peak == peak)
        return;
    m_peak = peak;
    m_liveEnergy = energy(m_peak, m_rms);
    Q_EMIT levelChanged();
}

void WaveformModel::setRms(double rms)
{
    if (m_rms == rms)
        return;
    m_rms = rms;
    m_liveEnergy = energy(m_peak, m_rms);
    Q_EMIT levelChanged();
}

void WaveformModel::setListening(bool listening)
{
    if (m_listening == listening)
        return;
    m_listening = listening;
    Q_EMIT listeningChanged();
    // Before appear() just the flag is kept; appear() copies it into the state the ticks use.
    if (!m_appeared)
        return;
    m_listeningState = listening;
    if (listening)
        startTicking();
    else
        decay();
}

void WaveformModel::setReduceMotion(bool reduceMotion)
{
    if (m_reduceMotion == reduceMotion)
        return;
    m_reduceMotion = reduceMotion;
    Q_EMIT reduceMotionChanged();
}

double WaveformModel::barWidth(double width) { return std::max((width - barSpacing * (bars - 1)) / bars, minimumBarWidth); }

double WaveformModel::barHeight(double height, double amplitude) { return std::max(height * amplitude, minimumBarHeight); }

double WaveformModel::glowOpacity(double amplitude) const
{
    return m_listening && amplitude > glowThreshold ? std::min(amplitude * glowFactor, glowCap) : 0.0;
}

void WaveformModel::appear()
{
    // Initial heights are set once; a later appear() resumes from the heights left behind.
    if (!m_appeared) {
        m_appeared = true;
        // A meter that comes on screen while listening shows the level at once.
        QList<qreal> first(bars, floor);
        if (m_listening) {
            const double l = loudness(energy(m_peak, m_rms));
            for (int i = 0; i < bars; ++i)
                first[i] = target(i, bars, l, 0, true);
        }
        setAmplitudes(std::move(first));
    }
    m_listeningState = m_listening;
    m_liveEnergy = energy(m_peak, m_rms);
    // The ticker starts even when idle; if the bars are already flat, the first tick's decay
    // cancels it.
    startTicking();
}

void WaveformModel::disappear() { m_ticker.cancel(); }

void WaveformModel::startTicking()
{
    // A running ticker is kept, so repeated starts neither double the rate nor restart the
    // interval.
    if (m_ticker.isActive())
        return;
    m_ticker = m_clock.repeating(tickInterval, this, [this] { advance(); });
}

void WaveformModel::advance()
{
    Q_EMIT ticked();
    if (m_amplitudes.isEmpty())
        return;
    if (!m_listeningState) {
        decay();
        return;
    }
    const double l = loudness(m_liveEnergy);
    if (!m_reduceMotion)
        m_phase += phaseStep;
    QList<qreal> next = m_amplitudes;
    for (int i = 0; i < next.size(); ++i) {
        const double t = target(i, int(next.size()), l, m_phase, !m_reduceMotion);
        const double a = next.at(i);
        // Bars rise faster than they fall: from 0.2 towards 0.6 one tick reaches 0.4, but from 0.6
        // towards 0.2 it reaches 0.536.
        next[i] = a + (t - a) * (a < t ? riseRate : fallRate);
    }
    setAmplitudes(std::move(next));
}

void WaveformModel::decay()
{
    if (m_amplitudes.isEmpty())
        return;
    QList<qreal> next = m_amplitudes;
    // The floor keeps silent bars visible: 0.1 shrinks to 0.082, which already counts as flat, and
    // the next step stops at 0.08.
    for (qreal &a : next)
        a = std::max(a * decayFactor, floor);
    setAmplitudes(std::move(next));
    const bool flat = std::all_of(m_amplitudes.cbegin(), m_amplitudes.cend(), [](qreal a) { return a <= stopThreshold; });
    if (flat && !m_listeningState)
        m_ticker.cancel();
}

void WaveformModel::setAmplitudes(QList<qreal> amplitudes)
{
    // Unchanged heights send no signal, which spares listeners a repaint.
    if (m_amplitudes == amplitudes)
        return;
    m_amplitudes = std::move(amplitudes);
    Q_EMIT amplitudesChanged();
}
