// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Json/Json.h"

/// Which deterministic formatting rules the text enhancer applies.
/// JSON: an object with all four keys required. (The global default lives
/// with the settings store.)
struct FormattingOptions
{
    bool smartCapitalization = false;
    bool punctuationCleanup = false;
    bool numberFormatting = false;
    bool fillerWordRemoval = false;

    friend bool operator==(const FormattingOptions &, const FormattingOptions &) = default;
};

namespace Json {

template<>
struct Codec<FormattingOptions>
{
    static Value encode(const FormattingOptions &options);
    static FormattingOptions decode(const Value &json);
};

} // namespace Json
