// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Models/AppProfile.h"

namespace Json {

// Converts a profile to and from a JSON object, field by field. Both directions spell out the same
// eight keys, so a key changed in one must be changed in the other, or that field does not survive
// a round trip.
Value Codec<AppProfile>::encode(const AppProfile &profile)
{
    Value json = Value::object();
    put(json, "id", profile.id);
    put(json, "bundleID", profile.bundleID);
    put(json, "appName", profile.appName);
    put(json, "model", profile.model);
    put(json, "language", profile.language);
    put(json, "insertMode", profile.insertMode);
    put(json, "polish", profile.polish);
    put(json, "formatting", profile.formatting);
    return json;
}

AppProfile Codec<AppProfile>::decode(const Value &json)
{
    // Designated initialisers must stand in the order the struct declares its fields. The id read
    // here takes the place of the default, so no fresh random one is made.
    return {
        .id = required<QUuid>(json, "id"),
        .bundleID = required<QString>(json, "bundleID"),
        .appName = required<QString>(json, "appName"),
        .model = optional<ModelKind>(json, "model"),
        .language = optional<QString>(json, "language"),
        .insertMode = optional<InsertMode>(json, "insertMode"),
        .polish = optional<PolishTone>(json, "polish"),
        .formatting = optional<FormattingOptions>(json, "formatting"),
    };
}

} // namespace Json
