// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/SoundEffects.h"

#include "Core/CueSound.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Turns small note tables into WAV cues. synthesize() sizes a buffer for the notes, adds them up
// and limits the peak; wavData() then puts a header before the samples, and makeSound() hands the
// bytes to a CueSound. completion() and cancel() each do this on their first call and return the
// same pointer afterwards.
constexpr std::array<CueNote, 2> kCompletion{{
    {1318.51, 0.0, 0.22, 0.9},
    {1760.0, 0.075, 0.30, 0.7},
}};

constexpr std::array<CueNote, 2> kCancel{{
    {659.26, 0.0, 0.16, 0.8},
    {440.0, 0.05, 0.22, 0.7},
}};

constexpr double kTailSeconds = 0.02;
constexpr double kAttackSeconds = 0.005;
constexpr double kDecayRate = 6.5;
constexpr double kTargetPeak = 0.8;
constexpr double kSilenceThreshold = 0.0001;

// Adds to what the buffer already holds, which is how overlapping notes mix. Times are truncated
// to whole samples: a start of 0.075 s is 3307.5, so sample 3307.
void addNote(std::vector<double> &buffer, const CueNote &note)
{
    const double rate = SoundEffects::sampleRate;
    const auto first = static_cast<std::size_t>(note.start * rate);
    const auto count = static_cast<std::size_t>(note.dur * rate);
    const double omega = note.freq * (2.0 * M_PI);
    for (std::size_t j = 0; j < count && first + j < buffer.size(); ++j) {
        const double t = static_cast<double>(j) / rate;
        // A linear ramp: 0.005 s is 220.5 samples, so the factor is 1 from sample 221 on.
        const double attack = std::min(t / kAttackSeconds, 1.0);
        // The decay runs from t = 0, during the attack too, so the envelope tops out near 0.97 of
        // the gain.
        buffer[first + j] += note.gain * (std::exp(-kDecayRate * t) * (std::sin(omega * t) * attack));
    }
}

void normalise(std::vector<double> &samples)
{
    double peak = 0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    // Leaves silence alone, which also keeps a zero peak out of the division below.
    if (peak <= kSilenceThreshold)
        return;
    // The cap at 1 means quiet sounds are not raised: a peak of 1.6 gives a scale of 0.5, a peak
    // of 0.4 stays as it is.
    const double scale = std::min(kTargetPeak / peak, 1.0);
    for (double &s : samples)
        s *= scale;
}

// The array of 5 is four characters and the closing NUL, which must stay out of the file; a tag of
// another length does not compile.
void appendTag(QByteArray &out, const char (&tag)[5]) { out.append(tag, 4); }

template<typename T>
void appendLE(QByteArray &out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

qint16 toPcm16(double x)
{
    if (x >= 1.0)
        return 32767;
    return static_cast<qint16>(std::max(x, -1.0) * 32767.0);
}

CueSound *makeSound(std::span<const CueNote> notes)
{
    // Never released: the cues live for the whole process.
    return new CueSound(SoundEffects::wavData(SoundEffects::synthesize(notes), SoundEffects::sampleRate));
}

} // namespace

CueSound *SoundEffects::completion()
{
    static CueSound *const sound = makeSound(kCompletion);
    return sound;
}

CueSound *SoundEffects::cancel()
{
    static CueSound *const sound = makeSound(kCancel);
    return sound;
}

std::span<const CueNote> SoundEffects::completionNotes() { return kCompletion; }
std::span<const CueNote> SoundEffects::cancelNotes() { return kCancel; }

std::vector<double> SoundEffects::synthesize(std::span<const CueNote> notes)
{
    double end = 0;
    for (const CueNote &note : notes)
        end = std::max(end, note.start + note.dur);
    // Without notes, `end` is 0 and the result is the silent tail alone, 882 samples.
    const auto length = std::max<std::size_t>(1, static_cast<std::size_t>((end + kTailSeconds) * sampleRate));
    std::vector<double> buffer(length, 0.0);
    for (const CueNote &note : notes)
        addNote(buffer, note);
    normalise(buffer);
    return buffer;
}

QByteArray SoundEffects::wavData(const std::vector<double> &samples, int rate)
{
    const auto dataBytes = static_cast<quint32>(2 * samples.size());
    QByteArray out;
    out.reserve(44 + static_cast<qsizetype>(dataBytes));
    appendTag(out, "RIFF");
    // RIFF counts what follows this field: the 44 header bytes less the 8 of tag and size, plus
    // the data.
    appendLE<quint32>(out, 36 + dataBytes);
    appendTag(out, "WAVE");
    appendTag(out, "fmt ");
    appendLE<quint32>(out, 16);
    appendLE<quint16>(out, 1); // integer PCM
    appendLE<quint16>(out, 1); // mono
    appendLE<quint32>(out, static_cast<quint32>(rate));
    // Bytes per second, at 2 bytes for each mono sample; the next two fields are bytes per frame
    // and bits per sample.
    appendLE<quint32>(out, static_cast<quint32>(rate) * 2);
    appendLE<quint16>(out, 2);
    appendLE<quint16>(out, 16);
    appendTag(out, "data");
    appendLE<quint32>(out, dataBytes);
    for (double s : samples)
        appendLE<qint16>(out, toPcm16(s));
    return out;
}
