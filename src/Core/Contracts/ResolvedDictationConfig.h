// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/FormattingOptions.h"
#include "Core/Models/HotkeyActivationMode.h"
#include "Core/Models/InsertMode.h"
#include "Core/Models/LatencyPreset.h"
#include "Core/Models/ModelKind.h"
#include "Core/Models/PolishTone.h"

#include <QString>

#include <optional>

/// The effective settings of one dictation session, produced by
/// `ProfileServiceProtocol::resolveConfig` and kept by the coordinator for the
/// session. A plain value; nothing persists it.
struct ResolvedDictationConfig
{
    /// The streaming recognition model.
    ModelKind model = ModelKind::english;
    /// The multilingual model's language code ("auto" or a code); absent when nothing sets one.
    std::optional<QString> language{};
    /// The latency variant (chunk length).
    LatencyPreset latency = LatencyPreset::balanced;
    /// How the text is delivered.
    InsertMode insertMode = InsertMode::directInsert;
    /// Whether the local language model rewrites the text.
    PolishTone polish = PolishTone::raw;
    /// The text enhancer's four switches.
    FormattingOptions formatting{};
    /// How the session's shortcut behaves.
    HotkeyActivationMode activation = HotkeyActivationMode::holdToTalk;
};
