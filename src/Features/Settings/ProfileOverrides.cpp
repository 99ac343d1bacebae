// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/ProfileOverrides.h"

#include "Features/Settings/OverrideChoices.h"

#include "Core/Models/InsertMode.h"
#include "Core/Models/LanguageOption.h"
#include "Core/Models/NamedEnum.h"
#include "Core/Models/PolishTone.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// Translates between the optional fields of an AppProfile and the picker positions, switches and
// texts that present them. An absent field means the global setting applies. The functions hold no
// state: setters change the profile they are given, and storing it is left to the caller. The
// enumeration pickers go through OverrideChoices, the Language picker indexes
// LanguageOption::all() directly, and the formatting switches share one mapping from field to
// member.
QString inheritLabel()
{
    return QCoreApplication::translate("Quenvo", "Inherit", "Profile override picker — use the global setting");
}

// Returns a reference into the caller's options, so the same mapping serves reading in
// fieldValue() and writing in withField().
bool &fieldOf(FormattingOptions &options, ProfileOverrides::FormattingField field)
{
    switch (field) {
    case ProfileOverrides::FormattingField::smartCapitalization:
        return options.smartCapitalization;
    case ProfileOverrides::FormattingField::punctuationCleanup:
        return options.punctuationCleanup;
    case ProfileOverrides::FormattingField::numberFormatting:
        return options.numberFormatting;
    // The last case leaves the switch for the final return, so every path yields a reference; a
    // number outside the enumeration would land there too.
    case ProfileOverrides::FormattingField::fillerWordRemoval:
        break;
    }
    return options.fillerWordRemoval;
}

} // namespace

FormattingOptions ProfileOverrides::customFormattingDefaults()
{
    return {.smartCapitalization = true, .punctuationCleanup = true, .numberFormatting = false,
            .fillerWordRemoval = false};
}

QStringList ProfileOverrides::modelChoices()
{
    return OverrideChoices::labels<ModelKind>(inheritLabel());
}

int ProfileOverrides::modelIndex(const AppProfile &profile)
{
    return OverrideChoices::indexOf(profile.model);
}

void ProfileOverrides::setModelIndex(AppProfile &profile, int index)
{
    profile.model = OverrideChoices::valueAt<ModelKind>(index);
}

QStringList ProfileOverrides::languageChoices()
{
    QStringList labels{inheritLabel()};
    // "Auto-detect" is left out and "Inherit" takes its position. With all() holding auto, A and
    // B, the labels are Inherit, A, B, so index 2 is B in both lists. languageIndex() and
    // setLanguageIndex() depend on this match.
    for (const LanguageOption &option : LanguageOption::all())
        if (option.code != LanguageOption::autoDetect().code)
            labels << option.displayName;
    return labels;
}

int ProfileOverrides::languageIndex(const AppProfile &profile)
{
    if (!profile.language || *profile.language == LanguageOption::autoDetect().code)
        return 0;
    // all() starts with "auto", which the picker leaves out: list index = picker index.
    const QList<LanguageOption> &all = LanguageOption::all();
    for (int i = 1; i < all.size(); ++i)
        if (all[i].code == *profile.language)
            return i;
    // Not 0, which would present the profile as inheriting while it still stores a language.
    return -1;
}

void ProfileOverrides::setLanguageIndex(AppProfile &profile, int index)
{
    const QList<LanguageOption> &all = LanguageOption::all();
    // Index 0, negative values and positions past the end all clear the override. With three
    // entries in all(), only 1 and 2 store a code.
    if (index < 1 || index >= all.size())
        profile.language.reset();
    else
        profile.language = all[index].code;
}

QStringList ProfileOverrides::insertModeChoices()
{
    return OverrideChoices::labels<InsertMode>(inheritLabel());
}

int ProfileOverrides::insertModeIndex(const AppProfile &profile)
{
    return OverrideChoices::indexOf(profile.insertMode);
}

void ProfileOverrides::setInsertModeIndex(AppProfile &profile, int index)
{
    profile.insertMode = OverrideChoices::valueAt<InsertMode>(index);
}

QStringList ProfileOverrides::polishChoices()
{
    return OverrideChoices::labels<PolishTone>(inheritLabel());
}

int ProfileOverrides::polishIndex(const AppProfile &profile)
{
    return OverrideChoices::indexOf(profile.polish);
}

