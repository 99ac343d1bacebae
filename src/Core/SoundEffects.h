// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <span>
#include <vector>

class CueSound;

/// One decaying sine note of a cue sound.
struct CueNote
{
    double freq = 0;  ///< frequency in hertz
    double start = 0; ///< onset, seconds from the beginning of the sound
    double dur = 0;   ///< length in seconds
    double gain = 0;  ///< peak amplitude before normalisation
};

/// The two cue sounds of a dictation, synthesised at first use and kept for
/// the life of the process. Whether a cue plays at all is the caller's
/// decision (the sounds setting); this class knows nothing of settings.
class SoundEffects
{
public:
    SoundEffects() = delete;

    /// Sample rate of the synthesised cues.
    static constexpr int sampleRate = 44100;

    /// The cue played when a dictation delivered its text (a rising pair).
    static CueSound *completion();
    /// The cue played when a dictation is abandoned (a falling pair).
    static CueSound *cancel();

    /// The note tables behind completion() and cancel().
    static std::span<const CueNote> completionNotes();
    static std::span<const CueNote> cancelNotes();

    /// Mixes `notes` into samples at sampleRate: each note decays
    /// exponentially after a 5 ms attack, overlapping notes add up, 20 ms of
    /// tail follow the last note, and a peak above 0.8 is scaled down to 0.8.
    static std::vector<double> synthesize(std::span<const CueNote> notes);

    /// A canonical 44-byte-header WAV (16-bit mono PCM) of `samples`,
    /// clamped to [-1, 1] and scaled by 32767 with truncation.
    static QByteArray wavData(const std::vector<double> &samples, int rate);
};
