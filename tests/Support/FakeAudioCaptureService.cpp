// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeAudioCaptureService.h"

using namespace Qt::StringLiterals;

// Records start() and stop() and tracks `running`, while tests feed the streams; destruction
// finishes all four streams.
FakeAudioCaptureService::~FakeAudioCaptureService()
{
    m_buffers->finish();
    m_levels->finish();
    m_interruptions->finish();
    m_deviceLists->finish();
}

QCoro::Task<> FakeAudioCaptureService::start()
{
    calls.append(u"start"_s);
    // The call is already logged, but `running` keeps its value when this throws.
    if (startError)
        throw *startError;
    running = true;
    co_return;
}

QCoro::Task<> FakeAudioCaptureService::stop()
{
    calls.append(u"stop"_s);
    // A second stop() in a row pushes no further level.
    if (running)
        m_levels->push(AudioLevel{});
    running = false;
    co_return;
}

void FakeAudioCaptureService::pushBuffer(qsizetype frames, float value)
{
    m_buffers->push(AudioBuffer{QList<float>(frames, value), 16000, 1});
}