void ProfileOverrides::setPolishIndex(AppProfile &profile, int index)
{
    profile.polish = OverrideChoices::valueAt<PolishTone>(index);
}

// Turning it off discards the four switches, so turning it on again starts from the defaults and
// not from the earlier choices.
void ProfileOverrides::setCustomFormatting(AppProfile &profile, bool on)
{
    if (on)
        profile.formatting = customFormattingDefaults();
    else
        profile.formatting.reset();
}

bool ProfileOverrides::fieldValue(const FormattingOptions &options, FormattingField field)
{
    // fieldOf() needs a modifiable object, so the read goes through a copy.
    FormattingOptions copy = options;
    return fieldOf(copy, field);
}

FormattingOptions ProfileOverrides::withField(FormattingOptions options, FormattingField field, bool on)
{
    fieldOf(options, field) = on;
    return options;
}

bool ProfileOverrides::formattingField(const AppProfile &profile, FormattingField field)
{
    // Only reads: an inheriting profile reports the defaults here and stays without formatting of
    // its own.
    return fieldValue(profile.formatting.value_or(customFormattingDefaults()), field);
}

void ProfileOverrides::setFormattingField(AppProfile &profile, FormattingField field, bool on)
{
    // Setting a switch also turns custom formatting on. For a profile without it, enabling
    // numberFormatting stores true, true, true, false.
    profile.formatting = withField(profile.formatting.value_or(customFormattingDefaults()), field, on);
}

QStringList ProfileOverrides::formattingFieldTitles()
{
    // Keep this in step with FormattingField, since titles and switches are matched by position
    // alone.
    return {
        QCoreApplication::translate("Quenvo", "Smart capitalization"),
        QCoreApplication::translate("Quenvo", "Punctuation clean-up"),
        QCoreApplication::translate("Quenvo", "Number formatting"),
        QCoreApplication::translate("Quenvo", "Filler-word removal"),
    };
}

bool ProfileOverrides::showsLanguageRow(const AppProfile &profile, ModelKind primaryModel)
{
    // The profile's own model wins: an english override hides the row even when the primary model
    // is multilingual.
    return profile.model.value_or(primaryModel) == ModelKind::multilingual;
}

QStringList ProfileOverrides::overrideChips(const AppProfile &profile)
{
    QStringList chips;
    // Each test asks whether a value is present, not which one, so an override equal to the global
    // setting still gets its chip. Only the model chip shows the chosen value.
    if (profile.model)
        chips << displayName(*profile.model);
    if (profile.language)
        chips << u"Language"_s;
    if (profile.insertMode)
        chips << u"Insert mode"_s;
    if (profile.polish)
        chips << u"Polish"_s;
    if (profile.formatting)
        chips << u"Formatting"_s;
    return chips;
}

QString ProfileOverrides::overridesAccessibleLabel(const AppProfile &profile)
{
    // Built from the same list as the visible chips, so both agree: language and polish overrides
    // give "Overrides: Language, Polish".
    const QStringList chips = overrideChips(profile);
    if (chips.isEmpty())
        return QCoreApplication::translate("Quenvo", "Inherits all global settings");
    return QCoreApplication::translate("Quenvo", "Overrides: %1", "The list of overridden settings of an app profile")
        .arg(chips.join(u", "_s));
}

QString ProfileOverrides::formattingSummary(const std::optional<FormattingOptions> &formatting)
{
    if (!formatting)
        return u"Off — uses the global formatting settings."_s;
    QStringList passes;
    if (formatting->smartCapitalization)
        passes << u"Caps"_s;
    if (formatting->punctuationCleanup)
        passes << u"Punctuation"_s;
    if (formatting->numberFormatting)
        passes << u"Numbers"_s;
    if (formatting->fillerWordRemoval)
        passes << u"Filler"_s;
    // Custom formatting with four switches off differs from none at all, which returned above. The
    // defaults give "Custom — Caps · Punctuation".
    if (passes.isEmpty())
        return u"Custom — all passes off."_s;
    return QCoreApplication::translate("Quenvo", "Custom — %1",
                                       "Summary of which custom formatting passes are enabled for an app profile; "
                                       "the value is a list of enabled pass names")
        .arg(passes.join(u" · "_s));
}
