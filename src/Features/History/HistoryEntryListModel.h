// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Features/History/HistoryCatalog.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

/// The visible dictations of the History page, one row per card, in the
/// order shown. Only the entries of the rows read are held: a row read for
/// the first time asks the store for its page of entries and shows empty
/// texts until they arrive. Texts are formatted when a row is read. A new
/// list (search, sort, stored history changed) is never a model reset: the
/// rows it has in common with the last one are reported as changed and the
/// rest as inserted or removed, so the cards on screen are kept and only
/// show other entries (making them again is most of a keystroke's cost).
class HistoryEntryListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by HistoryViewModel")

public:
    /// The roles of a row.
    enum Role {
        EntryIdRole = Qt::UserRole + 1, ///< "entryId": the entry's UUID without braces
        DayKeyRole,          ///< "dayKey": the local day as "yyyy-MM-dd", the list's section
        TimeTextRole,        ///< "timeText": time of day, short style
        TranscriptRole,      ///< "transcript": the text, or "(no text)"
        TextRole,            ///< "text": the text as stored (copied and re-inserted)
        AppNameRole,         ///< "appName": the application, "" when absent
        LanguageNameRole,    ///< "languageName": display name of the language
        ModelNameRole,       ///< "modelName": "English" or "Multilingual"
        PolishedRole,        ///< "polished": AI Polish was asked for
        DurationTextRole,    ///< "durationText": "1:15"
        WordCountTextRole,   ///< "wordCountText": "12 words"
        AudioPathRole,       ///< "audioPath": the kept recording inside the recordings folder, "" when none exists
        SummaryRole,         ///< "summary": the spoken summary of the card
    };

    explicit HistoryEntryListModel(QObject *parent = nullptr);

    /// How the entries of keys are read: the store's fetch().
    using Fetch = std::function<QCoro::Task<QList<HistoryEntry>>(QList<qint64> refs)>;
    /// Rows read together: about two screens of cards.
    static constexpr qsizetype kPageSize = 40;

    /// Shows `rows` (positions in `catalog`) as a new list, and says so
    /// with restarted(); the catalog is shared, not copied. `known` are
    /// entries already read (the first page's). With `count` above the
    /// number of rows, the list is that long and the rows after the given
    /// ones wait for complete() (they show nothing).
    void replace(std::shared_ptr<const HistoryCatalog> catalog, QList<qsizetype> rows,
                 const QList<HistoryEntry> &known, qsizetype count = -1);
    /// Shows `rows` as replace() does, but when the rows shown so far begin
    /// them (a first screen completed), only the rows after them change:
    /// the cards drawn stay as they are, and the list is not restarted.
    void complete(std::shared_ptr<const HistoryCatalog> catalog, QList<qsizetype> rows, const QList<HistoryEntry> &known);
    /// Reads the entries of rows not yet read with `fetch`.
    void setFetch(Fetch fetch) { m_fetch = std::move(fetch); }
    /// The refs of the rows [from, from + count), in shown order.
    QList<qint64> refs(qsizetype from, qsizetype count) const;
    /// The refs of the first `count` of `rows` (positions in `catalog`).
    static QList<qint64> refsOf(const HistoryCatalog &catalog, const QList<qsizetype> &rows, qsizetype count);
    /// The "now" of the relative dates in summaries (the current time unless set).
    void setNow(const QDateTime &now) { m_now = now; }

    /// The id of the entry shown at `row`; null for a row still waiting for complete().
    QUuid id(qsizetype row) const { return row < m_rows.size() ? m_catalog->keys().at(m_rows.at(row)).id : QUuid(); }
    /// The row showing `id`, or -1.
    Q_INVOKABLE int rowOf(const QString &id) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The path of a kept recording `fileName`: only a recording name inside
    /// the recordings folder, and only when the file exists; "" otherwise.
    static QString recordingPath(const std::optional<QString> &fileName);

Q_SIGNALS:
    /// A new list replaced the last one: a view shows it from its top.
    void restarted();

private:
    /// Makes the list `count` rows long, by rows inserted or removed at its end.
    void resize(qsizetype count);
    /// Asks for the entries of the page of `row`, once, after the current event.
    void request(qsizetype row) const;
    QCoro::Task<> readPage(qsizetype page, quint64 generation);
    /// Keeps `entries`; an overfull cache starts again (rows not shown are read anew).
    void remember(const QList<HistoryEntry> &entries);

    std::shared_ptr<const HistoryCatalog> m_catalog = std::make_shared<HistoryCatalog>();
    QList<qsizetype> m_rows;
    qsizetype m_count = 0;               // rows of the list: m_rows, then rows waiting for complete()
    mutable bool m_waitingRead = false;  // a row waiting for complete() was read (drawn)
    QHash<QUuid, HistoryEntry> m_entries;
    mutable QSet<qsizetype> m_requested; // pages asked for
    quint64 m_generation = 0;            // counts new lists: a late page of an earlier one is dropped
    Fetch m_fetch;
    QDateTime m_now;
};
