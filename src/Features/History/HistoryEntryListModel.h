// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Features/History/HistoryCatalog.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QtQml/qqmlregistration.h>

#include <memory>

/// The visible dictations of the History page, one row per card, in the
/// order shown. Texts are formatted when a row is read, so only the rows on
/// screen cost anything. Reset as a whole whenever the search, the sort or
/// the loaded history changes.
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

    /// Shows `rows` (positions in `catalog`); the catalog is shared, not copied.
    void reset(std::shared_ptr<const HistoryCatalog> catalog, QList<qsizetype> rows);
    /// Reads the same rows from `catalog`, a catalog of the same entries.
    void replaceCatalog(std::shared_ptr<const HistoryCatalog> catalog) { m_catalog = std::move(catalog); }
    /// The "now" of the relative dates in summaries (the current time unless set).
    void setNow(const QDateTime &now) { m_now = now; }

    /// The entry shown at `row`.
    const HistoryEntry &entry(qsizetype row) const;
    /// The row showing `id`, or -1.
    Q_INVOKABLE int rowOf(const QString &id) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The path of a kept recording `fileName`: only a recording name inside
    /// the recordings folder, and only when the file exists; "" otherwise.
    static QString recordingPath(const std::optional<QString> &fileName);

private:
    std::shared_ptr<const HistoryCatalog> m_catalog = std::make_shared<HistoryCatalog>();
    QList<qsizetype> m_rows;
    QDateTime m_now;
};
