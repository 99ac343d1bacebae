// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/AudioCaptureServiceProtocol.h"

/// An inert microphone: two listed devices ("Built-in Microphone", the
/// default, and "AirPods Pro"), start and stop that do nothing, and streams
/// that are new and already finished on every read.
class MockAudioCaptureService : public AudioCaptureServiceProtocol
{
public:
    BoundedStream<AudioBuffer>::Ptr buffers() override;
    BoundedStream<AudioLevel>::Ptr levels() override;
    BoundedStream<AudioCaptureError>::Ptr interruptions() override;
    QList<MicDevice> availableDevices() override;
    BoundedStream<QList<MicDevice>>::Ptr deviceLists() override;
    void setPreferredDevice(std::optional<QString> id) override;
    QCoro::Task<> start() override;
    QCoro::Task<> stop() override;
};
