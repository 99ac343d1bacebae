// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpeechAudio.h"

#include <QProcess>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Runs external audio programs and analyses the samples they yield. Each launch goes through one
// blocking helper, which succeeds only on a normal exit with code 0 inside 60 seconds. Speech and
// silence end up in files, a decoded file comes back through sox's standard output, and the onset
// and correlation functions work on vectors in memory alone.
bool run(const QString &program, const QStringList &args, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

} // namespace

namespace SpeechAudio {

bool sox(const QStringList &args)
{
    return run(QStringLiteral("sox"), args);
}

bool speak(const QString &text, const QString &path)
{
    return run(QStringLiteral("espeak-ng"), {QStringLiteral("-w"), path, text});
}

bool silence(double seconds, int rate, const QString &path)
{
    // The null input `-n` has no end of its own; `trim 0 seconds` gives the file its length.
    return sox({QStringLiteral("-n"), QStringLiteral("-r"), QString::number(rate), QStringLiteral("-c"),
                QStringLiteral("1"), QStringLiteral("-b"), QStringLiteral("16"), path, QStringLiteral("trim"),
                QStringLiteral("0"), QString::number(seconds)});
}

std::vector<float> samples(const QString &path, int rate)
{
    QByteArray raw;
    if (!run(QStringLiteral("sox"), {path, QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-e"),
                                     QStringLiteral("floating-point"), QStringLiteral("-b"), QStringLiteral("32"),
                                     QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-r"),
                                     QString::number(rate), QStringLiteral("-")},
             &raw))
        return {};
    // Integer division drops an incomplete last sample: 10 bytes give 2 floats.
    std::vector<float> result(static_cast<size_t>(raw.size()) / sizeof(float));
    std::memcpy(result.data(), raw.constData(), result.size() * sizeof(float));
    return result;
}

std::vector<float> fromOnset(const std::vector<float> &samples, float level)
{
    auto it = std::find_if(samples.begin(), samples.end(), [level](float x) { return std::fabs(x) > level; });
    return {it, samples.end()};
}

double peakCorrelation(const std::vector<float> &a, const std::vector<float> &b, int maxLag, int *bestLag)
{
    double best = 0;
    for (int lag = -maxLag; lag <= maxLag; ++lag) {
        double ab = 0, aa = 0, bb = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            // The index is signed so that a negative lag can fall before the start of `b`. With
            // lag 3, a[0] meets b[3], so a positive best lag means the sound comes later in `b`.
            const long j = static_cast<long>(i) + lag;
            if (j < 0 || j >= static_cast<long>(b.size()))
                continue;
            ab += double(a[i]) * b[size_t(j)];
            // Both energies cover just the overlapping samples, which makes the result independent
            // of loudness: b = 2a gives 1 at lag 0.
            aa += double(a[i]) * a[i];
            bb += double(b[size_t(j)]) * b[size_t(j)];
        }
        const double r = (aa > 0 && bb > 0) ? ab / std::sqrt(aa * bb) : 0;
        // On a tie the lowest lag wins. If no lag correlates positively, the result is 0 and
        // `bestLag` keeps the caller's value.
        if (r > best) {
            best = r;
            if (bestLag)
                *bestLag = lag;
        }
    }
    return best;
}

} // namespace SpeechAudio
