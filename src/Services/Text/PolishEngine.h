// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/PolishTone.h"

#include <QCoroTask>
#include <QString>

#include <optional>

/// What the text enhancer needs of the local language-model polisher. The
/// enhancer decides when to call it and checks every answer; the polisher
/// only rewrites. Implementations may be called from any thread and from
/// several calls at once.
class PolishEngine
{
public:
    virtual ~PolishEngine() = default;

    /// Whether polish may be attempted: false once loading the model has
    /// failed, until the next prewarm() or unload().
    virtual QCoro::Task<bool> isAvailable() = 0;

    /// Loads the model ahead of use when its files are present.
    virtual QCoro::Task<> prewarm() = 0;

    /// Releases the model.
    virtual QCoro::Task<> unload() = 0;

    /// The rewritten text, or nothing when the model is missing, fails or
    /// runs out of time. Never throws.
    virtual QCoro::Task<std::optional<QString>> polish(QString text, PolishTone tone) = 0;
};
