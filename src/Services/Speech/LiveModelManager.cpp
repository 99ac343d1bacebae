// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Speech/LiveModelManager.h"

#include "Core/Support/UserError.h"
#include "Services/Speech/SpeechModelLayout.h"
#include "Services/Speech/SpeechModelStore.h"

#include <QCoroFuture>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFuture>
#include <QPromise>

#include <cmath>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Finds, fetches, deletes and measures speech model files in the folders SpeechModelLayout derives
// from the store's base. Readiness and location queries run on the calling thread, while fetches,
// removals and size walks go through onWorker to a thread pool and run their blocking "…Now" form
// there. A fetch checks the folder first, turns hub reports into ModelDownloadState values and
// checks the folder again before it reports ready. Streaming variants have one folder per chunk
// length; the chunk last asked for is kept per kind in a locked map that lookups and repair read.
constexpr int defaultChunkMs = 1120;

// Allocated bytes of the regular files below the folders (links and folders
// add nothing; unreadable entries are skipped).
qint64 totalAllocatedSize(const QStringList &folders)
{
    qint64 total = 0;
    for (const QString &folder : folders) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            struct stat info {};
            // lstat looks at a link itself, so a link to a file fails S_ISREG and its target's
            // size is not counted here.
            if (::lstat(QFile::encodeName(it.next()).constData(), &info) != 0 || !S_ISREG(info.st_mode))
                continue;
            // st_blocks counts 512-byte units whatever the file system's block size: a 100-byte
            // file with 8 blocks adds 4096. A file that reports no blocks adds its length instead.
            total += info.st_blocks > 0 ? qint64(info.st_blocks) * 512 : qint64(info.st_size);
        }
    }
    return total;
}

QString missingFilesMessage()
{
    return u"Download completed but model files are missing."_s;
}

// Runs a fetch, turning its reports into states and its failure into `failed`.
bool runFetch(const std::function<void(const HubProgressHandler &)> &fetch,
              const LiveModelManager::ProgressHandler &progress)
{
    try {
        fetch([&](const HubProgress &p) { progress(LiveModelManager::mapProgress(p)); });
        return true;
    } catch (const UserError &e) {
        // The failure is already reported here, so a caller that gets false just returns. A
        // UserError passes on its own message; other exceptions pass on what(), decoded from the
        // local 8-bit encoding.
        progress(ModelDownloadState::failed(e.message()));
    } catch (const std::exception &e) {
        progress(ModelDownloadState::failed(QString::fromLocal8Bit(e.what())));
    }
    return false;
}

template<typename R>
QCoro::Task<R> awaitFuture(QFuture<R> future)
{
    // The future is a by-value parameter, so it lives in the coroutine frame until the result is
    // read. A void job has no result, and the co_return is then not compiled.
    co_await future;
    if constexpr (!std::is_void_v<R>)
        co_return future.result();
}

} // namespace

LiveModelManager::LiveModelManager(std::shared_ptr<SpeechModelStore> store)
    : m_store(store ? std::move(store) : std::make_shared<SpeechModelStore>())
{
}

LiveModelManager::~LiveModelManager()
{
    // Pool jobs hold a raw `this`, so they have to end before the members are destroyed.
    m_pool.waitForDone();
}

// Runs `job` (which never throws) on the manager's pool; the caller resumes
// on its own thread.
template<typename Job>
auto LiveModelManager::onWorker(Job job) -> QCoro::Task<std::invoke_result_t<Job>>
{
    using R = std::invoke_result_t<Job>;
    // QPromise can be moved but not copied; sharing it keeps the closure copyable where the pool
    // stores a std::function, and keeps the promise alive until the worker finishes it.
    auto promise = std::make_shared<QPromise<R>>();
    QFuture<R> future = promise->future();
    promise->start();
    m_pool.start([promise, job = std::move(job)]() mutable {
        if constexpr (std::is_void_v<R>)
            job();
        else
            promise->addResult(job());
        promise->finish();
    });
    return awaitFuture(std::move(future));
}

QCoro::Task<ModelDownloadState> LiveModelManager::state(ModelKind kind)
{
    co_return stateNow(kind);
}

QCoro::Task<std::optional<QString>> LiveModelManager::location(ModelKind kind)
{
    co_return locationNow(kind);
}

QCoro::Task<> LiveModelManager::download(ModelKind kind, LatencyPreset latency, ProgressHandler progress)
{
    // The arguments are captured by value because the job can outlive this call. `progress` is
    // then called on the pool's thread, not the caller's.
    return onWorker([this, kind, latency, progress = std::move(progress)] { downloadNow(kind, latency, progress); });
}

QCoro::Task<> LiveModelManager::deleteModel(ModelKind kind)
{
    return onWorker([this, kind] { deleteNow(kind); });
}

