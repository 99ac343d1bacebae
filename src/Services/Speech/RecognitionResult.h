// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Services/Speech/WordTiming.h"

#include <vector>

/// The outcome of one utterance: its text (words joined by single blanks)
/// and the words with their times.
struct RecognitionResult {
    QString text;
    std::vector<WordTiming> words;
};
