// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Runtime/Clock.h"

#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQmlIntegration>

/// The live waveform of the floating display: 42 bar heights (fractions of
/// the meter's height, 0.08…1) that ease 30 times a second towards targets
/// made from the latest microphone level, with a slow travelling shimmer,
/// and sink to a flat line once listening ends; its timer runs only while
/// the bars move.
///
/// The meter's life is the model's: it starts when QML completes it (or a
/// test calls appear()) and stops at disappear() or destruction. Levels only
/// replace the energy the next tick uses; a NaN or infinite level counts as
/// silence. Main thread only.
class WaveformModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The latest level: largest sample magnitude and root mean square, 0…1.
    Q_PROPERTY(double peak READ peak WRITE setPeak NOTIFY levelChanged)
    Q_PROPERTY(double rms READ rms WRITE setRms NOTIFY levelChanged)
    /// The session is listening: the bars follow the level in the signal colour.
    Q_PROPERTY(bool listening READ listening WRITE setListening NOTIFY listeningChanged)
    /// The desktop asks for reduced motion: no shimmer travels.
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged)
    /// The bar heights, left to right.
    Q_PROPERTY(QList<qreal> amplitudes READ amplitudes NOTIFY amplitudesChanged)
    /// Number of bars.
    Q_PROPERTY(int barCount READ barCount CONSTANT)

public:
    static constexpr int bars = 42;
    static constexpr Clock::Duration tickInterval{33}; // 30 per second
    static constexpr double floor = 0.08;
    static constexpr double stopThreshold = 0.085;
    static constexpr double phaseStep = 0.42;
    static constexpr double riseRate = 0.5;
    static constexpr double fallRate = 0.16;
    static constexpr double decayFactor = 0.82;
    static constexpr double barSpacing = 3;
    static constexpr double minimumBarWidth = 2.5;
    static constexpr double minimumBarHeight = 4;

    /// A meter on the real clock, for QML.
    explicit WaveformModel(QObject *parent = nullptr);
    /// A meter whose ticks come from `clock`.
    explicit WaveformModel(Clock &clock, QObject *parent = nullptr);
    ~WaveformModel() override;

    /// The energy of a level: max(rms, 0.9 × peak); non-finite parts count as 0.
    static double energy(double peak, double rms);
    /// How loud an energy looks: min(max(e, 0)^0.55 × 2.6, 1), lifting quiet speech.
    static double loudness(double energy);
    /// The height bar `index` of `count` aims at for `loudness` at shimmer
    /// `phase` (no shimmer when `shimmer` is false): never under the floor.
    static double target(int index, int count, double loudness, double phase, bool shimmer);

    double peak() const { return m_peak; }
    void setPeak(double peak);
    double rms() const { return m_rms; }
    void setRms(double rms);
    bool listening() const { return m_listening; }
    void setListening(bool listening);
    bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool reduceMotion);
    QList<qreal> amplitudes() const { return m_amplitudes; }
    int barCount() const { return bars; }
    /// Whether the animation timer runs.
    bool isTicking() const { return m_ticker.isActive(); }
    /// The shimmer phase in radians.
    double phase() const { return m_phase; }

    /// The width of each bar in a meter `width` wide: never under 2.5.
    Q_INVOKABLE static double barWidth(double width);
    /// The drawn height of a bar of `amplitude` in a meter `height` high: never under 4.
    Q_INVOKABLE static double barHeight(double height, double amplitude);
    /// The opacity of a bar's glow: loud bars glow while listening.
    Q_INVOKABLE double glowOpacity(double amplitude) const;

    /// The meter comes on screen: first heights, then the animation starts.
    Q_INVOKABLE void appear();
    /// The meter leaves the screen: the timer stops at once.
    Q_INVOKABLE void disappear();
    /// One animation step (the timer's), public for tests.
    void advance();

    void classBegin() override {}
    void componentComplete() override { appear(); }

Q_SIGNALS:
    void levelChanged();
    void listeningChanged();
    void reduceMotionChanged();
    void amplitudesChanged();
    /// Each tick of the meter's clock, whether the heights changed or not:
    /// what else moves on the display steps with it, so that one frame a
    /// tick shows every change.
    void ticked();

private:
    void startTicking();
    void decay();
    void setAmplitudes(QList<qreal> amplitudes);

    Clock &m_clock;
    double m_peak = 0;
    double m_rms = 0;
    bool m_listening = false;
    bool m_reduceMotion = false;
    bool m_appeared = false;
    QList<qreal> m_amplitudes;
    double m_liveEnergy = 0;
    bool m_listeningState = false;
    double m_phase = 0;
    ClockTimer m_ticker;
};
