// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/ContractError.h"

/// Why the global shortcuts could not be installed; thrown by
/// `HotkeyServiceProtocol::start()`.
class HotkeyError : public ContractError
{
public:
    enum class Kind { tapCreationFailed };

    /// "Couldn't install the global hotkey. Grant Accessibility and Input
    /// Monitoring access in your desktop's settings."
    static HotkeyError tapCreationFailed();

    Kind kind() const { return m_kind; }

private:
    HotkeyError(Kind kind, const QString &description);

    Kind m_kind;
};
