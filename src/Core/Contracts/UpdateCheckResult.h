// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// What one check of the release feed found.
struct UpdateCheckResult
{
    enum class Status {
        upToDate,        ///< the installed version is the newest
        updateAvailable, ///< the feed names a newer version
        failed,          ///< the feed could not be fetched or read
        notConfigured,   ///< this build names no release feed
    };

    Status status = Status::failed;
    QString message;       ///< the text to show the user
    QString latestVersion; ///< the feed's version, when it could be read
    QString releasePage;   ///< an https page about the release, when the feed gives one
    bool userInitiated = false; ///< the user asked for this check (automatic ones stay quiet unless an update exists)
};
