// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/AudioBuffer.h"
#include "Core/Contracts/AudioCaptureError.h"
#include "Core/Models/AudioLevel.h"
#include "Core/Models/MicDevice.h"
#include "Core/Runtime/BoundedStream.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

/// Microphone capture and level metering. The three streams exist for the
/// whole life of the service, each with one consumer at a time; start() and
/// stop() then alternate any number of times.
class AudioCaptureServiceProtocol
{
public:
    virtual ~AudioCaptureServiceProtocol() = default;

    /// The captured audio while capture runs, in capture order.
    virtual BoundedStream<AudioBuffer>::Ptr buffers() = 0;
    /// One level per captured buffer, and a zero level when capture stops.
    virtual BoundedStream<AudioLevel>::Ptr levels() = 0;
    /// Capture that ended on its own while running.
    virtual BoundedStream<AudioCaptureError>::Ptr interruptions() = 0;
    /// The audio input devices now present, the system default marked.
    virtual QList<MicDevice> availableDevices() = 0;
    /// The device list again each time devices come, go or the default
    /// changes, whether or not capture runs (the newest list is kept).
    virtual BoundedStream<QList<MicDevice>>::Ptr deviceLists() = 0;
    /// The device to capture from (absent: the system default); applied at
    /// once when capture runs.
    virtual void setPreferredDevice(std::optional<QString> id) = 0;
    /// Starts capture; does nothing when already running. Throws `AudioCaptureError`.
    virtual QCoro::Task<> start() = 0;
    /// Stops capture; does nothing when not running.
    virtual QCoro::Task<> stop() = 0;
};
