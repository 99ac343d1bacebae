// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUuid>

#include <optional>

/// One stretch of a file transcript, optionally spoken by a labelled speaker.
struct TranscriptSegment {
    QUuid id = QUuid::createUuid();  ///< new for every segment made
    std::optional<QString> speaker;  ///< "Speaker 1", …; none without speakers
    double start = 0.0;              ///< seconds from the start of the audio
    double end = 0.0;                ///< seconds from the start of the audio
    QString text;                    ///< the segment's text

    /// Equal in everything but the id.
    bool sameContent(const TranscriptSegment &other) const
    {
        return speaker == other.speaker && start == other.start && end == other.end && text == other.text;
    }
};
