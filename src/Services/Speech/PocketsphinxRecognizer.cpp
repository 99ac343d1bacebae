// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Speech/PocketsphinxRecognizer.h"

#include "Services/Speech/CepstralMean.h"
#include "Services/Speech/PocketsphinxDecoder.h"
#include "Services/Speech/SpeechError.h"


using namespace Qt::StringLiterals;

namespace {

// How far (see CepstralMean::distance) the mean of the audio may move from
// the one its decoding uses before the audio is decoded again: while the
// speaker speaks (the mean keeps moving by several units in a sentence; this
// only keeps the partials sensible), and once they pause, when the final
// text must be the whole utterance's: even half a unit changes words of an
// 8 kHz voice there.
constexpr double speakingTolerance = 5.0;
constexpr double pausedTolerance = 0.0;

// How much later than it was heard audio may reach the recogniser before it
// counts as late (more audio waiting behind it): a buffer's time.
constexpr double lateSeconds = 0.1;

} // namespace

PocketsphinxRecognizer::PocketsphinxRecognizer(const QString &folder, int chunkMs)
    : m_chunkMs(chunkMs)
    , m_decoder(std::make_unique<PocketsphinxDecoder>(folder))
    , m_mean(std::make_unique<CepstralMean>(m_decoder->settings()))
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
        if (m_utterance.empty()) {
            decoder().startStream();
            m_startedAt = std::chrono::steady_clock::now();
        }
        m_utterance.insert(m_utterance.end(), m_samples.begin(), m_samples.end());
        m_mean->add(m_samples);
        // Once the front end has heard silence for long enough, it adds no
        // frames until speech comes back: the mean is the one the whole
        // utterance will have if nothing more is said.
        const bool pause = !m_mean->hearsSpeech();
        // Late audio has more waiting behind it, which would wait through a
        // decode from the start and then move the mean again: such decodes
        // wait until the recogniser has caught up with the audio (the
        // release checks the mean once more in any case).
        if (late() || !renormalise(pause ? pausedTolerance : speakingTolerance, pause))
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

// True when the audio just added reached the recogniser later than it was
// heard, counting from the utterance's first audio.
bool PocketsphinxRecognizer::late() const
{
    const double heard = double(m_utterance.size() - m_samples.size()) / PocketsphinxDecoder::sampleRate;
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_startedAt).count();
    return waited - heard > lateSeconds;
}

// Decodes the utterance again from its start when the mean of its audio has
// moved more than `tolerance` from the one its decoding uses; false when it
// has not.
bool PocketsphinxRecognizer::renormalise(double tolerance, bool now)
{
    if (!now && m_utterance.size() < m_nextCheck)
        return false;
    std::vector<float> mean = m_mean->value();
    const double moved = CepstralMean::distance(mean, m_usedMean);
    if (mean.empty() || moved <= tolerance)
        return false;
    // Each decoding from the start covers half as much audio again as the
    // last one at least, so all of them together cost at most a few times
    // the audio's own decoding.
    m_nextCheck = m_utterance.size() * 3 / 2;
    m_usedMean = mean;
    decoder().startStream();
    decoder().useMean(std::move(mean));
    decoder().process(m_utterance);
    return true;
}

RecognitionResult PocketsphinxRecognizer::finish()
{
    std::lock_guard lock(m_mutex);
    m_mean->finish();
    renormalise(pausedTolerance, true);
    RecognitionResult result = decoder().endUtterance();
    startOver();
    return result;
}

void PocketsphinxRecognizer::reset()
{
    std::lock_guard lock(m_mutex);
    if (m_decoder)
        m_decoder->abandon();
    startOver();
}

// The next utterance starts from the mean of the last one: the best guess
// until its own audio says otherwise.
void PocketsphinxRecognizer::startOver()
{
    m_sinceHypothesis = 0;
    m_utterance.clear();
    m_nextCheck = 0;
    m_mean->reset();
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
