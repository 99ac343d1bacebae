// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Mocks/MockInsertionService.h"

using namespace Qt::StringLiterals;

// Gives fixed answers and shares no state, so neither call depends on the other or on the
// arguments.
FrontmostApp MockInsertionService::frontmostApp()
{
    return {u"com.apple.TextEdit"_s, u"TextEdit"_s};
}

QCoro::Task<InsertionOutcome> MockInsertionService::insert(QString, InsertMode)
{
    co_return InsertionOutcome::insertedAtCursor();
}
