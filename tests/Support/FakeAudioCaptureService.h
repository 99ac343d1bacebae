// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/AudioCaptureServiceProtocol.h"

#include <QStringList>

/// A scriptable microphone for logic tests: the test pushes buffers, levels
/// and interruptions onto the fake's three streams (one each for its life,
/// newest 64, 4 and 4 kept, as the live service's); start() throws
/// `startError` when set.
class FakeAudioCaptureService : public AudioCaptureServiceProtocol
{
public:
    ~FakeAudioCaptureService() override;

    BoundedStream<AudioBuffer>::Ptr buffers() override { return m_buffers; }
    BoundedStream<AudioLevel>::Ptr levels() override { return m_levels; }
    BoundedStream<AudioCaptureError>::Ptr interruptions() override { return m_interruptions; }
    QList<MicDevice> availableDevices() override { return devices; }
    BoundedStream<QList<MicDevice>>::Ptr deviceLists() override { return m_deviceLists; }
    /// Replaces `devices` and announces the new list, as a plugged-in microphone does.
    void changeDevices(const QList<MicDevice> &list)
    {
        devices = list;
        m_deviceLists->push(list);
    }
    void setPreferredDevice(std::optional<QString> id) override { preferredDevice = std::move(id); }
    QCoro::Task<> start() override;
    QCoro::Task<> stop() override;

    /// Puts a buffer of `frames` mono 16 kHz samples of `value` on the stream.
    void pushBuffer(qsizetype frames = 1600, float value = 0.0f);
    void pushLevel(AudioLevel level) { m_levels->push(level); }
    void interrupt(const AudioCaptureError &error) { m_interruptions->push(error); }

    /// What availableDevices() answers.
    QList<MicDevice> devices;
    /// The last device set.
    std::optional<QString> preferredDevice;
    /// Thrown by start() when set.
    std::optional<AudioCaptureError> startError;
    /// Whether capture runs.
    bool running = false;
    /// "start" and "stop", in call order.
    QStringList calls;

private:
    BoundedStream<AudioBuffer>::Ptr m_buffers = BoundedStream<AudioBuffer>::create(64);
    BoundedStream<AudioLevel>::Ptr m_levels = BoundedStream<AudioLevel>::create(4);
    BoundedStream<AudioCaptureError>::Ptr m_interruptions = BoundedStream<AudioCaptureError>::create(4);
    BoundedStream<QList<MicDevice>>::Ptr m_deviceLists = BoundedStream<QList<MicDevice>>::create(1);
};
