// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/System/StandardUpdateService.h"
#include "Services/System/UpdateFeedClient.h"
#include "Support/FakeHub.h"

#include <QSettings>
#include <QSignalSpy>

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Status = UpdateCheckResult::Status;

namespace {

// Runs StandardUpdateService against a local FakeHub that serves latest.json and checks how it
// judges versions, bad feeds and its stored switches. A test puts a feed into the hub, takes a
// config() and changes it if needed, then reads an UpdateCheckResult from checkWith() or from the
// checkFinished signal. The switches live in QSettings, which all tests share, so SetUp clears it
// before each test.
const auto kRepo = u"quenvo/releases"_s;

class StandardUpdateServiceTest : public ::testing::Test
{
protected:
    void SetUp() override { QSettings().clear(); }

    // The path names the same repository and file as kRepo and the addFile() calls; change them
    // together.
    QString feedUrl() const { return hub.baseUrl() + u"/quenvo/releases/resolve/main/latest.json"_s; }

    // A working setup that tests copy and then alter in the one point they are about.
    StandardUpdateService::Config config(const QString &version = u"1.0.1"_s) const
    {
        StandardUpdateService::Config c;
        c.feedUrl = feedUrl();
        c.shortVersion = version;
        c.buildNumber = u"15"_s;
        // The hub speaks plain HTTP on the loopback address, which the service refuses without
        // this flag.
        c.allowLoopbackHttp = true;
        return c;
    }

    UpdateCheckResult checkWith(const StandardUpdateService::Config &c)
    {
        StandardUpdateService service(c);
        // waitFor runs the event loop until the coroutine has finished, so the local service
        // outlives its check. The true argument marks the check as started by the user, which
        // comes back in userInitiated.
        return QCoro::waitFor(service.check(true));
    }

    FakeHub hub;
};

} // namespace

// Versions are compared number by number, not as text: 1.10 is newer than 1.9.0 because 10 is
// greater than 9. Missing parts count as zero, so 1.0 and 1.0.0 are equal.
TEST_F(StandardUpdateServiceTest, ComparesTheFeedWithTheInstalledVersion)
{
    const struct {
        const char *installed;
        const char *feed;
        Status status;
    } cases[] = {
        {"1.0.1", R"({"version": "1.0.2", "url": "https://example.org/1.0.2"})", Status::updateAvailable},
        {"1.9.0", R"({"version": "1.10"})", Status::updateAvailable},
        {"1.10.0", R"({"version": "1.9.9"})", Status::upToDate},
        {"1.0.1", R"({"version": "1.0.1"})", Status::upToDate},
        {"1.0", R"({"version": "1.0.0"})", Status::upToDate},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.feed);
        hub.addFile(kRepo, u"latest.json"_s, QByteArray(c.feed));
        const UpdateCheckResult result = checkWith(config(QString::fromLatin1(c.installed)));
        EXPECT_EQ(result.status, c.status) << result.message.toStdString();
        EXPECT_TRUE(result.userInitiated);
        EXPECT_FALSE(result.message.isEmpty());
    }
}

