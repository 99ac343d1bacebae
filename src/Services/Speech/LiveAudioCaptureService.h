// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/AudioCaptureServiceProtocol.h"
#include "Core/Runtime/SerialChain.h"

#include <memory>
#include <mutex>
#include <span>

#include "Platform/Pulse/CaptureBackend.h"

/// Microphone capture on a CaptureBackend (PulseAudio in the app): the device
/// list, the preferred device with fallback to the server's default, buffers
/// of 4096 frames and their levels on bounded streams, and a restart when the
/// devices change under a running capture.
///
/// Starting, stopping and restarting run one after another on the service's
/// own thread, so two overlapping start() calls never open two streams. The
/// backend hands buffers over on its own thread; they are copied and pushed
/// without taking the service's lock.
class LiveAudioCaptureService final : public AudioCaptureServiceProtocol
{
public:
    static constexpr int kFramesPerBuffer = 4096;

    /// Captures through `backend`; without one, through PulseAudio.
    explicit LiveAudioCaptureService(std::unique_ptr<CaptureBackend> backend = {});
    ~LiveAudioCaptureService() override;
    LiveAudioCaptureService(const LiveAudioCaptureService &) = delete;
    LiveAudioCaptureService &operator=(const LiveAudioCaptureService &) = delete;

    BoundedStream<AudioBuffer>::Ptr buffers() override { return m_buffers; }
    BoundedStream<AudioLevel>::Ptr levels() override { return m_levels; }
    BoundedStream<AudioCaptureError>::Ptr interruptions() override { return m_interruptions; }
    QList<MicDevice> availableDevices() override;
    BoundedStream<QList<MicDevice>>::Ptr deviceLists() override { return m_deviceLists; }
    void setPreferredDevice(std::optional<QString> id) override;
    QCoro::Task<> start() override;
    QCoro::Task<> stop() override;

    /// Peak and RMS of channel 0 of interleaved samples, each clamped to
    /// 0…1 with NaN and infinities read as 0.
    static AudioLevel level(std::span<const float> samples, int channels);

private:
    void beginCapture(const std::optional<QString> &preferredDeviceID);
    std::variant<CaptureFormat, CaptureFailure> openStream(const QString &source);
    void handle(std::span<const float> samples, const CaptureFormat &format);
    void requestRestart();
    void restartForDeviceChange();
    void followDevices();
    bool isOnWantedSource(const std::optional<QString> &preferredDeviceID);
    void closeAndSignalQuiet();

    BoundedStream<AudioBuffer>::Ptr m_buffers;
    BoundedStream<AudioLevel>::Ptr m_levels;
    BoundedStream<AudioCaptureError>::Ptr m_interruptions;
    BoundedStream<QList<MicDevice>>::Ptr m_deviceLists;
    std::unique_ptr<CaptureBackend> m_backend;

    std::mutex m_mutex; // guards the four fields below
    bool m_running = false;
    std::optional<QString> m_preferredDeviceID;
    bool m_restarting = false;
    bool m_closing = false;

    std::unique_ptr<SerialChain> m_chain;
};
