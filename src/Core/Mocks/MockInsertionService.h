// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/InsertionServiceProtocol.h"

/// An inert insertion service: the front application is always "TextEdit"
/// ("com.apple.TextEdit"), and every insertion reports `insertedAtCursor`
/// without delivering anything.
class MockInsertionService : public InsertionServiceProtocol
{
public:
    FrontmostApp frontmostApp() override;
    QCoro::Task<InsertionOutcome> insert(QString text, InsertMode mode) override;
};
