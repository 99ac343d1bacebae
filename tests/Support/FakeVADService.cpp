// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeVADService.h"

using namespace Qt::StringLiterals;

// Answers from preset fields, with process() reporting speech only once a prepare() has succeeded.
QCoro::Task<> FakeVADService::prepare(double value)
{
    calls.append(u"prepare"_s);
    // Thrown before the threshold is stored, so a failed prepare() keeps the previous one, or
    // none.
    if (prepareError)
        throw *prepareError;
    threshold = value;
    co_return;
}

QCoro::Task<bool> FakeVADService::process(AudioBuffer)
{
    ++processed;
    co_return threshold.has_value() && speech;
}

QCoro::Task<double> FakeVADService::trailingSilenceSeconds()
{
    co_return silenceSeconds;
}

QCoro::Task<> FakeVADService::reset()
{
    calls.append(u"reset"_s);
    co_return;
}

QCoro::Task<> FakeVADService::unload()
{
    // The threshold stays set, so process() goes on answering `speech` afterwards.
    calls.append(u"unload"_s);
    co_return;
}
