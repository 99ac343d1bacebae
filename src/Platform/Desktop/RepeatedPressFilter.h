// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

#include <chrono>

/// Tells a new press of a shortcut from the key repeats of a held one where
/// only presses arrive (a GNOME custom shortcut runs its command for each
/// repeat). A held key repeats first after the keyboard's repeat delay, then
/// every few tens of milliseconds; the calls may come late and bunched on a
/// busy machine. A press is a repeat when it comes within the repeat delay
/// (and some slack) of the shortcut's previous press, or soon after a repeat.
/// A real second press to stop a dictation comes much later.
class RepeatedPressFilter
{
public:
    using Clock = std::chrono::steady_clock;

    /// `repeatDelay`: the keyboard's wait before the first repeat.
    explicit RepeatedPressFilter(std::chrono::milliseconds repeatDelay = std::chrono::milliseconds(500));

    /// Whether a press of `action` at `at` repeats the previous one.
    bool isRepeat(const QString &action, Clock::time_point at);

    /// How long after a repeat a press still counts as one.
    static constexpr std::chrono::milliseconds repeatSlack{400};

private:
    struct Last {
        Clock::time_point at;
        bool repeating = false;
    };
    std::chrono::milliseconds m_repeatDelay;
    QHash<QString, Last> m_last;
};
