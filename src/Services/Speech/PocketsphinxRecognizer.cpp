// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Speech/PocketsphinxRecognizer.h"

#include "Services/Speech/PocketsphinxDecoder.h"
#include "Services/Speech/SpeechError.h"

using namespace Qt::StringLiterals;

PocketsphinxRecognizer::PocketsphinxRecognizer(const QString &folder, int chunkMs)
    : m_chunkMs(chunkMs)
    , m_decoder(std::make_unique<PocketsphinxDecoder>(folder, false, PocketsphinxDecoder::Search::onePass))
{
}

PocketsphinxRecognizer::~PocketsphinxRecognizer() = default;

PocketsphinxDecoder &PocketsphinxRecognizer::decoder()
{
    if (!m_decoder)
        throw SpeechError(u"The speech model has been released."_s);
    return *m_decoder;
}

void PocketsphinxRecognizer::setPartialHandler(PartialHandler handler)
{
    std::lock_guard lock(m_mutex);
    m_partial = std::move(handler);
}

void PocketsphinxRecognizer::acceptAudio(std::span<const float> samples)
{
    QString partial;
    PartialHandler handler;
    {
        std::lock_guard lock(m_mutex);
        PocketsphinxDecoder::toInt16(samples, m_samples);
        decoder().process(m_samples);
        m_sinceHypothesis += qint64(samples.size());
        const qint64 chunkSamples = qint64(m_chunkMs) * PocketsphinxDecoder::sampleRate / 1000;
        if (m_sinceHypothesis < chunkSamples)
            return;
        m_sinceHypothesis %= chunkSamples;
        if (!m_partial)
            return;
        partial = decoder().hypothesis();
        handler = m_partial;
    }
    handler(partial);
}

RecognitionResult PocketsphinxRecognizer::finish()
{
    std::lock_guard lock(m_mutex);
    m_sinceHypothesis = 0;
    return decoder().endUtterance();
}

void PocketsphinxRecognizer::reset()
{
    std::lock_guard lock(m_mutex);
    m_sinceHypothesis = 0;
    if (m_decoder)
        m_decoder->abandon();
}

void PocketsphinxRecognizer::setLanguage(const QString &)
{
}

std::optional<QString> PocketsphinxRecognizer::detectedLanguage() const
{
    return std::nullopt;
}

void PocketsphinxRecognizer::cleanUp()
{
    std::lock_guard lock(m_mutex);
    m_decoder.reset();
}
