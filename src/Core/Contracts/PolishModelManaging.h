// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/ModelDownloadState.h"

#include <QCoroTask>

#include <functional>

/// The files of the local language model used by the polish. Nothing here throws.
class PolishModelManaging
{
public:
    /// Takes progress states, from any thread; the last call is `ready` or `failed`.
    using ProgressHandler = std::function<void(const ModelDownloadState &)>;

    virtual ~PolishModelManaging() = default;

    /// `ready` when a complete copy is present, else `notDownloaded`.
    virtual QCoro::Task<ModelDownloadState> state() = 0;
    /// Fetches the model, reporting through `progress`.
    virtual QCoro::Task<> download(ProgressHandler progress) = 0;
    /// Deletes the downloaded model.
    virtual QCoro::Task<> remove() = 0;
    /// Bytes the downloaded model takes; 0 when absent.
    virtual QCoro::Task<qint64> diskSize() = 0;
    /// Bytes a download fetches, as the model's source lists them; 0 when
    /// that is not known.
    virtual QCoro::Task<qint64> downloadSize() { co_return 0; }
};
