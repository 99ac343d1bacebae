// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Hub/HubClient.h"

#include "Core/Logging/Log.h"
#include "Core/Support/StagedFolder.h"
#include "Platform/Hub/HubError.h"
#include "Platform/Hub/HubListing.h"
#include "Platform/Http/CurlLibrary.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Lists a repository's files over HTTP and downloads them one by one, resuming dropped transfers
// and verifying each file before it gets its final name. A snapshot runs from the listing through
// downloadFile() for each entry, inside a staging folder supplied by StagedFolder. Each request
// gets its own Easy, whose callbacks write into a buffer or a FileTransfer on the caller's stack.
// The listed size limits what the write callback accepts and is checked again, with the checksum
// if there is one, by verify(). Failures reach the caller as HubError.
constexpr int maxResumes = 3;
constexpr qint64 maxListingBytes = 16 * 1024 * 1024;

QString downloadError(const QString &what, const QString &reason)
{
    return QStringLiteral("Couldn't download %1: %2.").arg(what, reason);
}

// One libcurl handle with the options every request shares.
class Easy
{
public:
    // Throws HubError when libcurl can't be loaded or gives no handle, so a constructed Easy has a
    // usable handle.
    Easy(const QString &url, const QString &what)
        : m_curl(library(what))
        , m_handle(m_curl.handle())
        , m_url(url.toUtf8())
    {
        CURL *h = m_handle.get();
        if (!h)
            throw HubError(downloadError(what, QStringLiteral("a network request could not be started")));
        setopt(CURLOPT_URL, m_url.constData());
        setopt(CURLOPT_ERRORBUFFER, m_error);
        // Limits both the first request and its redirects to HTTP and HTTPS; libcurl knows other
        // schemes too, such as file and ftp.
        setopt(CURLOPT_PROTOCOLS_STR, "http,https");
        setopt(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        setopt(CURLOPT_FOLLOWLOCATION, 1L);
        setopt(CURLOPT_MAXREDIRS, 10L);
        setopt(CURLOPT_SSL_VERIFYPEER, 1L);
        setopt(CURLOPT_SSL_VERIFYHOST, 2L);
        // A status of 400 or more makes perform() fail, so an error page isn't written to the file
        // or parsed as a listing.
        setopt(CURLOPT_FAILONERROR, 1L);
        // Keeps libcurl from using signals for timeouts, which matters as the calls run on worker
        // threads.
        setopt(CURLOPT_NOSIGNAL, 1L);
        setopt(CURLOPT_CONNECTTIMEOUT, 20L);
        // A transfer that stalls below 1 byte/s for 30 s counts as dropped.
        setopt(CURLOPT_LOW_SPEED_LIMIT, 1L);
        setopt(CURLOPT_LOW_SPEED_TIME, 30L);
        setopt(CURLOPT_USERAGENT, "Quenvo");
    }

    // easySetopt is variadic and the value goes through with its type unchanged. Numeric options
    // must therefore be passed as long (1L, not 1), because libcurl reads a long.
    template<typename Value>
    void setopt(CURLoption option, Value value) const
    {
        m_curl.easySetopt(m_handle.get(), option, value);
    }

    CURLcode perform() const { return m_curl.easyPerform(m_handle.get()); }

    // The last response code, or 0 when no response came.
    long status() const
    {
        long code = 0;
        m_curl.easyGetinfo(m_handle.get(), CURLINFO_RESPONSE_CODE, &code);
        return code;
    }

    // Why the transfer failed, in words that name the connection or HTTP.
    QString failure(CURLcode code) const
    {
        if (code == CURLE_HTTP_RETURNED_ERROR)
            return QStringLiteral("the model hub answered HTTP %1").arg(status());
        // libcurl fills m_error for many failures but not all; the generic text for the code
        // stands in when it is empty.
        const QString detail = m_error[0] ? QString::fromUtf8(m_error) : QString::fromUtf8(m_curl.easyStrerror(code));
        return QStringLiteral("the connection to the model hub failed (%1)").arg(detail.trimmed());
    }

private:
    // Initialises m_curl, so a missing library throws before m_handle is made from it.
    static const CurlLibrary &library(const QString &what)
    {
        const CurlLibrary *curl = CurlLibrary::get();
        if (!curl)
            throw HubError(downloadError(what, QStringLiteral("the network library could not be loaded (%1)")
                                                   .arg(CurlLibrary::loadError())));
        return *curl;
    }

    // Declared before m_handle, which is created from it.
    const CurlLibrary &m_curl;
    CurlLibrary::Handle m_handle;
    QByteArray m_url;
    // libcurl keeps this address, so an Easy must stay where it was constructed while its handle
    // is in use.
    char m_error[CURL_ERROR_SIZE] = {};
};

// Encodes each component by itself so that the slashes survive: "a b/c" becomes "a%20b/c", where
// encoding the whole would turn "/" into "%2F". Empty components are dropped.
QString encodePath(const QString &path)
{
    QStringList parts;
    for (const QString &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        parts << QString::fromLatin1(QUrl::toPercentEncoding(part));
    return parts.join(QLatin1Char('/'));
}

void checkName(const QString &value, const QString &what)
{
    if (!HubListing::isSafeRelativePath(value))
        throw HubError(downloadError(what, QStringLiteral("\"%1\" is not a valid name").arg(value)));
}

// Write callback for listings. Returning fewer bytes than were offered makes libcurl abort with a
// write error, which is how a body above maxListingBytes is stopped before it is appended.
size_t appendToBuffer(char *data, size_t size, size_t count, void *user)
{
    auto *buffer = static_cast<QByteArray *>(user);
    if (buffer->size() + qint64(size * count) > maxListingBytes)
        return 0;
    buffer->append(data, qsizetype(size * count));
    return size * count;
}

// State of one file transfer, shared with the write callback.
struct FileTransfer {
    QFile *file = nullptr;
    const Easy *easy = nullptr;
    // Set back to 0 when the server sends the whole file instead of the requested range.
    qint64 offset = 0; // bytes already on disk when the request started
    qint64 received = 0;
    bool checkedRange = false;
    const std::function<void(qint64)> *report = nullptr;
    qint64 listedSize = 0;
    bool tooLarge = false; // the server sent more than the listing says
};

// Write callback for files. The first chunk settles whether the server honoured the range, since
// the status is known by then; a later chunk just adds to the file. A return of 0 aborts the
// transfer, and tooLarge tells downloadFile() that the size was the reason.
size_t writeToFile(char *data, size_t size, size_t count, void *user)
{
    auto *t = static_cast<FileTransfer *>(user);
    if (!t->checkedRange) {
        t->checkedRange = true;
        // Only 206 means that the body continues at the offset. With 200 the body starts at byte
        // 0, and appending it would put a second beginning after the old bytes.
        if (t->easy->status() != 206 && t->offset > 0) { // the server ignored the range: start over
            t->file->resize(0);
            t->file->seek(0);
            t->offset = 0;
        }
    }
    const qint64 n = qint64(size * count);
    // Stopped at once: a hostile server could otherwise fill the disk.
    if (n > t->listedSize - t->offset - t->received) {
        t->tooLarge = true;
        return 0;
    }
    if (t->file->write(data, n) != n)
        return 0;
    t->received += n;
    if (t->report && *t->report)
        (*t->report)(t->offset + t->received);
    return size * count;
}

// Gives an empty string when the file can't be opened; verify() compares only against a non-empty
// checksum, so that counts as a mismatch.
QString sha256Of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

HubError largerThanListed(const HubFile &file)
{
    return HubError(downloadError(file.path, QStringLiteral("the file is larger than listed (%1 bytes)").arg(file.size)));
}

// Compares sizes first, which needs no reading of the file, and hashes only a file of the right
// length. The hex from sha256Of() is lower case, as HubFile::sha256 must be for the comparison to
// hold.
void verify(const HubFile &file, const QString &staged)
{
    const qint64 size = QFileInfo(staged).size();
    if (size > file.size)
        throw largerThanListed(file);
    if (size < file.size)
        throw HubError(downloadError(file.path, QStringLiteral("the file is truncated (%1 of %2 bytes)").arg(size).arg(file.size)));
    if (file.sha256.isEmpty()) {
        Log::engine().notice(u"The model hub lists no checksum for "_s + file.path + u"; it was checked by size only."_s);
        return;
    }
    if (sha256Of(staged) != file.sha256)
        throw HubError(downloadError(file.path, QStringLiteral("the file's checksum does not match")));
}

} // namespace

HubClient::HubClient(QString baseUrl)
    : m_baseUrl(std::move(baseUrl))
{
    // The URL builders add their own "/", so trailing ones would be doubled.
    while (m_baseUrl.endsWith(QLatin1Char('/')))
        m_baseUrl.chop(1);
}

QString HubClient::publicBaseUrl()
{
    return QStringLiteral("https://huggingface.co");
}

bool HubClient::isAcceptableBaseUrl(const QString &url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    // Paths are appended to this URL as text; after a query or fragment they would no longer be
    // part of the path.
    if (!parsed.isValid() || parsed.host().isEmpty() || !parsed.userInfo().isEmpty() || parsed.hasQuery()
        || parsed.hasFragment())
        return false;
    if (parsed.scheme() == u"https")
        return true;
    const QString host = parsed.host();
    // host() gives an IPv6 address without its brackets, hence "::1".
    return parsed.scheme() == u"http" && (host == u"127.0.0.1" || host == u"localhost" || host == u"::1");
}

QString HubClient::defaultBaseUrl()
{
    const QString chosen = qEnvironmentVariable("QUENVO_MODEL_HUB");
    if (chosen.isEmpty())
        return publicBaseUrl();
    if (isAcceptableBaseUrl(chosen))
        return chosen;
    Log::engine().error(u"QUENVO_MODEL_HUB is neither https nor on this computer; using the public hub"_s);
    return publicBaseUrl();
}

// Repository "a/b", revision "main" and path "x y.bin" give "<base>/a/b/resolve/main/x%20y.bin".
QString HubClient::fileUrl(const QString &repo, const QString &revision, const QString &path) const
{
    return m_baseUrl + u'/' + encodePath(repo) + u"/resolve/"_s + encodePath(revision) + u'/' + encodePath(path);
}

std::vector<HubFile> HubClient::listFiles(const QString &repo, const QString &revision, const QString &prefix) const
{
    const QString what = QStringLiteral("the file list of %1").arg(repo);
    checkName(repo, what);
    checkName(revision, what);
    if (!prefix.isEmpty())
        checkName(prefix, what);
    QString url = m_baseUrl + u"/api/models/"_s + encodePath(repo) + u"/tree/"_s + encodePath(revision);
    if (!prefix.isEmpty())
        url += u'/' + encodePath(prefix);
    // The recursive listing includes files in subfolders, so one request covers everything below
    // the prefix.
    Easy easy(url + u"?recursive=true"_s, what);
    QByteArray body;
    easy.setopt(CURLOPT_WRITEFUNCTION, &appendToBuffer);
    easy.setopt(CURLOPT_WRITEDATA, &body);
    if (const CURLcode code = easy.perform(); code != CURLE_OK)
        throw HubError(downloadError(what, easy.failure(code)));
    return HubListing::parse(body, what);
}

void HubClient::downloadFile(const QString &repo, const QString &revision, const HubFile &file,
                             const QString &destination, const std::function<void(qint64)> &received) const
{
    checkName(file.path, file.path);
    const QString staged = destination + u".incomplete"_s;
    QFile out(staged);
    // Append keeps what an interrupted run left in the staged file, so even the first attempt may
    // be a resume; writes go to the end.
    if (!out.open(QIODevice::ReadWrite | QIODevice::Append))
        throw HubError(downloadError(file.path, QStringLiteral("can't write %1 (%2)").arg(staged, out.errorString())));
    // Attempt 0 plus maxResumes further rounds make at most 4 transfers. Each round takes its
    // offset from the file's current size.
    for (int attempt = 0;; ++attempt) {
        Easy easy(fileUrl(repo, revision, file.path), file.path);
        FileTransfer transfer{&out, &easy, out.size(), 0, false, &received, file.size};
        out.seek(transfer.offset);
        // An open-ended range: with 500 bytes on disk, "500-" asks for everything from byte 500.
        const QByteArray range = QByteArray::number(transfer.offset) + '-';
        if (transfer.offset > 0)
            easy.setopt(CURLOPT_RANGE, range.constData());
        easy.setopt(CURLOPT_WRITEFUNCTION, &writeToFile);
        easy.setopt(CURLOPT_WRITEDATA, &transfer);
        const CURLcode code = easy.perform();
        // The size checked below and the next round's offset come from the file, so buffered bytes
        // must be written out first.
        out.flush();
        // When all 1000 bytes of a 1000-byte file are already staged, "1000-" starts past the end
        // and the server answers 416. That counts as complete here, and verify() still checks the
        // content.
        if (code == CURLE_OK || (code == CURLE_HTTP_RETURNED_ERROR && easy.status() == 416 && out.size() == file.size))
            break;
        if (transfer.tooLarge) {
            out.remove();
            throw largerThanListed(file);
        }
        // Resume only a transfer that got somewhere; HTTP errors are final.
        if (code == CURLE_HTTP_RETURNED_ERROR || transfer.received == 0 || attempt >= maxResumes) {
            out.remove();
            throw HubError(downloadError(file.path, easy.failure(code)));
        }
    }
    // verify() reads the file again by its path, so it must be complete on disk.
    out.close();
    try {
        verify(file, staged);
    } catch (const HubError &) {
        // A rejected file must go, or the next call would take its bytes as the start of a resume.
        QFile::remove(staged);
        throw;
    }
    // QFile::rename() doesn't replace an existing file.
    QFile::remove(destination);
    if (!QFile::rename(staged, destination))
        throw HubError(downloadError(file.path, QStringLiteral("can't move it to %1").arg(destination)));
}

void HubClient::downloadSnapshot(const QString &repo, const QString &revision, const QString &prefix,
                                 const QString &folder, const HubProgressHandler &progress) const
{
    // The fetch sees only the staging path. A HubError thrown inside it leaves through
    // StagedFolder::replace().
    StagedFolder::replace(folder, [&](const QString &staging) {
        fetchSnapshotInto(repo, revision, prefix, staging, progress);
    });
}

void HubClient::fetchSnapshotInto(const QString &repo, const QString &revision, const QString &prefix,
                                  const QString &staging, const HubProgressHandler &progress) const
{
    const auto report = [&](HubProgress p) { if (progress) progress(p); };
    report({HubProgress::Phase::listing, 0.0, 0, 0});
    const std::vector<HubFile> files = listFiles(repo, revision, prefix);
    if (files.empty())
        throw HubError(downloadError(repo, QStringLiteral("the model hub lists no files for it")));
    const qint64 total = HubListing::totalSize(files, repo);
    // The slash keeps prefix "int8" from matching a path such as "int8-large/x".
    const QString base = prefix.isEmpty() ? QString() : prefix + u'/';
    qint64 done = 0;
    double reported = 0.0;
    int completed = 0;
    const int count = int(files.size());
    for (const HubFile &file : files) {
        const QString relative = file.path.startsWith(base) ? file.path.mid(base.size()) : file.path;
        const QString target = staging + u'/' + relative;
        QDir().mkpath(QFileInfo(target).path());
        downloadFile(repo, revision, file, target, [&](qint64 bytes) {
            // With 400 bytes in total, 100 done and 150 of the current file received, this is
            // 250/400 = 0.625.
            const double fraction = total > 0 ? double(done + std::min(bytes, file.size)) / double(total) : 0.0;
            // If a server restarts a file from byte 0, the fraction falls below the reported one;
            // nothing is reported until it has passed that again.
            if (fraction - reported < 0.001) // a report per permille is plenty
                return;
            reported = fraction;
            report({HubProgress::Phase::downloading, fraction, completed, count});
        });
        done += file.size;
        ++completed;
        // Reported without the permille threshold, so each finished file is seen. When the total
        // is 0 bytes, the share of finished files stands in and avoids a division by zero.
        report({HubProgress::Phase::downloading, total > 0 ? double(done) / double(total) : double(completed) / count, completed, count});
    }
}
