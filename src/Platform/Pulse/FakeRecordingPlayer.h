// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Pulse/RecordingPlayer.h"

#include <QHash>
#include <QList>

/// A player that plays nothing: it answers the length set for a path in
/// `lengths` (none for any other path) and keeps what it was asked.
class FakeRecordingPlayer final : public RecordingPlayer
{
public:
    std::optional<double> play(quint64 id, const QString &path) override
    {
        const auto found = lengths.constFind(path);
        if (found == lengths.constEnd())
            return std::nullopt;
        playing.append(id);
        started.append(path);
        return *found;
    }
    void stop(quint64 id) override { playing.removeAll(id); }

    /// The length answered for each playable path.
    QHash<QString, double> lengths;
    /// The paths started, in order.
    QList<QString> started;
    /// The ids started and not stopped yet.
    QList<quint64> playing;
};
