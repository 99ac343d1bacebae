// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/History/HistoryViewModel.h"

#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Runtime/Tasks.h"

#include <QCoreApplication>
#include <QLocale>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

HistoryViewModel::HistoryViewModel(QObject *parent)
    : HistoryViewModel(nullptr, parent)
{
}

HistoryViewModel::HistoryViewModel(std::shared_ptr<HistoryStoreProtocol> store, QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_entryModel(new HistoryEntryListModel(this))
    , m_groupModel(new HistoryDayGroupListModel(this))
{
}

HistoryViewModel::~HistoryViewModel() = default;

void HistoryViewModel::setCoordinator(AppCoordinator *coordinator)
{
    if (coordinator == m_coordinator)
        return;
    if (m_coordinator)
        disconnect(m_coordinator, nullptr, this, nullptr);
    m_coordinator = coordinator;
    if (coordinator)
        connect(coordinator, &AppCoordinator::historyProblemChanged, this, &HistoryViewModel::problemChanged);
    if (!m_store && coordinator)
        m_store = coordinator->env()->history;
    Q_EMIT coordinatorChanged();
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
    const bool sameFilter = query.trimmed() == m_searchQuery.trimmed();
    m_searchQuery = query;
    Q_EMIT searchQueryChanged();
    if (sameFilter)
        Q_EMIT listChanged(); // the empty state quotes the query as typed
    else
        refresh();
}

void HistoryViewModel::setSortField(HistorySortField field)
{
    if (field == m_sortField)
        return;
    m_sortField = field;
    Q_EMIT sortFieldChanged();
    refresh();
}

void HistoryViewModel::setSortFieldName(const QString &name)
{
    if (const auto field = fromRaw<HistorySortField>(name))
        setSortField(*field);
}

void HistoryViewModel::setSortDescending(bool descending)
{
    if (descending == m_sortDescending)
        return;
    m_sortDescending = descending;
    Q_EMIT sortDescendingChanged();
    refresh();
}

void HistoryViewModel::setSelection(std::optional<QUuid> id)
{
    if (id == m_selection)
        return;
    m_selection = id;
    Q_EMIT selectionChanged();
}

QString HistoryViewModel::selectionText() const
{
    return m_selection ? m_selection->toString(QUuid::WithoutBraces) : QString();
}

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

QList<HistoryEntry> HistoryViewModel::visibleEntries() const
{
    QList<HistoryEntry> shown;
    shown.reserve(m_visible.size());
    for (const qsizetype row : m_visible)
        shown.append(m_catalog->entries().at(row));
    return shown;
}

namespace {

/// A count for a plural text, which takes an int.
int count(qsizetype n) { return int(std::min<qsizetype>(n, std::numeric_limits<int>::max())); }

/// Entry equality that also holds for two durations that are both not a
/// number, so that reloading an unchanged history stays silent.
bool sameEntries(const QList<HistoryEntry> &a, const QList<HistoryEntry> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const HistoryEntry &x, const HistoryEntry &y) {
        if (x == y)
            return true;
        if (!std::isnan(x.durationSeconds) || !std::isnan(y.durationSeconds))
            return false;
        HistoryEntry xs = x, ys = y;
        xs.durationSeconds = ys.durationSeconds = 0;
        return xs == ys;
    });
}

} // namespace

void HistoryViewModel::setCatalog(std::shared_ptr<const HistoryCatalog> catalog)
{
    if (sameEntries(catalog->entries(), m_catalog->entries())) {
        if (m_catalog->isSearchable())
            return;
        // The same entries, now searchable: the rows drawn stay as they are,
        // unless a search or another order was chosen meanwhile.
        m_catalog = std::move(catalog);
        m_filter = {};
        m_entryModel->replaceCatalog(m_catalog);
        if (!m_searchQuery.trimmed().isEmpty() || m_sortField != HistorySortField::date || !m_sortDescending)
            refresh();
        return;
    }
    m_catalog = std::move(catalog);
    m_filter = {};
    refresh();
}

