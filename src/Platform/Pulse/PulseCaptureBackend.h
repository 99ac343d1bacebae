// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Pulse/CaptureBackend.h"

#include <chrono>
#include <functional>
#include <vector>

struct pa_context;
struct pa_operation;
struct pa_stream;
struct pa_threaded_mainloop;

/// CaptureBackend on libpulse (also serves PipeWire desktops through their
/// PulseAudio server). Runs its own libpulse thread; every public call blocks
/// until the server answered or a few seconds passed. Connects lazily and
/// reconnects after the server went away.
class PulseCaptureBackend final : public CaptureBackend
{
public:
    /// `clientName` is how the server lists this program; `server` is a
    /// libpulse server string (empty: the session's server).
    explicit PulseCaptureBackend(const QString &clientName = QStringLiteral("Quenvo"), const QString &server = {});
    ~PulseCaptureBackend() override;
    PulseCaptureBackend(const PulseCaptureBackend &) = delete;
    PulseCaptureBackend &operator=(const PulseCaptureBackend &) = delete;

    CaptureSourceList sources() override;
    std::variant<CaptureFormat, CaptureFailure> open(const QString &source, int framesPerBuffer,
                                                     BufferHandler onBuffer, LossHandler onLoss) override;
    void close() override;
    QString openSource() const override;
    void setChangeHandler(ChangeHandler onChange) override;

private:
    bool ensureContext(QString *error);
    bool waitUntil(const std::function<bool()> &done, std::chrono::milliseconds timeout);
    bool finish(pa_operation *operation);
    CaptureFailure failureFromServer(const QString &fallback) const;
    void closeLocked();
    void onStreamState();
    void onReadable();
    void deliver(const float *samples, size_t count);

    struct Callbacks; // the C callbacks libpulse calls on its thread
    friend struct Callbacks;

    QByteArray m_clientName;
    QByteArray m_server;
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    bool m_streamReady = false;
    QString m_openSource;
    CaptureFormat m_format;
    std::vector<float> m_chunk; // one buffer being filled
    size_t m_filled = 0;
    BufferHandler m_onBuffer;
    LossHandler m_onLoss;
    ChangeHandler m_onChange;
    bool m_connected = false; // the context reached READY and has not failed since
};
