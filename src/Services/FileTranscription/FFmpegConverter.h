// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <atomic>
#include <chrono>

/// The last resort of media decoding: the system's `ffmpeg` program turns a
/// file into a temporary 16 kHz mono WAV file ("quenvo-<UUID>.wav" in the
/// temporary folder). It is started with an argument vector (never a shell),
/// reads only local files, and is killed when it outlives its time limit or
/// when the caller's stop flag is raised.
class FFmpegConverter
{
public:
    /// A converter running `program` (empty: look for "ffmpeg" on the PATH).
    explicit FFmpegConverter(QString program = {},
                             std::chrono::milliseconds timeLimit = std::chrono::minutes(30));

    /// Converts `input` (absolute path) and returns the temporary WAV file's
    /// path; the caller deletes it. Blocks; call on a worker thread. Throws
    /// FileTranscriptionError: unsupportedFile when there is no converter,
    /// decodeFailed when it cannot start, fails, is stopped or times out.
    QString transcode(const QString &input, const std::atomic<bool> &stop) const;

    /// Removes converter outputs in the temporary folder that nobody has
    /// written to for longer than the time limit (left by a crash).
    void removeStaleOutputs() const;

    /// The program that would run; empty when none is found.
    QString program() const { return m_program; }

private:
    QString m_program;
    std::chrono::milliseconds m_timeLimit;
};