void HistoryViewModel::refresh()
{
    // Typing on narrows what the last keystroke found, already in order.
    const Filter filter{m_catalog.get(), HistoryCatalog::needle(m_searchQuery), m_sortField, m_sortDescending};
    const bool narrows = filter.catalog == m_filter.catalog && filter.field == m_filter.field
                         && filter.descending == m_filter.descending && filter.needle.contains(m_filter.needle);
    m_visible = narrows ? m_catalog->narrowed(m_visible, m_searchQuery)
                        : m_catalog->visible(m_searchQuery, m_sortField, m_sortDescending);
    m_filter = filter;
    QList<HistoryDayGroup> groups = m_catalog->groups(m_visible, m_sortField, m_sortDescending);
    // The list shows the entries day by day, so that each day is one section.
    QList<qsizetype> shown;
    shown.reserve(m_visible.size());
    for (const HistoryDayGroup &group : groups)
        for (const qsizetype position : group.rows)
            shown.append(m_visible.at(position));
    // Groups first: the list asks for its section headers while it resets.
    m_groupModel->reset(std::move(groups), QDate::currentDate());
    m_entryModel->reset(m_catalog, std::move(shown));
    Q_EMIT listChanged();
}

bool HistoryViewModel::isStored(QUuid id) const
{
    const auto &all = m_catalog->entries();
    return std::any_of(all.begin(), all.end(), [id](const HistoryEntry &e) { return e.id == id; });
}

QCoro::Task<> HistoryViewModel::load()
{
    const std::shared_ptr<HistoryStoreProtocol> store = m_store;
    if (!store)
        co_return;
    QPointer self(this);
    setIsLoading(true);
    auto fetch = store->all();
    QList<HistoryEntry> entries = co_await fetch;
    if (!self)
        co_return;
    // The newest entries are drawn at once, in the store's order; searching
    // and the other orders wait for the prepared catalog just below.
    if (m_searchQuery.trimmed().isEmpty() && m_sortField == HistorySortField::date && m_sortDescending)
        setCatalog(std::make_shared<const HistoryCatalog>(HistoryCatalog::datesOnly(entries)));
    // Folding, collation and day keys for tens of thousands of entries take
    // a while: never on the main thread.
    QFuture<std::shared_ptr<const HistoryCatalog>> prepared = QtConcurrent::run(
        [entries = std::move(entries)]() mutable { return std::make_shared<const HistoryCatalog>(std::move(entries)); });
    std::shared_ptr<const HistoryCatalog> catalog = co_await prepared;
    if (!self)
        co_return;
    setCatalog(std::move(catalog));
    setIsLoading(false);
    if (!m_selection || !isStored(*m_selection))
        setSelection(m_visible.isEmpty() ? std::nullopt : std::optional(m_catalog->entries().at(m_visible.first()).id));
}

QCoro::Task<> HistoryViewModel::deleteEntry(QUuid id)
{
    const std::shared_ptr<HistoryStoreProtocol> store = m_store;
    if (!store)
        co_return;
    QPointer self(this);
    const bool wasSelected = m_selection == id;
    QList<QUuid> before;
    for (const qsizetype row : m_visible)
        before.append(m_catalog->entries().at(row).id);
    auto removal = store->deleteEntry(id);
    co_await removal;
    if (!self)
        co_return;
    auto reload = load();
    co_await reload;
    if (!self || !wasSelected)
        co_return;
    const qsizetype position = before.indexOf(id);
    const qsizetype n = m_visible.size();
    if (n == 0)
        setSelection(std::nullopt);
    else
        setSelection(m_catalog->entries().at(m_visible.at(position < 0 ? 0 : std::min(n - 1, position))).id);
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
    if (m_visible.isEmpty())
        return {};
    return tr("%Ln dictations", nullptr, count(m_visible.size()));
}

QString HistoryViewModel::countAccessibleName() const
{
    return m_visible.isEmpty() ? QString() : tr("%Ln dictations shown", nullptr, count(m_visible.size()));
}

QString HistoryViewModel::emptySymbol() const
{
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
    return tr("This permanently deletes all %Ln saved dictations from this computer. This can't be undone.", nullptr,
              count(m_catalog->size()));
}
