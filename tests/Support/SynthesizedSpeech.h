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
#include <cstdint>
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

/// 16-bit mono PCM of a WAV file's "data" chunk as samples from -1 to 1.
inline std::vector<float> readWavSamples(const QByteArray &data)
{
    const qsizetype at = data.indexOf("data");
    std::vector<float> samples;
    if (at < 0 || at + 8 > data.size())
        return samples;
    for (qsizetype i = at + 8; i + 1 < data.size(); i += 2) {
        int16_t s;
        std::memcpy(&s, data.constData() + i, 2);
        samples.push_back(float(s) / 32768.0f);
    }
    return samples;
}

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
    // A canonical PCM WAV from flite, 16-bit mono at 16 kHz.
    return readWavSamples(wav.readAll());
}

/// A synthetic speaker: a flite voice or an espeak-ng one, maybe narrowed to
/// the 8 kHz of a telephone or a headset in its hands-free mode.
struct Voice {
    QString label;              ///< how reports name it
    QString program;            ///< "flite" or "espeak-ng"
    QString name;               ///< the program's voice
    int narrowedTo = 0;         ///< a sample rate the speech passes through; 0 for none

    /// Whether the recogniser understands this voice well enough for its
    /// words to count (espeak-ng voices measure robustness, not accuracy).
    bool accurate() const { return program == QLatin1String("flite"); }
};

/// Every flite voice that reads any text (kal speaks at 8 kHz; awb_time, which
/// only tells the time, is left out) and three espeak-ng voices, one of them
/// narrowed to 8 kHz.
inline const std::vector<Voice> &allVoices()
{
    static const std::vector<Voice> all{
        {QStringLiteral("slt"), QStringLiteral("flite"), QStringLiteral("slt")},
        {QStringLiteral("awb"), QStringLiteral("flite"), QStringLiteral("awb")},
        {QStringLiteral("rms"), QStringLiteral("flite"), QStringLiteral("rms")},
        {QStringLiteral("kal"), QStringLiteral("flite"), QStringLiteral("kal")},
        {QStringLiteral("kal16"), QStringLiteral("flite"), QStringLiteral("kal16")},
        {QStringLiteral("es-us"), QStringLiteral("espeak-ng"), QStringLiteral("en-us")},
        {QStringLiteral("es-rp"), QStringLiteral("espeak-ng"), QStringLiteral("en-gb-x-rp+f3")},
        {QStringLiteral("es-sc8k"), QStringLiteral("espeak-ng"), QStringLiteral("en-gb-scotland"), 8000},
    };
    return all;
}

/// `text` spoken by `voice` as 16 kHz mono samples from -1 to 1 (sox brings
/// every voice's rate to 16 kHz); empty when a program fails.
inline std::vector<float> speak(const Voice &voice, const QString &text)
{
    QTemporaryFile raw(QStringLiteral("XXXXXX.wav")), narrow(QStringLiteral("XXXXXX.wav")),
        wav(QStringLiteral("XXXXXX.wav"));
    if (!raw.open() || !narrow.open() || !wav.open())
        return {};
    const bool flite = voice.program == QLatin1String("flite");
    const QStringList speakArgs = flite ? QStringList{QStringLiteral("-voice"), voice.name, QStringLiteral("-t"), text,
                                                      QStringLiteral("-o"), raw.fileName()}
                                        : QStringList{QStringLiteral("-v"), voice.name, QStringLiteral("-w"),
                                                      raw.fileName(), text};
    if (QProcess::execute(voice.program, speakArgs) != 0)
        return {};
    QString source = raw.fileName();
    if (voice.narrowedTo > 0) {
        if (QProcess::execute(QStringLiteral("sox"), {QStringLiteral("-q"), source, QStringLiteral("-r"),
                                                      QString::number(voice.narrowedTo), narrow.fileName()}) != 0)
            return {};
        source = narrow.fileName();
    }
    if (QProcess::execute(QStringLiteral("sox"), {QStringLiteral("-q"), QStringLiteral("-G"), source, QStringLiteral("-r"),
                                                  QStringLiteral("16000"), QStringLiteral("-c"), QStringLiteral("1"),
                                                  QStringLiteral("-b"), QStringLiteral("16"), QStringLiteral("-e"),
                                                  QStringLiteral("signed"), wav.fileName()}) != 0)
        return {};
    QFile out(wav.fileName());
    return out.open(QIODevice::ReadOnly) ? readWavSamples(out.readAll()) : std::vector<float>{};
}

/// `speech` with a microphone's quiet before and after it, as a held
/// shortcut gives: 0.3 s before, 0.5 s after, faint noise (about -60 dB)
/// throughout, the same for the same `seed`.
inline std::vector<float> withRoomTone(const std::vector<float> &speech, uint32_t seed = 1)
{
    uint32_t state = seed;
    const auto noise = [&state] {
        state = state * 1664525u + 1013904223u;
        return (float(state >> 8) / float(1u << 24) - 0.5f) * 0.002f;
    };
    std::vector<float> out;
    for (int i = 0; i < 4800; ++i)
        out.push_back(noise());
    for (float s : speech)
        out.push_back(s + noise());
    for (int i = 0; i < 8000; ++i)
        out.push_back(noise());
    return out;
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
