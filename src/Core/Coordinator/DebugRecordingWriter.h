// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/AudioBuffer.h"

#include <QString>

#include <memory>

/// One kept debug recording being written: a Core Audio Format file of
/// 32-bit float samples in the rate and channel count of the captured
/// buffers. The file is closed when the writer is destroyed.
class DebugRecordingWriter
{
public:
    /// Creates the file at `path` for buffers shaped like `format` (its rate
    /// and channel count); none when the format is unusable or the file
    /// cannot be created.
    static std::unique_ptr<DebugRecordingWriter> create(const QString &path, const AudioBuffer &format);

    ~DebugRecordingWriter();
    DebugRecordingWriter(const DebugRecordingWriter &) = delete;
    DebugRecordingWriter &operator=(const DebugRecordingWriter &) = delete;

    /// Appends the buffer's frames unchanged; false when it could not be
    /// written whole (a buffer of another shape is refused).
    bool write(const AudioBuffer &buffer);

    /// Frames written so far.
    qint64 framesWritten() const { return m_frames; }

private:
    struct Handle;
    DebugRecordingWriter(std::unique_ptr<Handle> handle, int sampleRate, int channels);

    std::unique_ptr<Handle> m_handle;
    int m_sampleRate;
    int m_channels;
    qint64 m_frames = 0;
};
