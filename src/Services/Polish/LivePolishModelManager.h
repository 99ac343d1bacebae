// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/PolishModelManaging.h"
#include "Platform/Hub/HubClient.h"

#include <QString>
#include <QThreadPool>

#include <optional>

/// The files of the local language model behind the polish, kept in the hub
/// cache: "<cacheRoot>/models--<namespace>--<name>/snapshots/<revision>/".
///
/// Holds no state of its own: every answer is read from the cache when asked.
/// A snapshot is complete when the model file is there, is a regular file
/// holding at least one byte, and no entry of the snapshot is a dangling link.
/// The manager never opens the model. Nothing here throws.
class LivePolishModelManager final : public PolishModelManaging
{
public:
    /// A manager over the hub cache at `cacheRoot`, fetching from `hub`.
    explicit LivePolishModelManager(QString cacheRoot = defaultCacheRoot(), HubClient hub = HubClient());
    ~LivePolishModelManager() override;

    /// The hub repository of the model.
    static QString repository() { return QStringLiteral("Qwen/Qwen3-1.7B-GGUF"); }
    /// The model's single weights file in that repository.
    static QString modelFileName() { return QStringLiteral("Qwen3-1.7B-Q8_0.gguf"); }
    /// The revision fetched.
    static QString revision() { return QStringLiteral("main"); }
    /// The shared hub cache: "<XDG cache>/Quenvo/hub".
    static QString defaultCacheRoot();

    QCoro::Task<ModelDownloadState> state() override;
    QCoro::Task<> download(ProgressHandler progress) override;
    QCoro::Task<> remove() override;
    QCoro::Task<qint64> diskSize() override;
    /// The model file's size in the hub's listing; 0 when the hub can't be read.
    QCoro::Task<qint64> downloadSize() override;

    /// True when a complete snapshot of the model is in the cache.
    bool isDownloaded() const;
    /// The model file of a complete snapshot, or nothing.
    std::optional<QString> completeModelFile() const;
    /// The cached repository folder ("models--…"), or nothing.
    std::optional<QString> cachedRepoDirectory() const;
    /// The snapshot folder, whether it exists or not.
    QString snapshotFolder() const;

    /// The completeness test of a snapshot folder (see the class comment).
    static bool snapshotIsComplete(const QString &folder);
    /// Bytes of every file below `folder`, hidden ones included; 0 when it
    /// cannot be read.
    static qint64 directorySize(const QString &folder);
    /// A reported fraction limited to 0…1; not-a-number counts as 1.
    static double clampedFraction(double fraction);
    /// The failure reported when a fetch leaves no complete snapshot.
    static QString missingFilesMessage();

private:
    void fetch(const ProgressHandler &progress) const;

    QString m_cacheRoot;
    HubClient m_hub;
    QThreadPool m_pool;
};
