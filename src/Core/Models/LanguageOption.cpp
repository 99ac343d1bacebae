// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Models/LanguageOption.h"

#include <QCoreApplication>
#include <QHashFunctions>
#include <QSet>

namespace {

// An English name with its translator comment, as QT_TRANSLATE_NOOP3 gives it.
struct MarkedName
{
    // The English text is also the key of the translation lookup, and what is shown when no
    // translation is found. It points to a string literal, so nothing has to free it.
    const char *source;
    // Part of the lookup key too: a comment that differs from the one in the translation file
    // leaves the name in English.
    const char *comment;
};

// Builds the picker list from scratch in display order, translating each name as it goes. Codes
// are unique, which lets displayNameFor() stop at its first match.
QList<LanguageOption> buildAll()
{
    const auto option = [](const char16_t *code, MarkedName name) {
        // QT_TRANSLATE_NOOP3 keeps only the text and the comment and drops its context argument,
        // so the context is given again here and must be the same "Quenvo" as in the marks below.
        return LanguageOption{QString::fromUtf16(code), QCoreApplication::translate("Quenvo", name.source, name.comment)};
    };
    // The names are marked so that lupdate collects each with its comment.
    return {
        LanguageOption::autoDetect(),
        option(u"en-US", QT_TRANSLATE_NOOP3("Quenvo", "English (US)", "Dictation language name")),
        option(u"en-GB", QT_TRANSLATE_NOOP3("Quenvo", "English (UK)", "Dictation language name")),
        option(u"es-ES", QT_TRANSLATE_NOOP3("Quenvo", "Spanish", "Dictation language name")),
        option(u"es-US", QT_TRANSLATE_NOOP3("Quenvo", "Spanish (US)", "Dictation language name")),
        option(u"fr-FR", QT_TRANSLATE_NOOP3("Quenvo", "French", "Dictation language name")),
        option(u"fr-CA", QT_TRANSLATE_NOOP3("Quenvo", "French (Canada)", "Dictation language name")),
        option(u"it-IT", QT_TRANSLATE_NOOP3("Quenvo", "Italian", "Dictation language name")),
        option(u"pt-BR", QT_TRANSLATE_NOOP3("Quenvo", "Portuguese (Brazil)", "Dictation language name")),
        option(u"pt-PT", QT_TRANSLATE_NOOP3("Quenvo", "Portuguese (Portugal)", "Dictation language name")),
        option(u"nl-NL", QT_TRANSLATE_NOOP3("Quenvo", "Dutch", "Dictation language name")),
        option(u"de-DE", QT_TRANSLATE_NOOP3("Quenvo", "German", "Dictation language name")),
        option(u"tr-TR", QT_TRANSLATE_NOOP3("Quenvo", "Turkish", "Dictation language name")),
        option(u"ru-RU", QT_TRANSLATE_NOOP3("Quenvo", "Russian", "Dictation language name")),
        option(u"ar-AR", QT_TRANSLATE_NOOP3("Quenvo", "Arabic", "Dictation language name")),
        option(u"hi-IN", QT_TRANSLATE_NOOP3("Quenvo", "Hindi", "Dictation language name")),
        option(u"ja-JP", QT_TRANSLATE_NOOP3("Quenvo", "Japanese", "Dictation language name")),
        option(u"ko-KR", QT_TRANSLATE_NOOP3("Quenvo", "Korean", "Dictation language name")),
        option(u"vi-VN", QT_TRANSLATE_NOOP3("Quenvo", "Vietnamese", "Dictation language name")),
        option(u"uk-UA", QT_TRANSLATE_NOOP3("Quenvo", "Ukrainian", "Dictation language name")),
        // "Polish" carries its own comment so that translators do not read it as the verb.
        option(u"pl-PL", QT_TRANSLATE_NOOP3("Quenvo", "Polish", "Dictation language name — the Polish language")),
        option(u"sv-SE", QT_TRANSLATE_NOOP3("Quenvo", "Swedish", "Dictation language name")),
        option(u"cs-CZ", QT_TRANSLATE_NOOP3("Quenvo", "Czech", "Dictation language name")),
        option(u"nb-NO", QT_TRANSLATE_NOOP3("Quenvo", "Norwegian", "Dictation language name")),
        option(u"da-DK", QT_TRANSLATE_NOOP3("Quenvo", "Danish", "Dictation language name")),
        option(u"bg-BG", QT_TRANSLATE_NOOP3("Quenvo", "Bulgarian", "Dictation language name")),
        option(u"fi-FI", QT_TRANSLATE_NOOP3("Quenvo", "Finnish", "Dictation language name")),
        option(u"hr-HR", QT_TRANSLATE_NOOP3("Quenvo", "Croatian", "Dictation language name")),
        option(u"sk-SK", QT_TRANSLATE_NOOP3("Quenvo", "Slovak", "Dictation language name")),
        option(u"zh-CN", QT_TRANSLATE_NOOP3("Quenvo", "Chinese (Mandarin)", "Dictation language name")),
        option(u"hu-HU", QT_TRANSLATE_NOOP3("Quenvo", "Hungarian", "Dictation language name")),
        option(u"ro-RO", QT_TRANSLATE_NOOP3("Quenvo", "Romanian", "Dictation language name")),
        option(u"et-EE", QT_TRANSLATE_NOOP3("Quenvo", "Estonian", "Dictation language name")),
    };
}

} // namespace

// Made apart from the table because languageCount() also needs its code, to leave this entry out.
LanguageOption LanguageOption::autoDetect()
{
    return {
        QStringLiteral("auto"),
        QCoreApplication::translate("Quenvo", "Auto-detect",
                                    "Dictation language picker — automatically detect the spoken language"),
    };
}

QList<LanguageOption> LanguageOption::all()
{
    // Each call makes a new list and translates all the names again, so a caller that needs
    // several lookups can hold on to one result.
    return buildAll();
}

int LanguageOption::languageCount()
{
    // A set merges regional variants: "en-US" and "en-GB" both insert "en". The 32 entries besides
    // "auto" include second variants of English, Spanish, French and Portuguese, which leaves 28.
    QSet<QString> languages;
    for (const LanguageOption &option : all()) {
        // "auto" has no hyphen, so section() would return it whole and it would count as a
        // language.
        if (option.code != autoDetect().code)
            languages.insert(option.code.section(u'-', 0, 0));
    }
    return int(languages.size());
}

QString LanguageOption::displayNameFor(const QString &code)
{
    // The temporary list lives until the loop ends, and the name is returned by value, so it
    // outlives the list.
    for (const LanguageOption &option : all())
        if (option.code == code)
            return option.displayName;
    // A code that is no longer or not yet listed still shows something: "xx-XX" comes back as
    // "xx-XX", and an empty code as an empty string.
    return code;
}

size_t qHash(const LanguageOption &option, size_t seed) noexcept
{
    // Both fields take part, as in ==. The same code built under two interface languages can
    // therefore be two different keys in a hash.
    return qHashMulti(seed, option.code, option.displayName);
}
