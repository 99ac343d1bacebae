// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Coordinator/CoordinatorLifecycleHost.h"

#include "Core/Coordinator/AppCoordinator.h"

namespace {

// Reads and writes the coordinator's state for the lifecycle helpers and keeps nothing of its own
// beyond the reference m_c. Single values go through the coordinator's assign together with the
// signal that belongs to them, maps changed here are edited in place and followed by an explicit
// emit, and most other calls are handed to the coordinator's own methods. Map lookups turn a
// missing key into nullopt, so a caller can tell an unset entry from a stored one.
template<typename Map, typename Value>
std::optional<Value> entry(const Map &map, ModelKind kind)
{
    // The iterator tells a missing key from a stored default value; value(kind) would return a
    // default-constructed Value in both cases.
    const auto it = map.constFind(kind);
    if (it == map.cend())
        return std::nullopt;
    // The entry is copied out, so the result stays valid when the map changes later.
    return *it;
}

/// Stores or removes one size; an in-place change always notifies.
void storeSize(AppCoordinator::DiskSizes &sizes, ModelKind kind, std::optional<qint64> bytes)
{
    // The test is on the optional, not on the number: a size of 0 is stored as an entry, while
    // nullopt removes the key. Removing a key that is not there does nothing.
    if (bytes)
        sizes.insert(kind, *bytes);
    else
        sizes.remove(kind);
}

} // namespace

DictationStatus CoordinatorLifecycleHost::status() const
{
    return m_c.status();
}

void CoordinatorLifecycleHost::setErrorBanner(const std::optional<QString> &message)
{
    m_c.setErrorBanner(message);
}

std::optional<ModelDownloadState> CoordinatorLifecycleHost::downloadState(ModelKind kind) const
{
    // Both template arguments are spelled out because Value appears only in the return type and
    // cannot be deduced.
    return entry<AppCoordinator::DownloadStates, ModelDownloadState>(m_c.m_downloadStates, kind);
}

void CoordinatorLifecycleHost::setDownloadState(ModelKind kind, const ModelDownloadState &state)
{
    m_c.setDownloadState(kind, state);
}

void CoordinatorLifecycleHost::setModelDiskSize(ModelKind kind, std::optional<qint64> bytes)
{
    // The edit comes before the signal so that directly connected slots read the new map. No old
    // value is compared, so storing the same size twice notifies twice.
    storeSize(m_c.m_modelDiskSizes, kind, bytes);
    Q_EMIT m_c.modelDiskSizesChanged();
}

std::optional<ModelDownloadState> CoordinatorLifecycleHost::batchDownloadState(ModelKind kind) const
{
    return entry<AppCoordinator::DownloadStates, ModelDownloadState>(m_c.m_batchDownloadStates, kind);
}

void CoordinatorLifecycleHost::setBatchDownloadState(ModelKind kind, const ModelDownloadState &state)
{
    // insert replaces an earlier state of the same kind, so the map holds one state per kind.
    m_c.m_batchDownloadStates.insert(kind, state);
    Q_EMIT m_c.batchDownloadStatesChanged();
}

void CoordinatorLifecycleHost::setBatchModelDiskSize(ModelKind kind, std::optional<qint64> bytes)
{
    storeSize(m_c.m_batchModelDiskSizes, kind, bytes);
    Q_EMIT m_c.batchModelDiskSizesChanged();
}

ModelDownloadState CoordinatorLifecycleHost::polishModelState() const
{
    return m_c.m_polishModelState;
}

void CoordinatorLifecycleHost::setPolishModelState(const ModelDownloadState &state)
{
    // The member and the signal have to be a matching pair, or listeners of this property would
    // miss the change.
    m_c.assign(m_c.m_polishModelState, state, &AppCoordinator::polishModelStateChanged);
}

void CoordinatorLifecycleHost::setPolishModelDiskSize(qint64 bytes)
{
    m_c.assign(m_c.m_polishModelDiskSize, bytes, &AppCoordinator::polishModelDiskSizeChanged);
}

void CoordinatorLifecycleHost::setIsWarmingUp(bool value)
{
    m_c.setIsWarmingUp(value);
}

void CoordinatorLifecycleHost::setLoadedModel(std::optional<ModelKind> model)
{
    m_c.assign(m_c.m_loadedModel, model, &AppCoordinator::loadedModelChanged);
}

void CoordinatorLifecycleHost::setActiveModel(ModelKind model)
{
    m_c.assign(m_c.m_activeModel, model, &AppCoordinator::activeModelChanged);
}

void CoordinatorLifecycleHost::setHotkeyRecordingTarget(const std::optional<QString> &target)
{
    m_c.assign(m_c.m_hotkeyRecordingTarget, target, &AppCoordinator::hotkeyRecordingTargetChanged);
}

std::optional<QString> CoordinatorLifecycleHost::hotkeyRecordingTarget() const
{
    return m_c.m_hotkeyRecordingTarget;
}

void CoordinatorLifecycleHost::setHotkeyRecordingHint(const std::optional<QString> &hint)
{
    m_c.assign(m_c.m_hotkeyRecordingHint, hint, &AppCoordinator::hotkeyRecordingHintChanged);
}

std::optional<PermissionStatus> CoordinatorLifecycleHost::permissionStatus(PermissionKind kind) const
{
    // A kind without a stored status gives nullopt, which differs from a stored notDetermined.
    const auto it = m_c.m_permissionStatuses.constFind(kind);
    if (it == m_c.m_permissionStatuses.cend())
        return std::nullopt;
    return *it;
}

void CoordinatorLifecycleHost::setPermissionStatus(PermissionKind kind, PermissionStatus status)
{
    m_c.setPermissionStatus(kind, status);
}

void CoordinatorLifecycleHost::setMicDevices(const QList<MicDevice> &devices)
{
    m_c.setMicDevices(devices);
}

void CoordinatorLifecycleHost::setLastExternalApp(const FrontmostApp &app)
{
    // The value is wrapped to match the optional member, so this setter can replace the app but
    // cannot clear it.
    m_c.assign(m_c.m_lastExternalApp, std::optional<FrontmostApp>(app), &AppCoordinator::lastExternalAppChanged);
}

void CoordinatorLifecycleHost::openWindow(const QString &windowID, bool park)
{
    m_c.openWindow(windowID, park);
}

void CoordinatorLifecycleHost::dismissWindow(const QString &windowID)
{
    // The action may be unset; the request is then dropped without notice.
    if (m_c.m_dismissWindowAction)
        m_c.m_dismissWindowAction(windowID);
}

void CoordinatorLifecycleHost::startStreamRouters()
{
    m_c.startStreamRouters();
}

QCoro::Task<> CoordinatorLifecycleHost::startDictation(std::optional<HotkeyPreset> preset)
{
    // The coordinator's task is returned as it is, so the caller awaits that coroutine directly
    // with no extra one in between. stopDictation and cancelDictation work the same way.
    return m_c.startDictation(std::move(preset));
}

QCoro::Task<> CoordinatorLifecycleHost::stopDictation()
{
    return m_c.stopDictation();
}

QCoro::Task<> CoordinatorLifecycleHost::cancelDictation()
{
    return m_c.cancelDictation();
}
