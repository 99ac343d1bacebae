// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/TranscriptionEngineProtocol.h"
#include "Core/Runtime/Clock.h"

#include <QStringList>

#include <functional>

/// A scriptable engine for logic tests. Each call is logged by name in
/// `calls`; the fields say how calls answer. With a clock, prepare() waits
/// `prepareDelay` on it first (use a VirtualClock to hold a warm-up open).
/// The event stream is one stream for the fake's life, as the live engine's.
class FakeTranscriptionEngine : public TranscriptionEngineProtocol
{
public:
    explicit FakeTranscriptionEngine(Clock *clock = nullptr);
    ~FakeTranscriptionEngine() override;

    BoundedStream<TranscriptionEvent>::Ptr events() override { return m_events; }
    QCoro::Task<> prepare(ModelKind model, std::optional<QString> language, LatencyPreset latency) override;
    QCoro::Task<bool> isReady(ModelKind model, LatencyPreset latency) override;
    QCoro::Task<> startSession() override;
    QCoro::Task<> feed(AudioBuffer buffer) override;
    QCoro::Task<QString> finishSession() override;
    QCoro::Task<> cancelSession() override;
    QCoro::Task<> unload() override;
    QCoro::Task<std::optional<QString>> lastDetectedLanguage() override;

    /// Puts an event on the stream, as the engine's thread would.
    void emitEvent(const TranscriptionEvent &event) { m_events->push(event); }

    /// Thrown by prepare(), startSession() or finishSession() when set.
    std::optional<EngineError> prepareError, startError, finishError;
    /// What finishSession() returns.
    QString finalText = QStringLiteral("hello world");
    /// What lastDetectedLanguage() returns.
    std::optional<QString> detectedLanguage;
    /// Whether isReady() says true; prepare() sets it, unload() clears it.
    bool ready = false;
    /// How long prepare() waits on the clock.
    Clock::Duration prepareDelay{0};
    /// Every fed buffer, in order.
    QList<AudioBuffer> fed;
    /// The names of the calls made, in order ("prepare", "startSession", …).
    QStringList calls;

private:
    Clock *m_clock;
    BoundedStream<TranscriptionEvent>::Ptr m_events = BoundedStream<TranscriptionEvent>::create(64);
};
