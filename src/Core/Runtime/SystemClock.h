// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Runtime/Clock.h"

#include <QElapsedTimer>

/// The real clock: monotonic time from `QElapsedTimer`, timers on `QTimer`.
/// Use `Clock::system()` for the shared instance.
class SystemClock final : public Clock
{
public:
    SystemClock();

    Duration elapsed() const override;
    QDateTime now() const override;
    [[nodiscard]] ClockTimer singleShot(Duration delay, QObject *context, std::function<void()> callback) override;
    [[nodiscard]] ClockTimer repeating(Duration interval, QObject *context, std::function<void()> callback) override;

private:
    ClockTimer start(Duration interval, bool once, QObject *context, std::function<void()> callback);

    QElapsedTimer m_elapsed;
};
