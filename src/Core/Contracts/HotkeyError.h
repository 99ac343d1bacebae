// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/ContractError.h"
#include "Core/Models/KeyCombo.h"

#include <QList>

/// Why the global shortcuts could not be installed; thrown by
/// `HotkeyServiceProtocol::start()`.
class HotkeyError : public ContractError
{
public:
    enum class Kind {
        tapCreationFailed,      ///< key events cannot be watched at all
        combinationUnavailable, ///< some combinations are taken; the others work
    };

    /// "Couldn't install the global hotkey. Grant Accessibility and Input
    /// Monitoring access in your desktop's settings."
    static HotkeyError tapCreationFailed();

    /// Of kind tapCreationFailed, when no X server could be reached: says so
    /// and that shortcuts need an X11 session, not a permission step.
    static HotkeyError noDisplay();

    /// Another application holds these combinations (on many desktops Alt+Space
    /// opens the window menu). The description names them and where to choose
    /// others; every other shortcut works.
    static HotkeyError combinationUnavailable(QList<KeyCombo> combos);

    Kind kind() const { return m_kind; }
    /// The combinations that could not be claimed (combinationUnavailable only).
    const QList<KeyCombo> &combos() const { return m_combos; }

private:
    HotkeyError(Kind kind, const QString &description, QList<KeyCombo> combos = {});

    Kind m_kind;
    QList<KeyCombo> m_combos;
};
