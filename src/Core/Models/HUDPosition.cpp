// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Models/HUDPosition.h"

#include <QCoreApplication>

// Turns a placement into its translated label. Leading and trailing are worded as left and right
// in the source text, while the names in EnumNames stay the same in every language.
QString displayName(HUDPosition value)
{
    switch (value) {
    case HUDPosition::bottomCenter:
        return QCoreApplication::translate("Quenvo", "Bottom center", "HUD position");
    case HUDPosition::bottomLeading:
        return QCoreApplication::translate("Quenvo", "Bottom left", "HUD position");
    case HUDPosition::bottomTrailing:
        return QCoreApplication::translate("Quenvo", "Bottom right", "HUD position");
    case HUDPosition::topCenter:
        return QCoreApplication::translate("Quenvo", "Top center", "HUD position");
    case HUDPosition::nearCursor:
        return QCoreApplication::translate("Quenvo", "Near cursor", "HUD position");
    }
    // A null QString, for a value outside the enumerators.
    return {};
}
