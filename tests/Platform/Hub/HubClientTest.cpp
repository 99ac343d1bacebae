// SPDX-License-Identifier: GPL-3.0-or-later
#include "Support/FakeHub.h"
#include "Platform/Hub/HubClient.h"
#include "Platform/Hub/HubError.h"
#include "Platform/Hub/HubListing.h"
#include "Support/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString repo = u"models/tiny"_s;

// Fills a buffer with a run of 97 values that repeats from `seed`. As 97 does not divide the sizes
// used here, content resumed at a wrong offset compares unequal: index 100000 holds seed + 90, not
// seed, because 100000 % 97 is 90.
QByteArray pattern(int size, char seed)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char(seed + i % 97);
    return data;
}

// A file that can't be opened reads as empty, so comparing it with expected content fails without
// a separate existence check.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets its own hub and an empty temporary folder. A test first arranges the hub, often
// by adding one of the SetUp paths again with other content or a fault, then calls fetch() and
// looks at the returned message and at what is left on disk.
class HubClientTest : public ::testing::Test
{
protected:
    // Two files lie in the folder that fetch() asks for and one outside it, so a test can tell
    // whether only the wanted folder was taken.
    void SetUp() override
    {
        hub.addFile(repo, u"latin/1120ms/metadata.json"_s, "{}");
        hub.addFile(repo, u"latin/1120ms/acoustic/means"_s, pattern(300000, 'a'));
        hub.addFile(repo, u"other/readme"_s, "not for us");
    }

    // Downloads the "latin/1120ms" folder; returns the error message, or "" on success.
    QString fetch(const HubClient &client, std::vector<HubProgress> *reports = nullptr)
    {
        try {
            client.downloadSnapshot(repo, u"main"_s, u"latin/1120ms"_s, target(), [&](const HubProgress &p) {
                if (reports)
                    reports->push_back(p);
            });
        } catch (const HubError &e) {
            // Only HubError becomes a message. Another exception type leaves fetch() and fails the
            // test by itself.
            return e.message();
        }
        return {};
    }

    // The target is a subfolder that does not exist yet, not the temporary folder itself. Partial
    // files left beside it therefore show up when a test lists `dir`.
    QString target() const { return dir.path() + u"/model"_s; }

    FakeHub hub;
    QTemporaryDir dir;
};

} // namespace

TEST_F(HubClientTest, SnapshotArrivesVerifiedWithProgressToOne)
{
    std::vector<HubProgress> reports;
    ASSERT_EQ(fetch(HubClient(hub.baseUrl()), &reports), QString());
    // The requested folder's prefix is dropped on disk: latin/1120ms/acoustic/means arrives as
    // model/acoustic/means.
    EXPECT_EQ(readFile(target() + u"/acoustic/means"_s), pattern(300000, 'a'));
    EXPECT_EQ(readFile(target() + u"/metadata.json"_s), "{}");
    EXPECT_FALSE(QFile::exists(target() + u"/readme"_s));
    // Nothing but the finished folder may remain, so a staging folder or partial file next to it
    // fails here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"model"_s});

    // Fatal, because front() and back() below are undefined on an empty vector.
    ASSERT_GE(reports.size(), 3u);
    EXPECT_EQ(reports.front().phase, HubProgress::Phase::listing);
    double last = 0;
    for (const HubProgress &p : reports) {
        // Equal fractions are accepted, as several reports may come without visible progress, but
        // a step back is not.
        EXPECT_GE(p.fraction, last);
        last = p.fraction;
    }
    EXPECT_DOUBLE_EQ(reports.back().fraction, 1.0);
    EXPECT_EQ(reports.back().completedFiles, 2);
    EXPECT_EQ(reports.back().totalFiles, 2);
}

TEST_F(HubClientTest, DroppedConnectionResumesWithARange)
{
    // The reference is to the hub's own entry, so the faults set below take effect as long as they
    // are set before the fetch.
    FakeHub::File &file = hub.addFile(repo, u"latin/1120ms/acoustic/means"_s, pattern(300000, 'b'));
    file.dropAfter = 100000;
    // The first request breaks off after 100000 bytes, the second asks for the rest from there and
    // breaks off at 200000, and the third delivers the last 100000.
    file.drops = 2;
    ASSERT_EQ(fetch(HubClient(hub.baseUrl())), QString());
    EXPECT_EQ(readFile(target() + u"/acoustic/means"_s), pattern(300000, 'b'));
    // Only the two resumed requests carry a range. Starting again from zero would give the right
    // file too, so the content check alone would not notice it.
    EXPECT_EQ(hub.ranges(), (QStringList{u"bytes=100000-"_s, u"bytes=200000-"_s}));
}

