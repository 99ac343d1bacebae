// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Lifecycle/LifecycleHost.h"

// Adapts the coordinator to the LifecycleHost interface, so that code written against the
// interface needs no knowledge of AppCoordinator. The overrides all work through the one reference
// m_c and no state is copied here, so reads reflect what the coordinator holds at that moment. The
// forward declaration is enough because only a reference is stored; the implementation needs the
// full class.
class AppCoordinator;

/// Lets the lifecycle helpers (start-up, downloads, warm-up, shortcut
/// recording) read and write the coordinator's observable state, with the
/// coordinator's own publication rules: assignments notify when the value
/// changes, a map entry always notifies.
class CoordinatorLifecycleHost final : public LifecycleHost
{
public:
    // Only binds the reference; the coordinator's state is not touched until a method is called.
    explicit CoordinatorLifecycleHost(AppCoordinator &coordinator)
        : m_c(coordinator)
    {
    }

    DictationStatus status() const override;
    void setErrorBanner(const std::optional<QString> &message) override;
    std::optional<ModelDownloadState> downloadState(ModelKind kind) const override;
    void setDownloadState(ModelKind kind, const ModelDownloadState &state) override;
    // nullopt removes the entry for the kind, while 0 is kept as a size.
    void setModelDiskSize(ModelKind kind, std::optional<qint64> bytes) override;
    std::optional<ModelDownloadState> batchDownloadState(ModelKind kind) const override;
    void setBatchDownloadState(ModelKind kind, const ModelDownloadState &state) override;
    void setBatchModelDiskSize(ModelKind kind, std::optional<qint64> bytes) override;
    ModelDownloadState polishModelState() const override;
    void setPolishModelState(const ModelDownloadState &state) override;
    // Takes a plain number, so unlike the sizes per kind it can be overwritten but not removed.
    void setPolishModelDiskSize(qint64 bytes) override;
    void setIsWarmingUp(bool value) override;
    void setLoadedModel(std::optional<ModelKind> model) override;
    void setActiveModel(ModelKind model) override;
    void setHotkeyRecordingTarget(const std::optional<QString> &target) override;
    std::optional<QString> hotkeyRecordingTarget() const override;
    void setHotkeyRecordingHint(const std::optional<QString> &hint) override;
    std::optional<PermissionStatus> permissionStatus(PermissionKind kind) const override;
    void setPermissionStatus(PermissionKind kind, PermissionStatus status) override;
    void setMicDevices(const QList<MicDevice> &devices) override;
    // Can replace the remembered app but not clear it.
    void setLastExternalApp(const FrontmostApp &app) override;
    void openWindow(const QString &windowID, bool park) override;
    // Does nothing while the coordinator has no dismiss action set.
    void dismissWindow(const QString &windowID) override;
    void startStreamRouters() override;
    QCoro::Task<> startDictation(std::optional<HotkeyPreset> preset) override;
    QCoro::Task<> stopDictation() override;
    QCoro::Task<> cancelDictation() override;

private:
    // Not owned: the coordinator must outlive this object.
    AppCoordinator &m_c;
};
