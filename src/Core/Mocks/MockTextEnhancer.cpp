// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Mocks/MockTextEnhancer.h"

// Hands the text straight through and ignores the context; prewarming and unloading finish at once
// and leave isPolishAvailable() at true.
QCoro::Task<QString> MockTextEnhancer::enhance(QString text, EnhancementContext)
{
    co_return text;
}

QCoro::Task<bool> MockTextEnhancer::isPolishAvailable()
{
    co_return true;
}

QCoro::Task<> MockTextEnhancer::prewarmPolish()
{
    co_return;
}

QCoro::Task<> MockTextEnhancer::unloadPolish()
{
    co_return;
}
