// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <vector>

/// Decodes the first audio stream of a media file with the FFmpeg libraries
/// into 16 kHz mono 32-bit float samples, one packet at a time (the file is
/// never held in memory at its own rate). The mono mix is the mean of the
/// channels; samples that are not finite numbers (NaN, infinity) become
/// silence. Only local files are read: the libraries get a "file:" address
/// and may open no other protocol. The libraries live in a module of their
/// own (see MediaModule.h), loaded on the first decode.
class MediaDecoder
{
public:
    /// Takes a fraction from 0 to 0.99, from the decoding thread.
    using Progress = std::function<void(double)>;

    /// What became of one attempt.
    enum class Outcome {
        decoded,    ///< samples were produced
        unreadable, ///< the libraries cannot read the file, or it has no audio stream, or no samples came
        playlist,   ///< the file refers to other media (a playlist or list of files); never followed
    };

    /// Decodes `path` (absolute) into `samples`, reporting progress from the
    /// stream's time stamps when its duration is known. Throws
    /// FileTranscriptionError::decodeFailed when reading or decoding fails
    /// part-way.
    static Outcome decode(const QString &path, std::vector<float> &samples, const Progress &progress);
};
