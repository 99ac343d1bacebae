// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Contracts/EngineError.h"

using namespace Qt::StringLiterals;

// Builds the recognition errors, each pairing a kind for code to test with a finished English
// sentence for the user. The makers are the way in, as this constructor is private.
EngineError::EngineError(Kind kind, const QString &message, const QString &description)
    : ContractError(description)
    , m_kind(kind)
    , m_message(message)
{
}

EngineError EngineError::downloadFailed(const QString &message)
{
    return {Kind::downloadFailed, message, u"Model download failed: "_s + message};
}

EngineError EngineError::loadFailed(const QString &message)
{
    return {Kind::loadFailed, message, u"Couldn't load the model: "_s + message};
}

// The payload stays empty, so message() returns an empty string here.
EngineError EngineError::notPrepared()
{
    return {Kind::notPrepared, {}, u"The transcription engine isn't ready."_s};
}

EngineError EngineError::switchWhileRecording()
{
    return {Kind::switchWhileRecording, {}, u"Can't switch models while recording."_s};
}
