// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Contracts/HistoryStoreProtocol.h"
#include "Features/History/HistoryCatalog.h"
#include "Features/History/HistoryDayGroupListModel.h"
#include "Features/History/HistoryEntryListModel.h"
#include "Features/History/HistorySortField.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>
#include <optional>


/// Everything the History page shows of the stored dictations: the history
/// loaded from the store, the search text, the sort and the selection, and
/// from them the visible entries and their day groups (as list models) and
/// the toolbar's texts and enable rules.
///
/// The store searches (in its database, for a store on disk) and answers
/// with the keys of the entries found; the view model sorts and groups the
/// keys and the list reads the entries of the rows it shows, a page at a
/// time, so a long history costs only what is on screen. A search or sort
/// that a newer one overtakes is dropped. Properties notify only when their
/// value changes. Main thread only.
class HistoryViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    /// Where the store comes from in QML: the coordinator's container.
    Q_PROPERTY(AppCoordinator *coordinator READ coordinator WRITE setCoordinator NOTIFY coordinatorChanged REQUIRED)
    /// The search text as typed.
    Q_PROPERTY(QString searchQuery READ searchQuery WRITE setSearchQuery NOTIFY searchQueryChanged)
    /// The sort key: "date", "app" or "duration".
    Q_PROPERTY(QString sortField READ sortFieldName WRITE setSortFieldName NOTIFY sortFieldChanged)
    /// The sort direction; true (newest, Z, longest first) at start.
    Q_PROPERTY(bool sortDescending READ sortDescending WRITE setSortDescending NOTIFY sortDescendingChanged)
    /// The selected entry's UUID (without braces), "" for none.
    Q_PROPERTY(QString selection READ selectionText WRITE setSelectionText NOTIFY selectionChanged)
    /// True while load() waits for the store.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    /// The visible entries as drawn: day by day, in the sort's order within each day.
    Q_PROPERTY(HistoryEntryListModel *visibleEntries READ visibleModel CONSTANT)
    /// The day groups of the visible entries.
    Q_PROPERTY(HistoryDayGroupListModel *dayGroups READ dayGroupModel CONSTANT)
    /// Every stored entry, whatever the search.
    Q_PROPERTY(int entryCount READ entryCount NOTIFY listChanged)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY listChanged)
    /// "12 dictations" (absent, "", while nothing is visible) and its spoken form.
    Q_PROPERTY(QString countText READ countText NOTIFY listChanged)
    Q_PROPERTY(QString countAccessibleName READ countAccessibleName NOTIFY listChanged)
    /// Export works on the visible entries; Clear All on every loaded one.
    Q_PROPERTY(bool canExport READ canExport NOTIFY listChanged)
    Q_PROPERTY(bool canClearAll READ canClearAll NOTIFY listChanged)
    /// The empty state: "No matches" for a search, "No dictations yet" otherwise.
    Q_PROPERTY(QString emptySymbol READ emptySymbol NOTIFY listChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY listChanged)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY listChanged)
    /// Whether the clear-search button shows (any text, even spaces).
    Q_PROPERTY(bool canClearSearch READ canClearSearch NOTIFY searchQueryChanged)
    /// The order options' labels for the current sort key ("Newest first"…).
    Q_PROPERTY(QString descendingLabel READ descendingLabel NOTIFY sortFieldChanged)
    Q_PROPERTY(QString ascendingLabel READ ascendingLabel NOTIFY sortFieldChanged)
    /// The message of the clear-all confirmation, counting every loaded entry.
    Q_PROPERTY(QString clearAllMessage READ clearAllMessage NOTIFY listChanged)
    /// The stored history's trouble this run (found damaged and kept aside,
    /// could not be opened…), "" for none: said on the page for as long as
    /// Quenvo runs.
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)

