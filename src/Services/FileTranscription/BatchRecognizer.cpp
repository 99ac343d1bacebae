// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/FileTranscription/BatchRecognizer.h"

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

// Regions joined across pauses under 2 s into utterances of at most 15 s,
// each pause cut to 0.3 s. On varied synthesised conversations (two and three
// voices taking turns, one voice reading on; bench/BatchJoiningBench) that
// gives 7.1 % word errors, against 8.1 % up to 30 s and 7.4 % up to 8 s;
// every region alone gives 6.9 % there but 10.6 % on the tests' conversation
// of six quick turns, where this setting stays under 10 %.
UtteranceJoining UtteranceJoining::standard()
{
    return {2.0, 15.0, 0.3};
}

double UtterancePlan::recordingTime(double seconds) const
{
    double at = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const auto [begin, end] = pieces[i];
        const double length = double(end - begin) / rate;
        if (seconds < at + length || i + 1 == pieces.size())
            return double(begin) / rate + (seconds - at);
        at += length;
    }
    return seconds;
}

std::vector<UtterancePlan> BatchRecognizer::plan(const std::vector<SpeechRegion> &regions,
                                                 const UtteranceJoining &joining)
{
    const size_t maxPause = samplesOf(joining.maxPause), longest = samplesOf(joining.maxLength);
    const size_t kept = samplesOf(joining.keptPause);
    std::vector<UtterancePlan> out;
    size_t spanBegin = 0, lastEnd = 0;
    for (const SpeechRegion &r : regions) {
        if (out.empty() || r.begin - lastEnd >= maxPause || r.end - spanBegin > longest) {
            out.push_back({{{r.begin, r.end}}});
            spanBegin = r.begin;
        } else {
            // Only the start of the pause before this region is kept: a long
            // stretch of silence inside an utterance invites made-up words.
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
    const std::vector<UtterancePlan> utterances = plan(
        SpeechRegions::find(*m_detector, samples,
                            [&](size_t done, size_t total) {
                                report(regionShare * double(done) / double(total ? total : 1));
                            }),
        m_joining);
    size_t speech = 0, decoded = 0;
    for (const UtterancePlan &u : utterances)
        for (const auto &[begin, end] : u.pieces)
            speech += end - begin;
    // The regions of one recording share its noise level; the next recording
    // measures its own.
    m_decoder->startStream();
    BatchTranscription result;
    QStringList texts;
    std::vector<int16_t> pcm, piece;
    for (const UtterancePlan &u : utterances) {
        pcm.clear();
        for (const auto &[begin, end] : u.pieces) {
            PocketsphinxDecoder::toInt16(samples.subspan(begin, end - begin), piece);
            pcm.insert(pcm.end(), piece.begin(), piece.end());
        }
        RecognitionResult utterance = m_decoder->decodeUtterance(pcm);
        if (!utterance.text.isEmpty())
            texts << utterance.text;
        for (WordTiming &w : utterance.words)
            result.words.push_back({w.word, u.recordingTime(w.start), u.recordingTime(w.end)});
        decoded += pcm.size();
        report(regionShare + (1 - regionShare) * double(decoded) / double(speech ? speech : 1));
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
