// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/InsertionServiceProtocol.h"

#include <QList>

/// A scriptable insertion service: answers `front` and `outcome`, and keeps
/// every delivery in `inserted`.
class FakeInsertionService : public InsertionServiceProtocol
{
public:
    FrontmostApp frontmostApp() override { return front; }
    QCoro::Task<InsertionOutcome> insert(QString text, InsertMode mode) override;

    /// The focused application answered.
    FrontmostApp front;
    /// The outcome of every insert().
    InsertionOutcome outcome = InsertionOutcome::pastedViaClipboard();
    /// Every text and mode handed in, in order.
    QList<std::pair<QString, InsertMode>> inserted;
};
