// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

/// One captured stretch of audio: interleaved 32-bit float samples with their
/// rate and channel count. Copies share the samples until one is changed.
struct AudioBuffer
{
    /// Frames per second.
    double sampleRate = 0;
    /// Samples per frame.
    int channels = 0;
    /// frameCount() × channels samples, frame after frame.
    QList<float> samples;

    /// The number of whole frames.
    qsizetype frameCount() const { return channels > 0 ? samples.size() / channels : 0; }
};
