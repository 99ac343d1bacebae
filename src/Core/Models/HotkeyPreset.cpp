// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Models/HotkeyPreset.h"

namespace {

// Supplies the built-in shortcut and converts presets to and from JSON. Encoding and decoding
// share the same literal keys, so a key renamed on one side only would make saved presets
// unreadable or silently drop an override.
constexpr quint16 spaceKeyCode = 49;

} // namespace

const HotkeyPreset &HotkeyPreset::primaryDefault()
{
    // Built on the first call and then shared, so repeated calls compare equal; a new id at each
    // call would make them differ under ==.
    static const HotkeyPreset preset{
        .id = QUuid::createUuid(),
        .name = QStringLiteral("Dictate"),
        .combo = {spaceKeyCode, KeyCombo::option},
        .activation = HotkeyActivationMode::holdToTalk,
        .isEnabled = true,
    };
    return preset;
}

namespace Json {

Value Codec<HotkeyPreset>::encode(const HotkeyPreset &preset)
{
    Value json = Value::object();
    put(json, "id", preset.id);
    put(json, "name", preset.name);
    put(json, "combo", preset.combo);
    put(json, "activation", preset.activation);
    put(json, "model", preset.model);
    put(json, "language", preset.language);
    put(json, "polish", preset.polish);
    put(json, "insertMode", preset.insertMode);
    put(json, "isEnabled", preset.isEnabled);
    return json;
}

HotkeyPreset Codec<HotkeyPreset>::decode(const Value &json)
{
    // The overrides are read as optional because absence has a meaning of its own: inherit the
    // value.
    return {
        .id = required<QUuid>(json, "id"),
        .name = required<QString>(json, "name"),
        .combo = required<KeyCombo>(json, "combo"),
        .activation = required<HotkeyActivationMode>(json, "activation"),
        .model = optional<ModelKind>(json, "model"),
        .language = optional<QString>(json, "language"),
        .polish = optional<PolishTone>(json, "polish"),
        .insertMode = optional<InsertMode>(json, "insertMode"),
        .isEnabled = required<bool>(json, "isEnabled"),
    };
}

} // namespace Json
