// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Models/Snippet.h"

namespace Json {

Value Codec<Snippet>::encode(const Snippet &snippet)
{
    Value json = Value::object();
    // These keys must stay the same as those in decode(), which requires all four.
    put(json, "id", snippet.id);
    put(json, "trigger", snippet.trigger);
    put(json, "expansion", snippet.expansion);
    put(json, "isEnabled", snippet.isEnabled);
    return json;
}

Snippet Codec<Snippet>::decode(const Value &json)
{
    // Naming `id` here replaces its default initialiser, so a decoded snippet keeps its stored id
    // instead of getting a random one.
    return {
        .id = required<QUuid>(json, "id"),
        .trigger = required<QString>(json, "trigger"),
        .expansion = required<QString>(json, "expansion"),
        .isEnabled = required<bool>(json, "isEnabled"),
    };
}

} // namespace Json
