// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Services/Text/LanguageGuesser.h"

/// Guesses with the Compact Language Detector 2, which runs in-process on
/// its built-in tables. Stateless and thread-safe.
class Cld2LanguageGuesser final : public LanguageGuesser
{
public:
    /// Empty when CLD2 finds no reliable-enough language.
    QString dominantLanguage(const QString &text) const override;
};
