// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

/// The media decoding module: the FFmpeg libraries and the code that drives
/// them, built as a library of its own that the application loads the first
/// time a file is transcribed. The libraries (and the hundred they pull in)
/// then cost nothing to an application that never transcribes a file.
namespace MediaModule {

/// The module's file name, installed beside the application's private libraries.
inline constexpr char fileName[] = "libquenvo-media.so";

/// The name of the module's decode function (a `DecodeFunction`).
inline constexpr char decodeSymbol[] = "quenvoMediaDecode";

/// What became of one decode.
enum class Outcome {
    decoded,    ///< samples were produced
    unreadable, ///< the libraries cannot read the file, or it has no audio stream, or no samples came
    playlist,   ///< the file refers to other media (a playlist or list of files); never followed
    failed,     ///< reading or decoding failed part-way: see the `Failure`
};

/// Why a decode failed part-way: the libraries' error code, the step
/// ("reading", "decoding", "resampling") and the libraries' text for the code.
struct Failure {
    int code = 0;
    const char *step = "";
    char text[128] = {};
};

/// Takes a fraction from 0 to 0.99, from the decoding thread.
using Progress = std::function<void(double)>;

/// Decodes the first audio stream of the file at `path` (UTF-8, absolute)
/// into 16 kHz mono samples; fills `failure` when it returns `failed`.
using DecodeFunction = Outcome (*)(const char *path, std::vector<float> &samples, const Progress &progress,
                                   Failure &failure);

} // namespace MediaModule
