// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

/// Plays audio files (the kept recordings of dictations) on the desktop's
/// sound server. Each playback has an id chosen by the caller; several may
/// sound at once. The desktop gives PulseRecordingPlayer; tests give
/// FakeRecordingPlayer.
class RecordingPlayer
{
public:
    virtual ~RecordingPlayer() = default;

    /// Starts playing the audio file at `path` as playback `id` and returns
    /// its length in seconds; none, and nothing plays, when the file is
    /// missing or cannot be read as audio.
    virtual std::optional<double> play(quint64 id, const QString &path) = 0;
    /// Stops playback `id` at once; nothing when it already ended.
    virtual void stop(quint64 id) = 0;
};
