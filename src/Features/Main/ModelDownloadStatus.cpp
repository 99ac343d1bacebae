// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Main/ModelDownloadStatus.h"

#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Settings/SettingsStore.h"
#include "Core/Runtime/Tasks.h"
#include "Features/Main/CoordinatorCommands.h"

#include <algorithm>
#include <cmath>
#include <utility>

using K = ModelDownloadState::Kind;

// Presents the files of one model, picked by kind and batch, and starts actions on them. The
// getters work from the coordinator's current state, and the can… rules decide both what is
// offered and whether an action runs. Download, remove and reveal go through the commands object,
// while repair awaits the coordinator itself so that it can report the outcome. Changed inputs and
// coordinator signals both end in changed, which makes bindings read everything again.
ModelDownloadStatus::ModelDownloadStatus(QObject *parent)
    : QObject(parent)
{
    connect(this, &ModelDownloadStatus::inputsChanged, this, &ModelDownloadStatus::changed);
}

void ModelDownloadStatus::setCoordinator(AppCoordinator *coordinator)
{
    if (m_coordinator == coordinator)
        return;
    if (m_coordinator) {
        // Both sources are released, the coordinator and its settings store, because both were
        // connected below. Otherwise the former coordinator would go on triggering changed here.
        disconnect(m_coordinator, nullptr, this, nullptr);
        disconnect(m_coordinator->env()->settings.get(), nullptr, this, nullptr);
    }
    m_coordinator = coordinator;
    if (coordinator) {
        for (auto signal : {&AppCoordinator::downloadStatesChanged, &AppCoordinator::batchDownloadStatesChanged,
                            &AppCoordinator::modelDiskSizesChanged, &AppCoordinator::batchModelDiskSizesChanged,
                            &AppCoordinator::loadedModelChanged, &AppCoordinator::isWarmingUpChanged,
                            &AppCoordinator::statusChanged, &AppCoordinator::activeModelChanged})
            connect(coordinator, signal, this, &ModelDownloadStatus::changed);
        // The chosen model lives in the settings rather than in the coordinator, and isWarmingUp
        // compares against it, so this signal is needed as well.
        connect(coordinator->env()->settings.get(), &SettingsStore::primaryModelChanged, this,
                &ModelDownloadStatus::changed);
    }
    Q_EMIT inputsChanged();
}

void ModelDownloadStatus::setCommands(CoordinatorCommands *commands)
{
    if (m_commands == commands)
        return;
    m_commands = commands;
    Q_EMIT inputsChanged();
}

void ModelDownloadStatus::setKindName(const QString &raw)
{
    if (const auto kind = fromRaw<ModelKind>(raw))
        setKind(*kind);
}

void ModelDownloadStatus::setKind(ModelKind kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    Q_EMIT inputsChanged();
}

void ModelDownloadStatus::setBatch(bool batch)
{
    if (m_batch == batch)
        return;
    m_batch = batch;
    Q_EMIT inputsChanged();
}

ModelDownloadState ModelDownloadStatus::modelState() const
{
    if (!m_coordinator)
        return ModelDownloadState::notDownloaded();
    // Dictation and file-transcription models share the same kinds but have separate state maps,
    // so m_batch picks the map and m_kind the entry. A kind with no entry counts as not
    // downloaded.
    const AppCoordinator::DownloadStates states =
        m_batch ? m_coordinator->batchDownloadStates() : m_coordinator->downloadStates();
    return states.value(m_kind, ModelDownloadState::notDownloaded());
}

QString ModelDownloadStatus::stateName() const
{
    switch (modelState().kind) {
    case K::notDownloaded:
        return QStringLiteral("notDownloaded");
    case K::downloading:
        return QStringLiteral("downloading");
    case K::compiling:
        return QStringLiteral("compiling");
    case K::ready:
        return QStringLiteral("ready");
    case K::failed:
        return QStringLiteral("failed");
    }
    return {};
}

double ModelDownloadStatus::clampedFraction(double fraction)
{
    // NaN would pass through std::clamp unchanged, and converting it to int in wholePercent is
    // undefined. Infinity is caught here too, so it gives 0 and not 1.
    if (!std::isfinite(fraction))
        return 0.0;
    return std::clamp(fraction, 0.0, 1.0);
}

int ModelDownloadStatus::wholePercent(double fraction)
{
    // Clamping comes before scaling, so 1.2 gives 100 and -0.5 gives 0. Truncation keeps 0.996 at
    // 99, so 100 does not appear before the fraction reaches 1.
    return int(std::trunc(clampedFraction(fraction) * 100.0));
}

