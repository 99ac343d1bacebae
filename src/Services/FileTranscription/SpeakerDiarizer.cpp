// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/FileTranscription/SpeakerDiarizer.h"

#include "Services/FileTranscription/SpeakerClustering.h"
#include "Services/FileTranscription/SpeechRegions.h"
#include "Services/Speech/PocketsphinxDecoder.h"
#include "Services/Speech/SileroVoiceActivityDetector.h"

#include <sphinxbase/err.h>
#include <sphinxbase/fe.h>

#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Positions stay in frames until toSegments() divides by this rate, so it must match the 10 ms
// frame step of the front end.
constexpr double framesPerSecond = 100.0;
constexpr int windowFrames = 150; // 1.5 s
constexpr int hopFrames = 75;     // 0.75 s
constexpr int cepstra = 13;
constexpr long long progressUnits = 1000;

// The MFCC front end of the speech library, 13 cepstra per 10 ms frame.
class MfccFrontEnd
{
public:
    MfccFrontEnd()
    {
        err_set_logfp(nullptr);
        // The value of -ncep must equal cepstra, because compute() and describe() step through the
        // rows by that constant.
        m_config = cmd_ln_init(nullptr, fe_get_args(), TRUE, "-samprate", "16000", "-nfft", "512", "-ncep", "13",
                               nullptr);
        if (m_config)
            m_fe = fe_init_auto_r(m_config);
        if (!m_fe)
            throw std::runtime_error("The speaker features could not be set up.");
    }
    ~MfccFrontEnd()
    {
        if (m_fe)
            fe_free(m_fe);
        if (m_config)
            cmd_ln_free_r(m_config);
    }
    MfccFrontEnd(const MfccFrontEnd &) = delete;
    MfccFrontEnd &operator=(const MfccFrontEnd &) = delete;

    // Frames × cepstra of one stretch of audio, row after row.
    std::vector<float> compute(std::span<const float> samples)
    {
        std::vector<int16_t> pcm;
        PocketsphinxDecoder::toInt16(samples, pcm);
        mfcc_t **block = nullptr;
        int32 frames = 0;
        if (fe_start_utt(m_fe) < 0 || fe_process_utt(m_fe, pcm.data(), pcm.size(), &block, &frames) < 0)
            throw std::runtime_error("The speaker features could not be computed.");
        std::vector<float> out;
        // The rows lie in one contiguous block, so a single range copies them all: 200 frames give
        // 2600 floats.
        if (block && frames > 0)
            out.assign(&block[0][0], &block[0][0] + size_t(frames) * cepstra);
        if (block)
            fe_free_2d(block);
        // The samples left over after the last whole frame are dropped.
        mfcc_t last[cepstra] = {};
        int32 tail = 0;
        // Ends the utterance begun above, since the same front end goes on to the next region;
        // last must have room for a whole frame.
        fe_end_utt(m_fe, last, &tail);
        return out;
    }

private:
    cmd_ln_t *m_config = nullptr;
    fe_t *m_fe = nullptr;
};

// One analysis window: where it lies and what it sounds like.
struct Window {
    size_t region = 0;
    int firstFrame = 0;
    int frames = 0;
    std::vector<float> features;
};

// Mean and spread of cepstra 1…12 (the energy term c0 says nothing about the voice).
std::vector<float> describe(const std::vector<float> &mfcc, int first, int count)
{
    // The 12 means come first, then the 12 spreads: cepstrum 1 fills slots 0 and 12, cepstrum 12
    // fills slots 11 and 23. Both divide by count, which must be above zero.
    std::vector<float> stats(2 * (cepstra - 1), 0.0f);
    for (int c = 1; c < cepstra; ++c) {
        double sum = 0, squares = 0;
        for (int f = first; f < first + count; ++f) {
            const double v = mfcc[size_t(f) * cepstra + size_t(c)];
            sum += v;
            squares += v * v;
        }
        const double mean = sum / count;
        stats[size_t(c - 1)] = float(mean);
        // Rounding can push the variance of a nearly constant cepstrum just below zero; the clamp
        // keeps the root from becoming NaN.
        stats[size_t(cepstra - 1 + c - 1)] = float(std::sqrt(std::max(0.0, squares / count - mean * mean)));
    }
    return stats;
}

// The windows of one region: every hop, and one more that ends with the region.
void addWindows(std::vector<Window> &windows, size_t region, const std::vector<float> &mfcc)
{
    const int frames = int(mfcc.size() / cepstra);
    // A region under a tenth of a second gets no window, and so no segment.
    if (frames < 10)
        return;
    if (frames <= windowFrames) {
        windows.push_back({region, 0, frames, describe(mfcc, 0, frames)});
        return;
    }
    int start = 0;
    for (; start + windowFrames <= frames; start += hopFrames)
        windows.push_back({region, start, windowFrames, describe(mfcc, start, windowFrames)});
    // Here start is one hop past the last window. With 400 frames the windows begin at 0, 75, 150
    // and 225, the last ending at 375, so one more begins at 250; with 375 frames none is added.
    if (start - hopFrames + windowFrames < frames)
        windows.push_back({region, frames - windowFrames, windowFrames, describe(mfcc, frames - windowFrames, windowFrames)});
}

