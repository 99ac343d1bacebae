// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

/// The newest release a feed announces.
struct UpdateFeedRelease
{
    QString version;  ///< dotted version number, e.g. "1.4.2"
    QUrl releasePage; ///< https page about the release; empty when the feed gives none or an unsafe one
};

/// Fetches the release feed: a small JSON object
/// `{"version": "1.4.2", "url": "https://…"}` served over HTTPS.
///
/// The client only reads that text; it never downloads or runs anything
/// else. TLS peers and host names are verified, redirects may only lead to
/// HTTPS, and answers larger than 64 KiB are refused. Blocking: call it off
/// the main thread.
class UpdateFeedClient
{
public:
    /// Outcome of fetchLatest(): a release, or an error text.
    struct Result
    {
        UpdateFeedRelease release;
        QString error; ///< empty on success
    };

    /// A client for `feedUrl`. `allowLoopbackHttp` also admits plain http to
    /// 127.0.0.1, which only tests use.
    explicit UpdateFeedClient(QString feedUrl, bool allowLoopbackHttp = false);

    /// Why `feedUrl` is not acceptable, or an empty string when it is.
    QString checkFeedUrl() const;

    /// Fetches and reads the feed.
    Result fetchLatest() const;

    /// Reads a feed document.
    static Result parse(const QByteArray &json);

private:
    QString m_feedUrl;
    bool m_allowLoopbackHttp;
};
