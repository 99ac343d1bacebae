// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Mocks/MockTranscriptionEngine.h"

using namespace Qt::StringLiterals;

// Returns constants and tracks no session, so the calls need no order: finishSession() gives its
// sentence even without startSession() or feed(), and also after cancelSession().
BoundedStream<TranscriptionEvent>::Ptr MockTranscriptionEngine::events()
{
    // Already finished, so a reader does not wait for events that would never come.
    return BoundedStream<TranscriptionEvent>::createFinished();
}

QCoro::Task<> MockTranscriptionEngine::prepare(ModelKind, std::optional<QString>, LatencyPreset)
{
    co_return;
}

QCoro::Task<bool> MockTranscriptionEngine::isReady(ModelKind, LatencyPreset)
{
    // Holds before prepare() and after unload() too.
    co_return true;
}

QCoro::Task<> MockTranscriptionEngine::startSession()
{
    co_return;
}

QCoro::Task<> MockTranscriptionEngine::feed(AudioBuffer)
{
    co_return;
}

QCoro::Task<QString> MockTranscriptionEngine::finishSession()
{
    co_return u"This is a sample transcript from Quenvo."_s;
}

QCoro::Task<> MockTranscriptionEngine::cancelSession()
{
    co_return;
}

QCoro::Task<> MockTranscriptionEngine::unload()
{
    co_return;
}

QCoro::Task<std::optional<QString>> MockTranscriptionEngine::lastDetectedLanguage()
{
    co_return u"en-US"_s;
}