TEST_F(StandardUpdateServiceTest, OffersOnlyHttpsReleasePages)
{
    hub.addFile(kRepo, u"latest.json"_s, R"({"version": "2.0", "url": "https://example.org/r"})");
    EXPECT_EQ(checkWith(config()).releasePage, u"https://example.org/r"_s);
    // The raw string needs its own delimiter, since the closing bracket and quote after "alert(1"
    // would end a plain one.
    hub.addFile(kRepo, u"latest.json"_s, R"x({"version": "2.0", "url": "javascript:alert(1)"})x");
    const UpdateCheckResult result = checkWith(config());
    // A page address that isn't HTTPS is dropped, but the update itself is still announced.
    EXPECT_EQ(result.status, Status::updateAvailable);
    EXPECT_TRUE(result.releasePage.isEmpty());
}

// Each failure has to end in the same status and message prefix, whether the server, the format,
// the version text or the size is at fault.
TEST_F(StandardUpdateServiceTest, BrokenFeedsAndServersAreReportedAsFailures)
{
    const struct {
        const char *name;
        QByteArray body;
        int status;
    } cases[] = {
        {"missing", "", 404},
        {"not json", "<html>", 200},
        {"no version", R"({"url": "https://example.org"})", 200},
        {"bad version", R"({"version": "1.2-beta"})", 200},
        {"too large", QByteArray(200 * 1024, ' ') + R"({"version": "9"})", 200},
    };
    // The oversized body is 204,800 spaces before a valid feed. JSON allows leading spaces, so
    // only a size limit makes that row fail.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        hub.addFile(kRepo, u"latest.json"_s, c.body).status = c.status;
        const UpdateCheckResult result = checkWith(config());
        EXPECT_EQ(result.status, Status::failed);
        EXPECT_TRUE(result.message.startsWith(u"Couldn't check for updates: "_s)) << result.message.toStdString();
    }
    // With the server gone the check has no one to answer it, which must also come back as a
    // failure rather than hang.
    hub.stop();
    EXPECT_EQ(checkWith(config()).status, Status::failed);
}

TEST_F(StandardUpdateServiceTest, PlainHttpFeedsAreRefusedWithoutAnyRequest)
{
    // The feed offers a newer version, so a request that got through would report an update
    // instead of a failure.
    hub.addFile(kRepo, u"latest.json"_s, R"({"version": "9.0"})");
    auto production = config();
    production.allowLoopbackHttp = false;
    const UpdateCheckResult result = checkWith(production);
    EXPECT_EQ(result.status, Status::failed);
    EXPECT_TRUE(result.message.contains(u"HTTPS"_s));
    EXPECT_EQ(hub.fileRequests(), 0);

    // Even the test allowance is for the loopback address alone.
    EXPECT_FALSE(UpdateFeedClient(u"http://example.org/feed.json"_s, true).checkFeedUrl().isEmpty());
    // checkFeedUrl() returns the reason for refusing an address, and an empty text when it is
    // accepted.
    EXPECT_TRUE(UpdateFeedClient(u"https://example.org/feed.json"_s).checkFeedUrl().isEmpty());
}

TEST_F(StandardUpdateServiceTest, WithoutAFeedItSaysSo)
{
    auto none = config();
    none.feedUrl.clear();
    StandardUpdateService service(none);
    EXPECT_FALSE(service.canCheckForUpdates());
    QSignalSpy finished(&service, &StandardUpdateService::checkFinished);
    service.checkForUpdates();
    // No event loop runs between the call and this line, so the signal has to be emitted before
    // checkForUpdates() returns.
    ASSERT_EQ(finished.count(), 1);
    const auto result = finished.at(0).at(0).value<UpdateCheckResult>();
    EXPECT_EQ(result.status, Status::notConfigured);
    EXPECT_FALSE(result.message.isEmpty());
}

// Enabled means that checking and downloading are both on. The test starts with downloading alone,
// which isn't enough, and switching off has to clear both stored values.
TEST_F(StandardUpdateServiceTest, AutomaticUpdatesNeedBothSwitches)
{
    QSettings settings;
    settings.setValue(u"Updates/automaticallyChecksForUpdates"_s, false);
    settings.setValue(u"Updates/automaticallyDownloadsUpdates"_s, true);
    StandardUpdateService service(config());
    EXPECT_FALSE(service.automaticUpdatesEnabled());
    service.setAutomaticUpdatesEnabled(true);
    EXPECT_TRUE(service.automaticUpdatesEnabled());
    // QSettings objects for the same store share their values within a process, so this one sees
    // what the service wrote.
    EXPECT_TRUE(settings.value(u"Updates/automaticallyChecksForUpdates"_s).toBool());
    service.setAutomaticUpdatesEnabled(false);
    EXPECT_FALSE(settings.value(u"Updates/automaticallyChecksForUpdates"_s).toBool());
    EXPECT_FALSE(settings.value(u"Updates/automaticallyDownloadsUpdates"_s).toBool());
    // A newly built service has only the stored values to go by.
    EXPECT_FALSE(StandardUpdateService(config()).automaticUpdatesEnabled()) << "persists";
}

TEST_F(StandardUpdateServiceTest, AutomaticChecksRunOnTheirOwnAndStayQuietAboutIt)
{
    hub.addFile(kRepo, u"latest.json"_s, R"({"version": "3.0"})");
    auto c = config();
    // Short enough for a test to see a scheduled check.
    c.checkInterval = 150ms;
    StandardUpdateService service(c);
    QSignalSpy finished(&service, &StandardUpdateService::checkFinished);
    // The wait covers two whole intervals, so a timer that ran despite the switch being off would
    // be caught.
    EXPECT_FALSE(finished.wait(400)) << "off by default";
    service.setAutomaticUpdatesEnabled(true);
    ASSERT_TRUE(finished.wait(3000));
    const auto result = finished.at(0).at(0).value<UpdateCheckResult>();
    EXPECT_EQ(result.status, Status::updateAvailable);
    // Tells a scheduled check apart from one the user asked for.
    EXPECT_FALSE(result.userInitiated);
}

// A missing version or build number shows as a question mark, each on its own: a version without a
// build gives "1.0.1 (?)".
TEST_F(StandardUpdateServiceTest, VersionDisplayMarksMissingParts)
{
    const struct {
        const char *version, *build, *shown;
    } cases[] = {{"1.0.1", "15", "1.0.1 (15)"}, {"1.0.1", "", "1.0.1 (?)"}, {"", "", "? (?)"}};
    for (const auto &c : cases) {
        auto cfg = config();
        cfg.shortVersion = QString::fromLatin1(c.version);
        cfg.buildNumber = QString::fromLatin1(c.build);
        EXPECT_EQ(StandardUpdateService(cfg).currentVersionDisplay(), QString::fromLatin1(c.shown));
    }
    // The default configuration has to bring a version with it.
    EXPECT_FALSE(StandardUpdateService().currentVersionDisplay().startsWith(u'?')) << "the build knows its version";
}
