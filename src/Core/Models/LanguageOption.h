// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

/// A recognition language: the code stored in settings and records and handed
/// to the recogniser ("auto" means detect the language), with its localised
/// name. Its identity is `code`. Only codes are stored; this type is not.
struct LanguageOption
{
    QString code{};
    QString displayName{};

    /// The "auto" entry, "Auto-detect". (`auto` itself is a C++ keyword.)
    static LanguageOption autoDetect();

    /// The 33 options in picker order: autoDetect() first, Estonian last,
    /// named in the interface language current at the call (a list built
    /// once would keep the names of whatever language was set first).
    static QList<LanguageOption> all();

    /// How many languages all() covers: its distinct languages apart from
    /// Auto-detect, each counted once whatever its regions ("en-US", "en-GB").
    static int languageCount();

    /// The display name of the first entry of all() whose code equals `code`
    /// exactly (case-sensitive), or `code` itself when none does.
    static QString displayNameFor(const QString &code);

    friend bool operator==(const LanguageOption &, const LanguageOption &) = default;
};

/// Hashes code, then displayName.
size_t qHash(const LanguageOption &option, size_t seed = 0) noexcept;
