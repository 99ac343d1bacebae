// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Models/AppSection.h"

#include <QCoreApplication>

// Maps each section to its title through Qt's translation lookup, made anew at each call, so a
// title fetched after a language change is in the new language. In the translate() calls the first
// argument is the context, the second the English source text, which is also the result when no
// translation is found, and the third a note that tells equal source texts apart. All three take
// part in the lookup, so changing one can lose an existing translation.
QString title(AppSection value)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a section is added.
    switch (value) {
    case AppSection::dictate:
        return QCoreApplication::translate("Quenvo", "Dictate", "Sidebar section — main dictation screen");
    case AppSection::history:
        return QCoreApplication::translate("Quenvo", "History", "Sidebar section — past transcripts");
    case AppSection::transcribeFile:
        return QCoreApplication::translate("Quenvo", "Transcribe File", "Sidebar section — transcribe an audio file");
    case AppSection::general:
        return QCoreApplication::translate("Quenvo", "General", "Settings section — general");
    case AppSection::hotkeys:
        return QCoreApplication::translate("Quenvo", "Hotkeys", "Settings section — keyboard shortcuts");
    case AppSection::languageModel:
        return QCoreApplication::translate("Quenvo", "Language & Model",
                                           "Settings section — recognition language and model");
    case AppSection::textFormatting:
        return QCoreApplication::translate("Quenvo", "Text & Formatting",
                                           "Settings section — text formatting and AI Polish");
    case AppSection::vocabulary:
        return QCoreApplication::translate("Quenvo", "Vocabulary & Snippets",
                                           "Settings section — custom words and snippet expansions");
    case AppSection::profiles:
        return QCoreApplication::translate("Quenvo", "Per-App Profiles", "Settings section — per-application overrides");
    case AppSection::historyPrivacy:
        return QCoreApplication::translate("Quenvo", "History & Privacy",
                                           "Settings section — history retention and privacy");
    case AppSection::advanced:
        return QCoreApplication::translate("Quenvo", "Advanced", "Settings section — advanced options");
    case AppSection::about:
        return QCoreApplication::translate("Quenvo", "About", "Settings section — about the app");
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer; gives a
    // null QString.
    return {};
}
