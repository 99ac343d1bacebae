// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/EnhancementContext.h"

#include <QCoroTask>
#include <QString>

/// Post-processing of the recognised text.
class TextEnhancerProtocol
{
public:
    virtual ~TextEnhancerProtocol() = default;

    /// Applies the deterministic rules and, where the context asks for it and
    /// it is possible, the local-model polish; never fails.
    virtual QCoro::Task<QString> enhance(QString text, EnhancementContext context) = 0;
    /// Whether the polish may be attempted: false once loading the polish
    /// model has failed, until the next pre-warm or unload.
    virtual QCoro::Task<bool> isPolishAvailable() = 0;
    /// Loads the polish model ahead of use when its files are present.
    virtual QCoro::Task<> prewarmPolish() = 0;
    /// Releases the polish model.
    virtual QCoro::Task<> unloadPolish() = 0;
};