QCoro::Task<> LiveModelManager::repair(ModelKind kind, ProgressHandler progress)
{
    return onWorker([this, kind, progress = std::move(progress)] { repairNow(kind, progress); });
}

QCoro::Task<qint64> LiveModelManager::diskSize(ModelKind kind)
{
    return onWorker([this, kind] { return diskSizeNow(kind); });
}

QCoro::Task<ModelDownloadState> LiveModelManager::batchState(ModelKind kind)
{
    co_return batchStateNow(kind);
}

QCoro::Task<std::optional<QString>> LiveModelManager::batchLocation(ModelKind kind)
{
    co_return batchLocationNow(kind);
}

QCoro::Task<> LiveModelManager::downloadBatch(ModelKind kind, ProgressHandler progress)
{
    return onWorker([this, kind, progress = std::move(progress)] { downloadBatchNow(kind, progress); });
}

QCoro::Task<> LiveModelManager::deleteBatch(ModelKind kind)
{
    return onWorker([this, kind] { deleteBatchNow(kind); });
}

QCoro::Task<qint64> LiveModelManager::batchDiskSize(ModelKind kind)
{
    return onWorker([this, kind] { return batchDiskSizeNow(kind); });
}

int LiveModelManager::supportedChunkMs(LatencyPreset latency)
{
    switch (latency) {
    case LatencyPreset::turbo:
        return 560;
    case LatencyPreset::accurate:
        return 2240;
    // Balanced shares the 1120 below with values outside the enum. It equals defaultChunkMs, so a
    // kind with no remembered chunk repairs as balanced.
    case LatencyPreset::balanced:
        break;
    }
    return 1120;
}

ModelDownloadState LiveModelManager::mapProgress(const HubProgress &progress)
{
    if (progress.phase == HubProgress::Phase::listing)
        return ModelDownloadState::downloading(0.0);
    const double f = progress.fraction;
    // NaN, such as 0/0 gives, is tested first because std::clamp would return it unchanged; it
    // counts as done. A fraction of 1.2 becomes 1.0 and -0.1 becomes 0.0.
    return ModelDownloadState::downloading(std::isnan(f) ? 1.0 : std::clamp(f, 0.0, 1.0));
}

bool LiveModelManager::batchModelsPresent(ModelKind kind)
{
    // Looks through a default store of its own, so the answer can differ from batchStateNow() on a
    // manager built over another store.
    return SpeechModelStore().batchPresent(kind == ModelKind::multilingual);
}

QString LiveModelManager::folder(ModelKind kind, int chunkMs) const
{
    // The model manager always looks at the language group of "auto".
    return kind == ModelKind::english
        ? SpeechModelLayout::englishFolder(m_store->base(), chunkMs)
        : SpeechModelLayout::multilingualFolder(m_store->base(), SpeechModelLayout::languageGroup(u"auto"_s), chunkMs);
}

bool LiveModelManager::isComplete(ModelKind kind, const QString &folder) const
{
    return SpeechModelLayout::hasAll(folder, kind == ModelKind::english ? SpeechModelLayout::englishRequiredNames()
                                                                        : SpeechModelLayout::multilingualRequiredNames());
}

int LiveModelManager::rememberedChunk(ModelKind kind) const
{
    std::lock_guard lock(m_lock);
    // find() leaves the map alone, where operator[] would add a chunk of 0 for an unknown kind.
    // The map lives in memory, so a new manager starts from the default.
    const auto found = m_lastChunkMs.find(kind);
    return found == m_lastChunkMs.end() ? defaultChunkMs : found->second;
}

void LiveModelManager::forgetChunkMs(ModelKind kind)
{
    std::lock_guard lock(m_lock);
    m_lastChunkMs.erase(kind);
}

std::optional<QString> LiveModelManager::locationNow(ModelKind kind) const
{
    // The remembered chunk wins over the layout's order. After a turbo download, 560 is tried
    // first and the others follow; if the 560 folder is incomplete, another complete variant is
    // still returned.
    const int remembered = rememberedChunk(kind);
    if (const QString first = folder(kind, remembered); isComplete(kind, first))
        return first;
    for (int chunk : SpeechModelLayout::allChunkMs)
        if (chunk != remembered && isComplete(kind, folder(kind, chunk)))
            return folder(kind, chunk);
    return std::nullopt;
}

ModelDownloadState LiveModelManager::stateNow(ModelKind kind) const
{
    return locationNow(kind) ? ModelDownloadState::ready() : ModelDownloadState::notDownloaded();
}

