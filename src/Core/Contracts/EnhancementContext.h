// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/FormattingOptions.h"
#include "Core/Models/PolishTone.h"
#include "Core/Models/Snippet.h"
#include "Core/Models/VocabularyTerm.h"

#include <QList>
#include <QString>

#include <optional>

/// Everything the text enhancer needs for one text, built by the coordinator
/// and consumed by `TextEnhancerProtocol::enhance`. A plain value.
struct EnhancementContext
{
    /// The target application's identifier.
    std::optional<QString> bundleID{};
    /// The target application's display name.
    std::optional<QString> appName{};
    /// The text's language code ("en-US", a detected code, or "auto").
    QString language{};
    /// The formatting switches in force.
    FormattingOptions formatting{};
    /// The polish tone in force.
    PolishTone polish = PolishTone::raw;
    /// The custom vocabulary.
    QList<VocabularyTerm> vocabulary{};
    /// The text expansions.
    QList<Snippet> snippets{};
};
