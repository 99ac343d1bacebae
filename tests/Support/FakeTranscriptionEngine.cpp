// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeTranscriptionEngine.h"

using namespace Qt::StringLiterals;

// Logs calls and answers them from preset fields. Only `ready` carries over from one call to
// another, and the session methods do not check it, so a test judges the order of calls from
// `calls`. Without a clock, prepare() finishes without waiting.
FakeTranscriptionEngine::FakeTranscriptionEngine(Clock *clock)
    : m_clock(clock)
{
}

FakeTranscriptionEngine::~FakeTranscriptionEngine()
{
    // Ends the stream handed out by events(), as no further event can come.
    m_events->finish();
}

QCoro::Task<> FakeTranscriptionEngine::prepare(ModelKind, std::optional<QString>, LatencyPreset)
{
    calls.append(u"prepare"_s);
    if (m_clock)
        co_await m_clock->sleep(prepareDelay);
    // Checked after the wait, so an error set while prepare() is sleeping still takes effect;
    // `ready` stays unchanged in that case.
    if (prepareError)
        throw *prepareError;
    ready = true;
}

QCoro::Task<bool> FakeTranscriptionEngine::isReady(ModelKind, LatencyPreset)
{
    calls.append(u"isReady"_s);
    co_return ready;
}

QCoro::Task<> FakeTranscriptionEngine::startSession()
{
    calls.append(u"startSession"_s);
    // The call is already logged here, so failed starts show up in `calls` too.
    if (startError)
        throw *startError;
    co_return;
}

QCoro::Task<> FakeTranscriptionEngine::feed(AudioBuffer buffer)
{
    // Buffers are kept in `fed` and leave no line in `calls`.
    fed.append(std::move(buffer));
    co_return;
}

QCoro::Task<QString> FakeTranscriptionEngine::finishSession()
{
    calls.append(u"finishSession"_s);
    if (finishError)
        throw *finishError;
    co_return finalText;
}

QCoro::Task<> FakeTranscriptionEngine::cancelSession()
{
    calls.append(u"cancelSession"_s);
    co_return;
}

QCoro::Task<> FakeTranscriptionEngine::unload()
{
    calls.append(u"unload"_s);
    ready = false;
    co_return;
}

QCoro::Task<std::optional<QString>> FakeTranscriptionEngine::lastDetectedLanguage()
{
    co_return detectedLanguage;
}
