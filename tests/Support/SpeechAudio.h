// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

/// Test audio made at test time: synthesised speech (espeak-ng) shaped with
/// sox, and raw float samples read back.
namespace SpeechAudio {

/// Runs sox with `args`; true on success.
bool sox(const QStringList &args);

/// Speaks `text` with espeak-ng into the WAV file `path`.
bool speak(const QString &text, const QString &path);

/// Writes `seconds` of silence as a mono WAV at `rate` to `path`.
bool silence(double seconds, int rate, const QString &path);

/// Decodes any file sox reads into mono float samples at `rate`.
std::vector<float> samples(const QString &path, int rate);

/// `samples` from the first one whose magnitude exceeds `level` on.
std::vector<float> fromOnset(const std::vector<float> &samples, float level = 0.02F);

/// Peak of the normalised cross-correlation of `a` and `b` over lags within
/// ±maxLag samples (b shifted against a).
double peakCorrelation(const std::vector<float> &a, const std::vector<float> &b, int maxLag, int *bestLag = nullptr);

} // namespace SpeechAudio
