// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Mocks/MockPolishModelManager.h"

// Keeps no state, so state() and diskSize() answer the same before and after download() or
// remove().
QCoro::Task<ModelDownloadState> MockPolishModelManager::state()
{
    co_return ModelDownloadState::notDownloaded();
}

QCoro::Task<> MockPolishModelManager::download(ProgressHandler progress)
{
    // The handler may be empty; the download then finishes without a report.
    if (progress) {
        progress(ModelDownloadState::downloading(0.5));
        progress(ModelDownloadState::ready());
    }
    co_return;
}

QCoro::Task<> MockPolishModelManager::remove()
{
    co_return;
}

QCoro::Task<qint64> MockPolishModelManager::diskSize()
{
    co_return 0;
}
