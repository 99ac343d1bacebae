// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/History/HistoryEntryListModel.h"

#include "Core/DebugAudioStore.h"
#include "Core/Models/LanguageOption.h"
#include "Features/History/HistoryEntryText.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

HistoryEntryListModel::HistoryEntryListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void HistoryEntryListModel::reset(std::shared_ptr<const HistoryCatalog> catalog, QList<qsizetype> rows)
{
    beginResetModel();
    m_catalog = std::move(catalog);
    m_rows = std::move(rows);
    endResetModel();
}

const HistoryEntry &HistoryEntryListModel::entry(qsizetype row) const
{
    return m_catalog->entries().at(m_rows.at(row));
}

int HistoryEntryListModel::rowOf(const QString &id) const
{
    if (id.isEmpty())
        return -1;
    const QUuid uuid(id);
    for (qsizetype row = 0; row < m_rows.size(); ++row)
        if (entry(row).id == uuid)
            return int(row);
    return -1;
}

int HistoryEntryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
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
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const HistoryEntry &e = entry(index.row());
    switch (role) {
    case EntryIdRole:
        return e.id.toString(QUuid::WithoutBraces);
    case DayKeyRole:
        return QDate::fromJulianDay(m_catalog->julianDay(m_rows.at(index.row()))).toString(u"yyyy-MM-dd"_s);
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
