// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Services/Speech/StreamingRecognizer.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

class CepstralMean;
class PocketsphinxDecoder;

/// The streaming recogniser on pocketsphinx. Audio is decoded as it arrives,
/// so finishing costs only the final search; the hypothesis is published
/// once per chunk of audio, which is what the latency variants set. The
/// model transcribes the one language it was trained on: setLanguage() only
/// records the code and no language is ever detected.
///
/// The final text is what decoding the utterance whole gives: the same
/// search, and the audio normalised by the cepstral mean of the whole
/// utterance. That mean is only known once the speaker stops, so while they
/// speak the audio is decoded with the mean of the audio so far (decoded
/// again from its start when that mean has moved far, at most every half
/// again as much audio, for partials worth reading), and decoded once more
/// with the exact mean as soon as the front end closes the speech (after
/// 0.2 s of silence), which is mostly before the release: the end then costs
/// at most the rest of that decode and the final search. Audio that arrives
/// late (held up behind such a decode) is only decoded on until the
/// recogniser has caught up, so decodes from the start never pile up before
/// the release. Each utterance is a
/// recording of its own (the library measures its noise level afresh), and
/// nothing carries over from one to the next but the first guess of the
/// mean.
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
    bool renormalise(double tolerance, bool now);
    void startOver();
    bool late() const;

    const int m_chunkMs;
    mutable std::mutex m_mutex;
    std::unique_ptr<PocketsphinxDecoder> m_decoder;
    PartialHandler m_partial;
    qint64 m_sinceHypothesis = 0;
    std::vector<int16_t> m_samples;
    std::vector<int16_t> m_utterance;
    std::unique_ptr<CepstralMean> m_mean;
    std::vector<float> m_usedMean;
    size_t m_nextCheck = 0;
    std::chrono::steady_clock::time_point m_startedAt;
};
