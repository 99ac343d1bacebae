// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/PolishModelManaging.h"

/// A polish model that is never downloaded: downloads report 0.5 then ready
/// within the call, and the state stays `notDownloaded`.
class MockPolishModelManager : public PolishModelManaging
{
public:
    QCoro::Task<ModelDownloadState> state() override;
    QCoro::Task<> download(ProgressHandler progress) override;
    QCoro::Task<> remove() override;
    QCoro::Task<qint64> diskSize() override;
};
