// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/TranscriptSegment.h"

#include <QString>

#include <optional>
#include <vector>

/// The transcript of one media file.
struct FileTranscriptionResult {
    QString text;                             ///< recognised text, trimmed at both ends
    std::vector<TranscriptSegment> segments;  ///< in time order; one unlabelled segment without speakers
    double duration = 0.0;                    ///< seconds of audio (16 kHz samples / 16000)
    double rtfx = 0.0;                        ///< audio seconds per processing second; 0 when unknown
    std::optional<QString> language;          ///< "en" for English; the multilingual language as given, or none
};
