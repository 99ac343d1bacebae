// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Services/Speech/RecognitionResult.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

struct ps_decoder_s;
struct cmd_ln_s;

/// One pocketsphinx decoder over the recogniser model of a variant folder
/// (see SpeechModelLayout): 16 kHz 16-bit mono audio in, hypotheses and word
/// times out. Serves streaming and batch recognition alike. Not thread-safe.
class PocketsphinxDecoder
{
public:
    /// The sample rate the models expect.
    static constexpr int sampleRate = 16000;

    /// Loads the model in `folder`. Throws SpeechError when it cannot. With
    /// `exactTimes` the library keeps silent frames, which it otherwise drops
    /// (shifting every later word time).
    explicit PocketsphinxDecoder(const QString &folder, bool exactTimes = false);
    ~PocketsphinxDecoder();
    PocketsphinxDecoder(const PocketsphinxDecoder &) = delete;
    PocketsphinxDecoder &operator=(const PocketsphinxDecoder &) = delete;

    /// Decodes more audio of the utterance, starting one when none runs.
    void process(std::span<const int16_t> samples);

    /// The best hypothesis of the running utterance so far ("" when none).
    QString hypothesis();

    /// Ends the utterance and gives its text and word times; an empty result
    /// when no utterance runs.
    RecognitionResult endUtterance();

    /// Decodes `samples` as one complete utterance (the whole audio at once,
    /// which the library handles better than a stream) and gives its result.
    RecognitionResult decodeUtterance(std::span<const int16_t> samples);

    /// Ends the utterance without a result.
    void abandon();

    /// Ends any utterance; the next one starts a new recording, whose noise
    /// level the library measures afresh (it otherwise goes on from the
    /// last utterance's, and a decode depends on what came before).
    void startStream();

    /// Fixes the cepstral mean subtracted from the audio processed from now
    /// on (see CepstralMean), as a whole-utterance decode fixes it; an empty
    /// mean leaves it to the library's running estimate again.
    void useMean(std::vector<float> mean);

    /// The settings the decoder was made with, for a CepstralMean.
    cmd_ln_s *settings() const { return m_config; }

    /// Converts float samples (-1 to 1) to 16-bit, clamping.
    static void toInt16(std::span<const float> in, std::vector<int16_t> &out);

private:
    void startIfNeeded();
    void holdMean();
    std::vector<WordTiming> words();

    cmd_ln_s *m_config = nullptr;
    ps_decoder_s *m_decoder = nullptr;
    bool m_inUtterance = false;
    std::vector<float> m_mean;
    int m_wholeNormalisation = 0;
};
