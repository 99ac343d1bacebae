// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/ContractError.h"

/// Why the recognition engine could not do what was asked. Thrown by
/// `TranscriptionEngineProtocol::prepare()`, `startSession()` and
/// `finishSession()`. Build values with the named makers.
class EngineError : public ContractError
{
public:
    enum class Kind { downloadFailed, loadFailed, notPrepared, switchWhileRecording };

    /// "Model download failed: " followed by `message`.
    static EngineError downloadFailed(const QString &message);
    /// "Couldn't load the model: " followed by `message`.
    static EngineError loadFailed(const QString &message);
    /// "The transcription engine isn't ready."
    static EngineError notPrepared();
    /// "Can't switch models while recording."
    static EngineError switchWhileRecording();

    Kind kind() const { return m_kind; }
    /// The underlying message of `downloadFailed` and `loadFailed`; empty otherwise.
    QString message() const { return m_message; }

private:
    EngineError(Kind kind, const QString &message, const QString &description);

    Kind m_kind;
    QString m_message;
};
