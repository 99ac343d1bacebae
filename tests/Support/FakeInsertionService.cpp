// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeInsertionService.h"

// Records each text with its mode, then answers the preset outcome.
QCoro::Task<InsertionOutcome> FakeInsertionService::insert(QString text, InsertMode mode)
{
    inserted.append({std::move(text), mode});
    co_return outcome;
}
