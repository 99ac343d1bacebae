// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The state of a model on disk.
///
/// A payload enumeration: `kind` is the case; `fraction` (0 to 1) is the
/// payload of `downloading`, `message` that of `failed`. Build values with the
/// named makers, e.g. `ModelDownloadState::downloading(0.5)`; == compares the
/// payload (exactly) only where the case carries one. Not persisted.
struct ModelDownloadState
{
    enum class Kind { notDownloaded, downloading, compiling, ready, failed };

    Kind kind = Kind::notDownloaded;
    /// The fraction done, for `downloading`.
    double fraction = 0.0;
    /// The error message, for `failed`.
    QString message{};

    static ModelDownloadState notDownloaded() { return {Kind::notDownloaded, 0.0, {}}; }
    static ModelDownloadState downloading(double fraction) { return {Kind::downloading, fraction, {}}; }
    static ModelDownloadState compiling() { return {Kind::compiling, 0.0, {}}; }
    static ModelDownloadState ready() { return {Kind::ready, 0.0, {}}; }
    static ModelDownloadState failed(const QString &message) { return {Kind::failed, 0.0, message}; }

    friend bool operator==(const ModelDownloadState &a, const ModelDownloadState &b)
    {
        if (a.kind != b.kind)
            return false;
        if (a.kind == Kind::downloading)
            return a.fraction == b.fraction;
        return a.kind != Kind::failed || a.message == b.message;
    }
};
