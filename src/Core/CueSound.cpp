// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/CueSound.h"

#include "Core/SoundOutput.h"

#include <atomic>
#include <mutex>

namespace {

// Plays and stops sounds through one process-wide output, giving both calls the same id so that
// stop() reaches what play() started.
std::atomic<quint64> g_nextId{1};
std::mutex g_outputMutex;
std::shared_ptr<SoundOutput> g_output;

} // namespace

CueSound::CueSound(QByteArray wav)
    : m_wav(std::move(wav))
    , m_id(g_nextId++)
{
}

void CueSound::play() const
{
    // The returned copy keeps the output alive through the call, even if setOutput() replaces it
    // meanwhile, and the mutex isn't held while playing.
    if (const auto out = output())
        out->play(m_id, m_wav);
}

void CueSound::stop() const
{
    if (const auto out = output())
        out->stop(m_id);
}

void CueSound::setOutput(std::shared_ptr<SoundOutput> output)
{
    const std::lock_guard lock(g_outputMutex);
    g_output = std::move(output);
}

std::shared_ptr<SoundOutput> CueSound::output()
{
    const std::lock_guard lock(g_outputMutex);
    return g_output;
}