TEST_F(HubClientTest, FailuresLeaveNothingBehindAndNameTheDownload)
{
    // `arrange` puts one fault into a fresh hub, and `words` is the part of the error message that
    // tells this failure from the others.
    struct Case {
        const char *name;
        std::function<void(FakeHub &)> arrange;
        const char *words;
    };
    const Case cases[] = {
        {"missing file", [](FakeHub &h) { h.addFile(repo, u"latin/1120ms/acoustic/means"_s, "x").status = 404; }, "HTTP 404"},
        {"truncated", [](FakeHub &h) { h.addFile(repo, u"latin/1120ms/acoustic/means"_s, "short").listedSize = 5000; }, "truncated"},
        {"checksum", [](FakeHub &h) { h.addFile(repo, u"latin/1120ms/acoustic/means"_s, "abc").listedSha = QString(64, u'0'); }, "checksum"},
        {"drops forever", [](FakeHub &h) {
             FakeHub::File &f = h.addFile(repo, u"latin/1120ms/acoustic/means"_s, pattern(300000, 'c'));
             f.dropAfter = 1000;
             // With 100 drops the file could only complete on the 101st request, so a connection
             // error shows that the client gives up after fewer attempts.
             f.drops = 100;
         }, "connection"},
        {"unsafe name", [](FakeHub &h) { h.addFile(repo, u"latin/1120ms/../../escape"_s, "x"); }, "not a valid name"},
        {"no size", [](FakeHub &h) { h.addFile(repo, u"latin/1120ms/acoustic/means"_s, "x").listedSizeJson = QJsonValue(QJsonValue::Undefined); }, "no valid size"},
        {"longer than listed", [](FakeHub &h) { h.addFile(repo, u"latin/1120ms/acoustic/means"_s, "longer").listedSize = 2; }, "larger than listed"},
    };
    for (const Case &c : cases) {
        // A new hub for each case keeps one fault from reaching the next. The download folder is
        // shared, which works because each case must leave it empty.
        FakeHub broken;
        // This file is good in each case, so the failure has to discard a valid file as well as
        // the broken one.
        broken.addFile(repo, u"latin/1120ms/metadata.json"_s, "{}");
        c.arrange(broken);
        const QString error = fetch(HubClient(broken.baseUrl()));
        const QString message = error.toLower();
        EXPECT_TRUE(message.contains(u"download"_s)) << c.name << ": " << qPrintable(error);
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.words))) << c.name << ": " << qPrintable(error);
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << c.name;
        // Without its prefix the unsafe name is ../../escape, which from the model folder would
        // land one level above the temporary folder. The emptiness check can't see that place.
        EXPECT_FALSE(QFile::exists(dir.path() + u"/../escape"_s)) << c.name;
    }
}

TEST(HubListingTest, SizesMustBeWholeNumbersInRange)
{
    // The limit is 2^53. The refused neighbour is 2^53 + 2 because a double can't hold 2^53 + 1,
    // so a parser that goes through doubles would round that one back to the accepted limit.
    const struct {
        const char *size;
        qint64 expected; // -1: refused
    } cases[] = {
        {"0", 0}, {"12", 12}, {"12.0", 12}, {"9007199254740992", HubListing::maxFileSize},
        {"-5", -1}, {"1.5", -1}, {"1E234", -1}, {"9007199254740994", -1}, {"\"12\"", -1}, {"null", -1}, {nullptr, -1},
    };
    for (const auto &c : cases) {
        // A null pointer leaves the size key out entirely, which is a different input from the
        // JSON value null.
        const QByteArray size = c.size ? QByteArray(R"(,"size":)") + c.size : QByteArray();
        const QByteArray body = R"([{"type":"file","path":"a.bin")" + size + "}]";
        try {
            const std::vector<HubFile> files = HubListing::parse(body, u"the list"_s);
            ASSERT_EQ(files.size(), 1u) << body.constData();
            // This also catches a bad size that gets through: parse() returns, and the size is
            // compared with -1.
            EXPECT_EQ(files[0].size, c.expected) << body.constData();
        } catch (const HubError &e) {
            EXPECT_EQ(c.expected, -1) << body.constData();
            EXPECT_TRUE(e.message().contains(u"a.bin"_s)) << qPrintable(e.message());
        }
    }
}

