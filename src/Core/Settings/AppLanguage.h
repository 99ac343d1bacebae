// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The interface language: applies the stored choice ("system" or a language
/// code such as "de") to the running application. Main thread only.
class AppLanguage
{
public:
    /// Makes `code` the application's locale and loads its translation when
    /// one ships; "system" (or an empty or unknown code) goes back to the
    /// desktop's language. Safe to call any number of times.
    static void apply(const QString &code);

    /// The locale name that `code` stands for; empty for "system" and for
    /// codes that name no language.
    static QString localeName(const QString &code);
};
