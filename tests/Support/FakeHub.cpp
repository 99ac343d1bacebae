// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeHub.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <httplib.h>

// Runs an HTTP or HTTPS server on its own thread and answers listings and downloads from an
// in-memory table of repositories. Two routes pick the repository and path out of the URL and hand
// over to serveListing() and serveFile(), which run on the server's threads. The test's thread
// fills the table and reads the counters, so both sides take `m_mutex`. The server is reachable as
// soon as the constructor returns, and stop() ends the listening thread. An empty certificate path
// selects plain HTTP, and `key` is then ignored.
FakeHub::FakeHub(const QString &certificate, const QString &key)
    : m_tls(!certificate.isEmpty())
{
    if (m_tls)
        m_server = std::make_unique<httplib::SSLServer>(certificate.toLocal8Bit().constData(), key.toLocal8Bit().constData());
    else
        m_server = std::make_unique<httplib::Server>();
    // The second group is optional and carries its leading slash, which substr(1) removes:
    // "/api/models/org/name/tree/main/a/b" gives the repository "org/name" and the prefix "a/b",
    // while a URL ending in "main" gives an empty prefix.
    m_server->Get(R"(/api/models/(.+?)/tree/main(/.*)?)", [this](const httplib::Request &req, httplib::Response &res) {
        const std::string prefix = req.matches.size() > 2 && req.matches[2].length() > 0 ? req.matches[2].str().substr(1) : std::string();
        serveListing(req.matches[1], prefix, &res);
    });
    m_server->Get(R"(/(.+?)/resolve/main/(.+))", [this](const httplib::Request &req, httplib::Response &res) {
        serveFile(req.matches[1], req.matches[2], &req, &res);
    });
    // Binding happens before the thread starts, so the port is known to baseUrl() without any
    // hand-over between threads.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // httplib ignores stop() on a server that is not running yet; without this wait, an early
    // stop() could leave join() hanging.
    while (!m_server->is_running())
        std::this_thread::yield();
}

FakeHub::~FakeHub()
{
    stop();
}

QString FakeHub::baseUrl() const
{
    return (m_tls ? QStringLiteral("https://127.0.0.1:%1") : QStringLiteral("http://127.0.0.1:%1")).arg(m_port);
}

FakeHub::File &FakeHub::addFile(const QString &repo, const QString &path, const QByteArray &content)
{
    std::lock_guard lock(m_mutex);
    File &file = m_repos[repo][path];
    // Adding a path again resets its status, listing and drop settings, not just its content. The
    // returned reference survives later additions, since std::map does not move its elements.
    file = File{};
    file.content = content;
    return file;
}

void FakeHub::addFolder(const QString &repo, const QString &prefix, const QString &folder)
{
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        // The extra 1 skips the separator, so `folder` must come without a trailing slash:
        // "/tmp/m" and "/tmp/m/a/b.bin" give "a/b.bin".
        const QString relative = path.mid(folder.size() + 1);
        addFile(repo, prefix.isEmpty() ? relative : prefix + QLatin1Char('/') + relative, f.readAll());
    }
}

int FakeHub::fileRequests() const
{
    std::lock_guard lock(m_mutex);
    return m_fileRequests;
}

QStringList FakeHub::ranges() const
{
    std::lock_guard lock(m_mutex);
    return m_ranges;
}

void FakeHub::stop()
{
    // After the first stop() the thread is no longer joinable, which lets the destructor follow an
    // explicit stop().
    if (!m_thread.joinable())
        return;
    m_server->stop();
    m_thread.join();
}

void FakeHub::serveListing(const std::string &repo, const std::string &prefix, void *response)
{
    auto &res = *static_cast<httplib::Response *>(response);
    std::lock_guard lock(m_mutex);
    const auto found = m_repos.find(QString::fromStdString(repo));
    if (found == m_repos.end()) {
        res.status = 404;
        return;
    }
    const QString folder = QString::fromStdString(prefix);
    QJsonArray entries;
    for (const auto &[path, file] : found->second) {
        // The added slash keeps the match to whole folder names: a listing of "a" leaves out
        // "ab/x".
        if (!folder.isEmpty() && !path.startsWith(folder + QLatin1Char('/')))
            continue;
        QJsonObject entry{{QStringLiteral("type"), QStringLiteral("file")}, {QStringLiteral("path"), path}};
        // `listedSizeJson` wins, then a `listedSize` of 0 or more, then the real size. An
        // undefined value leaves the field out of the entry altogether.
        const QJsonValue size = file.listedSizeJson.value_or(double(file.listedSize >= 0 ? file.listedSize : file.content.size()));
        if (!size.isUndefined())
            entry.insert(QStringLiteral("size"), size);
        if (file.listSha) {
            const QString sha = file.listedSha.isEmpty()
                ? QString::fromLatin1(QCryptographicHash::hash(file.content, QCryptographicHash::Sha256).toHex())
                : file.listedSha;
            entry.insert(QStringLiteral("lfs"), QJsonObject{{QStringLiteral("oid"), sha}});
        }
        entries.append(entry);
    }
    res.set_content(QJsonDocument(entries).toJson().toStdString(), "application/json");
}

void FakeHub::serveFile(const std::string &repo, const std::string &path, const void *request, void *response)
{
    const auto &req = *static_cast<const httplib::Request *>(request);
    auto &res = *static_cast<httplib::Response *>(response);
    std::lock_guard lock(m_mutex);
    // Counted before the lookup, so requests that end in a 404 or a preset error status count too.
    ++m_fileRequests;
    if (req.has_header("Range"))
        m_ranges << QString::fromStdString(req.get_header_value("Range"));
    auto repoIt = m_repos.find(QString::fromStdString(repo));
    if (repoIt == m_repos.end() || !repoIt->second.count(QString::fromStdString(path))) {
        res.status = 404;
        return;
    }
    File &file = repoIt->second[QString::fromStdString(path)];
    if (file.status != 200) {
        res.status = file.status;
        return;
    }
    // The provider below runs after this method has returned and the lock is gone, so it captures
    // its own copy of the content and the drop limit.
    const QByteArray content = file.content;
    qint64 dropAfter = -1;
    if (file.drops > 0 && file.dropAfter >= 0) {
        // Each cut response uses up one drop: with `drops` at 1 the first request is cut and a
        // retry gets the full content.
        --file.drops;
        dropAfter = file.dropAfter;
    }
    res.set_content_provider(size_t(content.size()), "application/octet-stream",
                             [content, dropAfter, sent = qint64(0)](size_t offset, size_t length, httplib::DataSink &sink) mutable {
                                 qint64 n = qint64(std::min<size_t>(length, 64 * 1024));
                                 // `sent` counts the bytes of this response only, while `offset`
                                 // is a position in the file, so a ranged request gets its own
                                 // full allowance. With 150000 bytes and a limit of 100000, the
                                 // first call writes 65536, the second 34464.
                                 if (dropAfter >= 0 && sent + n > dropAfter)
                                     n = dropAfter - sent;
                                 if (n > 0)
                                     sink.write(content.constData() + offset, size_t(n));
                                 sent += n;
                                 // Returning false makes httplib abandon the response and close
                                 // the connection, which the client sees as a body shorter than
                                 // announced.
                                 return !(dropAfter >= 0 && sent >= dropAfter);
                             });
}
