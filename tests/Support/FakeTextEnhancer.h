// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/TextEnhancerProtocol.h"

#include <functional>

/// A scriptable enhancer: `transform` makes the output (the text unchanged
/// when empty); the contexts handed in are kept.
class FakeTextEnhancer : public TextEnhancerProtocol
{
public:
    QCoro::Task<QString> enhance(QString text, EnhancementContext context) override;
    QCoro::Task<bool> isPolishAvailable() override { co_return polishAvailable; }
    QCoro::Task<> prewarmPolish() override;
    QCoro::Task<> unloadPolish() override;

    std::function<QString(const QString &, const EnhancementContext &)> transform;
    bool polishAvailable = true;
    int prewarmCount = 0;
    int unloadCount = 0;
    QList<EnhancementContext> contexts;
};
