// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/History/HistoryEntryListModel.h"

#include "Core/DebugAudioStore.h"
#include "Core/Models/LanguageOption.h"
#include "Features/History/HistoryEntryText.h"

#include "Core/Runtime/Tasks.h"

#include <QFileInfo>
#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

// Serves the History cards from a shared catalog of keys, reading full entries only when a view
// asks for them. data() answers a missing entry with an empty value and queues a read of its page;
// readPage() stores the answer and reports the rows changed, so the view reads them again.
// replace() starts a new list and raises the generation, which makes pages still on their way be
// dropped. complete() extends a partly given list in place when it can.
HistoryEntryListModel::HistoryEntryListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

namespace {

/// An overfull cache of read entries starts again: a few thousand cards.
constexpr qsizetype kCachedEntries = 4000;

} // namespace

void HistoryEntryListModel::replace(std::shared_ptr<const HistoryCatalog> catalog, QList<qsizetype> rows,
                                    const QList<HistoryEntry> &known, qsizetype count)
{
    // Reads started for the former list compare this number when they return and give up.
    ++m_generation;
    m_catalog = std::move(catalog);
    m_rows = std::move(rows);
    m_waitingRead = false;
    m_entries.clear();
    m_requested.clear();
    remember(known);
    // Rows present both before and after, taken before resize() changes m_count. Going from 100
    // rows to 60 keeps 60, so rows 0 to 59 are reported changed and 40 are removed. The default
    // count of -1 gives way to the number of rows.
    const qsizetype kept = std::min(m_count, std::max(count, m_rows.size()));
    resize(std::max(count, m_rows.size()));
    if (kept > 0)
        Q_EMIT dataChanged(index(0), index(int(kept - 1)));
    Q_EMIT restarted();
}

void HistoryEntryListModel::complete(std::shared_ptr<const HistoryCatalog> catalog, QList<qsizetype> rows,
                                     const QList<HistoryEntry> &known)
{
    const qsizetype kept = m_rows.size();
    // Extending in place needs the shown ids to match the start of the new rows, and no waiting
    // row to have been read. The check runs before the catalog is swapped, because id() reads the
    // old one.
    bool begins = !m_waitingRead && kept <= rows.size();
    for (qsizetype row = 0; begins && row < kept; ++row)
        begins = catalog->keys().at(rows.at(row)).id == id(row);
    if (!begins) {
        replace(std::move(catalog), std::move(rows), known);
        return;
    }
    const qsizetype before = m_count, after = rows.size();
    m_catalog = std::move(catalog);
    m_rows = std::move(rows);
    // With 25 rows given at first, page 0 may have been requested for those alone. Dropping its
    // mark lets rows 25 to 39 ask for it.
    remember(known);
    // The page the first screen read in part is read again in full.
    m_requested.remove(kept / kPageSize);
    resize(after);
    // Rows that were waiting already exist in the view, so they are reported as changed; resize()
    // reported only those added or removed at the end.
    if (kept < std::min(before, after))
        Q_EMIT dataChanged(index(int(kept)), index(int(std::min(before, after) - 1)));
}

void HistoryEntryListModel::resize(qsizetype count)
{
    // m_count changes between the begin and end calls, as Qt's model protocol demands. An equal
    // count emits nothing.
    if (count > m_count) {
        beginInsertRows({}, int(m_count), int(count - 1));
        m_count = count;
        endInsertRows();
    } else if (count < m_count) {
        beginRemoveRows({}, int(count), int(m_count - 1));
        m_count = count;
        endRemoveRows();
    }
}

QList<qint64> HistoryEntryListModel::refs(qsizetype from, qsizetype count) const
{
    QList<qint64> refs;
    // Clamped to the list: of 100 rows, refs(80, 40) gives rows 80 to 99.
    for (qsizetype row = from; row < std::min(from + count, m_rows.size()); ++row)
        refs.append(m_catalog->keys().at(m_rows.at(row)).ref);
    return refs;
}

QList<qint64> HistoryEntryListModel::refsOf(const HistoryCatalog &catalog, const QList<qsizetype> &rows,
                                            qsizetype count)
{
    QList<qint64> refs;
    for (qsizetype row = 0; row < std::min(count, rows.size()); ++row)
        refs.append(catalog.keys().at(rows.at(row)).ref);
    return refs;
}

void HistoryEntryListModel::remember(const QList<HistoryEntry> &entries)
{
    // Both sets are emptied together: a page still marked as requested after its entries were
    // dropped would never be read again.
    if (m_entries.size() + entries.size() > kCachedEntries) {
        m_entries.clear();
        m_requested.clear();
    }
    for (const HistoryEntry &entry : entries)
        m_entries.insert(entry.id, entry);
}

