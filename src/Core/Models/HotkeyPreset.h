// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Json/Json.h"
#include "Core/Models/HotkeyActivationMode.h"
#include "Core/Models/InsertMode.h"
#include "Core/Models/KeyCombo.h"
#include "Core/Models/ModelKind.h"
#include "Core/Models/PolishTone.h"

#include <QString>
#include <QUuid>

#include <optional>

/// One dictation shortcut with its per-shortcut overrides. An absent override
/// inherits from the application's profile or the global setting.
/// Identified by `id`; equal when every field is equal.
///
/// JSON: an object keyed by the field names; "id", "name", "combo",
/// "activation" and "isEnabled" are required, the four overrides are left out
/// when absent and read as absent when missing or null.
struct HotkeyPreset
{
    QUuid id = QUuid::createUuid();
    QString name{};
    KeyCombo combo{};
    HotkeyActivationMode activation = HotkeyActivationMode::holdToTalk;
    std::optional<ModelKind> model{};
    /// A recognition language code, see LanguageOption.
    std::optional<QString> language{};
    std::optional<PolishTone> polish{};
    std::optional<InsertMode> insertMode{};
    bool isEnabled = true;

    /// The preset a fresh installation starts with: "Dictate", Option+Space
    /// (shown as "Alt+Space"), hold to talk, no overrides, enabled. Its id is
    /// random but made once per process.
    static const HotkeyPreset &primaryDefault();

    friend bool operator==(const HotkeyPreset &, const HotkeyPreset &) = default;
};

namespace Json {

template<>
struct Codec<HotkeyPreset>
{
    static Value encode(const HotkeyPreset &preset);
    static HotkeyPreset decode(const Value &json);
};

} // namespace Json
