// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// One recognised word and where it lies in the utterance, in seconds from
/// the utterance's first sample.
struct WordTiming {
    QString word;
    double start = 0.0;
    double end = 0.0;
};
