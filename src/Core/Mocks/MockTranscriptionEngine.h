// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/TranscriptionEngineProtocol.h"

/// An inert engine: always ready, never throws, and every finished session
/// reads "This is a sample transcript from Quenvo." in "en-US". Each read of
/// events() gives a new stream that is already finished.
class MockTranscriptionEngine : public TranscriptionEngineProtocol
{
public:
    BoundedStream<TranscriptionEvent>::Ptr events() override;
    QCoro::Task<> prepare(ModelKind model, std::optional<QString> language, LatencyPreset latency) override;
    QCoro::Task<bool> isReady(ModelKind model, LatencyPreset latency) override;
    QCoro::Task<> startSession() override;
    QCoro::Task<> feed(AudioBuffer buffer) override;
    QCoro::Task<QString> finishSession() override;
    QCoro::Task<> cancelSession() override;
    QCoro::Task<> unload() override;
    QCoro::Task<std::optional<QString>> lastDetectedLanguage() override;
};
