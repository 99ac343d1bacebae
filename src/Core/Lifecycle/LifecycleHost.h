// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/DictationStatus.h"
#include "Core/Models/ModelDownloadState.h"
#include "Core/Models/ModelKind.h"

#include <QString>

#include <optional>

/// The observable state that the lifecycle helpers (downloads, warm-up,
/// shortcut recording) read and write. The coordinator owns that state and
/// implements this; the helpers never keep a copy, so the views see one
/// source of truth. Main thread only.
class LifecycleHost
{
public:
    virtual ~LifecycleHost() = default;

    /// The dictation status.
    virtual DictationStatus status() const = 0;
    /// Shows a banner (absent clears it).
    virtual void setErrorBanner(const std::optional<QString> &message) = 0;

    /// The mirrored state of a streaming model; absent when not yet known.
    virtual std::optional<ModelDownloadState> downloadState(ModelKind kind) const = 0;
    /// Stores one entry of the streaming states; always notifies.
    virtual void setDownloadState(ModelKind kind, const ModelDownloadState &state) = 0;
    /// Stores (or, when absent, removes) one streaming model's size on disk.
    virtual void setModelDiskSize(ModelKind kind, std::optional<qint64> bytes) = 0;
    /// The mirrored state of a batch model; absent when not yet known.
    virtual std::optional<ModelDownloadState> batchDownloadState(ModelKind kind) const = 0;
    /// Stores one entry of the batch states; always notifies.
    virtual void setBatchDownloadState(ModelKind kind, const ModelDownloadState &state) = 0;
    /// Stores (or, when absent, removes) one batch model's size on disk.
    virtual void setBatchModelDiskSize(ModelKind kind, std::optional<qint64> bytes) = 0;
    /// The polish model's state.
    virtual ModelDownloadState polishModelState() const = 0;
    virtual void setPolishModelState(const ModelDownloadState &state) = 0;
    /// The polish model's size on disk (0 when not ready).
    virtual void setPolishModelDiskSize(qint64 bytes) = 0;

    /// A warm-up runs.
    virtual void setIsWarmingUp(bool value) = 0;
    /// The model the engine was last prepared with.
    virtual void setLoadedModel(std::optional<ModelKind> model) = 0;
    /// The model the user chose.
    virtual void setActiveModel(ModelKind model) = 0;

    /// The recorder that is recording a shortcut, and the hint under it.
    virtual void setHotkeyRecordingTarget(const std::optional<QString> &target) = 0;
    virtual std::optional<QString> hotkeyRecordingTarget() const = 0;
    virtual void setHotkeyRecordingHint(const std::optional<QString> &hint) = 0;
};
