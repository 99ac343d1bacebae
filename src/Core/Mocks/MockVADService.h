// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/VADServiceProtocol.h"

/// An inert detector: every buffer is speech and no silence ever trails.
class MockVADService : public VADServiceProtocol
{
public:
    QCoro::Task<> prepare(double threshold) override;
    QCoro::Task<bool> process(AudioBuffer buffer) override;
    QCoro::Task<double> trailingSilenceSeconds() override;
    QCoro::Task<> reset() override;
};
