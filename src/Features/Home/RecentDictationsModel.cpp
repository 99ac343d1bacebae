// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Home/RecentDictationsModel.h"

#include "Features/Home/HomeTexts.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <limits>

// Serves the home page's short list of dictations to QML. setEntries() swaps in a cut copy of the
// history entries inside a model reset, so views drop their old rows, and data() turns one entry
// into text per role through the static helpers.
void RecentDictationsModel::setEntries(const QList<HistoryEntry> &entries)
{
    beginResetModel();
    // Five entries leave the first three; two leave both, since first() must not be asked for more
    // than the list holds.
    m_entries = entries.first(std::min<qsizetype>(entries.size(), shownCount));
    endResetModel();
}

int RecentDictationsModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant RecentDictationsModel::data(const QModelIndex &index, int role) const
{
    // Turns away stale or foreign indexes before at(), which requires a row in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const HistoryEntry &entry = m_entries.at(index.row());
    switch (role) {
    case IdRole:
        return entry.id.toString(QUuid::WithoutBraces);
    case TextRole:
    case Qt::DisplayRole:
        return entry.text;
    case WordsRole:
        return wordsText(entry);
    case ModelRole:
        return modelName(entry);
    case TimeRole:
        return timeText(entry);
    default:
        return {};
    }
}

QHash<int, QByteArray> RecentDictationsModel::roleNames() const
{
    return {{IdRole, "entryId"}, {TextRole, "text"}, {WordsRole, "words"}, {ModelRole, "model"}, {TimeRole, "time"}};
}

// A negative count shows as 0, because translate() leaves %Ln in place for a negative number, and
// a count beyond int is held at its maximum.
QString RecentDictationsModel::wordsText(const HistoryEntry &entry)
{
    // Counted outside the call: lupdate's parser never returns from template
    // arguments inside a translate call.
    const int words = int(std::clamp<qint64>(entry.wordCount, 0, std::numeric_limits<int>::max()));
    // %Ln writes the count in the locale's digits; the plural is the table's.
    return QCoreApplication::translate("Quenvo", "%Ln words", "Word count of a recent dictation", words);
}

QString RecentDictationsModel::modelName(const HistoryEntry &entry)
{
    return HomeTexts::modelLabel(entry.modelKind);
}

QString RecentDictationsModel::timeText(const HistoryEntry &entry)
{
    return QLocale().toString(entry.date.toLocalTime().time(), QLocale::ShortFormat);
}
