// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace httplib {
class Server;
}

/// A model hub served from the test process on 127.0.0.1 and a free port.
///
/// It answers the repository listing and file downloads (with byte ranges) of
/// the repositories added to it, and can misbehave per file: answer with an
/// HTTP error, list a wrong size or checksum, or drop the connection.
class FakeHub
{
public:
    /// One served file and how the hub treats it.
    struct File {
        QByteArray content;
        int status = 200;          ///< answer with this status instead of the content
        qint64 listedSize = -1;    ///< size in the listing; -1: the real size
        std::optional<QJsonValue> listedSizeJson; ///< the listing's "size" as given (Undefined: none); overrides listedSize
        QString listedSha;         ///< SHA-256 in the listing; empty: the real one
        bool listSha = true;       ///< whether the listing carries a SHA-256 at all
        qint64 dropAfter = -1;     ///< close the connection after this many bytes of a response
        int drops = 0;             ///< how many responses are cut that way
    };

    /// A hub over plain HTTP, or over HTTPS with the self-signed certificate
    /// and key in the given PEM files.
    FakeHub(const QString &certificate = {}, const QString &key = {});
    ~FakeHub();

    /// "http://127.0.0.1:<port>" (https for a TLS hub).
    QString baseUrl() const;

    /// Serves `content` as `path` of `repo` (revision "main").
    File &addFile(const QString &repo, const QString &path, const QByteArray &content);

    /// Serves every file below the local `folder` as `prefix`/… of `repo`.
    void addFolder(const QString &repo, const QString &prefix, const QString &folder);

    /// Requests for file contents so far (listings not counted).
    int fileRequests() const;

    /// The Range headers of the file requests that had one, in order.
    QStringList ranges() const;

    /// Stops answering: later requests find no server.
    void stop();

private:
    void serveListing(const std::string &repo, const std::string &prefix, void *response);
    void serveFile(const std::string &repo, const std::string &path, const void *request, void *response);

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    bool m_tls = false;
    mutable std::mutex m_mutex;
    std::map<QString, std::map<QString, File>> m_repos;
    int m_fileRequests = 0;
    QStringList m_ranges;
};
