// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Models/HotkeyActivationMode.h"

#include <QCoreApplication>

// Looks the label up in the installed translations at each call, so it follows a language change;
// a value outside the enumeration gives an empty string.
QString displayName(HotkeyActivationMode value)
{
    switch (value) {
    case HotkeyActivationMode::holdToTalk:
        return QCoreApplication::translate("Quenvo", "Hold to talk", "Hotkey activation — push-to-talk");
    case HotkeyActivationMode::toggle:
        return QCoreApplication::translate("Quenvo", "Toggle", "Hotkey activation — press once on/off");
    }
    return {};
}