void LiveModelManager::downloadNow(ModelKind kind, LatencyPreset latency, const ProgressHandler &progress)
{
    const int chunk = supportedChunkMs(latency);
    {
        std::lock_guard lock(m_lock);
        // Remembered before the fetch, so a repair after a failed download asks for the same
        // variant. The block ends the lock before any file work starts.
        m_lastChunkMs[kind] = chunk;
    }
    const QString target = folder(kind, chunk);
    if (isComplete(kind, target)) {
        progress(ModelDownloadState::ready());
        return;
    }
    // An incomplete folder is removed whole, so the fetch doesn't mix with leftovers of an earlier
    // attempt.
    QDir(target).removeRecursively();
    progress(ModelDownloadState::downloading(0.0));
    const bool fetched = runFetch([&](const HubProgressHandler &report) {
        // "auto" matches the language group folder() uses, so the fetch and the check of `target`
        // concern the same variant.
        if (kind == ModelKind::english)
            m_store->fetchEnglish(chunk, report);
        else
            m_store->fetchMultilingual(u"auto"_s, chunk, report);
    }, progress);
    if (!fetched)
        return;
    progress(ModelDownloadState::compiling());
    // A fetch that returned normally still ends as failed when a required name is missing from the
    // folder.
    progress(isComplete(kind, target) ? ModelDownloadState::ready() : ModelDownloadState::failed(missingFilesMessage()));
}

void LiveModelManager::deleteNow(ModelKind kind)
{
    // English goes one chunk folder at a time; multilingual loses its whole root, including
    // language groups other than the one folder() looks at.
    if (kind == ModelKind::english) {
        for (int chunk : SpeechModelLayout::allChunkMs)
            QDir(folder(kind, chunk)).removeRecursively();
    } else {
        QDir(SpeechModelLayout::multilingualRoot(m_store->base())).removeRecursively();
    }
    forgetChunkMs(kind);
}

void LiveModelManager::repairNow(ModelKind kind, const ProgressHandler &progress)
{
    // Read before deleteNow(), which forgets it; afterwards this would give 1120 for each kind.
    const int chunk = rememberedChunk(kind);
    deleteNow(kind);
    LatencyPreset latency = LatencyPreset::balanced;
    // Turns the chunk back into a preset, since downloadNow() takes one: 2240 gives accurate.
    // Balanced stays if no preset matches.
    for (LatencyPreset preset : allCases<LatencyPreset>())
        if (supportedChunkMs(preset) == chunk) {
            latency = preset;
            break;
        }
    downloadNow(kind, latency, progress);
}

qint64 LiveModelManager::diskSizeNow(ModelKind kind) const
{
    // Covers the same folders deleteNow() removes, so the size is what a deletion would free.
    // Folders that don't exist add 0.
    if (kind == ModelKind::multilingual)
        return totalAllocatedSize({SpeechModelLayout::multilingualRoot(m_store->base())});
    QStringList folders;
    for (int chunk : SpeechModelLayout::allChunkMs)
        folders << folder(kind, chunk);
    return totalAllocatedSize(folders);
}

QString LiveModelManager::batchFolder(ModelKind kind) const
{
    return SpeechModelLayout::batchFolder(m_store->base(), kind == ModelKind::multilingual);
}

bool LiveModelManager::batchPresent(ModelKind kind) const
{
    return m_store->batchPresent(kind == ModelKind::multilingual);
}

ModelDownloadState LiveModelManager::batchStateNow(ModelKind kind) const
{
    return batchPresent(kind) ? ModelDownloadState::ready() : ModelDownloadState::notDownloaded();
}

std::optional<QString> LiveModelManager::batchLocationNow(ModelKind kind) const
{
    return batchPresent(kind) ? std::optional(batchFolder(kind)) : std::nullopt;
}

void LiveModelManager::downloadBatchNow(ModelKind kind, const ProgressHandler &progress)
{
    // A complete model is reported ready without a fetch. Otherwise, unlike downloadNow(), nothing
    // is removed first: existing files are left to fetchBatch().
    if (batchPresent(kind)) {
        progress(ModelDownloadState::ready());
        return;
    }
    progress(ModelDownloadState::downloading(0.0));
    if (!runFetch([&](const HubProgressHandler &report) { m_store->fetchBatch(kind == ModelKind::multilingual, report); },
                  progress))
        return;
    progress(ModelDownloadState::compiling());
    progress(batchPresent(kind) ? ModelDownloadState::ready() : ModelDownloadState::failed(missingFilesMessage()));
}

void LiveModelManager::deleteBatchNow(ModelKind kind)
{
    // Works on the batch root, as batchDiskSizeNow() does, while batchLocationNow() hands out
    // batchFolder(). The remembered streaming chunk is not touched.
    QDir(SpeechModelLayout::batchRoot(m_store->base(), kind == ModelKind::multilingual)).removeRecursively();
}

qint64 LiveModelManager::batchDiskSizeNow(ModelKind kind) const
{
    return totalAllocatedSize({SpeechModelLayout::batchRoot(m_store->base(), kind == ModelKind::multilingual)});
}
