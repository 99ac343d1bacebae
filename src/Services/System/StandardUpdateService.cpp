// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/System/StandardUpdateService.h"

#include "Services/System/UpdateFeedClient.h"

#include <QDateTime>
#include <QPointer>
#include <QSettings>
#include <QVersionNumber>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Runs update checks on request or by a single-shot timer and publishes each result through a
// signal and an optional handler. A check fetches the feed on a worker thread, then compares
// versions and stores the result back in the coroutine. m_checking lets one fetch run at a time,
// and the stored time of the last check lets the daily rhythm survive a restart. Each finished
// check ends by arming the timer again, or by stopping it when automatic checks are off.
const auto kAutoCheckKey = u"Updates/automaticallyChecksForUpdates"_s;
const auto kAutoDownloadKey = u"Updates/automaticallyDownloadsUpdates"_s;
const auto kLastCheckKey = u"Updates/lastCheck"_s;

QString orQuestionMark(const QString &value) { return value.isEmpty() ? u"?"_s : value; }

std::optional<QVersionNumber> parseVersion(const QString &text)
{
    qsizetype suffix = 0;
    const QVersionNumber number = QVersionNumber::fromString(text, &suffix);
    // The whole text must be a version. "1.2.3-beta" parses as 1.2.3 with the suffix at index 5 of
    // 10 characters, so it is refused rather than compared as 1.2.3; empty text gives a null
    // number and is refused too.
    if (number.isNull() || suffix != text.size())
        return std::nullopt;
    return number;
}

} // namespace

StandardUpdateService::Config StandardUpdateService::Config::fromBuild()
{
    Config config;
    config.feedUrl = QStringLiteral(QUENVO_UPDATE_FEED_URL);
    config.shortVersion = QStringLiteral(QUENVO_VERSION);
    config.buildNumber = QStringLiteral(QUENVO_BUILD_NUMBER);
    return config;
}

StandardUpdateService::StandardUpdateService(QObject *parent)
    : StandardUpdateService(Config::fromBuild(), parent)
{
}

StandardUpdateService::StandardUpdateService(Config config, QObject *parent)
    : QObject(parent)
    , m_config(std::move(config))
    , m_settings(new QSettings(this))
{
    m_timer.setSingleShot(true);
    // The timer fires once per arming; the check it starts arms it again at its end.
    connect(&m_timer, &QTimer::timeout, this, [this] { check(false); });
    scheduleAutomaticCheck();
}

StandardUpdateService::~StandardUpdateService() = default;

bool StandardUpdateService::automaticUpdatesEnabled() const
{
    // The download switch only counts while checks are on.
    return m_settings->value(kAutoCheckKey, false).toBool() && m_settings->value(kAutoDownloadKey, false).toBool();
}

void StandardUpdateService::setAutomaticUpdatesEnabled(bool enabled)
{
    m_settings->setValue(kAutoCheckKey, enabled);
    m_settings->setValue(kAutoDownloadKey, enabled);
    // Applies the change at once: turning the switches off stops a waiting timer, and turning them
    // on starts one.
    scheduleAutomaticCheck();
}

bool StandardUpdateService::canCheckForUpdates() const
{
    return !m_config.feedUrl.isEmpty() && !m_checking;
}

void StandardUpdateService::checkForUpdates()
{
    check(true);
}

QString StandardUpdateService::currentVersionDisplay() const
{
    return orQuestionMark(m_config.shortVersion) + u" ("_s + orQuestionMark(m_config.buildNumber) + u')';
}

void StandardUpdateService::setResultHandler(std::function<void(const UpdateCheckResult &)> handler)
{
    m_resultHandler = std::move(handler);
}

std::optional<int> StandardUpdateService::compareVersions(const QString &a, const QString &b)
{
    const auto left = parseVersion(a);
    const auto right = parseVersion(b);
    if (!left || !right)
        return std::nullopt;
    // 1.0 and 1.0.0 name the same release.
    const int order = QVersionNumber::compare(left->normalized(), right->normalized());
    // QVersionNumber::compare() promises only the sign, so this reduces it to -1, 0 or 1. For
    // 1.0.1 against 1.0.2 it gives 0 - 1 = -1.
    return (order > 0) - (order < 0);
}

