// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Coordinator/DebugRecordingWriter.h"

#include <QFile>

#include <sndfile.h>

// Writes audio buffers to a sound file through libsndfile. create checks the format, opens the
// file and hands the open handle to a new writer; write then appends buffers of that same shape,
// and destroying the writer closes the file through this handle's destructor.
struct DebugRecordingWriter::Handle {
    SNDFILE *file = nullptr;
    ~Handle()
    {
        if (file)
            sf_close(file);
    }
};

std::unique_ptr<DebugRecordingWriter> DebugRecordingWriter::create(const QString &path, const AudioBuffer &format)
{
    if (format.sampleRate <= 0 || format.channels <= 0)
        return nullptr;
    SF_INFO info{};
    info.samplerate = format.sampleRate;
    info.channels = format.channels;
    info.format = SF_FORMAT_CAF | SF_FORMAT_FLOAT;
    if (!sf_format_check(&info))
        return nullptr;
    auto handle = std::make_unique<Handle>();
    handle->file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!handle->file)
        return nullptr;
    // make_unique cannot reach the private constructor, hence the plain new.
    return std::unique_ptr<DebugRecordingWriter>(
        new DebugRecordingWriter(std::move(handle), format.sampleRate, format.channels));
}

DebugRecordingWriter::DebugRecordingWriter(std::unique_ptr<Handle> handle, int sampleRate, int channels)
    : m_handle(std::move(handle))
    , m_sampleRate(sampleRate)
    , m_channels(channels)
{
}

// Defaulted here, where Handle is complete, because unique_ptr needs the full type to delete it.
DebugRecordingWriter::~DebugRecordingWriter() = default;

bool DebugRecordingWriter::write(const AudioBuffer &buffer)
{
    if (buffer.sampleRate != m_sampleRate || buffer.channels != m_channels)
        return false;
    const sf_count_t frames = buffer.frameCount();
    if (frames == 0)
        return true;
    // The count is in frames, not samples: 480 stereo frames consume 960 floats.
    const sf_count_t written = sf_writef_float(m_handle->file, buffer.samples.constData(), frames);
    // Added before the comparison, so a partial write still counts the frames that got through.
    m_frames += written;
    return written == frames;
}
