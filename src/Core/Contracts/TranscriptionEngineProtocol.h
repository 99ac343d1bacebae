// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/AudioBuffer.h"
#include "Core/Contracts/EngineError.h"
#include "Core/Models/LatencyPreset.h"
#include "Core/Models/ModelKind.h"
#include "Core/Models/TranscriptionEvent.h"
#include "Core/Runtime/BoundedStream.h"

#include <QCoroTask>
#include <QString>

#include <optional>

/// On-device streaming speech recognition, one utterance at a time.
/// Calling order: prepare() before startSession(); then any number of feed()
/// calls; then finishSession() or cancelSession(). unload() may come at any
/// time outside a session.
class TranscriptionEngineProtocol
{
public:
    virtual ~TranscriptionEngineProtocol() = default;

    /// The engine's single event stream, the same object for the engine's
    /// whole life: partial texts while audio is fed, the detected language and
    /// the final text when a session finishes, an error event per failed feed.
    virtual BoundedStream<TranscriptionEvent>::Ptr events() = 0;
    /// Makes a recogniser for that model, language and latency loaded and
    /// current, fetching model files where needed. Throws `EngineError`.
    virtual QCoro::Task<> prepare(ModelKind model, std::optional<QString> language, LatencyPreset latency) = 0;
    /// True when a recogniser of that model and latency is already loaded.
    virtual QCoro::Task<bool> isReady(ModelKind model, LatencyPreset latency) = 0;
    /// Starts a new utterance; throws `EngineError::notPrepared()` when nothing is loaded.
    virtual QCoro::Task<> startSession() = 0;
    /// Adds audio to the utterance; never throws.
    virtual QCoro::Task<> feed(AudioBuffer buffer) = 0;
    /// Ends the utterance and returns its text. Throws `EngineError`.
    virtual QCoro::Task<QString> finishSession() = 0;
    /// Abandons the utterance without a result.
    virtual QCoro::Task<> cancelSession() = 0;
    /// Releases the loaded recogniser and its memory.
    virtual QCoro::Task<> unload() = 0;
    /// The language the multilingual model detected in the last finished session.
    virtual QCoro::Task<std::optional<QString>> lastDetectedLanguage() = 0;
};