QCoro::Task<UpdateCheckResult> StandardUpdateService::check(bool userInitiated)
{
    UpdateCheckResult result;
    if (m_config.feedUrl.isEmpty()) {
        result.status = UpdateCheckResult::Status::notConfigured;
        result.message = tr("This build of Quenvo has no update feed, so it can't check for updates.");
    } else if (m_checking) {
        // A second check does not queue or join the running one. It falls through to the common
        // end and publishes this message as its own result.
        result.message = tr("A check for updates is already running.");
    } else {
        m_checking = true;
        // The service can be destroyed while the fetch runs, and this pointer then turns null. The
        // worker uses only its own copy of the client, so it needs no member of the service.
        const QPointer<StandardUpdateService> self(this);
        // Named, not a temporary inside the co_await: g++ 12 destroys such
        // temporaries twice.
        QFuture<UpdateFeedClient::Result> pending = QtConcurrent::run(
            [client = UpdateFeedClient(m_config.feedUrl, m_config.allowLoopbackHttp)] { return client.fetchLatest(); });
        const UpdateFeedClient::Result fetched = co_await pending;
        if (!self)
            co_return result;
        // Cleared before the result is published, so a handler may start a new check, and before
        // scheduleAutomaticCheck(), which would otherwise stop the timer.
        m_checking = false;
        result = evaluate(fetched.release.version, fetched.release.releasePage.toString(), fetched.error);
        // The time is stored even when the fetch failed, so an unreachable feed is tried again
        // after a full interval and not every minute.
        m_settings->setValue(kLastCheckKey, QDateTime::currentDateTimeUtc());
    }
    result.userInitiated = userInitiated;
    // Stored before the signal goes out, so a slot that calls lastResult() gets this result.
    m_lastResult = result;
    Q_EMIT checkFinished(result);
    if (m_resultHandler)
        m_resultHandler(result);
    scheduleAutomaticCheck();
    co_return result;
}

UpdateCheckResult StandardUpdateService::evaluate(const QString &latest, const QString &page,
                                                  const QString &error) const
{
    UpdateCheckResult result;
    if (!error.isEmpty()) {
        // The status keeps its default on this path, and the message carries the reason.
        result.message = tr("Couldn't check for updates: %1", "%1 is the reason").arg(error);
        return result;
    }
    result.latestVersion = latest;
    result.releasePage = page;
    const auto order = compareVersions(m_config.shortVersion, latest);
    if (!order) {
        result.message = tr("Couldn't check for updates: this build's version is unknown.");
    } else if (*order < 0) {
        result.status = UpdateCheckResult::Status::updateAvailable;
        result.message = tr("Quenvo %1 is available. You have %2.", "%1 is the new version, %2 the installed one")
                             .arg(latest, m_config.shortVersion);
    } else {
        result.status = UpdateCheckResult::Status::upToDate;
        result.message = tr("You're up to date. Quenvo %1 is the newest version.", "%1 is the installed version")
                             .arg(m_config.shortVersion);
    }
    return result;
}

void StandardUpdateService::scheduleAutomaticCheck()
{
    // While a check runs no timer is needed, because that check calls this again when it ends.
    if (m_config.feedUrl.isEmpty() || !automaticUpdatesEnabled() || m_checking) {
        m_timer.stop();
        return;
    }
    const auto interval = m_config.checkInterval;
    const QDateTime last = m_settings->value(kLastCheckKey).toDateTime();
    auto wait = std::chrono::milliseconds(0);
    if (last.isValid())
        wait = std::max(0ms, std::chrono::milliseconds(QDateTime::currentDateTimeUtc().msecsTo(last.addMSecs(interval.count()))));
    // Never right at start-up: the first automatic check waits a little.
    m_timer.start(std::max(wait, std::min<std::chrono::milliseconds>(interval, 1min)));
}
