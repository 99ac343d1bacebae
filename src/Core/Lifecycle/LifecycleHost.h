// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/DictationStatus.h"
#include "Core/Models/FrontmostApp.h"
#include "Core/Models/HotkeyPreset.h"
#include "Core/Models/MicDevice.h"
#include "Core/Models/ModelDownloadState.h"
#include "Core/Models/ModelKind.h"
#include "Core/Models/PermissionKind.h"
#include "Core/Models/PermissionStatus.h"

#include <QCoroTask>
#include <QList>

#include <QString>

#include <optional>

/// The observable state that the lifecycle helpers (start-up, downloads,
/// warm-up, shortcut recording) read and write, and the session operations
/// the shortcuts drive. The coordinator owns that state and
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

    /// The last known state of a permission; absent when not yet read.
    virtual std::optional<PermissionStatus> permissionStatus(PermissionKind kind) const = 0;
    /// Stores one entry of the permission states; always notifies.
    virtual void setPermissionStatus(PermissionKind kind, PermissionStatus status) = 0;
    /// The microphones.
    virtual void setMicDevices(const QList<MicDevice> &devices) = 0;
    /// The last application other than this one that became active.
    virtual void setLastExternalApp(const FrontmostApp &app) = 0;
    /// Calls the open-window action with `windowID`; without one the request
    /// is dropped, or kept until one is registered when `park` is set.
    virtual void openWindow(const QString &windowID, bool park) = 0;
    /// Calls the dismiss-window action with `windowID`, when one is registered.
    virtual void dismissWindow(const QString &windowID) = 0;

    /// Starts the routers over the services' streams; once per process.
    virtual void startStreamRouters() = 0;
    /// The session operations the shortcuts start.
    virtual QCoro::Task<> startDictation(std::optional<HotkeyPreset> preset) = 0;
    virtual QCoro::Task<> stopDictation() = 0;
    virtual QCoro::Task<> cancelDictation() = 0;
};