TEST_F(HubClientTest, ATransferLongerThanListedStopsAtTheListedSizeAndLeavesNothing)
{
    // The entry is built by hand and given straight to downloadFile(), so the listed size of 10 is
    // the only thing that bounds the 32 MiB the hub serves.
    HubFile listed{u"latin/1120ms/acoustic/means"_s, 10, {}};
    hub.addFile(repo, listed.path, pattern(32 * 1024 * 1024, 'd')).listSha = false;
    qint64 mostReceived = 0;
    const QString destination = dir.path() + u"/means"_s;
    try {
        HubClient(hub.baseUrl()).downloadFile(repo, u"main"_s, listed, destination,
                                              [&](qint64 bytes) { mostReceived = std::max(mostReceived, bytes); });
        // Reached only if no exception came; ADD_FAILURE records that without throwing, so the
        // checks below still run.
        ADD_FAILURE() << "accepted";
    } catch (const HubError &e) {
        EXPECT_TRUE(e.message().contains(u"larger than listed"_s)) << qPrintable(e.message());
    }
    EXPECT_LE(mostReceived, listed.size) << "nothing past the listed size is written";
    // A transfer that is too long must count as final. Treated like a dropped connection, it would
    // be requested again.
    EXPECT_EQ(hub.fileRequests(), 1) << "not resumed";
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(HubListingTest, ChecksumsThatAreThereMustBeSha256)
{
    const QByteArray hex(64, 'a');
    // Each fragment brings its own trailing comma, so the empty one still gives valid JSON. The
    // refused ones are one digit short, have a non-hex last digit, carry a prefix, or have the
    // wrong JSON type or no oid.
    const struct {
        QByteArray lfs;
        bool accepted;
    } cases[] = {
        {R"("lfs":{"oid":")" + hex + R"("},)", true},
        {R"("lfs":{"oid":")" + hex.toUpper() + R"("},)", true},
        {"", true}, // no checksum: checked by size, and logged
        {R"("lfs":{"oid":")" + hex.left(63) + R"("},)", false},
        {R"("lfs":{"oid":")" + hex.left(63) + R"(g"},)", false},
        {R"("lfs":{"oid":"sha256:)" + hex + R"("},)", false},
        {R"("lfs":{"oid":42},)", false},
        {R"("lfs":{},)", false},
        {R"("lfs":"yes",)", false},
    };
    for (const auto &c : cases) {
        const QByteArray body = R"([{"type":"file",)" + c.lfs + R"("path":"a.bin","size":3}])";
        try {
            const std::vector<HubFile> files = HubListing::parse(body, u"the list"_s);
            EXPECT_TRUE(c.accepted) << body.constData();
            // The upper-case checksum must come back in lower case, so later comparisons need not
            // care about case.
            EXPECT_EQ(files.at(0).sha256, c.lfs.isEmpty() ? QString() : QString::fromLatin1(hex)) << body.constData();
        } catch (const HubError &e) {
            EXPECT_FALSE(c.accepted) << body.constData();
            EXPECT_TRUE(e.message().contains(u"no valid checksum for \"a.bin\""_s)) << qPrintable(e.message());
        }
    }
}

TEST(HubListingTest, ATotalBeyondAFileSizeIsRefused)
{
    // 1023 times 2^53 is 2^63 - 2^53, which still fits a signed 64-bit total. One more file of
    // that size would pass the maximum by one.
    const std::vector<HubFile> fits(1023, HubFile{u"a"_s, HubListing::maxFileSize, {}});
    EXPECT_EQ(HubListing::totalSize(fits, u"the list"_s), 1023 * HubListing::maxFileSize);
    // 2048 times 2^53 is 2^64, which wraps to exactly 0 in 64 bits. A check made on the finished
    // sum would see a harmless total, so the overflow has to be caught while adding.
    std::vector<HubFile> huge(2048, HubFile{u"a"_s, HubListing::maxFileSize, {}});
    EXPECT_THROW(HubListing::totalSize(huge, u"the list"_s), HubError);
    huge = {HubFile{u"a"_s, std::numeric_limits<qint64>::max(), {}}, HubFile{u"b"_s, 1, {}}};
    EXPECT_THROW(HubListing::totalSize(huge, u"the list"_s), HubError);
}

TEST_F(HubClientTest, AHugeSizeListIsRefusedBeforeAnyDownload)
{
    FakeHub huge;
    // Each size is acceptable alone; only the sum of 1100 of them goes past what 64 bits hold,
    // which happens from the 1024th file on.
    for (int i = 0; i < 1100; ++i)
        huge.addFile(repo, u"latin/1120ms/part%1"_s.arg(i), "x").listedSize = HubListing::maxFileSize;
    const QString error = fetch(HubClient(huge.baseUrl()));
    EXPECT_TRUE(error.contains(u"more bytes than can be stored"_s)) << qPrintable(error);
    // The refusal must come from the listing alone, before a file is requested.
    EXPECT_EQ(huge.fileRequests(), 0);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(HubClientTest, AMalformedChecksumOnTheHubIsRefused)
{
    // This text is malformed, so it is refused while the list is read. A well-formed checksum that
    // doesn't match is found only after the download.
    hub.addFile(repo, u"latin/1120ms/acoustic/means"_s, "abc").listedSha = u"not-a-checksum"_s;
    const QString error = fetch(HubClient(hub.baseUrl()));
    EXPECT_TRUE(error.contains(u"no valid checksum"_s)) << qPrintable(error);
    EXPECT_EQ(hub.fileRequests(), 0);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(HubClientTest, AFileWithoutAChecksumIsCheckedBySizeAndLogged)
{
    hub.addFile(repo, u"latin/1120ms/acoustic/means"_s, "unhashed").listSha = false;
    // Must exist before the fetch, or the message would be logged unseen.
    LogCapture log;
    ASSERT_EQ(fetch(HubClient(hub.baseUrl())), QString());
    EXPECT_EQ(log.messages().filter(u"no checksum for latin/1120ms/acoustic/means"_s).size(), 1) << qPrintable(log.messages().join(u'\n'));
}

TEST_F(HubClientTest, DeadServerIsAConnectionFailure)
{
    // Taken while the hub still runs, so the client gets an address that was really served.
    const QString url = hub.baseUrl();
    hub.stop();
    const QString error = fetch(HubClient(url));
    EXPECT_TRUE(error.contains(u"download"_s) && error.contains(u"connection"_s)) << qPrintable(error);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(HubClientTest, FailedUpdateKeepsThePreviousFolder)
{
    QDir().mkpath(target());
    QFile old(target() + u"/metadata.json"_s);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    // Closed before the fetch so that "old" is flushed to disk and not still in the buffer.
    old.close();
    hub.addFile(repo, u"latin/1120ms/acoustic/means"_s, "x").status = 500;
    EXPECT_NE(fetch(HubClient(hub.baseUrl())), QString());
    // The hub's own metadata.json holds "{}", so an update that wrote into the existing folder
    // file by file would show here even though the other file failed.
    EXPECT_EQ(readFile(target() + u"/metadata.json"_s), "old");
}

TEST(HubClientTlsTest, AnUntrustedCertificateIsRefused)
{
    QTemporaryDir dir;
    const QString cert = dir.filePath(u"cert.pem"_s), key = dir.filePath(u"key.pem"_s);
    // execute() gives a negative value when the program can't be started, so a machine without
    // openssl fails here and not later with a misleading TLS error.
    ASSERT_EQ(QProcess::execute(u"openssl"_s, {u"req"_s, u"-x509"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s, u"-days"_s, u"1"_s,
                                               u"-subj"_s, u"/CN=127.0.0.1"_s, u"-keyout"_s, key, u"-out"_s, cert}), 0);
    FakeHub hub(cert, key);
    hub.addFile(repo, u"a.bin"_s, "content");
    try {
        // Listing is enough: the first request already needs the TLS handshake, which must fail
        // before content is exchanged.
        HubClient(hub.baseUrl()).listFiles(repo, u"main"_s);
        ADD_FAILURE() << "a self-signed hub was trusted";
    } catch (const HubError &e) {
        EXPECT_TRUE(e.message().contains(u"certificate"_s)) << qPrintable(e.message());
    }
}

TEST(HubClientBaseUrlTest, OnlyHttpsOrPlainHttpOnThisComputerMayServeModels)
{
    // Plain HTTP is accepted only for a loopback host. One refused host merely begins with the
    // loopback address, so the whole host must be compared, not its start. Credentials in the URL
    // are refused even over HTTPS.
    const std::pair<const char *, bool> cases[] = {
        {"https://huggingface.co", true},        {"https://mirror.example.org:8443", true},
        {"http://127.0.0.1:8080", true},         {"http://localhost:1234", true},
        {"http://example.org", false},           {"http://127.0.0.1.example.org", false},
        {"ftp://127.0.0.1", false},              {"https://user:pw@mirror.example.org", false},
        {"file:///tmp/hub", false},              {"not a url", false},
    };
    for (const auto &[url, acceptable] : cases)
        EXPECT_EQ(HubClient::isAcceptableBaseUrl(QString::fromLatin1(url)), acceptable) << url;
}
