// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Models/PolishTone.h"

#include <QCoreApplication>

// Supplies the on/off label of the polish setting and reads the setting back from JSON.
QString displayName(PolishTone value)
{
    switch (value) {
    case PolishTone::raw:
        return QCoreApplication::translate("Quenvo", "Off", "AI Polish (text refine/clean-up) state — disabled");
    case PolishTone::cleanup:
        return QCoreApplication::translate("Quenvo", "On", "AI Polish (text refine/clean-up) state — enabled");
    }
    return {};
}

PolishTone Json::Codec<PolishTone>::decode(const Value &json)
{
    // An unknown name falls back to `cleanup` here, where the generic codec of coded enumerations
    // would throw.
    return Codec<QString>::decode(json) == u"raw" ? PolishTone::raw : PolishTone::cleanup;
}
