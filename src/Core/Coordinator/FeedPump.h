// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/AudioBuffer.h"
#include "Core/Coordinator/SessionTask.h"

#include <QCoroTask>
#include <QList>
#include <QObject>

#include <memory>

class TranscriptionEngineProtocol;

/// The queue of captured audio waiting for the recogniser, and the pump that
/// moves it into the engine once the engine has started the session. The
/// queue keeps the newest `capacity` buffers, so a slow model load cannot
/// hold unbounded audio; the pump takes the whole queue as one batch and
/// feeds it in order, so buffers queued meanwhile form the next batch.
/// A batch reaches the engine joined (one buffer per run of one format):
/// each feed is a trip to the engine's thread and back to this one, and
/// capture delivers about a hundred small buffers a second, so a busy main
/// thread would otherwise hold the recogniser back buffer by buffer.
/// Main thread only.
class FeedPump : public QObject
{
    Q_OBJECT

public:
    /// The most buffers kept waiting; older ones are dropped from the front.
    static constexpr qsizetype capacity = 900;

    explicit FeedPump(std::shared_ptr<TranscriptionEngineProtocol> engine, QObject *parent = nullptr);

    /// Appends a buffer, dropping the oldest beyond `capacity`.
    void enqueue(AudioBuffer buffer);
    /// Takes every waiting buffer, leaving the queue empty; consecutive
    /// buffers of one format come joined into one.
    QList<AudioBuffer> takePending();
    /// Buffers waiting.
    qsizetype pendingCount() const { return m_pending.size(); }

    /// Whether the engine has started the session's recognition.
    bool engineReady() const { return m_engineReady; }
    void setEngineReady(bool ready) { m_engineReady = ready; }

    /// Starts a pump when the engine is ready, none runs and buffers wait.
    void ensureRunning();
    /// Whether a pump is running (its handle is set until it ends).
    bool isRunning() const { return bool(m_task); }
    /// Asks the running pump to stop before its next buffer; the handle stays
    /// until the pump has ended.
    void cancel();
    /// Empties the queue and forgets the engine's readiness.
    void reset();
    /// Completes once no pump runs (waiting for each pump in turn).
    QCoro::Task<> waitIdle();

private:
    static QCoro::Task<> pump(QPointer<FeedPump> self, std::stop_token stop);

    std::shared_ptr<TranscriptionEngineProtocol> m_engine;
    QList<AudioBuffer> m_pending;
    bool m_engineReady = false;
    SessionTask::Ptr m_task;
};