// Each window speaks for the frames nearer its centre than its neighbours'.
std::vector<DiarizedSegment> toSegments(const std::vector<Window> &windows, const std::vector<int> &labels,
                                        const std::vector<SpeechRegion> &regions)
{
    // Windows must be grouped by region and in time order, with labels in the same order. Full
    // windows beginning at frames 0 and 75 have their centres at 0.75 s and 1.5 s, so the first
    // hands over to the second at 1.125 s.
    std::vector<DiarizedSegment> out;
    for (size_t i = 0; i < windows.size(); ++i) {
        const Window &w = windows[i];
        const double origin = double(regions[w.region].begin) / 16000.0;
        // A length, not a position: from, to and the centres count from the region's start, and
        // origin moves them into the recording.
        const double regionEnd = double(regions[w.region].end - regions[w.region].begin) / 16000.0;
        const auto centre = [&](size_t k) { return (windows[k].firstFrame + windows[k].frames / 2.0) / framesPerSecond; };
        const bool firstOfRegion = i == 0 || windows[i - 1].region != w.region;
        const bool lastOfRegion = i + 1 == windows.size() || windows[i + 1].region != w.region;
        const double from = firstOfRegion ? 0.0 : (centre(i - 1) + centre(i)) / 2;
        const double to = lastOfRegion ? regionEnd : (centre(i) + centre(i + 1)) / 2;
        const QString id = u"S%1"_s.arg(labels[i]);
        // Only windows of one region are joined, so a new region starts a new segment even when
        // the same speaker goes on.
        if (!out.empty() && !firstOfRegion && out.back().speakerId == id)
            out.back().end = float(origin + to);
        else
            out.push_back({id, float(origin + from), float(origin + to)});
    }
    return out;
}

// Each dimension centred on the file's mean and scaled by its spread: what all
// voices share cancels, so the cosine compares how windows differ.
void standardise(std::vector<std::vector<float>> &features)
{
    if (features.size() < 2)
        return;
    for (size_t d = 0; d < features.front().size(); ++d) {
        double sum = 0, squares = 0;
        for (const auto &f : features) {
            sum += f[d];
            squares += double(f[d]) * f[d];
        }
        const double mean = sum / double(features.size());
        // The floor keeps the spread at 1e-6 or more, so a dimension with the same value in every
        // window gives about 0 instead of a division by zero.
        const double spread = std::sqrt(std::max(1e-12, squares / double(features.size()) - mean * mean));
        for (auto &f : features)
            f[d] = float((f[d] - mean) / spread);
    }
}

} // namespace

SpeakerDiarizer::SpeakerDiarizer()
    : m_detector(std::make_unique<SileroVoiceActivityDetector>(SileroVoiceActivityDetector::defaultModelPath(), 0.5f))
{
}

// Defined here because unique_ptr needs the detector's complete type to delete it, and the header
// only forward-declares that type.
SpeakerDiarizer::~SpeakerDiarizer() = default;

// Progress runs in three stages: finding speech takes it to 400 of 1000 units, the features to
// 800, and the end of clustering to 1000. The features and labels keep the order of the windows,
// which is how toSegments() matches a label to its time.
std::vector<DiarizedSegment> SpeakerDiarizer::process(std::span<const float> samples, const Progress &progress)
{
    // The lock is held throughout, progress calls included, so a callback must not call process()
    // on the same object.
    std::lock_guard lock(m_mutex);
    const auto report = [&](double f) {
        if (progress)
            progress((long long)(f * progressUnits), progressUnits);
    };
    const std::vector<SpeechRegion> regions = SpeechRegions::find(
        *m_detector, samples, [&](size_t done, size_t total) { report(0.4 * double(done) / double(total ? total : 1)); });
    MfccFrontEnd frontEnd;
    std::vector<Window> windows;
    for (size_t r = 0; r < regions.size(); ++r) {
        addWindows(windows, r, frontEnd.compute(samples.subspan(regions[r].begin, regions[r].end - regions[r].begin)));
        report(0.4 + 0.4 * double(r + 1) / double(regions.size()));
    }
    std::vector<std::vector<float>> features;
    features.reserve(windows.size());
    for (const Window &w : windows)
        features.push_back(w.features);
    standardise(features);
    const std::vector<int> labels = SpeakerClustering::cluster(features, mergeDistance);
    report(1.0);
    return toSegments(windows, labels, regions);
}
