// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct cmd_ln_s;
struct fe_s;

/// The cepstral mean that a decode of the audio as one whole utterance
/// subtracts, followed as the audio arrives. A front end with the decoder's
/// settings turns the audio into the same cepstra the decoder sees (each
/// utterance a recording of its own: its noise level measured afresh), and the
/// library's own whole-utterance normalisation takes their mean, so a
/// stream normalised by it is normalised exactly as a whole utterance.
/// Costs a few per cent of the decoding. Not thread-safe.
class CepstralMean
{
public:
    /// Follows the audio as a decoder made from `settings` would see it.
    /// Throws SpeechError when the front end cannot be made.
    explicit CepstralMean(cmd_ln_s *settings);
    ~CepstralMean();
    CepstralMean(const CepstralMean &) = delete;
    CepstralMean &operator=(const CepstralMean &) = delete;

    /// Forgets the audio: a new utterance starts.
    void reset();
    /// Adds audio of the utterance.
    void add(std::span<const int16_t> samples);
    /// Ends the utterance: its last partial frame counts too.
    void finish();

    /// False once the front end's voice-activity detection has closed the
    /// speech (it adds no frames until speech starts again).
    bool hearsSpeech() const;

    /// The frames counted so far.
    size_t frames() const { return m_frames.size() / size_t(m_width); }

    /// The mean over the utterance so far; empty while no frame counts
    /// (silence only, with silence removal on).
    std::vector<float> value();

    /// How far apart two means are (Euclidean; infinite when one is empty).
    static double distance(const std::vector<float> &a, const std::vector<float> &b);

private:
    fe_s *m_frontEnd = nullptr;
    int m_width = 0;
    std::vector<float> m_frames; // m_width values per frame
    std::vector<float> m_buffer;
    bool m_finished = false;
};
