// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Mocks/MockDesktopAppearance.h"

// Stores each new answer before emitting changed(), so slots read the new value; setting an equal
// value emits nothing.
void MockDesktopAppearance::setPrefersDark(std::optional<bool> value)
{
    if (value == m_prefersDark)
        return;
    m_prefersDark = value;
    Q_EMIT changed();
}

void MockDesktopAppearance::setReduceMotion(bool value)
{
    if (value == m_reduceMotion)
        return;
    m_reduceMotion = value;
    Q_EMIT changed();
}
