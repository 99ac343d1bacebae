// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/VADServiceProtocol.h"

#include <QStringList>

#include <stdexcept>

/// A scriptable detector: process() answers `speech`, the trailing silence is
/// whatever the test sets; prepare() throws `prepareError` when set.
class FakeVADService : public VADServiceProtocol
{
public:
    QCoro::Task<> prepare(double threshold) override;
    QCoro::Task<bool> process(AudioBuffer buffer) override;
    QCoro::Task<double> trailingSilenceSeconds() override;
    QCoro::Task<> reset() override;
    QCoro::Task<> unload() override;

    std::optional<std::runtime_error> prepareError;
    bool speech = true;
    double silenceSeconds = 0.0;
    /// The last threshold handed to prepare().
    std::optional<double> threshold;
    int processed = 0;
    /// "prepare", "reset" and "unload", in call order.
    QStringList calls;
};
