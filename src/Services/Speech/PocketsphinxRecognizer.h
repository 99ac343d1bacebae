// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Services/Speech/StreamingRecognizer.h"

#include <memory>
#include <mutex>
#include <vector>

class PocketsphinxDecoder;

/// The streaming recogniser on pocketsphinx. Audio is decoded as it arrives,
/// so finishing costs only the final search; the hypothesis is published
/// once per chunk of audio, which is what the latency variants set. The
/// model transcribes the one language it was trained on: setLanguage() only
/// records the code and no language is ever detected.
class PocketsphinxRecognizer : public StreamingRecognizer
{
public:
    /// Loads the model of a variant folder. Throws SpeechError.
    PocketsphinxRecognizer(const QString &folder, int chunkMs);
    ~PocketsphinxRecognizer() override;

    void setPartialHandler(PartialHandler handler) override;
    int chunkMs() const override { return m_chunkMs; }
    void acceptAudio(std::span<const float> samples) override;
    RecognitionResult finish() override;
    void reset() override;
    void setLanguage(const QString &code) override;
    std::optional<QString> detectedLanguage() const override;
    void cleanUp() override;

private:
    PocketsphinxDecoder &decoder();

    const int m_chunkMs;
    mutable std::mutex m_mutex;
    std::unique_ptr<PocketsphinxDecoder> m_decoder;
    PartialHandler m_partial;
    qint64 m_sinceHypothesis = 0;
    std::vector<int16_t> m_samples;
};
