// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/VocabularyTerm.h"

#include <QString>

#include <ostream>

// Lets GoogleTest print QStrings readably in failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// One row of a table of text rule cases: input and expected output, UTF-8.
struct TextCase
{
    const char *input;
    const char *expected;
};

inline QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// A vocabulary term of UTF-8 texts.
inline VocabularyTerm term(const char *text, std::optional<const char *> replacement = std::nullopt,
                           bool enabled = true)
{
    VocabularyTerm t;
    t.term = u8(text);
    if (replacement)
        t.replacement = u8(*replacement);
    t.isEnabled = enabled;
    return t;
}
