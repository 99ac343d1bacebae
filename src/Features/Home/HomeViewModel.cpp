// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Home/HomeViewModel.h"

#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Runtime/Tasks.h"
#include "Core/Settings/SettingsStore.h"
#include "Core/Support/WindowId.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Keeps the home page's totals, recent dictations, set-up checklist and permission message in step
// with the coordinator. follow() subscribes to the change signals and then runs each refresh once
// for the starting state. Permissions and checklist are recomputed at once, while history goes
// through reload(), fetch() and apply(), with m_generation letting only the latest read through.
// apply() refreshes the checklist too, because whether anything was dictated is judged from the
// entries it stores.
bool granted(const AppCoordinator::PermissionStatuses &statuses, PermissionKind kind)
{
    // A kind with no entry counts as not granted, so the empty map used without a coordinator
    // grants nothing.
    const auto it = statuses.constFind(kind);
    return it != statuses.cend() && *it == PermissionStatus::granted;
}

} // namespace

void HomeViewModel::follow(AppCoordinator *coordinator)
{
    if (coordinator) {
        connect(coordinator, &AppCoordinator::statusChanged, this, &HomeViewModel::reload);
        connect(coordinator, &AppCoordinator::permissionStatusesChanged, this, [this] {
            updatePermissionsReady();
            updateChecklist();
        });
        connect(coordinator, &AppCoordinator::downloadStatesChanged, this, &HomeViewModel::updateChecklist);
        // The checklist names the active model but takes readiness from the primary model in the
        // settings, so it listens to both changes.
        connect(coordinator, &AppCoordinator::activeModelChanged, this, &HomeViewModel::updateChecklist);
        connect(coordinator->env()->settings.get(), &SettingsStore::primaryModelChanged, this,
                &HomeViewModel::updateChecklist);
    }
    updatePermissionsReady();
    updateChecklist();
    reload();
}

bool HomeViewModel::permissionsReady() const
{
    return m_permissionsReady;
}

void HomeViewModel::updatePermissionsReady()
{
    const auto statuses = m_coordinator ? m_coordinator->permissionStatuses() : AppCoordinator::PermissionStatuses{};
    const bool microphone = granted(statuses, PermissionKind::microphone);
    const bool accessibility = granted(statuses, PermissionKind::accessibility);
    // Without a coordinator this is false and the message below names both permissions.
    const bool ready = m_coordinator && microphone && accessibility;
    QString message;
    if (!microphone && !accessibility)
        message = tr("Quenvo needs Microphone and Accessibility access. Audio stays on this computer.");
    else if (!microphone)
        message = tr("Quenvo needs Microphone access. Audio stays on this computer.");
    else if (!accessibility)
        message = tr("Quenvo needs Accessibility access to type into other apps.");
    const bool readyChanged = std::exchange(m_permissionsReady, ready) != ready;
    // The exchange stands first so that short-circuiting can't skip storing the message. The
    // message counts on its own: granting the microphone while Accessibility is missing leaves
    // ready false but changes the text.
    if (std::exchange(m_permissionsMessage, message) != message || readyChanged)
        Q_EMIT permissionsReadyChanged();
}

void HomeViewModel::updateChecklist()
{
    if (!m_coordinator)
        return;
    const auto statuses = m_coordinator->permissionStatuses();
    const ModelKind primary = m_coordinator->env()->settings->primaryModel();
    const auto model = m_coordinator->downloadStates().constFind(primary);
    m_checklist.setState({
        .microphoneGranted = granted(statuses, PermissionKind::microphone),
        .accessibilityGranted = granted(statuses, PermissionKind::accessibility),
        .modelReady = model != m_coordinator->downloadStates().cend()
                      && model->kind == ModelDownloadState::Kind::ready,
        .hasDictated = !m_entries.isEmpty(),
        .modelName = displayName(m_coordinator->activeModel()),
    });
}

void HomeViewModel::reload()
{
    if (!m_coordinator)
        return;
    // Counted up before the history setting is checked, so that switching history off also
    // outdates a read still under way, which would otherwise refill the page.
    const quint64 generation = ++m_generation;
    const auto &env = m_coordinator->env();
    if (!env->settings->historyEnabled()) {
        // An empty summary clears the totals and the recent list, and marks the first dictation as
        // not done.
        apply({});
        return;
    }
    Tasks::detach(fetch(this, env->history, generation), u"home page history read"_s);
}

// Takes all it needs as parameters because the view model may be destroyed during the wait: the
// shared pointer keeps the store alive, and the QPointer tells whether there is still a page to
// update.
QCoro::Task<> HomeViewModel::fetch(QPointer<HomeViewModel> self, std::shared_ptr<HistoryStoreProtocol> history,
                                   quint64 generation)
{
    const HistorySummary summary = co_await history->summary(RecentDictationsModel::shownCount);
    // With reads 4 and 5 under way m_generation is 5, so the answer to 4 is dropped whichever
    // arrives first.
    if (!self || self->m_generation != generation)
        co_return;
    self->apply(summary);
}

void HomeViewModel::apply(const HistorySummary &summary)
{
    // Sampled before the entries are replaced, for the comparison further down.
    const bool hadRecent = hasRecent();
    const HomeStats stats = HomeStats::from(summary);
    m_entries = summary.newest;
    m_recentModel.setEntries(summary.newest);
    if (std::exchange(m_stats, stats) != stats)
        Q_EMIT statsChanged();
    if (hadRecent != hasRecent())
        Q_EMIT hasRecentChanged();
    // Must follow the assignment to m_entries, from which the checklist derives hasDictated.
    updateChecklist();
    // Sent after each applied read, even when no figure changed, and last, so that listeners find
    // everything up to date.
    Q_EMIT reloaded();
}

// Runs the action behind a checklist row; `step` is a GetStartedModel::Step passed as an int, and
// a value outside the enum does nothing.
void HomeViewModel::setUp(int step)
{
    if (!m_coordinator)
        return;
    switch (GetStartedModel::Step(step)) {
    case GetStartedModel::Microphone:
        Tasks::detach(m_coordinator->requestPermission(PermissionKind::microphone), u"microphone set-up"_s);
        break;
    case GetStartedModel::Accessibility:
        m_coordinator->env()->permissions->openSystemSettings(PermissionKind::accessibility);
        break;
    case GetStartedModel::Model:
        Tasks::detach(m_coordinator->downloadModel(m_coordinator->env()->settings->primaryModel()),
                      u"model set-up"_s);
        break;
    // This row shows the shortcut instead of a button, so there is nothing to run.
    case GetStartedModel::FirstDictation:
        break;
    }
}

void HomeViewModel::openSetup()
{
    if (m_coordinator)
        m_coordinator->openWindow(WindowId::onboarding);
}

void HomeViewModel::seeAll()
{
    if (!m_coordinator)
        return;
    // The section is chosen first, so that the main window comes up already on the history.
    m_coordinator->setSelectedSection(AppSection::history);
    m_coordinator->openMain();
}
