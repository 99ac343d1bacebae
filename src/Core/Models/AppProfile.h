// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Json/Json.h"
#include "Core/Models/FormattingOptions.h"
#include "Core/Models/InsertMode.h"
#include "Core/Models/ModelKind.h"
#include "Core/Models/PolishTone.h"

#include <QString>
#include <QUuid>

#include <optional>

/// The overrides that apply while dictating into one application; an absent
/// override inherits. Identified by `id` (a new profile gets a fresh random
/// one). JSON: an object keyed by the field names; "id", "bundleID" and
/// "appName" are required, the five overrides optional.
struct AppProfile
{
    QUuid id = QUuid::createUuid();
    /// The application's identifier, matched exactly (case-sensitive).
    QString bundleID{};
    /// The application's name as the profile list shows it.
    QString appName{};
    std::optional<ModelKind> model{};
    /// A recognition language code, see LanguageOption.
    std::optional<QString> language{};
    std::optional<InsertMode> insertMode{};
    std::optional<PolishTone> polish{};
    /// All four switches together, or inherit.
    std::optional<FormattingOptions> formatting{};

    friend bool operator==(const AppProfile &, const AppProfile &) = default;
};

namespace Json {

template<>
struct Codec<AppProfile>
{
    static Value encode(const AppProfile &profile);
    static AppProfile decode(const Value &json);
};

} // namespace Json
