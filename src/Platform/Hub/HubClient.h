// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Hub/HubFile.h"
#include "Platform/Hub/HubProgress.h"

#include <QString>

#include <functional>
#include <vector>

/// Fetches model repositories from a model hub over HTTP(S) with libcurl.
///
/// Every call blocks; run it on a worker thread. TLS peers and host names are
/// always verified. Files are written to a ".incomplete" sibling first, checked
/// against the size the hub lists and the SHA-256 where it lists one (a file
/// without one is logged) and only then renamed into place, so a failed download never leaves a half file
/// under the final name. Failures throw HubError.
class HubClient
{
public:
    /// A client for the hub at `baseUrl` (scheme and host, no trailing slash).
    explicit HubClient(QString baseUrl = defaultBaseUrl());

    /// The hub models come from: the public hub, or the one named by the
    /// environment variable QUENVO_MODEL_HUB when that is an https address
    /// or a plain-http address on this computer (a local mirror or a test's
    /// hub). Any other value is ignored, so models never arrive unencrypted
    /// from another machine.
    static QString defaultBaseUrl();
    /// The public model hub.
    static QString publicBaseUrl();
    /// Whether `url` may serve models: https, or http on the loopback host.
    static bool isAcceptableBaseUrl(const QString &url);

    /// The hub this client talks to.
    QString baseUrl() const { return m_baseUrl; }

    /// The files of `repo` ("owner/name") at `revision` below the folder
    /// `prefix` (empty for the whole repository).
    std::vector<HubFile> listFiles(const QString &repo, const QString &revision,
                                   const QString &prefix = {}) const;

    /// Downloads one listed file to `destination`. A dropped connection is
    /// resumed where it stopped (a few times). `received` gets the bytes of
    /// this file received so far.
    void downloadFile(const QString &repo, const QString &revision, const HubFile &file,
                      const QString &destination,
                      const std::function<void(qint64)> &received = {}) const;

    /// Downloads every file below `prefix` into `folder`, paths taken relative
    /// to `prefix`. The files are gathered in "<folder>.incomplete" and the
    /// whole folder is renamed into place once all are verified, replacing
    /// what was at `folder`; on failure nothing is left behind.
    void downloadSnapshot(const QString &repo, const QString &revision, const QString &prefix,
                          const QString &folder, const HubProgressHandler &progress = {}) const;

private:
    QString fileUrl(const QString &repo, const QString &revision, const QString &path) const;
    void fetchSnapshotInto(const QString &repo, const QString &revision, const QString &prefix,
                           const QString &staging, const HubProgressHandler &progress) const;

    QString m_baseUrl;
};