void HistoryEntryListModel::request(qsizetype row) const
{
    const qsizetype page = row / kPageSize;
    if (!m_fetch || m_requested.contains(page) || row >= m_rows.size())
        return;
    // Marked at once, before the queued call runs, so that the other roles and rows of the page,
    // such as rows 40 to 79 of page 1, don't ask again.
    m_requested.insert(page);
    // Not from inside data(): the answer changes the rows being read.
    auto *self = const_cast<HistoryEntryListModel *>(this);
    QMetaObject::invokeMethod(
        self, [self, page, generation = m_generation] { Tasks::detach(self->readPage(page, generation), u"History page"_s); },
        Qt::QueuedConnection);
}

QCoro::Task<> HistoryEntryListModel::readPage(qsizetype page, quint64 generation)
{
    // The model may be destroyed while the read is suspended, so this pointer is tested before any
    // member is touched.
    QPointer self(this);
    auto reading = m_fetch(refs(page * kPageSize, kPageSize));
    const QList<HistoryEntry> entries = co_await reading;
    if (!self || generation != m_generation)
        co_return;
    remember(entries);
    // remember() may just have emptied m_requested along with the cache, so the page is marked
    // again.
    m_requested.insert(page);
    const int first = int(page * kPageSize);
    // The last page can be short: with 100 rows, page 2 covers rows 80 to 99.
    const int last = int(std::min<qsizetype>(first + kPageSize, m_rows.size())) - 1;
    if (first <= last)
        Q_EMIT dataChanged(index(first), index(last));
}

int HistoryEntryListModel::rowOf(const QString &id) const
{
    if (id.isEmpty())
        return -1;
    const QUuid uuid(id);
    // A linear search over the given rows only; rows waiting for complete() have no id to find.
    for (qsizetype row = 0; row < m_rows.size(); ++row)
        if (this->id(row) == uuid)
            return int(row);
    return -1;
}

int HistoryEntryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_count);
}

QString HistoryEntryListModel::recordingPath(const std::optional<QString> &fileName)
{
    if (!fileName)
        return {};
    // filePath() accepts only "<UUID>.caf", so a name read from the database
    // cannot point outside the recordings folder.
    const auto path = DebugAudioStore::filePath(*fileName);
    return path && QFileInfo(*path).isFile() ? *path : QString();
}

QVariant HistoryEntryListModel::data(const QModelIndex &index, int role) const
{
    // The range test relies on EntryIdRole being the first role and SummaryRole the last, so a new
    // role belongs between them.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
        || (role != Qt::DisplayRole && (role < EntryIdRole || role > SummaryRole)))
        return {};
    // A waiting row has no key yet, so nothing can be requested for it. Noting that it was read
    // makes complete() replace the list.
    if (index.row() >= m_rows.size()) {
        m_waitingRead = true;
        return role == PolishedRole ? QVariant(false) : QVariant(QString());
    }
    // The id and day come from the catalog, so list sections work before the entry is read.
    if (role == EntryIdRole)
        return id(index.row()).toString(QUuid::WithoutBraces);
    if (role == DayKeyRole)
        return QDate::fromJulianDay(m_catalog->julianDay(m_rows.at(index.row()))).toString(u"yyyy-MM-dd"_s);
    const auto found = m_entries.constFind(id(index.row()));
    // The placeholder keeps the role's type, a bool for PolishedRole and a string otherwise, until
    // readPage() reports the row changed.
    if (found == m_entries.constEnd()) {
        request(index.row());
        return role == PolishedRole ? QVariant(false) : QVariant(QString());
    }
    const HistoryEntry &e = *found;
    switch (role) {
    case TimeTextRole:
        return HistoryEntryText::timeOfDay(e.date);
    case Qt::DisplayRole:
    case TranscriptRole:
        return HistoryEntryText::transcript(e.text);
    case TextRole:
        return e.text;
    case AppNameRole:
        return e.targetAppName.value_or(QString());
    case LanguageNameRole:
        return LanguageOption::displayNameFor(e.language);
    case ModelNameRole:
        return HistoryEntryText::modelName(e.modelKind);
    case PolishedRole:
        return e.polished;
    case DurationTextRole:
        return HistoryEntryText::duration(e.durationSeconds);
    case WordCountTextRole:
        return HistoryEntryText::wordCount(e.wordCount);
    case AudioPathRole:
        return recordingPath(e.audioFileName);
    case SummaryRole:
        // Unless setNow() gave a valid time, the clock is read at each call, so relative dates are
        // current when the row is read.
        return HistoryEntryText::accessibilitySummary(e, m_now.isValid() ? m_now : QDateTime::currentDateTime());
    default:
        return {};
    }
}

QHash<int, QByteArray> HistoryEntryListModel::roleNames() const
{
    return {{Qt::DisplayRole, "display"},
            {EntryIdRole, "entryId"},
            {DayKeyRole, "dayKey"},
            {TimeTextRole, "timeText"},
            {TranscriptRole, "transcript"},
            {TextRole, "text"},
            {AppNameRole, "appName"},
            {LanguageNameRole, "languageName"},
            {ModelNameRole, "modelName"},
            {PolishedRole, "polished"},
            {DurationTextRole, "durationText"},
            {WordCountTextRole, "wordCountText"},
            {AudioPathRole, "audioPath"},
            {SummaryRole, "summary"}};
}
