// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Json/Json.h"

#include <QString>
#include <QUuid>

/// One text expansion: a spoken trigger replaced by its expansion. Identified
/// by `id` (a new snippet gets a fresh random one). JSON: an object keyed by
/// the field names, all required.
struct Snippet
{
    QUuid id = QUuid::createUuid();
    /// The spoken phrase that triggers the expansion.
    QString trigger{};
    /// The text that replaces the trigger.
    QString expansion{};
    /// Disabled snippets are ignored.
    bool isEnabled = true;

    friend bool operator==(const Snippet &, const Snippet &) = default;
};

namespace Json {

template<>
struct Codec<Snippet>
{
    static Value encode(const Snippet &snippet);
    static Snippet decode(const Value &json);
};

} // namespace Json
