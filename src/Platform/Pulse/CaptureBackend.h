// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <span>
#include <variant>
#include <vector>

/// One audio source the sound server offers.
struct CaptureSource {
    QString name;        ///< the server's stable name of the source
    QString description; ///< the human-readable name
    bool isMonitor = false; ///< true for the monitor of an output (not a microphone)
};

/// The sources and the server's default source, as one snapshot.
struct CaptureSourceList {
    bool serverReachable = false;    ///< false when no sound server answered
    std::vector<CaptureSource> sources;
    QString defaultSource;           ///< the server's default source name; empty when none
};

/// Why a capture stream could not be opened or was lost.
struct CaptureFailure {
    enum class Kind {
        NoServer, ///< no sound server answers, or the connection to it broke
        NoSource, ///< the source does not exist (any more)
        Busy,     ///< the source is held by someone else
        Failed,   ///< any other failure; see message
    };
    Kind kind = Kind::Failed;
    QString message; ///< the server's own words for the failure
};

/// The shape of the samples a stream delivers: always 32-bit float, interleaved.
struct CaptureFormat {
    int sampleRate = 0;
    int channels = 0;
};

/// The sound-server side of microphone capture: the source list, one record
/// stream at a time, and notices of changes. Implementations: PulseCaptureBackend
/// (libpulse) and FakeCaptureBackend (tests).
///
/// Handlers run on the backend's own thread. They must return quickly and must
/// not call back into the backend.
class CaptureBackend
{
public:
    /// Receives one buffer of exactly the frame count asked for in open()
    /// (interleaved float samples, frames × channels values).
    using BufferHandler = std::function<void(std::span<const float> samples, CaptureFormat format)>;
    /// Told once when an open stream ends by itself (source removed, server gone).
    using LossHandler = std::function<void(const CaptureFailure &failure)>;
    /// Told when sources appear, vanish or the default changes, and when the
    /// connection to the sound server breaks (every source vanished with it).
    using ChangeHandler = std::function<void()>;

    virtual ~CaptureBackend() = default;

    /// The current sources; blocks for at most a few seconds.
    virtual CaptureSourceList sources() = 0;

    /// Opens a record stream on `source` (empty: the server's default) that hands
    /// out buffers of `framesPerBuffer` frames. Closes any stream opened before.
    /// Returns the stream's format, or why it could not be opened.
    virtual std::variant<CaptureFormat, CaptureFailure> open(const QString &source, int framesPerBuffer,
                                                             BufferHandler onBuffer, LossHandler onLoss) = 0;

    /// Closes the stream; harmless when none is open. No handler of the closed
    /// stream runs after this returns.
    virtual void close() = 0;

    /// The source the open stream records from; empty when none is open.
    virtual QString openSource() const = 0;

    /// Sets the handler told about source and default changes (empty: none).
    virtual void setChangeHandler(ChangeHandler onChange) = 0;
};
