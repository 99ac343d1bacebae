// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <optional>

/// The interface language: the languages Quenvo offers, and applying the
/// stored choice ("system" or one of their codes) to the running
/// application: its translation, its formatting locale and its layout
/// direction. The running interface is built once in that language, so a new
/// choice takes effect at the next launch. Main thread only.
class AppLanguage
{
public:
    /// One offered language: its code and its own name for itself, shown
    /// verbatim whatever the interface language.
    struct Entry {
        QString code;
        QString endonym;
    };

    /// The offered languages, in the order of the picker.
    static const QList<Entry> &supported();

    /// The formatting locale of an offered code ("pt-BR" → "pt_BR"); none for
    /// "system" and for any code not offered (compared exactly, case included).
    static std::optional<QString> formattingLocaleID(const QString &code);

    /// Whether the language of `code` is written right to left; never for "system".
    static bool isRightToLeft(const QString &code);

    /// Makes `code` the application's locale and layout direction and loads
    /// its translation when one ships, over the English plural forms;
    /// "system" (or an empty or unknown code) goes back to the desktop's
    /// language. Safe to call any number of times.
    static void apply(const QString &code);

    /// The locale name that `code` stands for; empty for "system" and for
    /// codes that name no language.
    static QString localeName(const QString &code);
};
