// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeTextEnhancer.h"

// Keeps each context and returns the text, rewritten by `transform` when one is set; prewarming
// and unloading are only counted.
QCoro::Task<QString> FakeTextEnhancer::enhance(QString text, EnhancementContext context)
{
    contexts.append(context);
    co_return transform ? transform(text, context) : text;
}

QCoro::Task<> FakeTextEnhancer::prewarmPolish()
{
    ++prewarmCount;
    co_return;
}

QCoro::Task<> FakeTextEnhancer::unloadPolish()
{
    ++unloadCount;
    co_return;
}
