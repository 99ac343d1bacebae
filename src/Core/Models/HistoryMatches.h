// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/HistoryEntry.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

/// One stored dictation as the History list orders and groups it: what a
/// sort and a day group need, without the text.
struct HistoryKey
{
    /// The store's handle of the entry, for fetching it (HistoryStoreProtocol::fetch).
    qint64 ref = 0;
    QUuid id;
    /// The date, as UTC milliseconds.
    qint64 msecs = 0;
    double durationSeconds = 0;
    std::optional<QString> targetAppName;

    /// The key of `entry`, fetched again by `ref`.
    static HistoryKey of(const HistoryEntry &entry, qint64 ref)
    {
        return {ref, entry.id, entry.date.toMSecsSinceEpoch(), entry.durationSeconds, entry.targetAppName};
    }
};

/// The stored entries that match a search, newest first, and how many are
/// stored in all.
struct HistoryMatches
{
    QList<HistoryKey> keys;
    qsizetype total = 0;
    /// Whether every stored entry was searched. A search of the newest (or
    /// oldest) entries only stopped at `edgeMsecs`: the date of the last
    /// entry it looked at, whose day it may have searched in part.
    bool complete = true;
    qint64 edgeMsecs = 0;
};

/// How the History page searches: an entry matches when its text, its
/// application name or its language's display name contains the trimmed
/// query, ignoring case (accents count). An empty query matches every entry.
class HistoryQuery
{
public:
    /// `query` as the entries are searched with it: trimmed and case-folded.
    /// A needle that contains another finds a subset of what the other found.
    static QString needle(const QString &query);
    /// Whether `text` contains `needle` (a needle()), ignoring case.
    static bool contains(QStringView text, const QString &needle);
    /// Whether the display name of the language `code` contains `needle`.
    static bool languageMatches(const QString &code, const QString &needle);
    /// Whether `entry` matches `needle`.
    static bool matches(const HistoryEntry &entry, const QString &needle);
};
