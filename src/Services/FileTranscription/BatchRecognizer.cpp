// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/FileTranscription/BatchRecognizer.h"

#include "Services/Speech/CepstralMean.h"
#include "Services/Speech/PocketsphinxDecoder.h"
#include "Services/Speech/SileroVoiceActivityDetector.h"
#include "Services/Speech/SpeechError.h"

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr double rate = 16000.0;
// Share of the progress bar the search for speech takes.
constexpr double regionShare = 0.1;

size_t samplesOf(double seconds)
{
    return size_t(std::max(0.0, seconds) * rate);
}

} // namespace

// Regions less than 2 s apart share the mean of up to 15 s of their audio,
// each pause cut to 0.3 s. A region alone has too few frames for a steady
// mean, and too many of them silent; yet one long utterance of several
// regions lets the language model run on from one sentence into the next,
// which cost more words than the shared mean saved. Shared means with every
// region decoded on its own give 7.2 % word errors on varied synthesised
// conversations (bench/BatchJoiningBench), against 7.7 % for every region
// alone and 8.1 % for the regions decoded as one utterance.
UtteranceJoining UtteranceJoining::standard()
{
    return {2.0, 15.0, 0.3};
}

std::vector<RegionGroup> BatchRecognizer::plan(const std::vector<SpeechRegion> &regions,
                                               const UtteranceJoining &joining)
{
    const size_t maxPause = samplesOf(joining.maxPause), longest = samplesOf(joining.maxLength);
    const size_t kept = samplesOf(joining.keptPause);
    std::vector<RegionGroup> out;
    size_t spanBegin = 0, lastEnd = 0;
    for (const SpeechRegion &r : regions) {
        if (out.empty() || r.begin - lastEnd >= maxPause || r.end - spanBegin > longest) {
            out.push_back({{r}, {{r.begin, r.end}}});
            spanBegin = r.begin;
        } else {
            // Only the start of the pause before this region counts: a long
            // stretch of silence would pull the mean towards silence.
            out.back().regions.push_back(r);
            auto &pieces = out.back().pieces;
            const size_t pauseEnd = std::min(r.begin, lastEnd + kept);
            if (pauseEnd == r.begin) {
                pieces.back().second = r.end;
            } else {
                pieces.back().second = pauseEnd;
                pieces.push_back({r.begin, r.end});
            }
        }
        lastEnd = r.end;
    }
    return out;
}

BatchRecognizer::BatchRecognizer(const QString &modelFolder, UtteranceJoining joining)
    : m_decoder(std::make_unique<PocketsphinxDecoder>(modelFolder, true))
    , m_mean(std::make_unique<CepstralMean>(m_decoder->settings()))
    , m_detector(std::make_unique<SileroVoiceActivityDetector>(SileroVoiceActivityDetector::defaultModelPath(), 0.5f))
    , m_joining(joining)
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
    const std::vector<RegionGroup> groups = plan(
        SpeechRegions::find(*m_detector, samples,
                            [&](size_t done, size_t total) {
                                report(regionShare * double(done) / double(total ? total : 1));
                            }),
        m_joining);
    size_t speech = 0, decoded = 0;
    for (const RegionGroup &g : groups)
        for (const SpeechRegion &r : g.regions)
            speech += r.end - r.begin;
    // The regions of one recording share its noise level; the next recording
    // measures its own.
    m_decoder->startStream();
    BatchTranscription result;
    QStringList texts;
    std::vector<int16_t> pcm;
    for (const RegionGroup &g : groups) {
        const std::vector<float> mean = g.regions.size() > 1 ? meanOf(samples, g.pieces) : std::vector<float>{};
        for (const SpeechRegion &r : g.regions) {
            PocketsphinxDecoder::toInt16(samples.subspan(r.begin, r.end - r.begin), pcm);
            RecognitionResult sentence = decode(pcm, mean);
            if (!sentence.text.isEmpty())
                texts << sentence.text;
            const double offset = double(r.begin) / rate;
            for (WordTiming &w : sentence.words)
                result.words.push_back({w.word, offset + w.start, offset + w.end});
            decoded += pcm.size();
            report(regionShare + (1 - regionShare) * double(decoded) / double(speech ? speech : 1));
        }
    }
    result.text = texts.join(u' ');
    result.audioDuration = double(samples.size()) / rate;
    result.processingTime = double(clock.nsecsElapsed()) / 1e9;
    return result;
}

std::vector<float> BatchRecognizer::meanOf(std::span<const float> samples,
                                           const std::vector<std::pair<size_t, size_t>> &pieces)
{
    m_mean->reset();
    std::vector<int16_t> pcm;
    for (const auto &[begin, end] : pieces) {
        PocketsphinxDecoder::toInt16(samples.subspan(begin, end - begin), pcm);
        m_mean->add(pcm);
    }
    m_mean->finish();
    return m_mean->value();
}

// A region with a mean of its own is decoded as the whole utterance it is.
RecognitionResult BatchRecognizer::decode(std::span<const int16_t> pcm, const std::vector<float> &mean)
{
    if (mean.empty())
        return m_decoder->decodeUtterance(pcm);
    m_decoder->useMean(mean);
    m_decoder->process(pcm);
    return m_decoder->endUtterance();
}

void BatchRecognizer::release()
{
    std::lock_guard lock(m_mutex);
    m_decoder.reset();
    m_mean.reset();
    m_detector.reset();
}
