// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Pulse/PulseRecordingPlayer.h"

#include "Core/Logging/Log.h"
#include "Core/SoundEffects.h"
#include "Platform/Pulse/PulseSoundOutput.h"

#include <QFile>

#include <sndfile.h>

using namespace Qt::StringLiterals;

namespace {

// Longer files are refused rather than decoded into memory whole: an hour of
// audio is far beyond any dictation.
constexpr sf_count_t kMaxFrames = sf_count_t(48000) * 3600;

} // namespace

// A null output is replaced by a PulseSoundOutput, so m_output is set in either case.
PulseRecordingPlayer::PulseRecordingPlayer(std::shared_ptr<SoundOutput> output)
    : m_output(output ? std::move(output) : std::make_shared<PulseSoundOutput>())
{
}

// Reads the whole file and mixes it down to one channel. Returns nothing when the file cannot be
// opened or its header is out of range.
std::optional<PulseRecordingPlayer::Decoded> PulseRecordingPlayer::decode(const QString &path)
{
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return std::nullopt;
    std::optional<Decoded> decoded;
    // Checked before memory is reserved from these values. The limit counts frames: 172,800,000
    // are one hour at 48 kHz but three hours at 16 kHz.
    if (info.channels > 0 && info.samplerate > 0 && info.frames >= 0 && info.frames <= kMaxFrames) {
        std::vector<double> interleaved(static_cast<std::size_t>(info.frames * info.channels));
        const sf_count_t read = sf_readf_double(file, interleaved.data(), info.frames);
        decoded.emplace();
        decoded->sampleRate = info.samplerate;
        // Sized by the frames really read, so a file shorter than its header says gets no made-up
        // tail.
        decoded->samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(read, 0)));
        for (std::size_t frame = 0; frame < decoded->samples.size(); ++frame) {
            double sum = 0;
            for (int c = 0; c < info.channels; ++c)
                sum += interleaved[frame * static_cast<std::size_t>(info.channels) + static_cast<std::size_t>(c)];
            // The mean of the channels: 0.5 and -0.1 give 0.2, so the mix is no louder than the
            // loudest channel.
            decoded->samples[frame] = sum / info.channels;
        }
    }
    sf_close(file);
    return decoded;
}

std::optional<double> PulseRecordingPlayer::play(quint64 id, const QString &path)
{
    const auto decoded = decode(path);
    if (!decoded) {
        Log::audio().error(u"Cannot read the recording "_s + path);
        return std::nullopt;
    }
    const double seconds = double(decoded->samples.size()) / decoded->sampleRate;
    // A file without samples starts no playback, yet play() still succeeds with a length of 0.
    if (!decoded->samples.empty())
        m_output->play(id, SoundEffects::wavData(decoded->samples, decoded->sampleRate));
    return seconds;
}

void PulseRecordingPlayer::stop(quint64 id)
{
    m_output->stop(id);
}
