// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

class SileroVoiceActivityDetector;

/// One stretch of speech in a sample array, as sample indices [begin, end).
struct SpeechRegion {
    size_t begin = 0;
    size_t end = 0;
};

/// Finds the speech in 16 kHz mono audio with silero's speech probability per
/// 32 ms window: a region opens at a window of at least 0.5, closes after
/// 300 ms below 0.35, is padded by up to 500 ms of the silence on each side (never past the
/// middle of a gap), and is split so that
/// no region exceeds 30 s. Regions shorter than 250 ms are dropped.
namespace SpeechRegions {

/// Takes the windows analysed so far and their total.
using Progress = std::function<void(size_t done, size_t total)>;

/// The regions of `samples`, in order, not overlapping.
std::vector<SpeechRegion> find(SileroVoiceActivityDetector &detector, std::span<const float> samples,
                               const Progress &progress = {});

} // namespace SpeechRegions
