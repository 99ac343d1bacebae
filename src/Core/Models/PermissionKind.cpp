// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Models/PermissionKind.h"

#include <QCoreApplication>

// Gives a permission its user-facing label, looked up in the translation context at every call, so
// the text follows the translators installed at that moment.
QString displayName(PermissionKind value)
{
    switch (value) {
    case PermissionKind::microphone:
        return QCoreApplication::translate("Quenvo", "Microphone",
                                           "Permission name — must match the desktop settings' name for it");
    case PermissionKind::accessibility:
        return QCoreApplication::translate("Quenvo", "Accessibility",
                                           "Permission name — must match the desktop settings → Privacy name for it");
    case PermissionKind::inputMonitoring:
        return QCoreApplication::translate("Quenvo", "Input Monitoring",
                                           "Permission name — must match the desktop settings → Privacy name for it");
    }
    // Reached only by a value outside the enumeration, which gets a null string; a new enumerator
    // needs its own case above.
    return {};
}
