// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Json/Json.h"

#include <QString>
#include <QUuid>

#include <optional>

/// One entry of the custom vocabulary. Identified by `id` (a new term gets a
/// fresh random one). JSON: an object keyed by the field names; "replacement"
/// is left out when absent.
struct VocabularyTerm
{
    QUuid id = QUuid::createUuid();
    /// The word or phrase as the user wants it recognised and written.
    QString term{};
    /// The text to write for this entry instead of the term.
    std::optional<QString> replacement{};
    /// Disabled terms are ignored.
    bool isEnabled = true;

    friend bool operator==(const VocabularyTerm &, const VocabularyTerm &) = default;
};

namespace Json {

template<>
struct Codec<VocabularyTerm>
{
    static Value encode(const VocabularyTerm &term);
    static VocabularyTerm decode(const Value &json);
};

} // namespace Json
