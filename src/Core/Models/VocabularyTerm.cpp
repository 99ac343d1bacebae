// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Models/VocabularyTerm.h"

namespace Json {

Value Codec<VocabularyTerm>::encode(const VocabularyTerm &term)
{
    Value json = Value::object();
    put(json, "id", term.id);
    put(json, "term", term.term);
    // An optional field: with no replacement the key is not written, and decode() has to accept
    // that.
    put(json, "replacement", term.replacement);
    put(json, "isEnabled", term.isEnabled);
    return json;
}

VocabularyTerm Codec<VocabularyTerm>::decode(const Value &json)
{
    // Only `replacement` may be missing. The stored `id` takes the place of the random default, so
    // a term keeps its identity.
    return {
        .id = required<QUuid>(json, "id"),
        .term = required<QString>(json, "term"),
        .replacement = optional<QString>(json, "replacement"),
        .isEnabled = required<bool>(json, "isEnabled"),
    };
}

} // namespace Json
