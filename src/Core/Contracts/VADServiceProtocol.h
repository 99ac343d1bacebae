// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/AudioBuffer.h"

#include <QCoroTask>

/// Voice-activity detection for the trailing-silence auto-stop. Calling
/// order: reset() at the start of each session, prepare() before audio can be
/// analysed, then process() per buffer with trailingSilenceSeconds() read
/// after it; prepare() may be repeated, each time replacing the detector.
class VADServiceProtocol
{
public:
    virtual ~VADServiceProtocol() = default;

    /// Loads the detector with `threshold` (clamped by the service) and forgets
    /// all earlier audio. Throws a `std::exception` when the detector cannot be loaded.
    virtual QCoro::Task<> prepare(double threshold) = 0;
    /// Whether the last analysed stretch was speech; false while no detector is loaded.
    virtual QCoro::Task<bool> process(AudioBuffer buffer) = 0;
    /// Seconds of silence since the last speech; 0 until speech was heard
    /// since the last prepare() or reset().
    virtual QCoro::Task<double> trailingSilenceSeconds() = 0;
    /// Forgets all audio and speech state; keeps the loaded detector.
    virtual QCoro::Task<> reset() = 0;
    /// Releases the loaded detector and what its runtime holds for it, as an
    /// idle application gives back memory; the next prepare() loads it anew.
    virtual QCoro::Task<> unload() { co_return; }
};
