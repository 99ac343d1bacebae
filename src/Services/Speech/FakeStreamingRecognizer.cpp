// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Speech/FakeStreamingRecognizer.h"

#include "Services/Speech/SpeechError.h"

// Counts the audio it is given and answers with scripted texts or errors instead of recognising
// anything. acceptAudio() calls the partial handler when a chunk fills up, finish() returns the
// scripted result, and the other calls are recorded for the accessors. m_mutex guards the
// counters, records and handler.
void FakeStreamingRecognizer::setPartialHandler(PartialHandler handler)
{
    std::lock_guard lock(m_mutex);
    m_partial = std::move(handler);
}

void FakeStreamingRecognizer::acceptAudio(std::span<const float> samples)
{
    PartialHandler handler;
    {
        std::lock_guard lock(m_mutex);
        // Checked before counting, so refused audio does not show in samples().
        if (!feedError.isEmpty())
            throw SpeechError(feedError);
        m_samples += qint64(samples.size());
        m_sinceChunk += qint64(samples.size());
        // 16 samples per millisecond, that is 16 kHz: a chunk of 560 ms is 8960 samples.
        const qint64 chunk = qint64(m_chunkMs) * 16;
        if (m_sinceChunk < chunk)
            return;
        // Keeps the remainder for the next chunk. 20000 samples in one call publish a single
        // partial and leave 2080.
        m_sinceChunk %= chunk;
        handler = m_partial;
    }
    // Called after the lock is released, so the handler may call back into this object without
    // deadlock.
    if (handler)
        handler(partialText);
}

RecognitionResult FakeStreamingRecognizer::finish()
{
    std::lock_guard lock(m_mutex);
    if (!finishError.isEmpty())
        throw SpeechError(finishError);
    // A scripted failure throws before this and keeps the counts. Unlike reset(), a finish does
    // not add to m_resets.
    m_samples = m_sinceChunk = 0;
    return {finalText, {}};
}

void FakeStreamingRecognizer::reset()
{
    std::lock_guard lock(m_mutex);
    m_samples = m_sinceChunk = 0;
    ++m_resets;
}

void FakeStreamingRecognizer::setLanguage(const QString &code)
{
    std::lock_guard lock(m_mutex);
    m_languages << code;
}

std::optional<QString> FakeStreamingRecognizer::detectedLanguage() const
{
    std::lock_guard lock(m_mutex);
    return detected;
}

void FakeStreamingRecognizer::cleanUp()
{
    std::lock_guard lock(m_mutex);
    m_cleanedUp = true;
}

qint64 FakeStreamingRecognizer::samples() const
{
    std::lock_guard lock(m_mutex);
    return m_samples;
}

int FakeStreamingRecognizer::resets() const
{
    std::lock_guard lock(m_mutex);
    return m_resets;
}

QStringList FakeStreamingRecognizer::languages() const
{
    std::lock_guard lock(m_mutex);
    return m_languages;
}

bool FakeStreamingRecognizer::cleanedUp() const
{
    std::lock_guard lock(m_mutex);
    return m_cleanedUp;
}
