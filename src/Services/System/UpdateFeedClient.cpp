// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/System/UpdateFeedClient.h"

#include "Platform/Http/CurlLibrary.h"

#include <QVersionNumber>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// Downloads a small JSON document and turns it into a version string and an optional page link.
// fetchLatest first lets checkFeedUrl judge the address, then runs one blocking curl transfer
// whose bytes collect gathers in a QByteArray, and hands that buffer to parse. A step that fails
// ends the call with an error text beside an empty release, so callers must look at the error
// before using the release.
constexpr std::size_t kMaxFeedBytes = 64 * 1024;

size_t collect(char *data, size_t size, size_t count, void *userdata)
{
    auto *body = static_cast<QByteArray *>(userdata);
    const size_t n = size * count;
    // Checked before the append, so the buffer never grows past the limit. Exactly 65536 bytes
    // still pass; 65000 held plus a chunk of 1000 is refused.
    if (static_cast<std::size_t>(body->size()) + n > kMaxFeedBytes)
        return 0; // makes curl stop with a write error
    body->append(data, static_cast<qsizetype>(n));
    return n;
}

bool isLoopbackHttp(const QUrl &url)
{
    // Only the literal address matches; "localhost" and "[::1]" do not count as loopback here.
    return url.scheme() == "http"_L1 && url.host() == "127.0.0.1"_L1;
}

QString readString(const nlohmann::json &doc, const char *key)
{
    const auto it = doc.find(key);
    if (it == doc.end() || !it->is_string())
        return {};
    return QString::fromStdString(it->get<std::string>());
}

} // namespace

UpdateFeedClient::UpdateFeedClient(QString feedUrl, bool allowLoopbackHttp)
    : m_feedUrl(std::move(feedUrl))
    , m_allowLoopbackHttp(allowLoopbackHttp)
{
}

QString UpdateFeedClient::checkFeedUrl() const
{
    const QUrl url(m_feedUrl, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return u"The update feed address is not a valid web address."_s;
    if (url.scheme() != "https"_L1 && !(m_allowLoopbackHttp && isLoopbackHttp(url)))
        return u"The update feed address must use HTTPS."_s;
    return {};
}

UpdateFeedClient::Result UpdateFeedClient::fetchLatest() const
{
    if (const QString problem = checkFeedUrl(); !problem.isEmpty())
        return {{}, problem};
    const CurlLibrary *curl = CurlLibrary::get();
    if (!curl)
        return {{}, u"Couldn't start a network request: "_s + CurlLibrary::loadError()};
    const CurlLibrary::Handle easy = curl->handle();
    if (!easy)
        return {{}, u"Couldn't start a network request."_s};
    CURL *h = easy.get();
    const QByteArray url = m_feedUrl.toUtf8();
    char error[CURL_ERROR_SIZE] = {};
    // curl keeps plain pointers to this buffer and to the error array, so both must stay alive
    // until easyPerform returns.
    QByteArray body;
    curl->easySetopt(h, CURLOPT_URL, url.constData());
    curl->easySetopt(h, CURLOPT_PROTOCOLS_STR, m_allowLoopbackHttp ? "http,https" : "https");
    // Redirects stay on HTTPS even when the first request may use plain http to loopback.
    curl->easySetopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl->easySetopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl->easySetopt(h, CURLOPT_MAXREDIRS, 5L);
    curl->easySetopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl->easySetopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // Turns HTTP statuses of 400 and above into a curl error, so a server's error page never
    // reaches parse.
    curl->easySetopt(h, CURLOPT_FAILONERROR, 1L);
    curl->easySetopt(h, CURLOPT_NOSIGNAL, 1L);
    curl->easySetopt(h, CURLOPT_CONNECTTIMEOUT, 15L);
    curl->easySetopt(h, CURLOPT_TIMEOUT, 30L);
    curl->easySetopt(h, CURLOPT_ERRORBUFFER, error);
    curl->easySetopt(h, CURLOPT_WRITEFUNCTION, &collect);
    curl->easySetopt(h, CURLOPT_WRITEDATA, &body);
    curl->easySetopt(h, CURLOPT_USERAGENT, "Quenvo update check");
    const CURLcode code = curl->easyPerform(h);
    if (code == CURLE_WRITE_ERROR)
        return {{}, u"The update feed is larger than a release feed can be."_s};
    if (code != CURLE_OK) {
        // The error array stays empty when curl has no detail to give; the generic text for the
        // code then fills in.
        const QString detail = QString::fromUtf8(error[0] ? error : curl->easyStrerror(code));
        return {{}, u"Couldn't reach the update feed: "_s + detail};
    }
    return parse(body);
}

UpdateFeedClient::Result UpdateFeedClient::parse(const QByteArray &json)
{
    // With exceptions switched off, malformed input yields a discarded value, which the next check
    // catches.
    const nlohmann::json doc = nlohmann::json::parse(json.constData(), json.constData() + json.size(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return {{}, u"The update feed is not readable."_s};
    UpdateFeedRelease release;
    release.version = readString(doc, "version");
    qsizetype suffix = 0;
    const QVersionNumber number = QVersionNumber::fromString(release.version, &suffix);
    // The whole string must be a number: "1.4.2" stops at index 5 of 5 and passes, "1.4.2-beta"
    // stops at 5 of 10 and fails. A missing or non-string version arrives here empty and fails as
    // null.
    if (number.isNull() || suffix != release.version.size())
        return {{}, u"The update feed names no valid version."_s};
    const QUrl page(readString(doc, "url"), QUrl::StrictMode);
    // A bad link is dropped without failing the release, since the version alone is enough.
    if (page.isValid() && page.scheme() == "https"_L1 && !page.host().isEmpty())
        release.releasePage = page;
    return {release, {}};
}
