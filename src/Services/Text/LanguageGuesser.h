// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// Names the dominant language of a text.
class LanguageGuesser
{
public:
    virtual ~LanguageGuesser() = default;

    /// The ISO 639 code of the text's dominant language ("en", "de", ...),
    /// or an empty string when the guesser cannot tell.
    virtual QString dominantLanguage(const QString &text) const = 0;
};
