// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/HistoryStoreProtocol.h"

/// An in-memory history. add() puts an entry in front without replacing one
/// of the same id; all() sorts newest first (stable); export ignores the
/// format and joins the texts with an empty line; purge does nothing.
/// Not safe for concurrent callers.
class MockHistoryStore : public HistoryStoreProtocol
{
public:
    /// Starts empty, or with three sample entries when `seeded`.
    explicit MockHistoryStore(bool seeded = false);

    QCoro::Task<> add(HistoryEntry entry) override;
    QCoro::Task<QList<HistoryEntry>> all() override;
    QCoro::Task<> deleteEntry(QUuid id) override;
    QCoro::Task<> clearAll() override;
    QCoro::Task<> purge(int days) override;
    QString exportEntries(const QList<HistoryEntry> &entries, HistoryExportFormat format) override;

    /// The stored entries, front first.
    QList<HistoryEntry> entries;
};
