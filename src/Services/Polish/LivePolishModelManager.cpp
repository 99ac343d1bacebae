// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Polish/LivePolishModelManager.h"

#include "Core/Support/AppPaths.h"
#include "Core/Support/UserError.h"

#include <QCoroFuture>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// Downloads and size lookups use the hub and go to m_pool; state, removal and disk size work on
// the cache folder directly in the calling coroutine.
LivePolishModelManager::LivePolishModelManager(QString cacheRoot, HubClient hub)
    : m_cacheRoot(std::move(cacheRoot))
    , m_hub(std::move(hub))
{
    // One thread, so hub work runs one task at a time: a downloadSize() asked for during a
    // download waits until that download ends.
    m_pool.setMaxThreadCount(1);
}

LivePolishModelManager::~LivePolishModelManager()
{
    // Queued tasks capture this and use m_hub and m_cacheRoot. Nothing cancels them, so
    // destruction blocks until a running download has ended.
    m_pool.waitForDone();
}

QString LivePolishModelManager::defaultCacheRoot()
{
    return AppPaths::cacheHome() + u"/Quenvo/hub"_s;
}

QString LivePolishModelManager::snapshotFolder() const
{
    QString repoFolder = u"models--"_s + repository();
    // Done before the cache root is joined on, so only the repository's own slash changes: "a/b"
    // becomes "models--a--b".
    repoFolder.replace(u'/', u"--"_s);
    return m_cacheRoot + u'/' + repoFolder + u"/snapshots/"_s + revision();
}

bool LivePolishModelManager::isDownloaded() const
{
    return snapshotIsComplete(snapshotFolder());
}

std::optional<QString> LivePolishModelManager::completeModelFile() const
{
    if (!isDownloaded())
        return std::nullopt;
    return snapshotFolder() + u'/' + modelFileName();
}

std::optional<QString> LivePolishModelManager::cachedRepoDirectory() const
{
    QDir dir(snapshotFolder());
    if (!dir.exists())
        return std::nullopt;
    // Climbs from the revision folder past "snapshots" to the repository folder, so that remove()
    // and diskSize() cover the whole repository and not one snapshot. Reaching the file system
    // root without a match gives nothing.
    while (!dir.dirName().startsWith(u"models--"_s)) {
        if (!dir.cdUp())
            return std::nullopt;
    }
    return dir.absolutePath();
}

bool LivePolishModelManager::snapshotIsComplete(const QString &folder)
{
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable())
        return false;
    // System lists broken links too, so that a dangling one is seen.
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    bool haveModel = false;
    for (const QFileInfo &entry : entries) {
        // exists() follows the link, so this is true for a link whose target is gone. One such
        // entry makes the snapshot incomplete, whichever file it stands for.
        if (entry.isSymLink() && !entry.exists())
            return false;
        // For a link, isFile() and size() describe the target, so a linked model file counts like
        // a plain one; an empty file does not.
        if (entry.fileName() == modelFileName())
            haveModel = entry.isFile() && entry.size() > 0;
    }
    return haveModel;
}

qint64 LivePolishModelManager::directorySize(const QString &folder)
{
    qint64 total = 0;
    // Linked folders are not entered, as FollowSymlinks is not set.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // A link counts as itself, not as its target: the cache keeps the
        // contents once and may point at them from several snapshots.
        if (!info.isSymLink())
            total += info.size();
    }
    return total;
}

double LivePolishModelManager::clampedFraction(double fraction)
{
    // Tested first because std::clamp compares with < and would hand not-a-number back unchanged.
    if (std::isnan(fraction))
        return 1.0;
    return std::clamp(fraction, 0.0, 1.0);
}

QString LivePolishModelManager::missingFilesMessage()
{
    return u"Download finished but the model files are missing."_s;
}

QCoro::Task<ModelDownloadState> LivePolishModelManager::state()
{
    // A running download does not show here; it is reported only through the handler given to
    // download().
    co_return isDownloaded() ? ModelDownloadState::ready() : ModelDownloadState::notDownloaded();
}

// Reports downloading at 0, then fractions while fetch() runs, then exactly one final state, ready
// or failed. The handler is passed to the worker thread, so it must cope with calls from outside
// the caller's thread.
QCoro::Task<> LivePolishModelManager::download(ProgressHandler progress)
{
    progress(ModelDownloadState::downloading(0));
    QFuture<QString> future = QtConcurrent::run(&m_pool, [this, progress] {
        // Exceptions become text inside the task, so the future always carries a string, and an
        // empty one means that no error was reported.
        try {
            fetch(progress);
        } catch (const UserError &e) {
            return e.message();
        } catch (const std::exception &e) {
            return QString::fromLocal8Bit(e.what());
        }
        return QString();
    });
    co_await future;
    const QString error = future.result();
    // Ready is reported only after looking at the disk. When the hub's listing lacks the model
    // file, fetch() returns without an error and the missing-files message is the result.
    if (!error.isEmpty())
        progress(ModelDownloadState::failed(error));
    else if (isDownloaded())
        progress(ModelDownloadState::ready());
    else
        progress(ModelDownloadState::failed(missingFilesMessage()));
}

void LivePolishModelManager::fetch(const ProgressHandler &progress) const
{
    const QString target = snapshotFolder() + u'/' + modelFileName();
    // A complete copy is kept: the hub would only send the same bytes again.
    if (isDownloaded())
        return;
    for (const HubFile &file : m_hub.listFiles(repository(), revision())) {
        if (file.path != modelFileName())
            continue;
        // Created only once the listing has named the model file, so a failed listing leaves no
        // empty snapshot folder behind.
        QDir().mkpath(snapshotFolder());
        m_hub.downloadFile(repository(), revision(), file, target, [&](qint64 received) {
            // Without a listed size there is nothing to divide by and no fraction is sent.
            // Otherwise 450 of 1800 bytes gives 0.25, and more bytes than listed stay at 1.
            if (file.size > 0)
                progress(ModelDownloadState::downloading(clampedFraction(double(received) / double(file.size))));
        });
    }
}

QCoro::Task<> LivePolishModelManager::remove()
{
    if (const std::optional<QString> folder = cachedRepoDirectory())
        QDir(*folder).removeRecursively();
    co_return;
}

QCoro::Task<qint64> LivePolishModelManager::downloadSize()
{
    // Returns 0 both when the hub call fails and when the listing does not name the model file, so
    // callers must read 0 as unknown.
    QFuture<qint64> future = QtConcurrent::run(&m_pool, [this]() -> qint64 {
        try {
            for (const HubFile &file : m_hub.listFiles(repository(), revision()))
                if (file.path == modelFileName())
                    return file.size;
        } catch (const std::exception &) {
            // Unknown: the page keeps its usual figure.
        }
        return 0;
    });
    co_await future;
    co_return future.result();
}

QCoro::Task<qint64> LivePolishModelManager::diskSize()
{
    const std::optional<QString> folder = cachedRepoDirectory();
    co_return folder ? directorySize(*folder) : 0;
}
