// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/TranscriptSegment.h"
#include "Services/FileTranscription/SpeakerDiarization.h"
#include "Services/Speech/WordTiming.h"

#include <QString>

#include <vector>

/// One labelled stretch of a speaker ("Speaker 1", …).
struct SpeakerTurn {
    QString label;
    double start = 0.0; ///< seconds
    double end = 0.0;   ///< seconds
};

/// One recognised token and its times; a U+2581 in its text marks a word start.
struct TokenTiming {
    QString token;
    double start = 0.0; ///< seconds
    double end = 0.0;   ///< seconds
};

/// Turns the diarizer's segments into labelled turns and hands every token of
/// the transcript to a turn, merging neighbouring tokens of one speaker into
/// transcript segments. Pure functions.
namespace SpeakerAlignment {

/// The segments sorted by start (stably) and labelled "Speaker N" in order of
/// first appearance.
std::vector<SpeakerTurn> makeSpeakerTurns(const std::vector<DiarizedSegment> &segments);

/// The transcript divided among the turns: each token goes to the first turn
/// holding its midpoint, else to the nearest turn (the earlier one on a tie).
std::vector<TranscriptSegment> align(const QString &transcript, const std::vector<TokenTiming> &timings,
                                     const std::vector<SpeakerTurn> &turns, double duration);

/// The word timings of a recogniser as tokens: each word preceded by the marker.
std::vector<TokenTiming> tokensFromWords(const std::vector<WordTiming> &words);

} // namespace SpeakerAlignment
