// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Speech synthesised with flite for recognition tests and benchmarks.
// Header-only so the benchmarks, which have their own main(), can use it.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace SynthesizedSpeech {

/// The flite voices whose speech the recogniser understands well.
inline const QStringList voices{QStringLiteral("awb"), QStringLiteral("rms"), QStringLiteral("slt")};

/// Sentences of everyday words for word-error-rate checks.
inline const QStringList sentences{
    QStringLiteral("the weather is nice today and we are going to the park"),
    QStringLiteral("please send me the report before the meeting tomorrow"),
    QStringLiteral("i would like to order a large pizza with cheese"),
    QStringLiteral("the train leaves the station at seven in the morning"),
    QStringLiteral("she bought a new car last week"),
    QStringLiteral("we need to buy more milk and bread"),
    QStringLiteral("the children are playing in the garden"),
    QStringLiteral("can you call me back in ten minutes"),
    QStringLiteral("my brother lives in a small house near the river"),
    QStringLiteral("the price of oil went up again this year"),
    QStringLiteral("he reads the newspaper every morning"),
    QStringLiteral("the company reported higher profits this quarter"),
};

/// `text` spoken by flite's `voice`, as 16 kHz mono samples from -1 to 1;
/// empty when flite fails.
inline std::vector<float> speak(const QString &voice, const QString &text)
{
    QTemporaryFile wav(QStringLiteral("XXXXXX.wav"));
    if (!wav.open())
        return {};
    wav.close();
    if (QProcess::execute(QStringLiteral("flite"), {QStringLiteral("-voice"), voice, QStringLiteral("-t"), text,
                                                    QStringLiteral("-o"), wav.fileName()}) != 0)
        return {};
    wav.open();
    const QByteArray data = wav.readAll();
    // A canonical PCM WAV from flite: find the "data" chunk, 16-bit mono at 16 kHz.
    const qsizetype at = data.indexOf("data");
    if (at < 0 || at + 8 > data.size())
        return {};
    std::vector<float> samples;
    for (qsizetype i = at + 8; i + 1 < data.size(); i += 2) {
        int16_t s;
        std::memcpy(&s, data.constData() + i, 2);
        samples.push_back(float(s) / 32768.0f);
    }
    return samples;
}

/// Writes 16 kHz mono samples from -1 to 1 as a 16-bit PCM WAV file.
inline bool writeWav(const QString &path, const std::vector<float> &samples)
{
    QByteArray data;
    const auto put = [&](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            data.append(char((value >> (8 * i)) & 0xff));
    };
    const quint32 bytes = quint32(samples.size() * 2);
    data.append("RIFF");
    put(36 + bytes, 4);
    data.append("WAVEfmt ");
    put(16, 4), put(1, 2), put(1, 2), put(16000, 4), put(32000, 4), put(2, 2), put(16, 2);
    data.append("data");
    put(bytes, 4);
    for (float s : samples)
        put(quint16(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))), 2);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

/// Lower-case words without punctuation.
inline QStringList words(const QString &text)
{
    return text.toLower().remove(QRegularExpression(QStringLiteral("[^a-z0-9' ]"))).split(u' ', Qt::SkipEmptyParts);
}

/// Word-level edit distance between a reference and a hypothesis.
inline int wordErrors(const QString &reference, const QString &hypothesis)
{
    const QStringList ref = words(reference), hyp = words(hypothesis);
    std::vector<int> row(hyp.size() + 1);
    for (size_t j = 0; j < row.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= ref.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= hyp.size(); ++j) {
            const int above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (ref[i - 1] == hyp[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

} // namespace SynthesizedSpeech
