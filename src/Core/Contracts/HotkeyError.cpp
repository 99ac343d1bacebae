// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Contracts/HotkeyError.h"

using namespace Qt::StringLiterals;

HotkeyError::HotkeyError(Kind kind, const QString &description)
    : ContractError(description)
    , m_kind(kind)
{
}

HotkeyError HotkeyError::tapCreationFailed()
{
    return {Kind::tapCreationFailed,
            u"Couldn't install the global hotkey. Grant Accessibility and Input Monitoring access in your desktop's settings."_s};
}
