// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

/// The saved contents of the clipboard: one payload per format, in the
/// clipboard's order. Empty when the clipboard held nothing.
struct ClipboardSnapshot {
    struct Payload {
        QString format; ///< a MIME type
        QByteArray data;
        bool operator==(const Payload &) const = default;
    };

    QList<Payload> payloads;
    bool truncated = false; ///< some formats were left out to stay within the limits

    bool operator==(const ClipboardSnapshot &) const = default;
};

/// How much a snapshot may take: formats, bytes (one format larger than the
/// remaining bytes is skipped, smaller ones after it still count) and time
/// (reading a format from another application is a round trip to it).
struct ClipboardSnapshotLimits {
    int maxFormats = 32;
    qint64 maxBytes = 32 * 1024 * 1024;
    qint64 maxMilliseconds = 750;
};
