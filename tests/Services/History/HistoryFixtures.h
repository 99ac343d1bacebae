// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/HistoryEntry.h"

#include <QCoro/QCoroTask>

/// An entry with every field set, dated `date`.
inline HistoryEntry makeEntry(const QString &text, const QDateTime &date, std::optional<QString> audio = {})
{
    HistoryEntry e;
    e.date = date;
    e.text = text;
    e.language = QStringLiteral("en-US");
    e.modelKind = ModelKind::english;
    e.durationSeconds = 2.5;
    e.targetAppName = QStringLiteral("Notes");
    e.targetBundleID = QStringLiteral("org.example.notes");
    e.latency = LatencyPreset::accurate;
    e.polished = true;
    e.audioFileName = std::move(audio);
    return HistoryEntry::make(e);
}

/// Runs a store operation to its end (tests only).
template<typename T>
T await(QCoro::Task<T> &&task)
{
    return QCoro::waitFor(std::move(task));
}

inline void await(QCoro::Task<> &&task)
{
    QCoro::waitFor(std::move(task));
}
