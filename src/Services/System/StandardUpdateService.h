// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/UpdateServiceProtocol.h"
#include "Core/Contracts/UpdateCheckResult.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

class QSettings;

/// Software updates: reads a release feed over HTTPS, compares its version
/// with the installed one and tells the user. It never downloads or
/// installs anything; the user gets the release page to go to.
///
/// Its two persistent switches (automatic checks, automatic downloads) live
/// in its own "Updates" settings group and are always written together.
/// While automatic checks are on, the feed is read once a day. Results come
/// out of checkFinished() and the result handler; the coordinator shows
/// them, and brings its window to the front for checks the user asked for.
class StandardUpdateService : public QObject, public UpdateServiceProtocol
{
    Q_OBJECT

public:
    /// Where the feed is and which version this is.
    struct Config
    {
        QString feedUrl;        ///< empty: this build has no feed
        QString shortVersion;   ///< e.g. "1.0.1"; empty shows "?"
        QString buildNumber;    ///< e.g. "15"; empty shows "?"
        bool allowLoopbackHttp = false; ///< tests only: admit http://127.0.0.1
        std::chrono::milliseconds checkInterval = std::chrono::hours(24);

        /// The values this build was configured with.
        static Config fromBuild();
    };

    /// A service for this build.
    explicit StandardUpdateService(QObject *parent = nullptr);
    /// A service for `config` (tests).
    explicit StandardUpdateService(Config config, QObject *parent = nullptr);
    ~StandardUpdateService() override;

    /// True only when automatic checks and automatic downloads are both on.
    bool automaticUpdatesEnabled() const override;
    /// Writes both switches: automatic checks first, then automatic downloads.
    void setAutomaticUpdatesEnabled(bool enabled) override;

    /// Whether the build was configured with a feed address.
    bool hasReleaseFeed() const override { return !m_config.feedUrl.isEmpty(); }
    /// Whether a check can start now: a feed is configured and none runs.
    bool canCheckForUpdates() const override;

    /// Starts a check the user asked for and returns at once; the result
    /// (including "no feed configured") arrives through checkFinished().
    void checkForUpdates() override;

    /// "short version (build)", e.g. "1.0.1 (15)"; "?" for a missing part.
    QString currentVersionDisplay() const override;

    void setResultHandler(std::function<void(const UpdateCheckResult &)> handler) override;

    /// Runs one check and returns its result (also emitted).
    QCoro::Task<UpdateCheckResult> check(bool userInitiated);

    /// The result of the last finished check.
    std::optional<UpdateCheckResult> lastResult() const { return m_lastResult; }

    /// -1, 0 or 1 as `a` is older than, equal to or newer than `b`; none
    /// when either is no dotted version number.
    static std::optional<int> compareVersions(const QString &a, const QString &b);

Q_SIGNALS:
    /// A check finished (user-initiated or automatic).
    void checkFinished(const UpdateCheckResult &result);

private:
    void scheduleAutomaticCheck();
    UpdateCheckResult evaluate(const QString &latest, const QString &page, const QString &error) const;

    Config m_config;
    QSettings *m_settings;
    QTimer m_timer;
    bool m_checking = false;
    std::optional<UpdateCheckResult> m_lastResult;
    std::function<void(const UpdateCheckResult &)> m_resultHandler;
};
