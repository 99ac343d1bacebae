// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/FileTranscription/BatchRecognizer.h"

#include "Services/FileTranscription/SpeechRegions.h"
#include "Services/Speech/PocketsphinxDecoder.h"
#include "Services/Speech/SileroVoiceActivityDetector.h"
#include "Services/Speech/SpeechError.h"

#include <QElapsedTimer>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

constexpr double rate = 16000.0;
// Share of the progress bar the search for speech takes.
constexpr double regionShare = 0.1;

// Speech regions joined across short pauses, up to 30 s: the recogniser's
// language model does better on a few sentences at a time than on each
// phrase alone, while long silences are still skipped.
std::vector<SpeechRegion> utterances(const std::vector<SpeechRegion> &regions)
{
    constexpr size_t shortPause = 2 * 16000;
    constexpr size_t longest = 30 * 16000;
    std::vector<SpeechRegion> out;
    for (const SpeechRegion &r : regions) {
        if (!out.empty() && r.begin - out.back().end < shortPause && r.end - out.back().begin <= longest)
            out.back().end = r.end;
        else
            out.push_back(r);
    }
    return out;
}

} // namespace

BatchRecognizer::BatchRecognizer(const QString &modelFolder)
    : m_decoder(std::make_unique<PocketsphinxDecoder>(modelFolder, true))
    , m_detector(std::make_unique<SileroVoiceActivityDetector>(SileroVoiceActivityDetector::defaultModelPath(), 0.5f))
{
}

BatchRecognizer::~BatchRecognizer() = default;

BatchTranscription BatchRecognizer::transcribe(std::span<const float> samples, const Progress &progress)
{
    std::lock_guard lock(m_mutex);
    if (!m_decoder)
        throw SpeechError(u"The recogniser was released."_s);
    QElapsedTimer clock;
    clock.start();
    const auto report = [&](double f) {
        if (progress)
            progress(std::clamp(f, 0.0, 1.0));
    };
    const std::vector<SpeechRegion> regions = utterances(SpeechRegions::find(
        *m_detector, samples, [&](size_t done, size_t total) { report(regionShare * double(done) / double(total ? total : 1)); }));
    size_t speech = 0, decoded = 0;
    for (const SpeechRegion &r : regions)
        speech += r.end - r.begin;
    BatchTranscription result;
    QStringList texts;
    std::vector<int16_t> pcm;
    for (const SpeechRegion &r : regions) {
        PocketsphinxDecoder::toInt16(samples.subspan(r.begin, r.end - r.begin), pcm);
        RecognitionResult utterance = m_decoder->decodeUtterance(pcm);
        if (!utterance.text.isEmpty())
            texts << utterance.text;
        const double offset = double(r.begin) / rate;
        for (WordTiming &w : utterance.words)
            result.words.push_back({w.word, w.start + offset, w.end + offset});
        decoded += r.end - r.begin;
        report(regionShare + (1 - regionShare) * double(decoded) / double(speech));
    }
    result.text = texts.join(u' ');
    result.audioDuration = double(samples.size()) / rate;
    result.processingTime = double(clock.nsecsElapsed()) / 1e9;
    return result;
}

void BatchRecognizer::release()
{
    std::lock_guard lock(m_mutex);
    m_decoder.reset();
    m_detector.reset();
}
