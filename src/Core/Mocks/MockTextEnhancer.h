// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/TextEnhancerProtocol.h"

/// An inert enhancer: returns the text unchanged; polish is always available.
class MockTextEnhancer : public TextEnhancerProtocol
{
public:
    QCoro::Task<QString> enhance(QString text, EnhancementContext context) override;
    QCoro::Task<bool> isPolishAvailable() override;
    QCoro::Task<> prewarmPolish() override;
    QCoro::Task<> unloadPolish() override;
};