public:
    explicit HistoryViewModel(QObject *parent = nullptr);
    /// A view model over `store` (tests, and pages built from C++).
    explicit HistoryViewModel(std::shared_ptr<HistoryStoreProtocol> store, QObject *parent = nullptr);
    ~HistoryViewModel() override;

    AppCoordinator *coordinator() const { return m_coordinator; }
    /// Takes the coordinator's history store unless one was given already.
    void setCoordinator(AppCoordinator *coordinator);
    const std::shared_ptr<HistoryStoreProtocol> &store() const { return m_store; }

    QString searchQuery() const { return m_searchQuery; }
    void setSearchQuery(const QString &query);
    HistorySortField sortField() const { return m_sortField; }
    void setSortField(HistorySortField field);
    QString sortFieldName() const { return rawValue(m_sortField); }
    void setSortFieldName(const QString &name);
    bool sortDescending() const { return m_sortDescending; }
    void setSortDescending(bool descending);
    std::optional<QUuid> selection() const { return m_selection; }
    void setSelection(std::optional<QUuid> id);
    QString selectionText() const;
    void setSelectionText(const QString &id);
    bool isLoading() const { return m_isLoading; }
    /// Whether the last search and sort asked for are shown in full.
    bool isSettled() const { return m_findDone == m_findGeneration && m_arrangeDone == m_arrangeGeneration; }

    /// The entries that match the search, in the sort's order (what an export
    /// writes), read from the store; the list model draws them grouped by day.
    QCoro::Task<QList<HistoryEntry>> visibleEntries() const;
    /// The visible entries by local day.
    QList<HistoryDayGroup> groupedByDay() const { return m_groupModel->groups(); }

    HistoryEntryListModel *visibleModel() const { return m_entryModel; }
    HistoryDayGroupListModel *dayGroupModel() const { return m_groupModel; }
    int entryCount() const { return int(m_storedCount); }
    int visibleCount() const { return m_entryModel->rowCount(); }
    QString countText() const;
    QString countAccessibleName() const;
    bool canExport() const { return m_entryModel->rowCount() > 0; }
    bool canClearAll() const { return m_storedCount > 0; }
    QString emptySymbol() const;
    QString emptyTitle() const;
    QString emptyMessage() const;
    bool canClearSearch() const { return !m_searchQuery.isEmpty(); }
    QString descendingLabel() const;
    QString ascendingLabel() const;
    QString clearAllMessage() const;
    QString problem() const;

    /// Searches the store again and repairs the selection: an entry no
    /// longer stored gives way to the first visible one (or none).
    QCoro::Task<> load();
    /// Deletes the entry `id` from the store and reloads; when it was
    /// selected, the entry that took its place in the visible list (or the
    /// new last one) becomes selected.
    QCoro::Task<> deleteEntry(QUuid id);

    /// load() and deleteEntry() for QML; failures end in the log.
    Q_INVOKABLE void reload();
    Q_INVOKABLE void remove(const QString &id);

Q_SIGNALS:
    void coordinatorChanged();
    void searchQueryChanged();
    void sortFieldChanged();
    void sortDescendingChanged();
    void selectionChanged();
    void isLoadingChanged();
    /// The loaded or the visible entries changed.
    void listChanged();
    void problemChanged();

public:
    /// Searched for the first screen: the newest (or oldest) entries of a
    /// long history, as many as this.
    static constexpr qsizetype kFirstScreenScan = 5000;
    /// The rows a first screen shows at least, else the whole search is awaited.
    static constexpr qsizetype kFirstScreenRows = 20;
    /// How long a shown first screen waits before the whole search starts.
    static constexpr std::chrono::milliseconds kWholeSearchDelay{100};

private:
    /// The found entries in the order shown: their positions in the catalog
    /// in the sort's order, their day groups, and the positions day by day.
    struct Arrangement
    {
        QList<qsizetype> sorted;
        QList<HistoryDayGroup> groups;
        QList<qsizetype> shown;
    };
    static Arrangement arranged(const HistoryCatalog &catalog, HistorySortField field, bool descending);

    void setIsLoading(bool loading);
    /// Searches the store and shows what it found; false when a newer
    /// search overtook this one.
    QCoro::Task<bool> find();
    /// Shows the matches among the newest (or oldest) entries while the
    /// rest is searched; the whole search's matches when they were all.
    QCoro::Task<std::optional<HistoryMatches>> showFirstScreen(const QString &needle, quint64 generation);
    /// Sorts and groups the found entries and shows them; false when
    /// overtaken.
    QCoro::Task<bool> arrange();
    /// Whether the selected entry is still stored, found by the search or not.
    QCoro::Task<bool> isSelectionStored();

    QPointer<AppCoordinator> m_coordinator;
    std::shared_ptr<HistoryStoreProtocol> m_store;
    std::shared_ptr<const HistoryCatalog> m_catalog = std::make_shared<HistoryCatalog>();
    QList<qsizetype> m_visible; // positions in m_catalog, in the sort's order
    quint64 m_findGeneration = 0, m_findDone = 0;
    quint64 m_arrangeGeneration = 0, m_arrangeDone = 0;
    bool m_shown = false; // a search was shown
    std::optional<QString> m_shownNeedle; // the needle of the search shown, in full or its first screen
    bool m_partial = false; // only the first screen of a search is shown
    qsizetype m_storedCount = 0; // entries stored, as the last search (or its first screen) found
    qsizetype m_shownCount = 0; // entries found by the search shown (its first screen keeps the last known)
    QThreadPool m_preparing; // builds the catalogs and arrangements of long histories
    QString m_searchQuery;
    HistorySortField m_sortField = HistorySortField::date;
    bool m_sortDescending = true;
    std::optional<QUuid> m_selection;
    std::optional<qint64> m_selectionRef; // the selection's HistoryKey::ref, when known
    bool m_isLoading = false;
    HistoryEntryListModel *m_entryModel;
    HistoryDayGroupListModel *m_groupModel;
};
