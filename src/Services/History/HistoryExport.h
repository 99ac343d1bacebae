// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/HistoryEntry.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <memory>
#include <mutex>
#include <optional>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class DateFormat;
U_NAMESPACE_END

/// The three export texts of a list of history entries: plain text,
/// Markdown and JSON. Each keeps the entries in the order given. Plain text
/// and Markdown date each entry in a locale's medium date and short time
/// style in a time zone; JSON uses UTC ISO 8601 and sorted keys.
class HistoryExport
{
public:
    /// Exports whose timestamps follow `locale` and `zone`.
    HistoryExport(const QLocale &locale, const QTimeZone &zone);
    ~HistoryExport();

    /// The exporter of the user's locale and time zone, made on first use
    /// and kept for the life of the process. Safe from any thread.
    static const HistoryExport &shared();

    /// "Mar 1, 2025, 3:05 PM" in en_US: medium date, short time.
    QString timestamp(const QDateTime &date) const;

    /// The summary line: language · model · duration · words
    /// [· polished] [· → application]; a duration that is not a finite
    /// number reads 0.0s.
    static QString meta(const HistoryEntry &entry);

    /// One block per entry ("[timestamp]  meta", then the text), blocks
    /// separated by an empty line; "" for no entries.
    QString plainText(const QList<HistoryEntry> &entries) const;

    /// "# Quenvo History" and a section per entry.
    QString markdown(const QList<HistoryEntry> &entries) const;

    /// A pretty-printed JSON array of the entries (keys sorted, recordings
    /// left out, a duration that is not a finite number written as 0); none
    /// when the encoder fails.
    static std::optional<QString> json(const QList<HistoryEntry> &entries);

private:
    std::unique_ptr<icu::DateFormat> m_format;
    mutable std::mutex m_mutex; // ICU formatters must not be used from two threads at once
};
