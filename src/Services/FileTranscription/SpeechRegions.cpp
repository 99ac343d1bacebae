// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/FileTranscription/SpeechRegions.h"

#include "Services/Speech/SileroVoiceActivityDetector.h"

#include <algorithm>

namespace {

constexpr size_t window = 512;
constexpr size_t rate = 16000;
// The two limits give hysteresis: a window at 0.4 prolongs an open region but cannot open one.
constexpr float openAt = 0.5f;
constexpr float closeBelow = 0.35f;
constexpr size_t closeAfter = rate * 3 / 10;
constexpr size_t padding = rate / 2;
constexpr size_t shortest = rate / 4;
constexpr size_t longest = rate * 30;

// Pads the raw regions with the silence around them (the recogniser needs
// some on both sides), at most up to the middle of the gap to a neighbour,
// and splits long ones.
std::vector<SpeechRegion> finish(const std::vector<SpeechRegion> &raw, size_t total)
{
    // Short regions go before the gaps are measured, so a dropped one does not limit its
    // neighbours' padding.
    std::vector<SpeechRegion> kept;
    for (const SpeechRegion &r : raw)
        if (r.end - r.begin >= shortest)
            kept.push_back(r);
    std::vector<SpeechRegion> out;
    for (size_t i = 0; i < kept.size(); ++i) {
        // Each side takes at most half the gap, so neighbours cannot overlap: a gap of 6000
        // samples gives 3000 to each instead of 8000. The first and last regions stop at the ends
        // of the audio.
        const size_t before = i == 0 ? kept[i].begin : (kept[i].begin - kept[i - 1].end) / 2;
        const size_t after = i + 1 == kept.size() ? total - kept[i].end : (kept[i + 1].begin - kept[i].end) / 2;
        const size_t begin = kept[i].begin - std::min(padding, before);
        const size_t end = kept[i].end + std::min(padding, after);
        // The limit applies after padding: 70 s becomes adjoining pieces of 30, 30 and 10 s.
        for (size_t at = begin; at < end; at += longest)
            out.push_back({at, std::min(end, at + longest)});
    }
    return out;
}

} // namespace

std::vector<SpeechRegion> SpeechRegions::find(SileroVoiceActivityDetector &detector, std::span<const float> samples,
                                              const Progress &progress)
{
    VadStreamState state = detector.initialState();
    std::vector<SpeechRegion> raw;
    bool inSpeech = false;
    size_t lastLoud = 0;
    const size_t windows = samples.size() / window;
    std::array<float, window> buffer{};
    // The pass beyond the whole windows takes the partial one; the break below skips it when the
    // length is zero or a multiple of 512.
    for (size_t w = 0; w <= windows; ++w) {
        const size_t at = w * window;
        if (at >= samples.size())
            break;
        // The last, partial window is padded with silence.
        buffer.fill(0.0f);
        std::copy_n(samples.begin() + at, std::min(window, samples.size() - at), buffer.begin());
        const float p = detector.windowProbability(std::span<const float, window>(buffer), state);
        if (p >= openAt) {
            if (!inSpeech)
                raw.push_back({at, at + window});
            inSpeech = true;
            lastLoud = at + window;
        } else if (inSpeech && (p >= closeBelow || at + window - lastLoud < closeAfter)) {
            if (p >= closeBelow)
                lastLoud = at + window;
        } else {
            // An open region closes at the tenth window in a row below 0.35: nine make 4608
            // samples, still under closeAfter's 4800, and ten make 5120.
            inSpeech = false;
        }
        // The end follows the last loud window, not the current one, so the quiet run before
        // closing stays outside; the minimum cuts off the silence that fills a partial window.
        if (inSpeech)
            raw.back().end = std::min(samples.size(), lastLoud);
        if (progress && (w % 256 == 0 || w == windows))
            progress(w, windows);
    }
    return finish(raw, samples.size());
}
