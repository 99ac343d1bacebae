// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/History/HistoryViewModel.h"

#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Runtime/Tasks.h"

#include <QCoreApplication>
#include <QLocale>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoroFuture>
#include <QCoroSignal>
#include <QCoroTimer>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

// Keeps the list of dictations in step with the store, the search text and the sort order. A
// search runs in find(), which may first publish a quick partial screen through showFirstScreen(),
// then builds a catalog of keys on a worker thread and hands it to arrange(). That sorts and
// groups the keys, reads the first page of entries and updates both list models; a change of sort
// order enters there directly. Each stage takes a generation number and gives up after a wait when
// a newer run has begun. load() wraps a search with the loading flag and a repair of the
// selection, and deletion ends in a load.
HistoryViewModel::HistoryViewModel(QObject *parent)
    : HistoryViewModel(nullptr, parent)
{
}

// `store` may be null; setCoordinator() then supplies it from the coordinator's environment.
HistoryViewModel::HistoryViewModel(std::shared_ptr<HistoryStoreProtocol> store, QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_entryModel(new HistoryEntryListModel(this))
    , m_groupModel(new HistoryDayGroupListModel(this))
{
    // One thread, so preparations run one after the other in the order they were started.
    m_preparing.setMaxThreadCount(1);
    // The list model reads its entries through this function. It looks up m_store on each call, so
    // a store that arrives after construction is used too.
    m_entryModel->setFetch([this](QList<qint64> refs) -> QCoro::Task<QList<HistoryEntry>> {
        const std::shared_ptr<HistoryStoreProtocol> store = m_store; // read before the first suspension
        if (!store)
            co_return QList<HistoryEntry>{};
        auto reading = store->fetch(std::move(refs));
        co_return co_await reading;
    });
}

HistoryViewModel::~HistoryViewModel() = default;

void HistoryViewModel::setCoordinator(AppCoordinator *coordinator)
{
    if (coordinator == m_coordinator)
        return;
    // Otherwise changes in the former coordinator would still be announced as this one's problem.
    if (m_coordinator)
        disconnect(m_coordinator, nullptr, this, nullptr);
    m_coordinator = coordinator;
    if (coordinator)
        connect(coordinator, &AppCoordinator::historyProblemChanged, this, &HistoryViewModel::problemChanged);
    // A store that is already set stays: neither one given to the constructor nor one from an
    // earlier coordinator is replaced.
    if (!m_store && coordinator)
        m_store = coordinator->env()->history;
    Q_EMIT coordinatorChanged();
    // problem() is read from the coordinator, so a change of coordinator can change it as well.
    Q_EMIT problemChanged();
}

QString HistoryViewModel::problem() const
{
    return m_coordinator ? m_coordinator->historyProblem().value_or(QString()) : QString();
}

void HistoryViewModel::setSearchQuery(const QString &query)
{
    if (query == m_searchQuery)
        return;
    // Outer white space does not count: going from "tea" to "tea " starts no search.
    const bool sameFilter = query.trimmed() == m_searchQuery.trimmed();
    m_searchQuery = query;
    Q_EMIT searchQueryChanged();
    if (sameFilter)
        Q_EMIT listChanged(); // the empty state quotes the query as typed
    else
        Tasks::detach(find(), u"History search"_s);
}

// A new order needs no search of the store; arrange() works on the keys already in the catalog.
void HistoryViewModel::setSortField(HistorySortField field)
{
    if (field == m_sortField)
        return;
    m_sortField = field;
    Q_EMIT sortFieldChanged();
    Tasks::detach(arrange(), u"History sort"_s);
}

void HistoryViewModel::setSortFieldName(const QString &name)
{
    // A name that matches no sort field leaves the order as it is.
    if (const auto field = fromRaw<HistorySortField>(name))
        setSortField(*field);
}

void HistoryViewModel::setSortDescending(bool descending)
{
    if (descending == m_sortDescending)
        return;
    m_sortDescending = descending;
    Q_EMIT sortDescendingChanged();
    Tasks::detach(arrange(), u"History sort"_s);
}

void HistoryViewModel::setSelection(std::optional<QUuid> id)
{
    if (id == m_selection)
        return;
    m_selection = id;
    // Its handle in the store, to tell later whether it is still stored.
    const qsizetype found = id ? m_catalog->indexOf(*id) : -1;
    // None when the id is not in the catalog; isSelectionStored() then has no handle to read the
    // entry by.
    m_selectionRef = found < 0 ? std::nullopt : std::optional(m_catalog->keys().at(found).ref);
    Q_EMIT selectionChanged();
}

QString HistoryViewModel::selectionText() const
{
    return m_selection ? m_selection->toString(QUuid::WithoutBraces) : QString();
}

// Text that is not a valid id parses to the null id and clears the selection, as an empty string
// does.
void HistoryViewModel::setSelectionText(const QString &id)
{
    const QUuid uuid(id);
    setSelection(uuid.isNull() ? std::nullopt : std::optional(uuid));
}

void HistoryViewModel::setIsLoading(bool loading)
{
    if (loading == m_isLoading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

QCoro::Task<QList<HistoryEntry>> HistoryViewModel::visibleEntries() const
{
    // A first screen shows part of the search: the whole is awaited.
    while (!isSettled())
        co_await qCoro(this, &HistoryViewModel::listChanged);
    if (!m_store || m_visible.isEmpty())
        co_return QList<HistoryEntry>{};
    // m_visible holds positions in m_catalog. They are turned into handles before the next wait,
    // because a later search may replace both.
    QList<qint64> refs;
    refs.reserve(m_visible.size());
    for (const qsizetype position : m_visible)
        refs.append(m_catalog->keys().at(position).ref);
    auto reading = m_store->fetch(std::move(refs));
    co_return co_await reading;
}

namespace {

/// A count for a plural text, which takes an int.
int count(qsizetype n) { return int(std::min<qsizetype>(n, std::numeric_limits<int>::max())); }

/// Key equality that also holds for two durations that are both not a
/// number, so that reloading an unchanged history stays silent.
bool sameKeys(const HistoryCatalog &a, const HistoryCatalog &b)
{
    return a.total() == b.total()
           && std::equal(a.keys().begin(), a.keys().end(), b.keys().begin(), b.keys().end(),
                         [](const HistoryKey &x, const HistoryKey &y) {
                             // NaN never equals itself, so a plain comparison would report a
                             // change on each reload.
                             const bool bothNaN = std::isnan(x.durationSeconds) && std::isnan(y.durationSeconds);
                             return x.ref == y.ref && x.id == y.id && x.msecs == y.msecs
                                    && x.targetAppName == y.targetAppName
                                    && (bothNaN || x.durationSeconds == y.durationSeconds);
                         });
}

} // namespace

// True when the list shows the result of this search; false without a store or when a newer search
// or arrangement overtook it. load() uses this to decide whether it may judge the selection.
QCoro::Task<bool> HistoryViewModel::find()
{
    const std::shared_ptr<HistoryStoreProtocol> store = m_store;
    if (!store)
        co_return false;
    QPointer self(this);
    // Any later find() raises the counter, and the comparison after each wait then ends this run
    // before it can publish old results.
    const quint64 generation = ++m_findGeneration;
    const QString needle = HistoryQuery::needle(m_searchQuery);
    std::optional<HistoryMatches> matches;
    // A new search (the page's first) shows its first screen first; a reload does not.
    const bool firstScreen = m_shownNeedle != needle;
    // None comes back when the first screen was too small to show or the search was overtaken. The
    // second case ends here; the first goes on to the full search below.
    if (firstScreen) {
        auto showing = showFirstScreen(needle, generation);
        matches = co_await showing;
        if (!self || generation != m_findGeneration)
            co_return false;
    }
    if (!matches) {
        auto finding = store->find(needle);
        matches = co_await finding;
        if (!self || generation != m_findGeneration)
            co_return false;
    }
    // Tens of thousands of keys are prepared away from the main thread.
    auto preparing = QtConcurrent::run(&m_preparing, [found = std::move(*matches)]() mutable {
        return std::make_shared<const HistoryCatalog>(std::move(found));
    });
    // The worker owns the matches moved into it and touches no member, so only the result has to
    // be checked against the generation.
    std::shared_ptr<const HistoryCatalog> catalog = co_await preparing;
    if (!self || generation != m_findGeneration)
        co_return false;
    m_findDone = generation;
    m_shownNeedle = needle;
    // While a first screen is shown, m_catalog is still that of an earlier search, so equal keys
    // would say nothing about the rows on screen.
    if (m_shown && !m_partial && sameKeys(*catalog, *m_catalog))
        co_return true;
    // Set before arrange(), which takes its keys from this member.
    m_catalog = std::move(catalog);
    auto arranging = arrange();
    co_return co_await arranging;
}

// Gives the complete matches, either because the short scan reached everything or from the full
// search after the first screen was drawn. `needle` refers to a string in the frame of find(),
// which stays alive because it awaits this task.
QCoro::Task<std::optional<HistoryMatches>> HistoryViewModel::showFirstScreen(const QString &needle,
                                                                            quint64 generation)
{
    const std::shared_ptr<HistoryStoreProtocol> store = m_store;
    QPointer self(this);
    // The scan starts at the end of the history that the list shows first. Only an ascending date
    // order begins with the oldest entries; the other orders scan from the newest.
    const bool oldestFirst = m_sortField == HistorySortField::date && !m_sortDescending;
    auto searching = store->findRecent(needle, kFirstScreenScan, oldestFirst);
    HistoryMatches recent = co_await searching;
    // Returned without a look at the generation: nothing has been published yet, and find() makes
    // that check itself.
    if (recent.complete)
        co_return std::optional(std::move(recent));
    if (!self || generation != m_findGeneration)
        co_return std::nullopt;
    // Only whole days: the day where the search stopped may have more matches.
    const qint64 partialDay = HistoryCatalog::localJulianDay(recent.edgeMsecs);
    // `recent` is moved from here, so the edge of the scan had to be read before.
    const auto catalog = std::make_shared<const HistoryCatalog>(HistoryCatalog(std::move(recent)).withoutDay(partialDay));
    // Too few rows are left for a screen, so nothing is shown until the full search is done.
    if (catalog->size() < kFirstScreenRows)
        co_return std::nullopt;
    // Arranged right here rather than in m_preparing, where it could wait behind a preparation
    // that is still running.
    Arrangement arrangement = arranged(*catalog, m_sortField, m_sortDescending);
    auto reading = store->fetch(m_entryModel->refsOf(*catalog, arrangement.shown, HistoryEntryListModel::kPageSize));
    const QList<HistoryEntry> firstPage = co_await reading;
    if (!self || generation != m_findGeneration)
        co_return std::nullopt;
    m_groupModel->reset(std::move(arrangement.groups), QDate::currentDate());
    // Without a search, the number of rows is known: the list's length stays as it is.
    const qsizetype rows = needle.isEmpty() ? catalog->total() : arrangement.shown.size();
    m_entryModel->replace(catalog, std::move(arrangement.shown), firstPage, rows);
    m_storedCount = catalog->total();
    // With a search the number of matches is not known yet, so the former count stays until
    // arrange() sets it.
    if (needle.isEmpty())
        m_shownCount = catalog->total();
    // Recorded already at this point, so that a further find() for the same needle counts as a
    // reload and skips the first screen.
    m_shownNeedle = needle;
    m_partial = true;
    Q_EMIT listChanged();
    // The whole search leaves the processor to the first screen's drawing,
    // and is never started for a keystroke that the next one overtakes.
    co_await QCoro::sleepFor(kWholeSearchDelay);
    if (!self || generation != m_findGeneration)
        co_return std::nullopt;
    auto finding = store->find(needle);
    co_return co_await finding;
}

HistoryViewModel::Arrangement HistoryViewModel::arranged(const HistoryCatalog &catalog, HistorySortField field,
                                                         bool descending)
{
    Arrangement arrangement;
    arrangement.sorted = catalog.sorted(field, descending);
    arrangement.groups = catalog.groups(arrangement.sorted, field, descending);
    // The list shows the entries day by day, so that each day is one section.
    arrangement.shown.reserve(arrangement.sorted.size());
    // Two levels of positions: a group's rows index `sorted`, whose values index the catalog. With
    // sorted {4, 1, 7} and groups with rows {0, 2} and {1}, the list shows {4, 7, 1}.
    for (const HistoryDayGroup &group : arrangement.groups)
        for (const qsizetype position : group.rows)
            arrangement.shown.append(arrangement.sorted.at(position));
    return arrangement;
}

// Publishes the current catalog in the current order. Its generation is separate from that of
// find(), so a change of sort order overtakes an arrangement without ending a search that is still
// running.
QCoro::Task<bool> HistoryViewModel::arrange()
{
    const std::shared_ptr<HistoryStoreProtocol> store = m_store;
    QPointer self(this);
    const quint64 generation = ++m_arrangeGeneration;
    // Its own hold on the catalog: find() may replace m_catalog during the waits, and the
    // positions computed here are valid only for this one.
    const std::shared_ptr<const HistoryCatalog> catalog = m_catalog;
    // The order is copied into the task, so the worker never reads members that the main thread
    // may change.
    auto preparing = QtConcurrent::run(&m_preparing, [catalog, field = m_sortField, descending = m_sortDescending] {
        return arranged(*catalog, field, descending);
    });
    Arrangement arrangement = co_await preparing;
    if (!self || generation != m_arrangeGeneration)
        co_return false;
    // The first screen's entries are read before the list changes, so that
    // it is drawn once, complete.
    QList<HistoryEntry> firstPage;
    const QList<qint64> firstRefs = m_entryModel->refsOf(*catalog, arrangement.shown, HistoryEntryListModel::kPageSize);
    // Without a store or any rows there is nothing to read, and the first page stays empty.
    if (store && !firstRefs.isEmpty()) {
        auto reading = store->fetch(firstRefs);
        firstPage = co_await reading;
    }
    // Checked again because the fetch was a wait of its own. From here to the signal nothing
    // suspends, so no other task on this thread sees the members half updated.
    if (!self || generation != m_arrangeGeneration)
        co_return false;
    m_arrangeDone = generation;
    m_visible = std::move(arrangement.sorted);
    m_shownCount = m_visible.size();
    m_storedCount = catalog->total();
    // Groups first: the list asks for its section headers while it changes.
    m_groupModel->reset(std::move(arrangement.groups), QDate::currentDate());
    m_entryModel->complete(catalog, std::move(arrangement.shown), firstPage);
    m_shown = true;
    m_partial = false;
    // Comes last, when the counts, both models and the flags already agree.
    Q_EMIT listChanged();
    co_return true;
}

// False without a selection too, which lets load() pick the first entry.
QCoro::Task<bool> HistoryViewModel::isSelectionStored()
{
    if (!m_selection)
        co_return false;
    const QUuid id = *m_selection;
    // The quick answer. Past this point the entry is either deleted or hidden by the search, and
    // only the store can tell which.
    if (m_catalog->indexOf(id) >= 0)
        co_return true;
    // Not found by the search: read by its handle, when it had one.
    if (!m_selectionRef)
        co_return false;
    auto reading = m_store->fetch({*m_selectionRef});
    const QList<HistoryEntry> entries = co_await reading;
    // The id is compared as well, so that the handle alone does not decide that this is the
    // selected entry.
    co_return !entries.isEmpty() && entries.first().id == id;
}

// Searches again and, if its result is the one shown, moves a selection that is no longer stored
// to the first row. A selected entry that the search merely hides stays selected.
QCoro::Task<> HistoryViewModel::load()
{
    if (!m_store)
        co_return;
    QPointer self(this);
    setIsLoading(true);
    auto finding = find();
    const bool current = co_await finding;
    if (!self)
        co_return;
    // A search typed meanwhile shows its own entries; the selection waits for the next load.
    bool repair = false;
    if (current) {
        auto checking = isSelectionStored();
        repair = !co_await checking;
    }
    if (!self)
        co_return;
    setIsLoading(false);
    // With an empty list the selection is cleared; row 0 exists otherwise.
    if (repair)
        setSelection(m_visible.isEmpty() ? std::nullopt : std::optional(m_entryModel->id(0)));
}

QCoro::Task<> HistoryViewModel::deleteEntry(QUuid id)
{
    const std::shared_ptr<HistoryStoreProtocol> store = m_store;
    if (!store)
        co_return;
    QPointer self(this);
    // Noted before the waits, since load() replaces the selection when its entry is gone.
    const bool wasSelected = m_selection == id;
    // The row order before the deletion, needed afterwards to find the neighbour of the removed
    // row.
    QList<QUuid> before;
    for (qsizetype row = 0; row < m_entryModel->rowCount(); ++row)
        before.append(m_entryModel->id(row));
    auto removal = store->deleteEntry(id);
    co_await removal;
    if (!self)
        co_return;
    auto reload = load();
    co_await reload;
    if (!self || !wasSelected)
        co_return;
    // The entry that moved up into the gap is selected, or the new last one. Of rows A, B, C,
    // removing B (position 1, n = 2) selects C; removing C gives min(1, 2) = 1, which is B. An id
    // that was not listed gives the first row.
    const qsizetype position = before.indexOf(id);
    const qsizetype n = m_entryModel->rowCount();
    if (n == 0)
        setSelection(std::nullopt);
    else
        setSelection(m_entryModel->id(position < 0 ? 0 : std::min(n - 1, position)));
}

void HistoryViewModel::reload()
{
    Tasks::detach(load(), u"History load"_s);
}

void HistoryViewModel::remove(const QString &id)
{
    Tasks::detach(deleteEntry(QUuid(id)), u"History delete"_s);
}

QString HistoryViewModel::countText() const
{
    // No text at all for an empty list, where the empty state speaks instead.
    if (m_shownCount == 0)
        return {};
    return tr("%Ln dictations", nullptr, count(m_shownCount));
}

QString HistoryViewModel::countAccessibleName() const
{
    return m_shownCount == 0 ? QString() : tr("%Ln dictations shown", nullptr, count(m_shownCount));
}

QString HistoryViewModel::emptySymbol() const
{
    // A query of white space alone counts as no search, the same rule that setSearchQuery()
    // applies.
    return m_searchQuery.trimmed().isEmpty() ? u"text.bubble"_s : u"magnifyingglass"_s;
}

QString HistoryViewModel::emptyTitle() const
{
    return m_searchQuery.trimmed().isEmpty() ? tr("No dictations yet") : tr("No matches");
}

QString HistoryViewModel::emptyMessage() const
{
    if (m_searchQuery.trimmed().isEmpty())
        return tr("Your transcribed dictations will appear here once you start dictating. Everything stays on this "
                  "computer.");
    return tr("No dictations match “%1”.",
              "Empty-state message shown in History when no saved dictations match the current search query")
        .arg(m_searchQuery);
}

QString HistoryViewModel::descendingLabel() const
{
    // The labels follow the field: descending means newest, last in the alphabet or longest.
    // Duration leaves the switch for the return at the end.
    switch (m_sortField) {
    case HistorySortField::date:
        return u"Newest first"_s;
    case HistorySortField::app:
        return u"Z to A"_s;
    case HistorySortField::duration:
        break;
    }
    return u"Longest first"_s;
}

QString HistoryViewModel::ascendingLabel() const
{
    // The counterpart of descendingLabel(); both need a case when a sort field is added, or it
    // gets the duration label.
    switch (m_sortField) {
    case HistorySortField::date:
        return u"Oldest first"_s;
    case HistorySortField::app:
        return u"A to Z"_s;
    case HistorySortField::duration:
        break;
    }
    return u"Shortest first"_s;
}

QString HistoryViewModel::clearAllMessage() const
{
    // Counts what is stored, not what is shown: with 3 matches out of 200 dictations the message
    // says 200, as clearing ignores the search.
    return tr("This permanently deletes all %Ln saved dictations from this computer. This can't be undone.", nullptr,
              count(m_storedCount));
}
