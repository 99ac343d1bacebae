// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QtGlobal>

/// One buffer of captured audio as it travels from the capture service to the
/// recogniser, the voice-activity detector and the debug recording: 32-bit
/// float samples, interleaved, in the device's own rate and channel count
/// (consumers convert what they need). The samples are implicitly shared, so
/// handing a buffer to several consumers copies no audio.
struct AudioBuffer
{
    /// Interleaved samples: frameCount() × channels values.
    QList<float> samples{};
    /// Frames per second.
    int sampleRate = 0;
    /// Interleaved channels per frame.
    int channels = 0;

    /// The number of frames; 0 for an empty or shapeless buffer.
    qsizetype frameCount() const { return channels > 0 ? samples.size() / channels : 0; }
};