double ModelDownloadStatus::fraction() const
{
    // One copy of the state serves both the test and the value, so kind and fraction belong to the
    // same moment.
    const ModelDownloadState state = modelState();
    return state.kind == K::downloading ? clampedFraction(state.fraction) : 0.0;
}

int ModelDownloadStatus::percent() const
{
    const ModelDownloadState state = modelState();
    return state.kind == K::downloading ? wholePercent(state.fraction) : 0;
}

QString ModelDownloadStatus::failureMessage() const
{
    const ModelDownloadState state = modelState();
    return state.kind == K::failed ? state.message : QString();
}

qint64 ModelDownloadStatus::diskSize() const
{
    if (!m_coordinator)
        return 0;
    return (m_batch ? m_coordinator->batchModelDiskSizes() : m_coordinator->modelDiskSizes()).value(m_kind, 0);
}

bool ModelDownloadStatus::isLoaded() const
{
    // The loaded model is known by kind alone, so without the batch test a file-transcription
    // model would show as loaded whenever the dictation model of its kind is.
    return m_coordinator && !m_batch && m_coordinator->loadedModel() == m_kind;
}

bool ModelDownloadStatus::isWarmingUp() const
{
    // The coordinator's flag does not say which model is loading; comparing with the primary model
    // ties it to this one.
    return m_coordinator && !m_batch && m_coordinator->isWarmingUp()
        && m_coordinator->env()->settings->primaryModel() == m_kind;
}

bool ModelDownloadStatus::canDownload() const
{
    return is(K::notDownloaded) || is(K::failed);
}

QString ModelDownloadStatus::deleteRefusal() const
{
    // The coordinator is asked only about complete files, so a missing or half-fetched model gives
    // no reason here even though it cannot be deleted.
    if (!m_coordinator || !is(K::ready))
        return {};
    return m_coordinator->deleteRefusal(m_kind, m_batch).value_or(QString());
}

bool ModelDownloadStatus::canDelete() const
{
    return m_coordinator && is(K::ready) && !m_coordinator->deleteRefusal(m_kind, m_batch);
}

bool ModelDownloadStatus::canRepair() const
{
    return !m_batch && is(K::ready) && !isWarmingUp();
}

bool ModelDownloadStatus::canReveal() const
{
    return is(K::ready);
}

void ModelDownloadStatus::download()
{
    // The rule is checked again at the call, since the state may have moved on after the button
    // was drawn. The other actions do the same.
    if (!m_commands || !canDownload())
        return;
    if (m_batch)
        m_commands->downloadBatchModel(kindName());
    else
        m_commands->downloadModel(kindName());
}

void ModelDownloadStatus::remove()
{
    if (!m_commands || !canDelete())
        return;
    if (m_batch)
        m_commands->deleteBatchModel(kindName());
    else
        m_commands->deleteModel(kindName());
}

void ModelDownloadStatus::repair()
{
    // The model can still count as ready just after a repair begins, so canRepair alone would not
    // stop a second press; m_repairing does.
    if (!m_coordinator || !canRepair() || m_repairing)
        return;
    // Flag and text are set before the coroutine is created, because a QCoro task runs at once up
    // to its first suspension. Set afterwards, they could overwrite the result of a repair that
    // had already finished.
    m_repairing = true;
    setRepairText(tr("Repairing…"));
    Tasks::detach(runRepair(this, m_coordinator, m_kind), QStringLiteral("model repair"));
}

// Static, with guarded pointers instead of this, because the object may be destroyed while the
// repair is running. The kind is copied, so the repair keeps the one it was started with.
QCoro::Task<> ModelDownloadStatus::runRepair(QPointer<ModelDownloadStatus> self, QPointer<AppCoordinator> coordinator,
                                             ModelKind kind)
{
    co_await coordinator->repairModel(kind);
    // The QPointer is null if the object went away during the await; the repair has run by then,
    // and there is nobody left to tell.
    if (!self)
        co_return;
    self->m_repairing = false;
    const ModelDownloadState state = self->modelState();
    // Success is judged by the model's state after the await, not by a value returned from
    // repairModel.
    if (state.kind == K::ready)
        self->setRepairText(tr("Repaired: the model's files were fetched afresh."));
    else
        self->setRepairText(tr("Couldn't repair the model: %1").arg(state.message));
}

void ModelDownloadStatus::setRepairText(const QString &text)
{
    // std::exchange stores the new text and hands back the old one, so the signal is sent only
    // when the two differ.
    if (std::exchange(m_repairText, text) != text)
        Q_EMIT repairTextChanged();
}

void ModelDownloadStatus::reveal()
{
    if (!m_commands || !canReveal())
        return;
    if (m_batch)
        m_commands->revealBatchModel(kindName());
    else
        m_commands->revealModel(kindName());
}
