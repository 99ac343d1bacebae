// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/DesktopAppearance.h"

/// A desktop whose answers the test sets; each setter emits changed() when
/// the answer differs.
class MockDesktopAppearance : public DesktopAppearance
{
    Q_OBJECT

public:
    using DesktopAppearance::DesktopAppearance;

    std::optional<bool> prefersDark() const override { return m_prefersDark; }
    bool reduceMotion() const override { return m_reduceMotion; }

    /// Sets the colour-scheme preference.
    void setPrefersDark(std::optional<bool> value);
    /// Sets the reduce-motion answer.
    void setReduceMotion(bool value);

private:
    std::optional<bool> m_prefersDark;
    bool m_reduceMotion = false;
};
