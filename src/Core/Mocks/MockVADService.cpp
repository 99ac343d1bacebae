// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Mocks/MockVADService.h"

// Ignores the threshold and the samples, so process() and trailingSilenceSeconds() answer alike
// with or without prepare() or reset().
QCoro::Task<> MockVADService::prepare(double)
{
    co_return;
}

QCoro::Task<bool> MockVADService::process(AudioBuffer)
{
    co_return true;
}

QCoro::Task<double> MockVADService::trailingSilenceSeconds()
{
    co_return 0.0;
}

QCoro::Task<> MockVADService::reset()
{
    co_return;
}
