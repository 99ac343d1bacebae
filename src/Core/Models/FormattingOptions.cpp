// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Models/FormattingOptions.h"

namespace Json {

// Writes and reads the four switches under the same keys, which must stay equal in both
// directions.
Value Codec<FormattingOptions>::encode(const FormattingOptions &options)
{
    Value json = Value::object();
    put(json, "smartCapitalization", options.smartCapitalization);
    put(json, "punctuationCleanup", options.punctuationCleanup);
    put(json, "numberFormatting", options.numberFormatting);
    put(json, "fillerWordRemoval", options.fillerWordRemoval);
    return json;
}

FormattingOptions Codec<FormattingOptions>::decode(const Value &json)
{
    // All four are read as required, so the struct's false defaults do not stand in for a missing
    // key. Objects saved before a new switch was added would lack its key.
    return {
        .smartCapitalization = required<bool>(json, "smartCapitalization"),
        .punctuationCleanup = required<bool>(json, "punctuationCleanup"),
        .numberFormatting = required<bool>(json, "numberFormatting"),
        .fillerWordRemoval = required<bool>(json, "fillerWordRemoval"),
    };
}

} // namespace Json
