// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/HistoryEntry.h"
#include "Features/Main/CoordinatorBoundModel.h"
#include "Features/Home/GetStartedModel.h"
#include "Features/Home/HomeStats.h"
#include "Features/Home/RecentDictationsModel.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QtQmlIntegration>

#include <memory>

class HistoryStoreProtocol;

/// The home page's own state over the coordinator: the usage statistics and
/// the recent dictations read from the history, whether the permissions
/// call-out shows, the get-started checklist, and the page's links.
///
/// The statistics are counted by the history store and only the newest
/// dictations are read, so a long history costs no memory here. The history
/// is read when the coordinator is set (the page comes on
/// screen) and again at every change of the dictation status, so a finished
/// dictation shows once the status returns to idle. Each read carries a
/// generation number: a read that was overtaken by a newer one is dropped
/// when it ends, and a read that ends after the view model is gone writes
/// nowhere. Main thread only.
class HomeViewModel : public CoordinatorBoundModel
{
    Q_OBJECT
    QML_ELEMENT
    /// Total words, with the locale's grouping.
    Q_PROPERTY(QString wordsText READ wordsText NOTIFY statsChanged)
    /// Number of dictations, with the locale's grouping.
    Q_PROPERTY(QString sessionsText READ sessionsText NOTIFY statsChanged)
    /// Average words per minute, or "—".
    Q_PROPERTY(QString wpmText READ wpmText NOTIFY statsChanged)
    /// Estimated time saved: "42s", "59m", "1.5h".
    Q_PROPERTY(QString timeSavedText READ timeSavedText NOTIFY statsChanged)
    /// The three newest dictations.
    Q_PROPERTY(RecentDictationsModel *recent READ recentModel CONSTANT)
    /// There is at least one stored dictation (the recent section shows).
    Q_PROPERTY(bool hasRecent READ hasRecent NOTIFY hasRecentChanged)
    /// The four setup steps.
    Q_PROPERTY(GetStartedModel *checklist READ checklist CONSTANT)
    /// Microphone and Accessibility access are both granted, so the
    /// permissions call-out is hidden.
    Q_PROPERTY(bool permissionsReady READ permissionsReady NOTIFY permissionsReadyChanged)
    /// The call-out's message: names only the access still missing, as the
    /// checklist below it does.
    Q_PROPERTY(QString permissionsMessage READ permissionsMessage NOTIFY permissionsReadyChanged)

public:
    using CoordinatorBoundModel::CoordinatorBoundModel;

    const HomeStats &stats() const { return m_stats; }
    QString wordsText() const { return m_stats.wordsText(); }
    QString sessionsText() const { return m_stats.sessionsText(); }
    QString wpmText() const { return m_stats.wpmFormatted(); }
    QString timeSavedText() const { return m_stats.timeSaved(); }
    /// The newest stored dictations of the last read (those the recent
    /// section shows), newest first.
    const QList<HistoryEntry> &entries() const { return m_entries; }
    RecentDictationsModel *recentModel() { return &m_recentModel; }
    bool hasRecent() const { return !m_entries.isEmpty(); }
    GetStartedModel *checklist() { return &m_checklist; }
    bool permissionsReady() const;
    QString permissionsMessage() const { return m_permissionsMessage; }

    /// Reads the history again, unless it is off: then the page shows no
    /// dictations and the history is not asked.
    void reload();

    /// Runs the action of a checklist step that is not done: asks for the
    /// microphone, opens the desktop's Accessibility settings or downloads
    /// the settings' primary model. The first dictation has no action.
    Q_INVOKABLE void setUp(int step);
    /// Opens the onboarding window, when the application registered a way to.
    Q_INVOKABLE void openSetup();
    /// Shows the History section and brings the main window forward.
    Q_INVOKABLE void seeAll();

Q_SIGNALS:
    void statsChanged();
    void hasRecentChanged();
    void permissionsReadyChanged();
    /// A read of the history was applied (tests wait for it).
    void reloaded();

protected:
    /// Follows `coordinator` and reads the history.
    void follow(AppCoordinator *coordinator) override;

private:
    static QCoro::Task<> fetch(QPointer<HomeViewModel> self, std::shared_ptr<HistoryStoreProtocol> history,
                               quint64 generation);
    void apply(const HistorySummary &summary);
    void updateChecklist();
    void updatePermissionsReady();

    /// Counts the reads started; only the newest one may apply.
    quint64 m_generation = 0;
    HomeStats m_stats;
    QList<HistoryEntry> m_entries;
    bool m_permissionsReady = false;
    QString m_permissionsMessage;
    RecentDictationsModel m_recentModel;
    GetStartedModel m_checklist;
};
